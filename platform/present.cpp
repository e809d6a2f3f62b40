// The present's pure parts: changed rows, the page-to-picture mapping and the enlarged rows.
#include "platform/present.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/graphics.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TRAID_VECTOR_ROWS 1
#else
#define TRAID_VECTOR_ROWS 0
#endif

static_assert(std::endian::native == std::endian::little, "byte j of a word is pixel j");

void MapSide(int source, std::span<SourceTap> taps) {
    const auto size = static_cast<std::int64_t>(taps.size());
    if (source <= 0 || size == 0) {
        std::fill(taps.begin(), taps.end(), SourceTap{});
        return;
    }
    const std::int64_t s = source;
    for (std::int64_t d = 0; d < size; ++d) {
        SourceTap& t = taps[static_cast<std::size_t>(d)];
        if (size < s) { // the pixel under the centre
            const auto x = static_cast<std::uint16_t>((2 * d + 1) * s / (2 * size));
            t = {x, x, 0};
            continue;
        }
        // Picture pixel d covers page [d * s, (d + 1) * s) in units of 1 / size.
        const std::int64_t begin = d * s, end = begin + s;
        const std::int64_t x = begin / size, edge = (x + 1) * size;
        const auto first = static_cast<std::uint16_t>(x);
        const std::int64_t weight = end <= edge ? 0 : ((end - edge) * 256 + s / 2) / s;
        if (weight == 0)
            t = {first, first, 0};
        else if (weight >= 256)
            t = {static_cast<std::uint16_t>(x + 1), static_cast<std::uint16_t>(x + 1), 0};
        else
            t = {first, static_cast<std::uint16_t>(x + 1), static_cast<std::uint16_t>(weight)};
    }
}

bool StretchRows(std::span<const std::uint8_t> rgb, int width, int height, bool smooth,
                 std::span<std::uint8_t> out) {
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
        const unsigned weight = smooth ? t.weight : (t.weight >= 128 ? 256U : 0U);
        const std::uint8_t* upper = rgb.data() + t.first * rowBytes;
        const std::uint8_t* lower = rgb.data() + t.second * rowBytes;
        std::uint8_t* to = out.data() + y * rowBytes;
        for (std::size_t i = 0; i < rowBytes; ++i)
            to[i] = static_cast<std::uint8_t>(
                (upper[i] * (256U - weight) + lower[i] * weight + 128U) >> 8);
    }
    return true;
}

int TakeChangedRows(std::span<const std::uint8_t> page, std::span<std::uint8_t> shown, bool whole,
                    std::span<bool> changed) {
    const std::size_t width = screenWidth;
    const std::size_t rows = std::min({page.size() / width, shown.size() / width, changed.size()});
    int count = 0;
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t* from = page.data() + y * width;
        std::uint8_t* to = shown.data() + y * width;
        const bool differs = std::memcmp(from, to, width) != 0;
        if (differs) std::memcpy(to, from, width);
        changed[y] = whole || differs;
        if (changed[y]) ++count;
    }
    for (std::size_t y = rows; y < changed.size(); ++y) changed[y] = false;
    return count;
}

