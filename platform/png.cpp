// The shown page as a PNG file.
#include <png.h>

#include <array>
#include <string>

#include "platform/graphics.h"

namespace {
std::array<std::uint8_t, screenWidth * screenHeight * 3> shotPixels{};
}

bool WritePng(std::string_view path) {
    RenderShownPage(shotPixels);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = screenWidth;
    image.height = screenHeight;
    image.format = PNG_FORMAT_RGB;
    const std::string name(path);
    return png_image_write_to_file(&image, name.c_str(), 0, shotPixels.data(), screenWidth * 3,
                                   nullptr) != 0;
}
