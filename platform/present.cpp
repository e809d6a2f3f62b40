// The present's pure parts: changed rows, the page-to-picture mapping and the enlarged rows.
#include "platform/present.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/graphics.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// The vector code needs per-function target attributes and __builtin_cpu_supports, so it is
// compiled for x86-64 under GCC or Clang; which of its loops then run is decided at run time by
// the two flags below.
#define TRAID_VECTOR_ROWS 1
#else
#define TRAID_VECTOR_ROWS 0
#endif

// Repeated takes pixel j out of an eight-byte load with a shift of 8 * j, and StorePair puts the
// left pixel in a word's low half. Both would swap pixels on a big-endian machine.
static_assert(std::endian::native == std::endian::little, "byte j of a word is pixel j");

#if TRAID_VECTOR_ROWS
namespace {
// Set from the processor at start-up and changed by SetVectorRows. VectorRepeated tests this flag
// first, so while it is false wideRows has no effect. DifferingBlocks ignores both, as its SSE2
// instructions belong to every x86-64 processor.
bool vectorRows = __builtin_cpu_supports("ssse3") != 0;
bool wideRows = __builtin_cpu_supports("avx2") != 0;
} // namespace
#endif

// Fills one tap for each picture pixel along a side: the source pixel it starts in, the next one
// if it reaches that far, and the second's share in 256ths. Taps come out in ascending order,
// which MapReach and EnlargeSpan depend on. No index passes source - 1, because the last picture
// pixel ends exactly on the last source edge.
void MapSide(int source, std::span<SourceTap> taps) {
    const auto size = static_cast<std::int64_t>(taps.size());
    // A source without pixels has nothing to point at, so the taps are reset rather than left with
    // old indices.
    if (source <= 0 || size == 0) {
        std::fill(taps.begin(), taps.end(), SourceTap{});
        return;
    }
    // Widened to 64 bits so that the products of two side lengths below are not computed in int.
    const std::int64_t s = source;
    for (std::int64_t d = 0; d < size; ++d) {
        SourceTap& t = taps[static_cast<std::size_t>(d)];
        // When shrinking, one picture pixel can cover more than two source pixels, which a tap
        // cannot express, so it takes a single one. With 640 onto 320, d = 0 gives 1 * 640 / 640 =
        // 1 and d = 319 gives 639.
        if (size < s) { // the pixel under the centre
            const auto x = static_cast<std::uint16_t>((2 * d + 1) * s / (2 * size));
            t = {x, x, 0};
            continue;
        }
        // Picture pixel d covers page [d * s, (d + 1) * s) in units of 1 / size.
        const std::int64_t begin = d * s, end = begin + s;
        // x is the source pixel holding the left end, and edge is where that pixel stops in the
        // same units. As size is at least s here, the covered stretch is no longer than one source
        // pixel and crosses at most one edge.
        const std::int64_t x = begin / size, edge = (x + 1) * size;
        const auto first = static_cast<std::uint16_t>(x);
        // The part beyond the edge as a share of the whole, rounded to the nearest 256th. For 350
        // rows onto 480, d = 1 covers 350 to 700 with the edge at 480: (220 * 256 + 175) / 350 =
        // 161, so the tap is {0, 1, 161}.
        const std::int64_t weight = end <= edge ? 0 : ((end - edge) * 256 + s / 2) / s;
        // Shares that round to nothing or to everything become a plain single-pixel tap. A stored
        // weight is thus 0 or from 1 to 255, which fits the mixing tables and the byte-sized
        // weights of the vector code.
        if (weight == 0)
            t = {first, first, 0};
        else if (weight >= 256)
            t = {static_cast<std::uint16_t>(x + 1), static_cast<std::uint16_t>(x + 1), 0};
        else
            t = {first, static_cast<std::uint16_t>(x + 1), static_cast<std::uint16_t>(weight)};
    }
}

// Stretches an RGB picture vertically to AspectHeight(height) rows, leaving the width alone. Both
// buffers must have exactly the expected size; otherwise it returns false before writing to out.
bool StretchRows(std::span<const std::uint8_t> rgb, int width, int height, bool smooth,
                 std::span<std::uint8_t> out) {
    // Static storage shared by all calls, so two calls must not run at the same time.
    static std::array<SourceTap, maxPictureSide> rowTaps{};
    const int rows = AspectHeight(height);
    const auto rowBytes = static_cast<std::size_t>(width) * 3;
    if (width <= 0 || height <= 0 || rows > maxPictureSide ||
        rgb.size() != rowBytes * static_cast<std::size_t>(height) ||
        out.size() != rowBytes * static_cast<std::size_t>(rows))
        return false;
    const std::span<SourceTap> taps(rowTaps.data(), static_cast<std::size_t>(rows));
    MapSide(height, taps);
    for (std::size_t y = 0; y < taps.size(); ++y) {
        const SourceTap t = taps[y];
        // Without smoothing the weight snaps to 0 or 256, which makes the formula below copy the
        // nearer row unchanged: a tap of 161 takes the lower row, one of 66 the upper.
        const unsigned weight = smooth ? t.weight : (t.weight >= 128 ? 256U : 0U);
        const std::uint8_t* upper = rgb.data() + t.first * rowBytes;
        const std::uint8_t* lower = rgb.data() + t.second * rowBytes;
        std::uint8_t* to = out.data() + y * rowBytes;
        // The added 128 rounds to nearest, where Blend cuts off. Values 100 and 200 at weight 161
        // give (9500 + 32200 + 128) >> 8 = 163 here and 162 from Blend, so a shot's channel can be
        // one above the window's.
        for (std::size_t i = 0; i < rowBytes; ++i)
            to[i] = static_cast<std::uint8_t>(
                (upper[i] * (256U - weight) + lower[i] * weight + 128U) >> 8);
    }
    return true;
}

