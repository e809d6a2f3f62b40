// The one image type of the picture and tile tools: pixels of the sixteen colours, or
// transparent where nothing is drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

constexpr int transparent = 16; // the palette index of the sources for a clear pixel

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // colour 0..15 or transparent, row by row

    Image() = default;
    Image(int w, int h, std::uint8_t fill = transparent)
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

} // namespace art
