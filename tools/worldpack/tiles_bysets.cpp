// Tile recipes. Recipes whose look depends on the set.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

// A pit in the forest floor, cut through the meadow's earth: the grass lipping over its
// edges, the earth walls lit on the right-hand face that looks toward the light and shaded on
// the left, roots hanging from them, and the shaft's back wall sinking into the dark below.
void OutdoorPit(Tile& t) {
    constexpr int left = 11, right = 52; // the mouth, between the walls' faces
    Earth(t, 0, yellow, brown, maroon);
    static constexpr std::array<std::array<int, 4>, 4> bayer = {
        {{{0, 8, 2, 10}}, {{12, 4, 14, 6}}, {{3, 11, 1, 9}}, {{15, 7, 13, 5}}}};
    for (int y = 0; y < 40; ++y) {
        // the walls lean in a little toward the top, where the turf holds them
        const int l = left - (y < 10 ? (10 - y) / 4 : 0), r = right + (y < 10 ? (10 - y) / 4 : 0);
        const int dark = 12 + y / 6; // the back wall fades out of sight going down
        for (int x = l; x <= r; ++x) {
            const int level =
                bayer[static_cast<std::size_t>(y & 3)][static_cast<std::size_t>(x & 3)];
            t.P(x, y, level >= dark ? maroon : ink);
        }
        t.P(l - 1, y, ink); // the left wall's face in its own shadow
        t.P(l - 2, y, ((l + y) & 1) != 0 ? maroon : brown);
        t.P(r + 1, y, y < 30 ? yellow : brown); // the right face catches the light
        t.P(r + 2, y, ((y & 1) != 0) ? yellow : brown);
    }
    // Roots hanging from the walls and the turf into the shaft, lit on their upper side.
    for (const auto& [x, y0, len, dir] : std::to_array<std::array<int, 4>>({{{12, 7, 12, 1}},
                                                                            {{16, 7, 7, 1}},
                                                                            {{51, 9, 10, -1}},
                                                                            {{47, 7, 16, -1}},
                                                                            {{27, 7, 5, 1}},
                                                                            {{38, 7, 8, -1}}})) {
        for (int i = 0; i < len; ++i) {
            const int rx = x + dir * (i / 4), ry = y0 + i;
            t.P(rx, ry, i < len * 2 / 3 ? brown : maroon);
            if (i % 3 == 0 && i > 0) t.P(rx + dir, ry, maroon); // a rootlet
        }
        t.P(x, y0, yellow);
    }
    // The turf lipping over the mouth on both sides, the dark mat of its roots under it.
    GrassTop(t, 6, 0, left + 2);
    GrassTop(t, 6, right - 2, 63);
    for (const int x : {left + 1, left + 2, right - 2, right - 1}) t.VLine(x, 7, 8, ink);
}

void VolcanoFloor(Tile& t) {
    // Scorched earth that runs on from the meadow's ground: the same soil under a crust as deep
    // as the grass, with the grass's dark line under it, so the ground's top and its layers
    // line up at the joins; the crust is burnt brown, lit on top, with a few grey stones half
    // buried and cracks still glowing faintly red.
    Earth(t, 0, yellow, brown, maroon);
    for (int y = 8; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            if (t.Rand(y * 64 + x, 9) == 0) t.P(x, y, ink);
    t.Dither(0, 0, 63, 6, brown, maroon);
    for (int x = 0; x < 64; ++x) {
        const int h = 1 + t.Rand(x, 2);
        t.VLine(x, 0, h - 1, (x % 3) != 0 ? yellow : brown);
        t.P(x, 7, ink);
    }
    static constexpr std::array<std::array<int, 3>, 4> stones = {
        {{9, 12, 3}, {34, 24, 2}, {52, 11, 2}, {20, 32, 3}}};
    for (const auto& [x, y, r] : stones) {
        t.Ellipse(x, y, r, r - 1, grey);
        t.P(x - 1, y - 1, silver);
        t.HLine(x - r + 1, x + r, y + r - 1, ink);
    }
    for (int i = 0; i < 5; ++i) t.P(4 + i * 13, 16 + (i * 9) % 20, red);
}

} // namespace tilegen