// Compares page with shown row by row, brings shown up to date and returns how many rows are
// marked. With whole set, each compared row is marked even if it is equal.
int TakeChangedRows(std::span<const std::uint8_t> page, std::span<std::uint8_t> shown, bool whole,
                    std::span<bool> changed) {
    const std::size_t width = screenWidth;
    // Incomplete rows at the end of a buffer are left out, and the shortest of the three spans
    // sets the limit.
    const std::size_t rows = std::min({page.size() / width, shown.size() / width, changed.size()});
    int count = 0;
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t* from = page.data() + y * width;
        std::uint8_t* to = shown.data() + y * width;
        const bool differs = std::memcmp(from, to, width) != 0;
        // shown has to follow the page here, since the next call compares against it; a skipped
        // copy would report the row again.
        if (differs) std::memcpy(to, from, width);
        changed[y] = whole || differs;
        if (changed[y]) ++count;
    }
    // Flags beyond the compared rows are cleared so that no mark of an earlier call survives.
    for (std::size_t y = rows; y < changed.size(); ++y) changed[y] = false;
    return count;
}

namespace {

// Bit k set where block k of the two rows (spanBlock columns) differs.
std::uint64_t DifferingBlocks(const std::uint8_t* a, const std::uint8_t* b) {
    // The vector path compares one block per 16-byte load and the other path two 8-byte words, so
    // the block size is fixed. The mask has one bit per block: a row of 640 has 40.
    static_assert(spanBlock == 16 && screenWidth / spanBlock <= 64);
    std::uint64_t mask = 0;
#if TRAID_VECTOR_ROWS
    // Four blocks at a time: their byte masks of equal bytes side by side, 16 bits each, and a
    // block's bit where its 16 bits are not all set.
    static_assert(screenWidth / spanBlock % 4 == 0);
    for (int k = 0; k < screenWidth / spanBlock; k += 4, a += 4 * spanBlock, b += 4 * spanBlock) {
        std::uint64_t equal = 0;
        for (int j = 0; j < 4; ++j) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 16 * j));
            const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 16 * j));
            // Each comparison yields 16 bits, a 1 for an equal byte. The cast to 16 bits before
            // widening keeps one block's bits out of its neighbours' lanes.
            equal |=
                std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)))}
                << (16 * j);
        }
        constexpr std::uint64_t low15 = 0x7FFF7FFF7FFF7FFFull, top = 0x8000800080008000ull;
        const std::uint64_t differ = ~equal;
        // Adding 0x7FFF to a lane's low 15 bits carries into bit 15 when one of them is set, and
        // the OR with differ covers bit 15 itself. A lane of 0x0001 becomes 0x8000, a lane of 0
        // stays at 0x7FFF. The sum is at most 0xFFFE, so nothing spills into the next lane.
        const std::uint64_t lanes = (((differ & low15) + low15) | differ) & top; // lane != 0
        // Gathers the lane flags at bits 15, 31, 47 and 63 into bits 0 to 3, then moves them to
        // the place of blocks k to k + 3.
        mask |= ((lanes >> 15 & 1) | (lanes >> 30 & 2) | (lanes >> 45 & 4) | (lanes >> 60 & 8))
                << k;
    }
    return mask;
#else
    // XOR leaves zero bits where the two rows agree, so the OR of both halves is zero exactly when
    // all 16 bytes match.
    for (int k = 0; k < screenWidth / spanBlock; ++k, a += spanBlock, b += spanBlock) {
        std::uint64_t a0 = 0, a1 = 0, b0 = 0, b1 = 0;
        std::memcpy(&a0, a, 8);
        std::memcpy(&a1, a + 8, 8);
        std::memcpy(&b0, b, 8);
        std::memcpy(&b1, b + 8, 8);
        const bool differs = ((a0 ^ b0) | (a1 ^ b1)) != 0;
        mask |= std::uint64_t{differs} << k;
    }
    return mask;
#endif
}

// The differing blocks of a row as spans.
void FindSpans(std::uint64_t blocks, RowChange& change) {
    change.count = 0;
    // blocks & (blocks - 1) clears the lowest set bit, so each pass handles the next block to the
    // right.
    for (; blocks != 0; blocks &= blocks - 1) {
        const int x = std::countr_zero(blocks) * spanBlock;
        const auto right = static_cast<std::uint16_t>(x + spanBlock);
        if (change.count > 0) {
            ColumnSpan& last = change.spans[static_cast<std::size_t>(change.count - 1)];
            // A gap narrower than spanGap is swallowed into the previous span. Once the table is
            // full the last span stretches over whatever follows, which costs extra columns but
            // loses no change.
            if (x - last.right < spanGap || change.count == static_cast<int>(maxRowSpans)) {
                last.right = right;
                continue;
            }
        }
        change.spans[static_cast<std::size_t>(change.count++)] = {static_cast<std::uint16_t>(x),
                                                                  right};
    }
}

} // namespace

