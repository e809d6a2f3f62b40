// Image records: ImageSize, GetImage and PutImage over the planar record layout.
// Eight pixels travel together as one 64-bit word (a byte a pixel): a plane byte expands to its
// eight pixel bits through a 256-entry table, and eight pixel bytes pack back to a plane byte
// with one multiplication (on x86-64 sixteen at a time, by byte masks). A record met before is
// not unpacked again: its pixels are kept, a byte each, with a copy of its bytes that must still
// match, and GetImage keeps the pixels it saves, so that a background put back is a copy.
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/graphics.h"
#include "platform/surface.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TRAID_VECTOR_IMAGES 1
#else
#define TRAID_VECTOR_IMAGES 0
#endif

// Moves rectangles of pixels between the active page and records whose rows are split into four
// bit planes. GetImage packs page pixels into a record, and PutImage expands them again and merges
// them into the page by the chosen mode. UnpackImage and PutPixels split that work in two: the
// expansion once, then plain copies. Both drawing routes clip through ClipAt before touching the
// page, so the row loops need no bounds checks of their own.
static_assert(std::endian::native == std::endian::little, "pixel words assume little endian");

namespace {

bool fastImages = true;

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
    // The mask leaves 0 or 1 in each byte. The multiplier has bits at 0, 9, 18 up to 63, so the
    // bit of pixel i, at 8 * i, is also copied to 63 - i, inside the top byte. No two partial
    // products share a bit position, so no carry spoils the result. With just the leftmost pixel
    // set, the product is the multiplier itself and its top byte is 0x80.
    return static_cast<std::uint8_t>((((pixels >> k) & lowBits) * 0x8040201008040201ull) >> 56);
}

