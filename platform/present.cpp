// The present's pure parts: changed rows, the page-to-picture mapping and the enlarged rows.
#include "platform/present.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/graphics.h"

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

void EnlargeRow(std::span<const std::uint8_t> upper, std::span<const std::uint8_t> lower,
                unsigned weight, std::span<const std::uint32_t, 16> colours,
                std::span<const SourceTap> columns, std::span<std::uint32_t> out) {
    const std::size_t n = std::min(columns.size(), out.size());
    const std::size_t width = std::min({upper.size(), lower.size(), std::size_t{screenWidth}});
    if (width == 0) return;
    // The page row in colour first (mixed with the lower row: one look-up of the pair a pixel),
    // then spread over the columns; straight into out without columns.
    std::array<std::uint32_t, screenWidth> row;
    const std::span<std::uint32_t> colour =
        columns.empty() ? out.first(std::min(width, out.size())) : std::span(row).first(width);
    if (weight == 0) {
        std::array<std::uint32_t, 16> opaque{};
        for (std::size_t i = 0; i < 16; ++i) opaque[i] = 0xFF000000u | colours[i];
        for (std::size_t x = 0; x < colour.size(); ++x) colour[x] = opaque[upper[x] & 15];
    } else {
        std::array<std::uint32_t, 256> mixed{};
        for (std::size_t i = 0; i < mixed.size(); ++i)
            mixed[i] = 0xFF000000u | Blend(colours[i >> 4], colours[i & 15], weight);
        for (std::size_t x = 0; x < colour.size(); ++x)
            colour[x] = mixed[static_cast<std::size_t>((upper[x] & 15) << 4 | (lower[x] & 15))];
    }
    for (std::size_t x = 0; x < n; ++x) {
        const SourceTap& t = columns[x];
        const std::size_t first = std::min<std::size_t>(t.first, width - 1);
        if (t.weight == 0) {
            out[x] = row[first];
        } else {
            const std::size_t second = std::min<std::size_t>(t.second, width - 1);
            out[x] = 0xFF000000u | Blend(row[first], row[second], t.weight);
        }
    }
}