// Like TakeChangedRows, but finds the changed columns too. Rows whose look flag is false or
// missing are not compared: they are reported unchanged and shown keeps their old pixels, so a
// difference there stays to be found by a later call that does look. whole overrides look.
int TakeChangedSpans(std::span<const std::uint8_t> page, std::span<std::uint8_t> shown, bool whole,
                     std::span<const bool> look, std::span<RowChange> changed) {
    static_assert(screenWidth % spanBlock == 0);
    const std::size_t width = screenWidth;
    const std::size_t rows = std::min({page.size() / width, shown.size() / width, changed.size()});
    int count = 0;
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t* from = page.data() + y * width;
        std::uint8_t* to = shown.data() + y * width;
        RowChange& change = changed[y];
        change.count = 0;
        if (whole || (y < look.size() && look[y])) {
            constexpr std::size_t last = screenWidth - spanBlock;
            // Two short comparisons settle this case without building the block mask. Unchanged
            // columns in between are reported as changed, and the entire row is copied.
            if (!whole && std::memcmp(from, to, spanBlock) != 0 &&
                std::memcmp(from + last, to + last, spanBlock) != 0) {
                // Changed at both ends, as most rows of a new page: one span, the row.
                change.spans[0] = {0, static_cast<std::uint16_t>(screenWidth)};
                change.count = 1;
                std::memcpy(to, from, width);
            } else if (const std::uint64_t blocks = DifferingBlocks(from, to); blocks != 0) {
                // With whole set the spans would be overwritten further down, so the mask serves
                // just to pick the blocks to copy.
                if (!whole) FindSpans(blocks, change);
                for (std::uint64_t b = blocks; b != 0; b &= b - 1) { // the rest are equal
                    const auto x = static_cast<std::size_t>(std::countr_zero(b)) * spanBlock;
                    std::memcpy(to + x, from + x, spanBlock);
                }
            }
        }
        // Applies to equal rows as well: the caller asked for the full picture, whatever the
        // comparison found.
        if (whole) {
            change.spans[0] = {0, static_cast<std::uint16_t>(screenWidth)};
            change.count = 1;
        }
        if (change.count > 0) ++count;
    }
    // Entries past the compared rows are emptied, as ChangedRects reads every entry it is given.
    for (std::size_t y = rows; y < changed.size(); ++y) changed[y].count = 0;
    return count;
}

namespace {

#if TRAID_VECTOR_ROWS
// Sixteen columns at a time: each colour's bit looked up by a byte shuffle, low and high eight
// apart. Returns the bits of the first n - n % 16 columns.
[[gnu::target("ssse3")]] std::uint16_t VectorColoursUsed(const std::uint8_t* row, std::size_t n) {
    // The shuffle uses each pixel as an index into these tables. Colour 9 finds 0 in lowBits and 2
    // in highBits, which is bit 1 of the upper byte and so bit 9 of the result.
    const __m128i lowBits = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i highBits = _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 64, -128);
    const __m128i low = _mm_set1_epi8(15);
    __m128i a = _mm_setzero_si128(), b = _mm_setzero_si128();
    for (std::size_t x = 0; x + 16 <= n; x += 16) {
        const __m128i v =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), low);
        a = _mm_or_si128(a, _mm_shuffle_epi8(lowBits, v));
        b = _mm_or_si128(b, _mm_shuffle_epi8(highBits, v));
    }
    // ORs all sixteen bytes into the lowest one by folding the register in half four times.
    const auto fold = [](__m128i v) {
        v = _mm_or_si128(v, _mm_srli_si128(v, 8));
        v = _mm_or_si128(v, _mm_srli_si128(v, 4));
        v = _mm_or_si128(v, _mm_srli_si128(v, 2));
        v = _mm_or_si128(v, _mm_srli_si128(v, 1));
        return static_cast<std::uint16_t>(_mm_cvtsi128_si32(v) & 0xFF);
    };
    return static_cast<std::uint16_t>(fold(a) | fold(b) << 8);
}
#endif

} // namespace

// Returns a mask with bit c set when colour c, a pixel's low four bits, occurs in the row. An
// empty row gives 0.
std::uint16_t ColoursUsed(std::span<const std::uint8_t> row) {
    std::size_t done = 0;
    std::uint32_t bits = 0;
#if TRAID_VECTOR_ROWS
    if (vectorRows) {
        done = row.size() - row.size() % 16;
        bits = VectorColoursUsed(row.data(), done);
    }
#endif
    // Takes the columns left over from the vector loop, or the whole row when that did not run.
    for (std::size_t x = done; x < row.size(); ++x) bits |= 1u << (row[x] & 15u);
    return static_cast<std::uint16_t>(bits);
}

// Widens the change to the full row wherever the row shows one of the colours in the mask, for
// instance when palette entries changed but pixels did not. Run it after TakeChangedSpans, which
// resets the counts. The returned number includes rows that already had spans, so it replaces the
// earlier count instead of adding to it.
int TakeColourRows(std::span<const std::uint8_t> shown, std::uint16_t colours, RowColours& rows,
                   std::span<RowChange> changed) {
    const std::size_t width = screenWidth;
    const std::size_t n = std::min({shown.size() / width, changed.size(), rows.used.size()});
    int count = 0;
    for (std::size_t y = 0; y < n; ++y) {
        RowChange& change = changed[y];
        // A row already reported from edge to edge cannot grow, so its colours need not be looked
        // up.
        const bool edgeToEdge =
            change.count == 1 && change.spans[0].left == 0 && change.spans[0].right == screenWidth;
        if (colours != 0 && !edgeToEdge) {
            // A row is scanned the first time its colours are needed and the result reused while
            // known is set. Nothing here clears known, so it must be reset when the row's pixels
            // in shown change.
            if (!rows.known[y]) {
                rows.used[y] = ColoursUsed(shown.subspan(y * width, width));
                rows.known[y] = true;
            }
            if ((rows.used[y] & colours) != 0) {
                change.spans[0] = {0, static_cast<std::uint16_t>(screenWidth)};
                change.count = 1;
            }
        }
        if (change.count > 0) ++count;
    }
    return count;
}

