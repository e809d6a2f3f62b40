// PNG files through libpng's simplified writer.
#include "platform/png.h"

#include <png.h>

#include <algorithm>
#include <array>

namespace {

// Writes 8-bit pictures to PNG files. Three thin entry points fix the libpng format and the bytes
// per pixel, then hand over to WritePicture, which does the checking and the writing. Sizes and
// colour indices are checked before libpng is called, so a refused picture leaves the file
// untouched. The limit of 65,536 a side also keeps width * bytesPerPixel within an int.
constexpr int maxSide = 1 << 16;

bool WritePicture(std::string_view path, int width, int height, std::uint32_t format,
                  int bytesPerPixel, std::span<const std::uint8_t> pixels,
                  std::span<const PngColour> colourMap, std::string& error) {
    // A string_view need not end in a zero byte, and libpng takes a C string.
    const std::string name(path);
    // The sides are tested before the product, where a negative one would turn into a huge size_t.
    // A 320 by 200 RGB picture needs exactly 192,000 bytes.
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                             static_cast<std::size_t>(bytesPerPixel)) {
        error = name + ": the picture's size does not match its pixels";
        return false;
    }
    std::array<std::uint8_t, 256 * 4> entries{};
    if ((format & PNG_FORMAT_FLAG_COLORMAP) != 0) {
        if (colourMap.empty() || colourMap.size() > 256) {
            error = name + ": a colour map has 1 to 256 entries";
            return false;
        }
        // Each pixel is an index here: with 3 colours, 2 passes and 3 is refused.
        const bool inMap = std::all_of(pixels.begin(), pixels.end(), [&](std::uint8_t index) {
            return index < colourMap.size();
        });
        if (!inMap) {
            error = name + ": a pixel lies outside the colour map";
            return false;
        }
        for (std::size_t i = 0; i < colourMap.size(); ++i) {
            const PngColour& c = colourMap[i];
            entries[i * 4 + 0] = c.red;
            entries[i * 4 + 1] = c.green;
            entries[i * 4 + 2] = c.blue;
            entries[i * 4 + 3] = c.alpha;
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    image.colormap_entries = static_cast<png_uint_32>(colourMap.size());
    // The 0 asks for no conversion to 8 bits, and the positive stride means that the first row in
    // pixels is the top one.
    if (png_image_write_to_file(&image, name.c_str(), 0, pixels.data(), width * bytesPerPixel,
                                colourMap.empty() ? nullptr : entries.data()) == 0) {
        error = name + ": cannot write PNG (" + image.message + ")";
        return false;
    }
    return true;
}

} // namespace

bool WriteRgbPng(std::string_view path, int width, int height, std::span<const std::uint8_t> pixels,
                 std::string& error) {
    return WritePicture(path, width, height, PNG_FORMAT_RGB, 3, pixels, {}, error);
}

bool WriteRgbaPng(std::string_view path, int width, int height,
                  std::span<const std::uint8_t> pixels, std::string& error) {
    return WritePicture(path, width, height, PNG_FORMAT_RGBA, 4, pixels, {}, error);
}

bool WriteIndexedPng(std::string_view path, int width, int height,
                     std::span<const std::uint8_t> pixels, std::span<const PngColour> colourMap,
                     std::string& error) {
    return WritePicture(path, width, height, PNG_FORMAT_RGBA_COLORMAP, 1, pixels, colourMap, error);
}
