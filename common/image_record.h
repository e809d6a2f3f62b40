// The packed picture record of GetImage and PutImage: words width - 1 and height - 1 (little
// endian), then per pixel row four plane rows (plane 3, 2, 1, 0; leftmost pixel in the high bit),
// then two trailing bytes. The tools and tests use every routine here; the platform takes the
// header and sizes from here and moves the pixels its own faster way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

using ImageRecord = std::span<const std::uint8_t>;

// Tables of pictures indexed from 1 (entry 0 is unused and empty).
template <std::size_t N> using PictureTable = std::array<ImageRecord, N + 1>;

constexpr std::size_t imageHeaderBytes = 4;

// Bytes of one plane row of a picture width pixels wide.
constexpr int PlaneRowBytes(int width) {
    return (width + 7) / 8;
}

constexpr std::size_t ImageRecordBytes(int width, int height) {
    if (width <= 0 || height <= 0) return 6;
    return 6 +
           4 * static_cast<std::size_t>(height) * static_cast<std::size_t>(PlaneRowBytes(width));
}

// Width and height from the header; 0 when the record is too short to hold one.
constexpr int ImageWidth(ImageRecord rec) {
    return rec.size() < imageHeaderBytes ? 0 : (rec[0] | (rec[1] << 8)) + 1;
}
constexpr int ImageHeight(ImageRecord rec) {
    return rec.size() < imageHeaderBytes ? 0 : (rec[2] | (rec[3] << 8)) + 1;
}

// True when the record holds a header and every pixel row it declares.
constexpr bool WholeImage(ImageRecord rec) {
    return ImageWidth(rec) > 0 && rec.size() >= ImageRecordBytes(ImageWidth(rec), ImageHeight(rec));
}

// Offset of the plane row of pixel row y (plane 3 comes first in each row).
constexpr std::size_t PlaneRowOffset(int width, int y, int plane) {
    return imageHeaderBytes + static_cast<std::size_t>(y * 4 + (3 - plane)) *
                                  static_cast<std::size_t>(PlaneRowBytes(width));
}

// Writes the header of a width x height picture; false when rec is too short for the record.
constexpr bool WriteImageHeader(std::span<std::uint8_t> rec, int width, int height) {
    if (width <= 0 || height <= 0 || width > 65536 || height > 65536 ||
        rec.size() < ImageRecordBytes(width, height))
        return false;
    rec[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
    rec[1] = static_cast<std::uint8_t>((width - 1) >> 8);
    rec[2] = static_cast<std::uint8_t>((height - 1) & 0xFF);
    rec[3] = static_cast<std::uint8_t>((height - 1) >> 8);
    return true;
}

// Colour 0..15 of pixel (x, y); -1 outside the picture or past the end of the record.
constexpr int ImagePixel(ImageRecord rec, int x, int y) {
    const int width = ImageWidth(rec);
    if (x < 0 || y < 0 || x >= width || y >= ImageHeight(rec) ||
        rec.size() < PlaneRowOffset(width, y, 0) + static_cast<std::size_t>(PlaneRowBytes(width)))
        return -1;
    const std::size_t column = static_cast<std::size_t>(x / 8);
    const int bit = 0x80 >> (x % 8);
    int colour = 0;
    for (int plane = 3; plane >= 0; --plane)
        if (rec[PlaneRowOffset(width, y, plane) + column] & bit) colour |= 1 << plane;
    return colour;
}

// Sets pixel (x, y) of a record whose header is written to colour 0..15 (outside: nothing).
constexpr void SetImagePixel(std::span<std::uint8_t> rec, int x, int y, int colour) {
    const int width = ImageWidth(rec);
    if (x < 0 || y < 0 || x >= width || y >= ImageHeight(rec) ||
        rec.size() < PlaneRowOffset(width, y, 0) + static_cast<std::size_t>(PlaneRowBytes(width)))
        return;
    const std::size_t column = static_cast<std::size_t>(x / 8);
    const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
    for (int plane = 3; plane >= 0; --plane) {
        std::uint8_t& byte = rec[PlaneRowOffset(width, y, plane) + column];
        byte = static_cast<std::uint8_t>((colour >> plane) & 1 ? byte | bit : byte & ~bit);
    }
}

// Packs width x height colours (row by row, 0..15) into rec, which is ImageRecordBytes long;
// false, with rec untouched, when the sizes do not fit.
constexpr bool PackImage(std::span<std::uint8_t> rec, int width, int height,
                         std::span<const std::uint8_t> colours) {
    if (width <= 0 || height <= 0 ||
        colours.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) ||
        !WriteImageHeader(rec, width, height))
        return false;
    for (std::size_t i = imageHeaderBytes; i < ImageRecordBytes(width, height); ++i) rec[i] = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetImagePixel(rec, x, y, colours[static_cast<std::size_t>(y * width + x)]);
    return true;
}