// Joins the rows' spans into rectangles, bottom and right exclusive, and returns how many it
// filled. A span of 0 to 16 in row 5 and one of 0 to 32 in row 6 give the rectangle left 0, top 5,
// right 32, bottom 7. Rectangles grow as rows are added and may come to overlap.
int ChangedRects(std::span<const RowChange> rows, std::span<PageRect> rects) {
    // With no room at all, the fallback to rectangle count - 1 below would index -1.
    if (rects.empty()) return 0;
    int count = 0;
    // The rectangles that reached the row above, and those reaching this one.
    std::array<int, maxRowSpans> open{}, reaching{};
    std::size_t openCount = 0;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const RowChange& row = rows[y];
        const int top = static_cast<int>(y);
        std::size_t reachingCount = 0;
        for (int i = 0; i < std::min(row.count, static_cast<int>(maxRowSpans)); ++i) {
            const ColumnSpan s = row.spans[static_cast<std::size_t>(i)];
            int into = -1;
            for (std::size_t k = 0; k < openCount && into < 0; ++k) {
                const PageRect& r = rects[static_cast<std::size_t>(open[k])];
                // A span joins the first open rectangle that it overlaps or that lies less than
                // spanGap columns away.
                if (s.left < r.right + spanGap && s.right + spanGap > r.left) into = open[k];
            }
            // When rects is full, the last rectangle takes in the span even if it ended rows ago.
            // The result covers more than needed but still every change.
            if (into < 0 && static_cast<std::size_t>(count) == rects.size()) into = count - 1;
            if (into < 0) {
                rects[static_cast<std::size_t>(count)] = {s.left, top, s.right, top + 1};
                into = count++;
            } else {
                PageRect& r = rects[static_cast<std::size_t>(into)];
                r.left = std::min<int>(r.left, s.left);
                r.right = std::max<int>(r.right, s.right);
                r.bottom = top + 1;
            }
            // Two spans of a row can join the same rectangle; it is listed once so that the next
            // row does not test it twice.
            if (std::find(reaching.begin(),
                          reaching.begin() + static_cast<std::ptrdiff_t>(reachingCount),
                          into) == reaching.begin() + static_cast<std::ptrdiff_t>(reachingCount))
                reaching[reachingCount++] = into;
        }
        // A rectangle no span of this row joined is closed here. After a row without changes the
        // list is empty, and the next span starts a new rectangle.
        open = reaching;
        openCount = reachingCount;
    }
    return count;
}

// The inverse of MapSide: for each source pixel, the half-open range of picture pixels whose taps
// read it. Both ends move forward only, so the taps must be in ascending order. From {0, 0}, {0,
// 1}, {1, 2}, {2, ...} source pixel 0 gets 0 to 2 and pixel 1 gets 1 to 3; a pixel that shrinking
// skips gets an empty range.
void MapReach(std::span<const SourceTap> taps, std::span<TapReach> reach) {
    std::size_t begin = 0, end = 0;
    for (std::size_t x = 0; x < reach.size(); ++x) {
        while (begin < taps.size() && taps[begin].second < x) ++begin;
        end = std::max(end, begin);
        while (end < taps.size() && taps[end].first <= x) ++end;
        reach[x] = {static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(end)};
    }
}

