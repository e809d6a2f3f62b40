// Reading the PNG sources of the pictures, writing them back, and writing the tile sheet.
#include "tools/artkit/png_io.h"

#include <png.h>

#include <array>
#include <cstring>

#include "common/game_palette.h"
#include "platform/png.h"

namespace art {

// Decodes the file to RGBA, then turns each pixel into its colour number. A stray pixel ends the
// scan after out has been replaced, so after a false return out may be half filled.
bool ReadPicture(const std::string& path, Image& out, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = path + ": cannot read PNG (" + image.message + ")";
        return false;
    }
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it: four bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = path + ": cannot decode PNG (" + image.message + ")";
        png_image_free(&image);
        return false;
    }
    const int w = static_cast<int>(image.width);
    const int h = static_cast<int>(image.height);
    out = Image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Rows are packed without padding: at width 10, pixel (3,2) starts at byte (2 * 10 +
            // 3) * 4 = 92.
            const std::uint8_t* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
            if (p[3] == 0) continue;
            int found = -1;
            for (int c = 0; c < 16 && found < 0; ++c) {
                const Rgb8 rgb = PaletteRgb8(c);
                // Alpha must be exactly 255, so a half-transparent pixel is refused even when its
                // colour matches.
                if (p[3] == 255 && rgb.r == p[0] && rgb.g == p[1] && rgb.b == p[2]) found = c;
            }
            if (found < 0) {
                error = path + ": pixel (" + std::to_string(x) + "," + std::to_string(y) +
                        ") is not one of the sixteen colours or fully transparent";
                return false;
            }
            out.Set(x, y, found);
        }
    }
    return true;
}

bool WritePicture(const std::string& path, const Image& pic, std::string& error) {
    // The loop fills entries 0 to 15; the extra last one keeps its zeroed value, alpha included,
    // for transparent pixels.
    std::array<PngColour, transparent + 1> colourMap{};
    for (int c = 0; c < 16; ++c) {
        const Rgb8 rgb = PaletteRgb8(c);
        colourMap[static_cast<std::size_t>(c)] = {rgb.r, rgb.g, rgb.b, 255};
    }
    return WriteIndexedPng(path, pic.width, pic.height, pic.pixels, colourMap, error);
}

bool WriteSheet(const std::string& path, const Image& sheet, std::string& error) {
    // No entry for transparent here, unlike WritePicture.
    std::array<PngColour, 16> colourMap{};
    for (int c = 0; c < 16; ++c) {
        // These are not the PaletteRgb8 values ReadPicture matches, so a sheet need not read back
        // as a picture.
        const Rgb8 rgb = PlayRgb8(c, false);
        colourMap[static_cast<std::size_t>(c)] = {rgb.r, rgb.g, rgb.b, 255};
    }
    return WriteIndexedPng(path, sheet.width, sheet.height, sheet.pixels, colourMap, error);
}

} // namespace art
