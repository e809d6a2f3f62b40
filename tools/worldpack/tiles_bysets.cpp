// Tile recipes. Recipes whose look depends on the set.
#include <algorithm>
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
    // Cold basalt: dark irregular plates, lit top-left rims, cracks glowing faintly red.
    t.Rect(0, 0, 63, 39, ink);
    static constexpr int plates[][4] = {{0, 1, 20, 18},  {21, 0, 44, 15},  {45, 2, 63, 19},
                                        {0, 20, 14, 39}, {15, 17, 37, 39}, {38, 17, 63, 39}};
    for (const auto& p : plates) {
        t.Rect(p[0] + 1, p[1] + 1, p[2] - 1, p[3] - 1, grey);
        t.HLine(p[0] + 1, p[2] - 2, p[1] + 1, silver);
        t.VLine(p[0] + 1, p[1] + 1, p[3] - 2, silver);
    }
    for (int x = 2; x < 64; x += 9) t.P(x, 19 - (x % 3), maroon);
    for (int y = 4; y < 40; y += 7) t.P(37 + (y % 2), y, maroon);
    t.HLine(0, 63, 0, silver);
}

} // namespace tilegen