// Mixes two 0xRRGGBB colours, weight from 0 to 256 being b's share, and rounds down. The top byte
// is dropped, so callers OR in the opaque one.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, unsigned weight) {
    const std::uint32_t keep = 256 - weight;
    // Red and blue share one multiplication because eight empty bits lie between them. Both
    // factors add up to 256, so the sum is at most 0xFF00FF00 and fits 32 bits; the mask in the
    // return removes the fractions.
    const std::uint32_t redBlue = ((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8;
    const std::uint32_t green = ((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight) >> 8;
    return (redBlue & 0xFF00FFu) | (green & 0x00FF00u);
}

// Takes over a palette and derives what the row code reads: opaque words for single pixels, and
// 16-byte planes in the order blue, green, red for the byte shuffles.
void SetPresentColours(PresentColours& p, std::span<const std::uint32_t, 16> colours) {
    // An unchanged palette keeps its mixing tables. held tells a first call from a repeated one,
    // so the initial contents of rgb are not mistaken for a palette already set up.
    if (p.held && std::equal(colours.begin(), colours.end(), p.rgb.begin())) return;
    p.held = true;
    std::copy(colours.begin(), colours.end(), p.rgb.begin());
    for (std::size_t i = 0; i < 16; ++i) {
        p.opaque[i] = 0xFF000000u | p.rgb[i];
        for (std::size_t c = 0; c < 3; ++c)
            p.planes[c * 16 + i] = static_cast<std::uint8_t>(p.rgb[i] >> (8 * c));
    }
    // The mixing tables were made from the old colours; MixingTable rebuilds each when its weight
    // is next asked for.
    p.built.fill(false);
}

// Recognises column maps that are plain repetition. repeat becomes k when each page pixel fills
// exactly k columns, 1 when there are no taps, and 0 when EnlargeSpan must follow the taps one by
// one.
ColumnPlan PlanColumns(std::span<const SourceTap> taps) {
    if (taps.empty()) return {taps, 1};
    if (taps.size() % screenWidth != 0) return {taps, 0};
    const std::size_t k = taps.size() / screenWidth;
    // One blended or displaced tap rules repetition out. With 1280 taps k is 2, so tap 5 must be
    // page pixel 2 with weight 0.
    for (std::size_t x = 0; x < taps.size(); ++x)
        if (taps[x].weight != 0 || taps[x].first != x / k) return {taps, 0};
    return {taps, static_cast<int>(k)};
}

namespace {

// Returns the 256 mixed colours for one weight, indexed by upper colour * 16 + lower colour,
// filling them on first use. The contents hold until SetPresentColours takes a different palette.
// weight must be below 256, which EnlargeSpan ensures.
const std::array<std::uint32_t, 256>& MixingTable(PresentColours& p, unsigned weight) {
    auto& table = p.mixed[weight];
    if (!p.built[weight]) {
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = 0xFF000000u | Blend(p.rgb[i >> 4], p.rgb[i & 15], weight);
        p.built[weight] = true;
    }
    return table;
}

// Two page pixels' colours, a and b, each K times, as K eight-byte words.
template <std::size_t K>
inline void StorePair(std::uint32_t* out, std::uint64_t a, std::uint64_t b) {
    for (std::size_t w = 0; w < K; ++w) {
        // Output word i is a while i < K and b after that. For K = 3 the three stores hold a a, a
        // b and b b; memcpy is used because out need not be aligned to eight bytes.
        const std::uint64_t v = (2 * w < K ? a : b) | (2 * w + 1 < K ? a : b) << 32;
        std::memcpy(out + 2 * w, &v, sizeof v);
    }
}

// Each of the first n page pixels in colour, K times over; a mixing row looks up its pair of
// page rows. Eight pixels' table indices are made at once, a byte each.
template <std::size_t K, bool Mix>
void Repeated(const std::uint8_t* upper, const std::uint8_t* lower, const std::uint32_t* table,
              std::size_t n, std::uint32_t* out) {
    constexpr std::uint64_t colourBits = 0x0F0F0F0F0F0F0F0Full;
    std::size_t x = 0;
    for (; x + 8 <= n; x += 8, out += 8 * K) {
        std::uint64_t index = 0;
        std::memcpy(&index, upper + x, 8);
        index &= colourBits;
        if constexpr (Mix) {
            std::uint64_t second = 0;
            std::memcpy(&second, lower + x, 8);
            // Each byte holds at most 15 after masking, so the shift stays within its byte and
            // leaves room for the lower row's colour: upper 3 and lower 10 make index 0x3A.
            index = index << 4 | (second & colourBits);
        }
        for (std::size_t j = 0; j < 8; j += 2)
            StorePair<K>(out + j * K, table[(index >> (8 * j)) & 0xFF],
                         table[(index >> (8 * j + 8)) & 0xFF]);
    }
    // The last n % 8 pixels, with the same index formed one at a time.
    for (; x < n; ++x, out += K)
        std::fill_n(out, K, table[Mix ? (upper[x] & 15u) << 4 | (lower[x] & 15u) : upper[x] & 15u]);
}

#if TRAID_VECTOR_ROWS
// c = (upper * (256 - weight) + lower * weight) >> 8 for each of sixteen bytes, as Blend does for
// each channel. The colours come in less 128 (signed), so that each pair's sum, 32,768 less
// than the true one, fits the 16 bits of the multiply-add; weights holds 256 - weight, weight.
[[gnu::target("ssse3")]] inline __m128i MixBytes(__m128i upper, __m128i lower, __m128i weights) {
    // The multiply-add takes weights as unsigned and the colours as signed bytes, so weight must
    // be 1 to 255. Channels 100 and 200 at weight 161 come in as -28 and 72: -2660 + 11592 = 8932,
    // shifted to 34, and the final XOR adds 128 back for 162, just as Blend gives.
    const __m128i lo =
        _mm_srai_epi16(_mm_maddubs_epi16(weights, _mm_unpacklo_epi8(upper, lower)), 8);
    const __m128i hi =
        _mm_srai_epi16(_mm_maddubs_epi16(weights, _mm_unpackhi_epi8(upper, lower)), 8);
    return _mm_xor_si128(_mm_packs_epi16(lo, hi), _mm_set1_epi8(-128));
}

// Four pixels, each K times, as K four-word stores.
template <std::size_t K>
[[gnu::target("ssse3")]] inline void StoreSpread(std::uint32_t* out, __m128i p) {
    // Unaligned stores, as out may start at any pixel. The K stores cover exactly 4 * K words, so
    // nothing beyond the four pixels is touched.
    const auto put = [&](int at, __m128i v) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), v);
    };
    if constexpr (K == 1) {
        put(0, p);
    } else if constexpr (K == 2) {
        put(0, _mm_shuffle_epi32(p, _MM_SHUFFLE(1, 1, 0, 0)));
        put(4, _mm_shuffle_epi32(p, _MM_SHUFFLE(3, 3, 2, 2)));
    } else if constexpr (K == 3) {
        // _MM_SHUFFLE names the highest word first, so this one stores pixels 0 0 0 1, and the
        // next two 1 1 2 2 and 2 3 3 3.
        put(0, _mm_shuffle_epi32(p, _MM_SHUFFLE(1, 0, 0, 0)));
        put(4, _mm_shuffle_epi32(p, _MM_SHUFFLE(2, 2, 1, 1)));
        put(8, _mm_shuffle_epi32(p, _MM_SHUFFLE(3, 3, 3, 2)));
    } else {
        static_assert(K == 4);
        put(0, _mm_shuffle_epi32(p, _MM_SHUFFLE(0, 0, 0, 0)));
        put(4, _mm_shuffle_epi32(p, _MM_SHUFFLE(1, 1, 1, 1)));
        put(8, _mm_shuffle_epi32(p, _MM_SHUFFLE(2, 2, 2, 2)));
        put(12, _mm_shuffle_epi32(p, _MM_SHUFFLE(3, 3, 3, 3)));
    }
}