int ChangedRuns(std::span<const SourceTap> rows, std::span<const bool> changed,
                std::span<RowRun> runs) {
    int count = 0;
    bool open = false;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const SourceTap& t = rows[y];
        const bool dirty = (t.first < changed.size() && changed[t.first]) ||
                           (t.second < changed.size() && changed[t.second]);
        if (!dirty) {
            open = false;
            continue;
        }
        if (!open && static_cast<std::size_t>(count) < runs.size())
            runs[static_cast<std::size_t>(count++)] = {static_cast<int>(y), 0};
        if (count == 0) return 0; // no room at all
        RowRun& last = runs[static_cast<std::size_t>(count - 1)];
        last.rows = static_cast<int>(y) + 1 - last.top;
        open = true;
    }
    return count;
}

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, unsigned weight) {
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t redBlue = ((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8;
    const std::uint32_t green = ((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight) >> 8;
    return (redBlue & 0xFF00FFu) | (green & 0x00FF00u);
}

void SetPresentColours(PresentColours& p, std::span<const std::uint32_t, 16> colours) {
    if (p.held && std::equal(colours.begin(), colours.end(), p.rgb.begin())) return;
    p.held = true;
    std::copy(colours.begin(), colours.end(), p.rgb.begin());
    for (std::size_t i = 0; i < 16; ++i) {
        p.opaque[i] = 0xFF000000u | p.rgb[i];
        for (std::size_t c = 0; c < 3; ++c)
            p.planes[c * 16 + i] = static_cast<std::uint8_t>(p.rgb[i] >> (8 * c));
    }
    p.built.fill(false);
}

ColumnPlan PlanColumns(std::span<const SourceTap> taps) {
    if (taps.empty()) return {taps, 1};
    if (taps.size() % screenWidth != 0) return {taps, 0};
    const std::size_t k = taps.size() / screenWidth;
    for (std::size_t x = 0; x < taps.size(); ++x)
        if (taps[x].weight != 0 || taps[x].first != x / k) return {taps, 0};
    return {taps, static_cast<int>(k)};
}

namespace {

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
            index = index << 4 | (second & colourBits);
        }
        for (std::size_t j = 0; j < 8; j += 2)
            StorePair<K>(out + j * K, table[(index >> (8 * j)) & 0xFF],
                         table[(index >> (8 * j + 8)) & 0xFF]);
    }
    for (; x < n; ++x, out += K)
        std::fill_n(out, K, table[Mix ? (upper[x] & 15u) << 4 | (lower[x] & 15u) : upper[x] & 15u]);
}

#if TRAID_VECTOR_ROWS
bool vectorRows = __builtin_cpu_supports("ssse3") != 0;

// c = (upper * (256 - weight) + lower * weight) >> 8 for each of sixteen bytes, as Blend does for
// each channel. The colours come in less 128 (signed), so that each pair's sum, 32,768 less
// than the true one, fits the 16 bits of the multiply-add; weights holds 256 - weight, weight.
[[gnu::target("ssse3")]] inline __m128i MixBytes(__m128i upper, __m128i lower, __m128i weights) {
    const __m128i lo =
        _mm_srai_epi16(_mm_maddubs_epi16(weights, _mm_unpacklo_epi8(upper, lower)), 8);
    const __m128i hi =
        _mm_srai_epi16(_mm_maddubs_epi16(weights, _mm_unpackhi_epi8(upper, lower)), 8);
    return _mm_xor_si128(_mm_packs_epi16(lo, hi), _mm_set1_epi8(-128));
}

// Four pixels, each K times, as K four-word stores.
template <std::size_t K>
[[gnu::target("ssse3")]] inline void StoreSpread(std::uint32_t* out, __m128i p) {
    const auto put = [&](int at, __m128i v) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), v);
    };
    if constexpr (K == 1) {
        put(0, p);
    } else if constexpr (K == 2) {
        put(0, _mm_shuffle_epi32(p, _MM_SHUFFLE(1, 1, 0, 0)));
        put(4, _mm_shuffle_epi32(p, _MM_SHUFFLE(3, 3, 2, 2)));
    } else if constexpr (K == 3) {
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
    const __m128i blueLess = _mm_xor_si128(blue, bias), greenLess = _mm_xor_si128(green, bias),
                  redLess = _mm_xor_si128(red, bias);
    const __m128i weights = _mm_set1_epi16(static_cast<short>((256 - weight) | weight << 8));
    std::size_t x = 0;
    for (; x + 16 <= n; x += 16, out += 16 * K) {
        const __m128i i =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x)), low);
        __m128i b{}, g{}, r{};
        if constexpr (Mix) {
            const __m128i j =
                _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x)), low);
            b = MixBytes(_mm_shuffle_epi8(blueLess, i), _mm_shuffle_epi8(blueLess, j), weights);
            g = MixBytes(_mm_shuffle_epi8(greenLess, i), _mm_shuffle_epi8(greenLess, j), weights);
            r = MixBytes(_mm_shuffle_epi8(redLess, i), _mm_shuffle_epi8(redLess, j), weights);
        } else {
            b = _mm_shuffle_epi8(blue, i);
            g = _mm_shuffle_epi8(green, i);
            r = _mm_shuffle_epi8(red, i);
        }
        const __m128i bg0 = _mm_unpacklo_epi8(b, g), bg1 = _mm_unpackhi_epi8(b, g);
        const __m128i ra0 = _mm_unpacklo_epi8(r, opaque), ra1 = _mm_unpackhi_epi8(r, opaque);
        StoreSpread<K>(out, _mm_unpacklo_epi16(bg0, ra0));
        StoreSpread<K>(out + 4 * K, _mm_unpackhi_epi16(bg0, ra0));
        StoreSpread<K>(out + 8 * K, _mm_unpacklo_epi16(bg1, ra1));
        StoreSpread<K>(out + 12 * K, _mm_unpackhi_epi16(bg1, ra1));
    }
    return x;
}

