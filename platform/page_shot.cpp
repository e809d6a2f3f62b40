// The shown page as a PNG file: its own 640 x 350 pixels, or 4:3 as the window shows it.
#include <array>
#include <string>

#include "platform/graphics.h"
#include "platform/png.h"
#include "platform/present.h"
#include "platform/startup.h"

namespace {
constexpr int aspectRows = AspectHeight(screenHeight); // 480
std::array<std::uint8_t, screenWidth * screenHeight * 3> shotPixels{};
std::array<std::uint8_t, screenWidth * aspectRows * 3> aspectPixels{};
} // namespace

bool WritePng(std::string_view path) {
    RenderShownPage(shotPixels);
    std::string error;
    const ShotShape shape = ChosenShotShape();
    if (shape == ShotShape::page)
        return WriteRgbPng(path, screenWidth, screenHeight, shotPixels, error);
    if (!StretchRows(shotPixels, screenWidth, screenHeight, shape == ShotShape::smooth,
                     aspectPixels))
        return false;
    return WriteRgbPng(path, screenWidth, aspectRows, aspectPixels, error);
}