// Repeated's work sixteen page pixels at a time: each colour's blue, green and red looked up
// with byte shuffles from the planes, mixed with the lower row's when Mix, then woven into
// 0xFFRRGGBB words. Returns how many of the n pixels it did (a multiple of 16).
template <std::size_t K, bool Mix>
[[gnu::target("ssse3")]] std::size_t
VectorRepeated(const std::uint8_t* upper, const std::uint8_t* lower, const PresentColours& colours,
               unsigned weight, std::size_t n, std::uint32_t* out) {
    const auto plane = [&](std::size_t c) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours.planes.data() + 16 * c));
    };
    const __m128i blue = plane(0), green = plane(1), red = plane(2);
    const __m128i low = _mm_set1_epi8(15), opaque = _mm_set1_epi8(-1);
    const __m128i bias = _mm_set1_epi8(-128);
    // The planes less 128, the signed form MixBytes expects; the unshifted planes serve pixels
    // that need no mixing.
    const __m128i blueLess = _mm_xor_si128(blue, bias), greenLess = _mm_xor_si128(green, bias),
                  redLess = _mm_xor_si128(red, bias);
    // Each 16-bit lane holds 256 - weight in its low byte and weight in its high byte, matching
    // the upper-then-lower order of the interleaved colours. At weight 0 the first would not fit a
    // byte, but then Mix is false and weights goes unused.
    const __m128i weights = _mm_set1_epi16(static_cast<short>((256 - weight) | weight << 8));
    std::size_t x = 0;
    for (; x + 16 <= n; x += 16, out += 16 * K) {
        const __m128i i =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x)), low);
        __m128i b{}, g{}, r{};
        const __m128i j =
            Mix ? _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x)), low)
                : i;
        // A colour mixed with itself is that colour: sixteen pixels the same in both rows need
        // no mixing.
        if (Mix && _mm_movemask_epi8(_mm_cmpeq_epi8(i, j)) != 0xFFFF) {
            b = MixBytes(_mm_shuffle_epi8(blueLess, i), _mm_shuffle_epi8(blueLess, j), weights);
            g = MixBytes(_mm_shuffle_epi8(greenLess, i), _mm_shuffle_epi8(greenLess, j), weights);
            r = MixBytes(_mm_shuffle_epi8(redLess, i), _mm_shuffle_epi8(redLess, j), weights);
        } else {
            b = _mm_shuffle_epi8(blue, i);
            g = _mm_shuffle_epi8(green, i);
            r = _mm_shuffle_epi8(red, i);
        }
        // Interleaving bytes gives blue-green and red-opaque pairs, and interleaving those pairs
        // gives the bytes B G R FF, which a little-endian word reads as 0xFFRRGGBB.
        const __m128i bg0 = _mm_unpacklo_epi8(b, g), bg1 = _mm_unpackhi_epi8(b, g);
        const __m128i ra0 = _mm_unpacklo_epi8(r, opaque), ra1 = _mm_unpackhi_epi8(r, opaque);
        StoreSpread<K>(out, _mm_unpacklo_epi16(bg0, ra0));
        StoreSpread<K>(out + 4 * K, _mm_unpackhi_epi16(bg0, ra0));
        StoreSpread<K>(out + 8 * K, _mm_unpacklo_epi16(bg1, ra1));
        StoreSpread<K>(out + 12 * K, _mm_unpackhi_epi16(bg1, ra1));
    }
    return x;
}

// Plane c of the colours in both halves; thirty-two page pixels' colours; eight words stored.
[[gnu::target("avx2")]] inline __m256i WidePlane(const PresentColours& colours, std::size_t c) {
    return _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours.planes.data() + 16 * c)));
}
[[gnu::target("avx2")]] inline __m256i WideColours(const std::uint8_t* at) {
    return _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)),
                            _mm256_set1_epi8(15));
}
[[gnu::target("avx2")]] inline void WidePut(std::uint32_t* at, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), v);
}

// MixBytes for thirty-two bytes.
[[gnu::target("avx2")]] inline __m256i WideMixBytes(__m256i upper, __m256i lower, __m256i weights) {
    // Unpack and pack both work within each 16-byte half, so the pack puts the bytes back in their
    // original order and no permutation is needed.
    const __m256i lo =
        _mm256_srai_epi16(_mm256_maddubs_epi16(weights, _mm256_unpacklo_epi8(upper, lower)), 8);
    const __m256i hi =
        _mm256_srai_epi16(_mm256_maddubs_epi16(weights, _mm256_unpackhi_epi8(upper, lower)), 8);
    return _mm256_xor_si256(_mm256_packs_epi16(lo, hi), _mm256_set1_epi8(-128));
}

