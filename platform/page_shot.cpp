// The shown page as a PNG file.
#include <array>
#include <string>

#include "platform/graphics.h"
#include "platform/png.h"

namespace {
std::array<std::uint8_t, screenWidth * screenHeight * 3> shotPixels{};
}

bool WritePng(std::string_view path) {
    RenderShownPage(shotPixels);
    std::string error;
    return WriteRgbPng(path, screenWidth, screenHeight, shotPixels, error);
}
