// Tile recipes. Recipes whose look depends on the set.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

// A pit in the forest floor: earth sides with the grass lipping over, dark below.
void OutdoorPit(Tile& t) {
    t.Rect(0, 0, 63, 39, ink);
    for (int y = 0; y < 40; ++y) {
        const int w = 9 - std::min(3, y / 10);
        t.Dither(0, y, w, y, brown, maroon);
        t.Dither(63 - w, y, 63, y, maroon, ink);
        t.P(w, y, yellow);
        t.P(63 - w, y, maroon);
    }
    for (int i = 0; i < 8; ++i) {
        t.P(1 + t.Rand(i, 6), t.Rand(i + 8, 40), yellow);
        t.P(57 + t.Rand(i + 16, 6), t.Rand(i + 24, 40), ink);
    }
    GrassTop(t, 5, 0, 10);
    GrassTop(t, 5, 53, 63);
}

void VolcanoFloor(Tile& t) {
    // Scorched earth: dark brown soil, a dry crust lit on top, a few grey stones half buried
    // and cracks still glowing faintly red.
    t.Dither(0, 0, 63, 39, brown, ink);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x * 5 + y * 3) % 7 == 0 && y > 14) t.P(x, y, ink);
    // The crust: two lit rows, ash-grey pebbles along its top, a dark line under it.
    t.HLine(0, 63, 0, brown);
    t.HLine(0, 63, 1, brown);
    for (int x = 0; x < 64; ++x) {
        if (x % 3 != 1) t.P(x, 0, yellow);
        if ((x * 5) % 7 == 0) t.P(x, 1, grey);
        t.P(x, 2, ink);
    }
    static constexpr std::array<std::array<int, 3>, 4> stones = {
        {{9, 9, 3}, {34, 22, 2}, {52, 7, 2}, {20, 31, 3}}};
    for (const auto& [x, y, r] : stones) {
        t.Ellipse(x, y, r, r - 1, grey);
        t.P(x - 1, y - 1, silver);
        t.HLine(x - r + 1, x + r, y + r - 1, ink);
    }
    for (int i = 0; i < 5; ++i) t.P(4 + i * 13, 14 + (i * 9) % 20, maroon);
}

} // namespace tilegen