// VectorRepeated thirty-two page pixels at a time. The byte shuffles and unpacks work in each
// sixteen-byte half, so the planes stand in both halves, and the words come out as pixels
// 0-3 | 16-19, 4-7 | 20-23, 8-11 | 24-27 and 12-15 | 28-31.
template <std::size_t K, bool Mix>
[[gnu::target("avx2")]] std::size_t
WideRepeated(const std::uint8_t* upper, const std::uint8_t* lower, const PresentColours& colours,
             unsigned weight, std::size_t n, std::uint32_t* out) {
    const __m256i blue = WidePlane(colours, 0), green = WidePlane(colours, 1),
                  red = WidePlane(colours, 2);
    const __m256i opaque = _mm256_set1_epi8(-1), bias = _mm256_set1_epi8(-128);
    const __m256i blueLess = _mm256_xor_si256(blue, bias),
                  greenLess = _mm256_xor_si256(green, bias), redLess = _mm256_xor_si256(red, bias);
    const __m256i weights = _mm256_set1_epi16(static_cast<short>((256 - weight) | weight << 8));
    std::size_t x = 0;
    for (; x + 32 <= n; x += 32, out += 32 * K) {
        const __m256i i = WideColours(upper + x);
        const __m256i j = Mix ? WideColours(lower + x) : i;
        __m256i b{}, g{}, r{};
        // The mask has one bit for each of the 32 bytes, so -1 means that both rows agree
        // throughout.
        if (Mix && _mm256_movemask_epi8(_mm256_cmpeq_epi8(i, j)) != -1) {
            b = WideMixBytes(_mm256_shuffle_epi8(blueLess, i), _mm256_shuffle_epi8(blueLess, j),
                             weights);
            g = WideMixBytes(_mm256_shuffle_epi8(greenLess, i), _mm256_shuffle_epi8(greenLess, j),
                             weights);
            r = WideMixBytes(_mm256_shuffle_epi8(redLess, i), _mm256_shuffle_epi8(redLess, j),
                             weights);
        } else {
            b = _mm256_shuffle_epi8(blue, i);
            g = _mm256_shuffle_epi8(green, i);
            r = _mm256_shuffle_epi8(red, i);
        }
        const __m256i bg0 = _mm256_unpacklo_epi8(b, g), bg1 = _mm256_unpackhi_epi8(b, g);
        const __m256i ra0 = _mm256_unpacklo_epi8(r, opaque), ra1 = _mm256_unpackhi_epi8(r, opaque);
        const __m256i p0 = _mm256_unpacklo_epi16(bg0, ra0), p1 = _mm256_unpackhi_epi16(bg0, ra0);
        const __m256i p2 = _mm256_unpacklo_epi16(bg1, ra1), p3 = _mm256_unpackhi_epi16(bg1, ra1);
        if constexpr (K == 1) {
            // 0x20 joins the low halves of two registers and 0x31 the high halves, so the four
            // stores hold pixels 0-7, 8-15, 16-23 and 24-31.
            WidePut(out, _mm256_permute2x128_si256(p0, p1, 0x20));
            WidePut(out + 8, _mm256_permute2x128_si256(p2, p3, 0x20));
            WidePut(out + 16, _mm256_permute2x128_si256(p0, p1, 0x31));
            WidePut(out + 24, _mm256_permute2x128_si256(p2, p3, 0x31));
        } else {
            // All four low halves go out before the high ones, since the high halves hold pixels
            // 16 to 31.
            StoreSpread<K>(out, _mm256_castsi256_si128(p0));
            StoreSpread<K>(out + 4 * K, _mm256_castsi256_si128(p1));
            StoreSpread<K>(out + 8 * K, _mm256_castsi256_si128(p2));
            StoreSpread<K>(out + 12 * K, _mm256_castsi256_si128(p3));
            StoreSpread<K>(out + 16 * K, _mm256_extracti128_si256(p0, 1));
            StoreSpread<K>(out + 20 * K, _mm256_extracti128_si256(p1, 1));
            StoreSpread<K>(out + 24 * K, _mm256_extracti128_si256(p2, 1));
            StoreSpread<K>(out + 28 * K, _mm256_extracti128_si256(p3, 1));
        }
    }
    return x;
}

// Chooses the loops at run time: 32 pixels at a time if allowed, then 16 at a time for what
// remains, and returns how many pixels are done. For n = 250 the wide loop does 224, the narrow
// one 16 more, and the caller finishes the last 10.
template <std::size_t K>
std::size_t VectorRepeated(const std::uint8_t* upper, const std::uint8_t* lower,
                           const PresentColours& colours, unsigned weight, std::size_t n,
                           std::uint32_t* out) {
    if (!vectorRows) return 0;
    std::size_t done = 0;
    if (wideRows)
        done = weight != 0 ? WideRepeated<K, true>(upper, lower, colours, weight, n, out)
                           : WideRepeated<K, false>(upper, lower, colours, weight, n, out);
    // The second loop carries on where the first stopped; out moves by K words for each page
    // pixel.
    upper += done;
    lower += done;
    out += done * K;
    return done + (weight != 0
                       ? VectorRepeated<K, true>(upper, lower, colours, weight, n - done, out)
                       : VectorRepeated<K, false>(upper, lower, colours, weight, n - done, out));
}
#else
// Reports no pixels done, so Repeated sends the whole row through the colour table.
template <std::size_t K>
std::size_t VectorRepeated(const std::uint8_t*, const std::uint8_t*, const PresentColours&,
                           unsigned, std::size_t, std::uint32_t*) {
    return 0;
}
#endif

// The first n page pixels, K picture pixels each: sixteen at a time where the processor can,
// the rest through the colour table (built only then).
template <std::size_t K>
void Repeated(std::span<const std::uint8_t> upper, std::span<const std::uint8_t> lower,
              unsigned weight, PresentColours& colours, std::size_t n, std::uint32_t* out) {
    const std::size_t done = VectorRepeated<K>(upper.data(), lower.data(), colours, weight, n, out);
    // Returning here avoids building a mixing table that no leftover pixel would use.
    if (done == n) return;
    const bool mix = weight != 0;
    const std::uint32_t* table = mix ? MixingTable(colours, weight).data() : colours.opaque.data();
    if (mix)
        Repeated<K, true>(upper.data() + done, lower.data() + done, table, n - done,
                          out + done * K);
    else
        Repeated<K, false>(upper.data() + done, lower.data() + done, table, n - done,
                           out + done * K);
}

// One page pixel's colour, or the mix of its pair.
std::uint32_t ColourOf(PresentColours& colours, std::uint8_t upper, std::uint8_t lower,
                       unsigned weight) {
    // At weight 0 lower is ignored, and no mixing table is built.
    if (weight == 0) return colours.opaque[upper & 15u];
    return MixingTable(colours, weight)[(upper & 15u) << 4 | (lower & 15u)];
}

} // namespace