inline Word Combine(Word dest, Word src, int mode) {
    switch (mode) {
    case xorPut: return dest ^ src;
    case orPut: return dest | src;
    case andPut: return dest & src;
    // Inverting also sets the upper four bits of each byte, which the mask removes to keep pixels
    // in 0..15. The old page content plays no part.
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

#if TRAID_VECTOR_IMAGES
// The plane bytes of sixteen pixels (groups g and g + 1 of a record row), planes 3 to 0. Each
// group reversed puts its leftmost pixel in the high bit of its byte of the mask.
inline void PackSixteen(const std::uint8_t* pixels, std::uint8_t* out, std::size_t planeBytes,
                        std::size_t g) {
    Word a = 0, b = 0;
    std::memcpy(&a, pixels, 8);
    std::memcpy(&b, pixels + 8, 8);
    const __m128i v = _mm_set_epi64x(static_cast<long long>(__builtin_bswap64(b)),
                                     static_cast<long long>(__builtin_bswap64(a)));
    // Shifting left by 7 - k brings bit k of every byte to the byte's top.
    const auto put = [&](std::size_t k, int mask) {
        const auto both = static_cast<std::uint16_t>(mask);
        std::memcpy(out + k * planeBytes + g, &both, 2);
    };
    put(0, _mm_movemask_epi8(_mm_slli_epi16(v, 4)));
    put(1, _mm_movemask_epi8(_mm_slli_epi16(v, 5)));
    put(2, _mm_movemask_epi8(_mm_slli_epi16(v, 6)));
    put(3, _mm_movemask_epi8(_mm_slli_epi16(v, 7)));
}
#endif

} // namespace

std::size_t ImageSize(int left, int top, int right, int bottom) {
    const Extent w = Side(left, right);
    const Extent h = Side(top, bottom);
    // A side too long for the header makes the size 0, which GetImage takes as a refusal.
    if (w.count > maxSide || h.count > maxSide) return 0;
    return ImageRecordBytes(static_cast<int>(w.count), static_cast<int>(h.count));
}

namespace {

// Columns and rows count from the picture's own corner, with the ends exclusive. ClipAt leaves
// planeBytes alone; PutImage sets it before DrawRows needs it.
struct Clip {
    int x, y, planeBytes;
    std::int64_t colFirst, colEnd, rowFirst, rowEnd;
};

// The columns and rows of a width x height picture at (x, y) that fall on the page; false when
// none do.
bool ClipAt(int x, int y, int width, int height, Clip& c) {
    c.x = x;
    c.y = y;
    // Widened before negating, as the lowest int has no positive counterpart. A picture 20 wide at
    // x = -5 keeps columns 5 to 19; at x = 630 it keeps 0 to 9.
    c.colFirst = std::max<std::int64_t>(0, -static_cast<std::int64_t>(x));
    c.colEnd = std::min<std::int64_t>(width, std::int64_t{screenWidth} - x);
    c.rowFirst = std::max<std::int64_t>(0, -static_cast<std::int64_t>(y));
    c.rowEnd = std::min<std::int64_t>(height, std::int64_t{screenHeight} - y);
    return c.colFirst < c.colEnd && c.rowFirst < c.rowEnd;
}

// Eight pixels of a record row (group g of its four planes), a colour byte each.
Word ExpandGroup(const std::uint8_t* planes, std::size_t planeBytes, std::size_t g) {
    // Table bytes are 0 or 1, so shifts of up to 3 stay within their byte. Plane bytes 0x80, 0,
    // 0x80, 0 give the leftmost pixel 8 + 2 = 10.
    return expandPlane[planes[g]] << 3 | expandPlane[planes[planeBytes + g]] << 2 |
           expandPlane[planes[2 * planeBytes + g]] << 1 | expandPlane[planes[3 * planeBytes + g]];
}

// The pixels of a record, a byte each, width to a row.
void Unpack(ImageRecord image, int width, int height, std::uint8_t* pixels) {
    const auto w = static_cast<std::size_t>(width);
    const auto planeBytes = static_cast<std::size_t>(PlaneRowBytes(width));
    for (std::size_t r = 0; r < static_cast<std::size_t>(height); ++r) {
        const std::uint8_t* planes = image.data() + imageHeaderBytes + r * 4 * planeBytes;
        std::uint8_t* row = pixels + r * w;
        for (std::size_t g = 0; g < planeBytes; ++g) {
            const Word src = ExpandGroup(planes, planeBytes, g);
            std::memcpy(row + 8 * g, &src, std::min<std::size_t>(8, w - 8 * g));
        }
    }
}

// Records met before: where each was met and its size, and in one arena a copy of its bytes
// followed by its pixels. An entry's place comes from its address and size (a newcomer to a
// place takes it over); the arena is emptied, every entry with it, when it is full.
struct Kept {
    const std::uint8_t* record = nullptr;
    std::size_t size = 0; // 0: none
    std::size_t at = 0;   // its bytes in the arena, then its pixels
};
constexpr int keptPlaceBits = 8;
constexpr std::size_t arenaBytes = std::size_t{1} << 20;
struct KeptPictures {
    std::array<Kept, std::size_t{1} << keptPlaceBits> entries{};
    std::array<std::uint8_t, arenaBytes> arena{};
    std::size_t used = 0;
};
KeptPictures kept;

Kept& PlaceOf(const std::uint8_t* record, std::size_t size) {
    constexpr std::uint64_t spread = 0x9E3779B97F4A7C15ull;
    const std::uint64_t key = (reinterpret_cast<std::uintptr_t>(record) ^ size) * spread;
    return kept.entries[static_cast<std::size_t>(key >> (64 - keptPlaceBits))];
}

// The arena space of a record of size bytes for its entry e (its bytes, then at most
// 2 * (size - 6) pixels: eight to each plane byte): the entry's own when it kept one of that
// size, else new; nullptr when the record is too big to keep.
std::uint8_t* SpaceFor(Kept& e, const std::uint8_t* record, std::size_t size) {
    const std::size_t need = size + 2 * (size - 6);
    if (need > arenaBytes / 4) return nullptr;
    if (e.size != size) {
        if (kept.used + need > arenaBytes) {
            kept.entries.fill({});
            kept.used = 0;
        }
        e.at = kept.used;
        kept.used += need;
    }
    e.record = record;
    e.size = size;
    return kept.arena.data() + e.at;
}

// The pixels of a whole record, a byte each: kept ones while its bytes match the kept copy, else
// unpacked and kept; nullptr when it is too big to keep.
const std::uint8_t* PixelsOf(ImageRecord image, int width, int height) {
    const std::size_t size = ImageRecordBytes(width, height);
    Kept& e = PlaceOf(image.data(), size);
    if (e.size == size && e.record == image.data() &&
        std::memcmp(kept.arena.data() + e.at, image.data(), size) == 0)
        return kept.arena.data() + e.at + size;
    std::uint8_t* space = SpaceFor(e, image.data(), size);
    if (space == nullptr) return nullptr;
    std::memcpy(space, image.data(), size);
    Unpack(image, width, height, space + size);
    return space + size;
}

// Keeps the pixels of a record GetImage wrote: columns [left, left + width) of the page rows
// [top, top + height), colour 0 off the page.
void KeepSaved(std::span<const std::uint8_t> record, std::span<const std::uint8_t> page,
               std::int64_t left, std::int64_t top, int width, int height) {
    Kept& e = PlaceOf(record.data(), record.size());
    std::uint8_t* space = SpaceFor(e, record.data(), record.size());
    if (space == nullptr) return;
    std::memcpy(space, record.data(), record.size());
    const auto w = static_cast<std::size_t>(width);
    const std::int64_t from = std::clamp<std::int64_t>(-left, 0, width);
    const std::int64_t to = std::clamp<std::int64_t>(screenWidth - left, from, width);
    for (std::size_t r = 0; r < static_cast<std::size_t>(height); ++r) {
        std::uint8_t* row = space + record.size() + r * w;
        const std::int64_t y = top + static_cast<std::int64_t>(r);
        std::fill_n(row, w, std::uint8_t{0});
        if (y < 0 || y >= screenHeight) continue;
        const auto n = static_cast<std::size_t>(to - from);
        const std::uint8_t* source = page.data() + y * screenWidth + left + from;
        std::uint8_t* at = row + from;
        std::size_t x = 0;
        for (; x + 8 <= n; x += 8) {
            Word pixels = 0;
            std::memcpy(&pixels, source + x, 8);
            pixels &= colourBits;
            std::memcpy(at + x, &pixels, 8);
        }
        for (; x < n; ++x) at[x] = source[x] & 15u;
    }
}

// Kept pixels, width to a row, combined into the page: whole groups of eight columns of the
// record as words, the columns of groups the clip cuts one by one, as DrawRows does.
template <int Mode>
void CombineRows(const Clip& c, const std::uint8_t* pixels, int width,
                 std::span<std::uint8_t> page) {
    const auto w = static_cast<std::size_t>(width);
    for (std::int64_t r = c.rowFirst; r < c.rowEnd; ++r) {
        const std::uint8_t* from = pixels + static_cast<std::size_t>(r) * w;
        std::uint8_t* to = page.data() + (c.y + r) * screenWidth + c.x;
        std::int64_t col = c.colFirst;
        if constexpr (Mode == copyPut) {
            std::memcpy(to + col, from + col, static_cast<std::size_t>(c.colEnd - col));
            continue;
        }
        const auto one = [&] {
            to[col] = static_cast<std::uint8_t>(Combine(to[col], from[col], Mode) & 0x0F);
            ++col;
        };
        while (col < c.colEnd && col % 8 != 0) one();
        for (; col + 8 <= c.colEnd; col += 8) {
            Word d = 0, src = 0;
            std::memcpy(&d, to + col, 8);
            std::memcpy(&src, from + col, 8);
            d = Combine(d, src, Mode);
            std::memcpy(to + col, &d, 8);
        }
        while (col < c.colEnd) one();
    }
}

template <int Mode> void DrawRows(const Clip& c, ImageRecord image, std::span<std::uint8_t> page) {
    const int planeBytes = c.planeBytes;
    const auto groupFirst = static_cast<int>(c.colFirst / 8);
    const auto groupEnd = static_cast<int>((c.colEnd + 7) / 8);
    for (std::int64_t r = c.rowFirst; r < c.rowEnd; ++r) {
        const std::uint8_t* planes = image.data() + imageHeaderBytes + r * 4 * planeBytes;
        std::uint8_t* row = page.data() + (c.y + r) * screenWidth + c.colFirst + c.x;
        for (int g = groupFirst; g < groupEnd; ++g) {
            const std::int64_t c0 = 8 * std::int64_t{g};
            const Word src = ExpandGroup(planes, static_cast<std::size_t>(planeBytes),
                                         static_cast<std::size_t>(g));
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
#if TRAID_VECTOR_IMAGES
                if (fastImages && n == 8 && 8 * g + 16 <= width && x0 >= 0 &&
                    x0 + 16 <= screenWidth) { // sixteen whole pixels on the page
                    PackSixteen(row + x0, out, static_cast<std::size_t>(planeBytes),
                                static_cast<std::size_t>(g));
                    ++g;
                    continue;
                }
#endif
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
    if (fastImages) KeepSaved(buffer.first(size), page, w.first, h.first, width, height);
}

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
    if (const std::uint8_t* pixels = fastImages ? PixelsOf(image, width, height) : nullptr) {
        switch (mode) {
        case copyPut: CombineRows<copyPut>(c, pixels, width, page); break;
        case xorPut: CombineRows<xorPut>(c, pixels, width, page); break;
        case orPut: CombineRows<orPut>(c, pixels, width, page); break;
        case andPut: CombineRows<andPut>(c, pixels, width, page); break;
        case notPut: CombineRows<notPut>(c, pixels, width, page); break;
        default: break;
        }
        return;
    }
    switch (mode) {
    case copyPut: DrawRows<copyPut>(c, image, page); break;
    case xorPut: DrawRows<xorPut>(c, image, page); break;
    case orPut: DrawRows<orPut>(c, image, page); break;
    case andPut: DrawRows<andPut>(c, image, page); break;
    case notPut: DrawRows<notPut>(c, image, page); break;
    default: break; // no such mode: nothing drawn
    }
}

bool SetFastImages(bool wanted) {
    fastImages = wanted;
    return fastImages;
}

bool UnpackImage(ImageRecord image, std::span<std::uint8_t> pixels) {
    const int width = ImageWidth(image);
    const int height = ImageHeight(image);
    if (width == 0 || image.size() < ImageRecordBytes(width, height)) return false;
    const auto w = static_cast<std::size_t>(width);
    if (pixels.size() != w * static_cast<std::size_t>(height)) return false;
    Unpack(image, width, height, pixels.data());
    return true;
}

#if TRAID_VECTOR_IMAGES
namespace {
// Asked during static initialisation, so the processor's features are read first.
const bool wideStores = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

// Rows of n pixels, thirty-two at a time, the rest one by one.
[[gnu::target("avx2")]] void CopyRowsWide(const std::uint8_t* from, std::size_t fromStep,
                                          std::uint8_t* to, std::size_t n, std::int64_t rows) {
    const __m256i colours = _mm256_set1_epi8(15);
    for (std::int64_t r = 0; r < rows; ++r, from += fromStep, to += screenWidth) {
        std::size_t i = 0;
        for (; i + 32 <= n; i += 32) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_and_si256(v, colours));
        }
        for (; i < n; ++i) to[i] = from[i] & 15u;
    }
}
} // namespace
#endif

void PutPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
    if (width <= 0 || height <= 0) return;
    const auto w = static_cast<std::size_t>(width);
    if (pixels.size() < w * static_cast<std::size_t>(height)) return;
    Clip c{};
    if (!ClipAt(x, y, width, height, c)) return;
    const std::span<std::uint8_t> page = PageRows(GetActivePage(), static_cast<int>(y + c.rowFirst),
                                                  static_cast<int>(y + c.rowEnd - 1));
    const auto n = static_cast<std::size_t>(c.colEnd - c.colFirst);
#if TRAID_VECTOR_IMAGES
    if (wideStores && fastImages) {
        CopyRowsWide(pixels.data() + static_cast<std::size_t>(c.rowFirst) * w +
                         static_cast<std::size_t>(c.colFirst),
                     w, page.data() + (y + c.rowFirst) * screenWidth + x + c.colFirst, n,
                     c.rowEnd - c.rowFirst);
        return;
    }
#endif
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
