// Indexed pictures of the sixteen colours (plus transparent) read from and written to PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/game_palette.h"

namespace art {

constexpr int transparent = 16; // the palette index of the sources for a clear pixel

struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // colour 0..15 or transparent, row by row

    Pixmap() = default;
    Pixmap(int w, int h, std::uint8_t fill = transparent)
        : width(w), height(h),
          pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t At(int x, int y) const {
        return Inside(x, y) ? pixels[static_cast<std::size_t>(y * width + x)]
                            : std::uint8_t{transparent};
    }
    void Set(int x, int y, int colour) {
        if (Inside(x, y))
            pixels[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(colour);
    }
};

// Reads any PNG whose pixels are exactly the sixteen colours or fully transparent. On failure
// returns false with a message naming the file and, for a stray colour, the pixel.
bool ReadPixmap(const std::string& path, Pixmap& out, std::string& error);
// Writes an indexed PNG: index i is colour i, index 16 fully transparent.
bool WritePixmap(const std::string& path, const Pixmap& image, std::string& error);

} // namespace art
