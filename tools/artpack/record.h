// Packing a picture of colours 0..15 into the game's image record, and unpacking one.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace art {

// colours: width * height entries 0..15, row by row.
inline std::vector<std::uint8_t> PackRecord(int width, int height,
                                            std::span<const std::uint8_t> colours) {
    const int rowBytes = (width + 7) / 8;
    std::vector<std::uint8_t> rec(6 + 4 * static_cast<std::size_t>(height * rowBytes), 0);
    rec[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
    rec[1] = static_cast<std::uint8_t>((width - 1) >> 8);
    rec[2] = static_cast<std::uint8_t>((height - 1) & 0xFF);
    rec[3] = static_cast<std::uint8_t>((height - 1) >> 8);
    for (int y = 0; y < height; ++y) {
        for (int plane = 3; plane >= 0; --plane) {
            const std::size_t row = 4 + static_cast<std::size_t>((y * 4 + (3 - plane)) * rowBytes);
            for (int x = 0; x < width; ++x) {
                if ((colours[static_cast<std::size_t>(y * width + x)] >> plane) & 1)
                    rec[row + static_cast<std::size_t>(x / 8)] |=
                        static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
    }
    return rec;
}

// Colour of pixel (x, y) of a record whose size has been checked by the caller.
inline int RecordPixel(std::span<const std::uint8_t> rec, int x, int y) {
    const int width = (rec[0] | (rec[1] << 8)) + 1;
    const int rowBytes = (width + 7) / 8;
    int colour = 0;
    for (int plane = 3; plane >= 0; --plane) {
        const std::size_t row = 4 + static_cast<std::size_t>((y * 4 + (3 - plane)) * rowBytes);
        if ((rec[row + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1) colour |= 1 << plane;
    }
    return colour;
}

} // namespace art
