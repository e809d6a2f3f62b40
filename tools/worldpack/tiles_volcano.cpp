// Tile recipes. The volcano.
#include <algorithm>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

void Basalt(Tile& t) {
    for (int x = 0; x < 64; x += 10) t.Box(x, (x / 10 % 2) * 5, x + 9, 39, grey, ink, ink);
    for (int x = 0; x < 64; x += 10) t.HLine(x, x + 9, (x / 10 % 2) * 5, maroon);
}

void Smoke(Tile& t) {
    for (int i = 0; i < 9; ++i) {
        const int cx = 30 + (i % 3) * 3 - i / 2, cy = 38 - i * 4, rr = 3 + i / 2;
        for (int y = -rr; y <= rr; ++y)
            for (int x = -rr; x <= rr; ++x)
                if (x * x + y * y <= rr * rr && ((x + y + i) & 1))
                    t.P(cx + x, cy + y, i < 3 ? grey : silver);
    }
}

void Glow(Tile& t) {
    // The volcano: a cone filling the cell, its crater glowing, lava running down the
    // lit left flank.
    for (int y = 6; y < 40; ++y) {
        const int half = 5 + (y - 6) * 27 / 33;
        t.HLine(32 - half, 32 + half, y, grey);
        t.HLine(32 - half, 32 - half + 2, y, silver);
        t.HLine(32 + half - 3, 32 + half, y, ink);
    }
    t.Rect(26, 4, 38, 7, red);
    t.HLine(27, 37, 4, yellow);
    for (int y = 8; y < 38; ++y)
        if (y % 6 < 4) t.P(29 - (y - 8) / 3 + (y / 3) % 2, y, y < 20 ? red : maroon);
    for (int y = 8; y < 30; ++y)
        if (y % 5 < 2) t.P(36 + (y - 8) / 4, y, maroon);
    for (int x = 8; x < 58; x += 7) t.P(x, 38, ink);
}

void Embers(Tile& t) {
    // A bed of glowing coals with small flames licking up from it: it burns.
    t.Dither(0, 8, 63, 39, maroon, ink);
    for (int i = 0; i < 40; ++i) {
        const int x = t.Rand(i, 63), y = 9 + t.Rand(i + 40, 30);
        t.P(x, y, i % 3 ? red : yellow);
        if (i % 2) t.P(x + 1, y + (i % 4 == 1 ? 1 : 0), red);
    }
    for (int f = 0; f < 6; ++f) {
        const int x = 5 + f * 11, h = 4 + (f * 5) % 5;
        for (int y = 0; y < h; ++y)
            t.HLine(x - (h - y) / 3, x + (h - y) / 3, 8 - y, y < 2 ? yellow : red);
    }
    t.HLine(0, 63, 8, red);
}

} // namespace tilegen
