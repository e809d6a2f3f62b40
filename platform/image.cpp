// Image records: ImageSize, GetImage and PutImage over the planar record layout.
// Eight pixels travel together as one 64-bit word (a byte a pixel): a plane byte expands to its
// eight pixel bits through a 256-entry table, and eight pixel bytes pack back to a plane byte
// with one multiplication.
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/graphics.h"
#include "platform/surface.h"

static_assert(std::endian::native == std::endian::little, "pixel words assume little endian");

namespace {

constexpr int maxSide = 65536; // the header words hold side - 1

using Word = std::uint64_t;
constexpr Word lowBits = 0x0101010101010101ull;
constexpr Word colourBits = 0x0F0F0F0F0F0F0F0Full;

// Byte i of expandPlane[b] is bit 7 - i of b: the leftmost pixel comes first in memory.
constexpr std::array<Word, 256> MakeExpandTable() {
    std::array<Word, 256> table{};
    for (std::size_t b = 0; b < 256; ++b)
        for (int i = 0; i < 8; ++i)
            if ((b >> (7 - i)) & 1) table[b] |= Word{1} << (8 * i);
    return table;
}
constexpr std::array<Word, 256> expandPlane = MakeExpandTable();

// Bit k of each of the eight pixel bytes, leftmost pixel in the high bit.
inline std::uint8_t PackPlane(Word pixels, int k) {
    return static_cast<std::uint8_t>((((pixels >> k) & lowBits) * 0x8040201008040201ull) >> 56);
}

inline Word Combine(Word dest, Word src, int mode) {
    switch (mode) {
    case xorPut: return dest ^ src;
    case orPut: return dest | src;
    case andPut: return dest & src;
    case notPut: return ~src & colourBits;
    default: return src;
    }
}

struct Extent {
    std::int64_t first, count;
};

// Normalised sides of an inclusive rectangle.
Extent Side(int a, int b) {
    const std::int64_t lo = std::min(a, b);
    const std::int64_t hi = std::max(a, b);
    return {lo, hi - lo + 1};
}

} // namespace

std::size_t ImageSize(int left, int top, int right, int bottom) {
    const Extent w = Side(left, right);
    const Extent h = Side(top, bottom);
    if (w.count > maxSide || h.count > maxSide) return 0;
    return ImageRecordBytes(static_cast<int>(w.count), static_cast<int>(h.count));
}

void GetImage(int left, int top, int right, int bottom, std::span<std::uint8_t> buffer) {
    const std::size_t size = ImageSize(left, top, right, bottom);
    if (size == 0 || buffer.size() < size) return;
    const Extent w = Side(left, right);
    const Extent h = Side(top, bottom);
    const auto width = static_cast<int>(w.count);
    const auto height = static_cast<int>(h.count);
    const int planeBytes = PlaneRowBytes(width);
    const std::span<const std::uint8_t> page = ReadPage(GetActivePage());

    WriteImageHeader(buffer, width, height);
    std::uint8_t* out = buffer.data() + imageHeaderBytes;
    for (int r = 0; r < height; ++r, out += 4 * planeBytes) {
        const std::int64_t y = h.first + r;
        const bool rowOnPage = y >= 0 && y < screenHeight;
        const std::uint8_t* row = rowOnPage ? page.data() + y * screenWidth : nullptr;
        for (int g = 0; g < planeBytes; ++g) {
            const std::int64_t x0 = w.first + 8 * g;
            const int n = std::min(8, width - 8 * g);
            Word pixels = 0;
            if (rowOnPage) {
                if (n == 8 && x0 >= 0 && x0 + 8 <= screenWidth) {
                    std::memcpy(&pixels, row + x0, 8);
                } else {
                    for (int i = 0; i < n; ++i) {
                        const std::int64_t x = x0 + i;
                        if (x >= 0 && x < screenWidth) pixels |= Word{row[x]} << (8 * i);
                    }
                }
            }
            pixels &= colourBits;
            for (int k = 0; k < 4; ++k) out[k * planeBytes + g] = PackPlane(pixels, 3 - k);
        }
    }
    out[0] = 0;
    out[1] = 0;
}