template <std::size_t K>
std::size_t VectorRepeated(const std::uint8_t* upper, const std::uint8_t* lower,
                           const PresentColours& colours, unsigned weight, std::size_t n,
                           std::uint32_t* out) {
    if (!vectorRows) return 0;
    return weight != 0 ? VectorRepeated<K, true>(upper, lower, colours, weight, n, out)
                       : VectorRepeated<K, false>(upper, lower, colours, weight, n, out);
}
#else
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
    if (weight == 0) return colours.opaque[upper & 15u];
    return MixingTable(colours, weight)[(upper & 15u) << 4 | (lower & 15u)];
}

} // namespace

void EnlargeRow(std::span<const std::uint8_t> upper, std::span<const std::uint8_t> lower,
                unsigned weight, PresentColours& colours, const ColumnPlan& columns,
                std::span<std::uint32_t> out) {
    const std::size_t width = std::min({upper.size(), lower.size(), std::size_t{screenWidth}});
    if (width == 0 || out.empty()) return;
    weight = std::min(weight, 255u);
    if (columns.repeat == 1 || (columns.repeat > 1 && width == screenWidth)) {
        const auto k = static_cast<std::size_t>(columns.repeat);
        const std::size_t whole = std::min(width, out.size() / k);
        std::uint32_t* to = out.data();
        switch (k) {
        case 1: Repeated<1>(upper, lower, weight, colours, whole, to); break;
        case 2: Repeated<2>(upper, lower, weight, colours, whole, to); break;
        case 3: Repeated<3>(upper, lower, weight, colours, whole, to); break;
        case 4: Repeated<4>(upper, lower, weight, colours, whole, to); break;
        default:
            for (std::size_t x = 0; x < whole; ++x, to += k)
                std::fill_n(to, k, ColourOf(colours, upper[x], lower[x], weight));
        }
        // A part of a page pixel at the end of a short out.
        if (whole < width && whole * k < out.size())
            std::fill(out.begin() + static_cast<std::ptrdiff_t>(whole * k), out.end(),
                      ColourOf(colours, upper[whole], lower[whole], weight));
        return;
    }
    // The page row in colour, then spread over the columns.
    std::array<std::uint32_t, screenWidth> row;
    Repeated<1>(upper, lower, weight, colours, width, row.data());
    const std::size_t n = std::min(columns.taps.size(), out.size());
    for (std::size_t x = 0; x < n; ++x) {
        const SourceTap& t = columns.taps[x];
        const std::size_t first = std::min<std::size_t>(t.first, width - 1);
        if (t.weight == 0) {
            out[x] = row[first];
        } else {
            const std::size_t second = std::min<std::size_t>(t.second, width - 1);
            out[x] = 0xFF000000u | Blend(row[first], row[second], t.weight);
        }
    }
}

bool SetVectorRows(bool wanted) {
#if TRAID_VECTOR_ROWS
    vectorRows = wanted && __builtin_cpu_supports("ssse3") != 0;
    return vectorRows;
#else
    (void)wanted;
    return false;
#endif
}