// The whole-row form: the picture row from column 0 on, as far as out reaches.
void EnlargeRow(std::span<const std::uint8_t> upper, std::span<const std::uint8_t> lower,
                unsigned weight, PresentColours& colours, const ColumnPlan& columns,
                std::span<std::uint32_t> out) {
    EnlargeSpan(upper, lower, weight, colours, columns, 0, out);
}

// Writes picture columns from to from + out.size() of one picture row. The two page rows are mixed
// vertically by weight first; the columns are then either repeated or spread through the taps.
// Columns past the end of the page or of the taps are left unwritten.
void EnlargeSpan(std::span<const std::uint8_t> upper, std::span<const std::uint8_t> lower,
                 unsigned weight, PresentColours& colours, const ColumnPlan& columns,
                 std::size_t from, std::span<std::uint32_t> out) {
    const std::size_t width = std::min({upper.size(), lower.size(), std::size_t{screenWidth}});
    if (width == 0 || out.empty()) return;
    // The mixing tables are indexed by weight and the vector weights are bytes, so 255 is the
    // largest usable value.
    weight = std::min(weight, 255u);
    // Two rows alike mix to the one row (Blend of a colour with itself is that colour).
    if (weight != 0 && std::equal(upper.begin(), upper.begin() + static_cast<std::ptrdiff_t>(width),
                                  lower.begin()))
        weight = 0;
    // Repeating two or more times needs a full-width page row; a narrower one goes through the
    // taps, whose indices are then held to the row's last pixel.
    if (columns.repeat == 1 || (columns.repeat > 1 && width == screenWidth)) {
        // Picture column p shows page pixel p / k.
        const auto k = static_cast<std::size_t>(columns.repeat);
        const std::size_t to = from + out.size();
        std::size_t p = from;
        std::uint32_t* at = out.data();
        const auto part = [&](std::size_t n) { // a part of one page pixel
            std::fill_n(at, n, ColourOf(colours, upper[p / k], lower[p / k], weight));
            at += n;
            p += n;
        };
        // A start inside a page pixel first finishes that pixel. With k = 3, from = 5 and 8
        // columns, one column of pixel 1 is written, then pixels 2 and 3 whole, then one column of
        // pixel 4.
        if (p % k != 0 && p / k < width) part(std::min(to, (p / k + 1) * k) - p);
        // If out ended within the first page pixel, p has reached to and nothing remains to be
        // done.
        if (p % k == 0 && p < to && p / k < width) {
            const std::size_t x = p / k;
            const std::size_t whole = std::min(width - x, (to - p) / k);
            const auto up = upper.subspan(x), down = lower.subspan(x);
            // K is a template argument so that the stores are laid out at compile time; these four
            // are the sizes StoreSpread handles.
            switch (k) {
            case 1: Repeated<1>(up, down, weight, colours, whole, at); break;
            case 2: Repeated<2>(up, down, weight, colours, whole, at); break;
            case 3: Repeated<3>(up, down, weight, colours, whole, at); break;
            case 4: Repeated<4>(up, down, weight, colours, whole, at); break;
            // Larger factors fill k columns per page pixel, looking up each colour once.
            default:
                for (std::size_t i = 0; i < whole; ++i)
                    std::fill_n(at + i * k, k, ColourOf(colours, up[i], down[i], weight));
            }
            at += whole * k;
            p += whole * k;
            // A part of a page pixel at the end of a short out.
            if (p < to && p / k < width) part(to - p);
        }
        return;
    }
    // The page pixels the taps reach in colour (the whole row, or for part of the row those
    // between its first and last tap, taps being in order), then spread over the columns.
    if (from >= columns.taps.size()) return;
    const std::size_t n = std::min(columns.taps.size() - from, out.size());
    // For part of a row, just the page pixels between its first and last tap are coloured, so a
    // narrow change does not cost a full row.
    const bool part = from > 0 || n < columns.taps.size();
    const std::size_t low = part ? std::min<std::size_t>(columns.taps[from].first, width - 1) : 0;
    const std::size_t high =
        part ? std::max(low, std::min<std::size_t>(columns.taps[from + n - 1].second, width - 1))
             : width - 1;
    // Left uninitialised: only low to high is filled, and ascending taps keep every index read
    // below within that range.
    std::array<std::uint32_t, screenWidth> row;
    // Written at offset low so that row is indexed by page column, the way the taps count.
    Repeated<1>(upper.subspan(low), lower.subspan(low), weight, colours, high - low + 1,
                row.data() + low);
    for (std::size_t x = 0; x < n; ++x) {
        const SourceTap& t = columns.taps[from + x];
        const std::size_t first = std::min<std::size_t>(t.first, width - 1);
        if (t.weight == 0) {
            out[x] = row[first];
        } else {
            const std::size_t second = std::min<std::size_t>(t.second, width - 1);
            // The second, horizontal mix works on colours already mixed vertically. Blend clears
            // the top byte, so opacity is put back.
            out[x] = 0xFF000000u | Blend(row[first], row[second], t.weight);
        }
    }
}

// Switches the vector loops on or off and returns the state now in force: asking for them on a
// processor without SSSE3 gives false. Switching them off stops the 32-pixel loop too.
bool SetVectorRows(bool wanted) {
#if TRAID_VECTOR_ROWS
    vectorRows = wanted && __builtin_cpu_supports("ssse3") != 0;
    return vectorRows;
#else
    (void)wanted;
    return false;
#endif
}

// Governs the 32-pixel loop alone. A true result means it is enabled and the processor has AVX2,
// but it still runs only while vectorRows is set.
bool SetWideRows(bool wanted) {
#if TRAID_VECTOR_ROWS
    wideRows = wanted && __builtin_cpu_supports("avx2") != 0;
    return wideRows;
#else
    (void)wanted;
    return false;
#endif
}
