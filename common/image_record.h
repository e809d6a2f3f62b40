// The packed picture record of GetImage and PutImage: words width - 1 and height - 1 (little
// endian), then per pixel row four plane rows (plane 3, 2, 1, 0; leftmost pixel in the high bit),
// then two trailing bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

using ImageRecord = std::span<const std::uint8_t>;

// Tables of pictures indexed from 1 (entry 0 is unused and empty).
template <std::size_t N> using PictureTable = std::array<ImageRecord, N + 1>;

constexpr std::size_t ImageRecordBytes(int width, int height) {
    if (width <= 0 || height <= 0) return 6;
    return 6 + 4 * static_cast<std::size_t>(height) * static_cast<std::size_t>((width + 7) / 8);
}

// Width and height from the header; 0 when the record is too short to hold one.
constexpr int ImageWidth(ImageRecord rec) {
    return rec.size() < 4 ? 0 : (rec[0] | (rec[1] << 8)) + 1;
}
constexpr int ImageHeight(ImageRecord rec) {
    return rec.size() < 4 ? 0 : (rec[2] | (rec[3] << 8)) + 1;
}
