// The present's pure parts: changed rows, the page-to-picture mapping and the enlarged rows.
#include "platform/present.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/graphics.h"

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
    for (std::size_t i = 0; i < 16; ++i) p.opaque[i] = 0xFF000000u | p.rgb[i];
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

template <std::size_t K>
void Repeated(std::span<const std::uint8_t> upper, std::span<const std::uint8_t> lower,
              const std::uint32_t* table, bool mix, std::size_t n, std::uint32_t* out) {
    if (mix)
        Repeated<K, true>(upper.data(), lower.data(), table, n, out);
    else
        Repeated<K, false>(upper.data(), lower.data(), table, n, out);
}

} // namespace

void EnlargeRow(std::span<const std::uint8_t> upper, std::span<const std::uint8_t> lower,
                unsigned weight, PresentColours& colours, const ColumnPlan& columns,
                std::span<std::uint32_t> out) {
    const std::size_t width = std::min({upper.size(), lower.size(), std::size_t{screenWidth}});
    if (width == 0 || out.empty()) return;
    weight = std::min(weight, 255u);
    // One look-up a page pixel: the colour, or the mix of the pair.
    const bool mix = weight != 0;
    const std::uint32_t* table = mix ? MixingTable(colours, weight).data() : colours.opaque.data();
    if (columns.repeat == 1 || (columns.repeat > 1 && width == screenWidth)) {
        const auto k = static_cast<std::size_t>(columns.repeat);
        const std::size_t whole = std::min(width, out.size() / k);
        std::uint32_t* to = out.data();
        switch (k) {
        case 1: Repeated<1>(upper, lower, table, mix, whole, to); break;
        case 2: Repeated<2>(upper, lower, table, mix, whole, to); break;
        case 3: Repeated<3>(upper, lower, table, mix, whole, to); break;
        case 4: Repeated<4>(upper, lower, table, mix, whole, to); break;
        default:
            for (std::size_t x = 0; x < whole; ++x, to += k) {
                const std::uint32_t c =
                    table[mix ? (upper[x] & 15u) << 4 | (lower[x] & 15u) : upper[x] & 15u];
                std::fill_n(to, k, c);
            }
        }
        // A part of a page pixel at the end of a short out.
        if (whole < width && whole * k < out.size()) {
            const std::size_t x = whole;
            const std::uint32_t c =
                table[mix ? (upper[x] & 15u) << 4 | (lower[x] & 15u) : upper[x] & 15u];
            std::fill(out.begin() + static_cast<std::ptrdiff_t>(whole * k), out.end(), c);
        }
        return;
    }
    // The page row in colour, then spread over the columns.
    std::array<std::uint32_t, screenWidth> row;
    Repeated<1>(upper, lower, table, mix, width, row.data());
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