namespace {

struct Clip {
    int x, y, planeBytes;
    std::int64_t colFirst, colEnd, rowFirst, rowEnd;
};

// The columns and rows of a width x height picture at (x, y) that fall on the page; false when
// none do.
bool ClipAt(int x, int y, int width, int height, Clip& c) {
    c.x = x;
    c.y = y;
    c.colFirst = std::max<std::int64_t>(0, -static_cast<std::int64_t>(x));
    c.colEnd = std::min<std::int64_t>(width, std::int64_t{screenWidth} - x);
    c.rowFirst = std::max<std::int64_t>(0, -static_cast<std::int64_t>(y));
    c.rowEnd = std::min<std::int64_t>(height, std::int64_t{screenHeight} - y);
    return c.colFirst < c.colEnd && c.rowFirst < c.rowEnd;
}

// Eight pixels of a record row (group g of its four planes), a colour byte each.
Word ExpandGroup(const std::uint8_t* planes, std::size_t planeBytes, std::size_t g) {
    return expandPlane[planes[g]] << 3 | expandPlane[planes[planeBytes + g]] << 2 |
           expandPlane[planes[2 * planeBytes + g]] << 1 | expandPlane[planes[3 * planeBytes + g]];
}

template <int Mode> void DrawRows(const Clip& c, ImageRecord image, std::span<std::uint8_t> page) {
    const int planeBytes = c.planeBytes;
    const auto groupFirst = static_cast<int>(c.colFirst / 8);
    const auto groupEnd = static_cast<int>((c.colEnd + 7) / 8);
    for (std::int64_t r = c.rowFirst; r < c.rowEnd; ++r) {
        const std::uint8_t* planes = image.data() + imageHeaderBytes + r * 4 * planeBytes;
        std::uint8_t* row = page.data() + (c.y + r) * screenWidth + c.colFirst + c.x;
        for (int g = groupFirst; g < groupEnd; ++g) {
            const Word src = ExpandGroup(planes, static_cast<std::size_t>(planeBytes),
                                         static_cast<std::size_t>(g));
            const std::int64_t c0 = 8 * std::int64_t{g};
            if (c0 >= c.colFirst && c0 + 8 <= c.colEnd) {
                std::uint8_t* at = row + (c0 - c.colFirst);
                Word d;
                std::memcpy(&d, at, 8);
                d = Combine(d, src, Mode);
                std::memcpy(at, &d, 8);
                continue;
            }
            const std::int64_t from = std::max(c0, c.colFirst);
            const std::int64_t to = std::min(c0 + 8, c.colEnd);
            for (std::int64_t col = from; col < to; ++col) {
                const int shift = static_cast<int>(8 * (col - c0));
                std::uint8_t& pixel = row[col - c.colFirst];
                pixel =
                    static_cast<std::uint8_t>(Combine(pixel, (src >> shift) & 0xFF, Mode) & 0x0F);
            }
        }
    }
}

} // namespace

void PutImage(int x, int y, ImageRecord image, int mode) {
    const int width = ImageWidth(image);
    const int height = ImageHeight(image);
    if (width == 0 || image.size() < ImageRecordBytes(width, height)) return;

    // Visible columns and rows of the picture.
    Clip c{};
    if (!ClipAt(x, y, width, height, c)) return;
    c.planeBytes = PlaneRowBytes(width);

    const std::span<std::uint8_t> page = PageRows(
        GetActivePage(), static_cast<int>(c.y + c.rowFirst), static_cast<int>(c.y + c.rowEnd - 1));
    switch (mode) {
    case copyPut: DrawRows<copyPut>(c, image, page); break;
    case xorPut: DrawRows<xorPut>(c, image, page); break;
    case orPut: DrawRows<orPut>(c, image, page); break;
    case andPut: DrawRows<andPut>(c, image, page); break;
    case notPut: DrawRows<notPut>(c, image, page); break;
    default: break; // no such mode: nothing drawn
    }
}

bool UnpackImage(ImageRecord image, std::span<std::uint8_t> pixels) {
    const int width = ImageWidth(image);
    const int height = ImageHeight(image);
    if (width == 0 || image.size() < ImageRecordBytes(width, height)) return false;
    const auto w = static_cast<std::size_t>(width);
    if (pixels.size() != w * static_cast<std::size_t>(height)) return false;
    const auto planeBytes = static_cast<std::size_t>(PlaneRowBytes(width));
    for (std::size_t r = 0; r < static_cast<std::size_t>(height); ++r) {
        const std::uint8_t* planes = image.data() + imageHeaderBytes + r * 4 * planeBytes;
        std::uint8_t* row = pixels.data() + r * w;
        for (std::size_t g = 0; g < planeBytes; ++g) {
            const Word src = ExpandGroup(planes, planeBytes, g);
            std::memcpy(row + 8 * g, &src, std::min<std::size_t>(8, w - 8 * g));
        }
    }
    return true;
}

void PutPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0) return;
    const auto w = static_cast<std::size_t>(width);
    if (pixels.size() < w * static_cast<std::size_t>(height)) return;
    Clip c{};
    if (!ClipAt(x, y, width, height, c)) return;
    const std::span<std::uint8_t> page = PageRows(GetActivePage(), static_cast<int>(y + c.rowFirst),
                                                  static_cast<int>(y + c.rowEnd - 1));
    const auto n = static_cast<std::size_t>(c.colEnd - c.colFirst);
    for (std::int64_t r = c.rowFirst; r < c.rowEnd; ++r) {
        const std::uint8_t* from =
            pixels.data() + static_cast<std::size_t>(r) * w + static_cast<std::size_t>(c.colFirst);
        std::uint8_t* to = page.data() + (y + r) * screenWidth + x + c.colFirst;
        std::size_t i = 0;
        for (; i + 16 <= n; i += 16) { // sixteen pixels at a time, through a block of our own
            std::array<std::uint8_t, 16> block;
            std::memcpy(block.data(), from + i, 16);
            for (auto& p : block) p &= 15u;
            std::memcpy(to + i, block.data(), 16);
        }
        for (; i < n; ++i) to[i] = from[i] & 15u;
    }
}
