// Tile recipes. The wine cellar.
#include <algorithm>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

namespace {

// A barrel's end, round as the 4:3 screen shows it.
void BarrelEnd(Tile& t, int cx, int cy, int rr, bool dim) {
    t.Round(cx, cy, rr, dim ? maroon : brown);
    t.Round(cx, cy, rr - 2, dim ? ink : maroon);
    t.Round(cx, cy, rr - 4, dim ? maroon : brown);
    const int down = Tile::RoundDown(rr - 4);
    for (int k = -rr + 5; k < rr - 4; k += 4) {
        const int h = static_cast<int>(down * std::sqrt(1.0 - k * k / double((rr - 4) * (rr - 4))));
        t.VLine(cx + k, cy - h + 1, cy + h - 1, dim ? ink : maroon);
    }
    t.Round(cx, cy, 2, ink);
    if (!dim) t.P(cx - rr + 2, cy - 3, yellow);
}

} // namespace

void Barrels(Tile& t) {
    // Two full barrels on a wooden chock, in front of the cellar's dim masonry.
    Masonry(t, 39);
    BarrelEnd(t, 16, 21, 15, false);
    BarrelEnd(t, 48, 21, 15, false);
    t.Rect(0, 35, 63, 39, brown);
    t.HLine(0, 63, 35, yellow);
    t.HLine(0, 63, 39, maroon);
    for (int x = 6; x < 64; x += 32) t.Rect(x, 36, x + 3, 38, maroon);
}

void BarrelRack(Tile& t) {
    // Two barrels lying in a wooden rack.
    BarrelEnd(t, 16, 24, 12, true);
    BarrelEnd(t, 46, 24, 12, true);
    t.Rect(0, 36, 63, 39, brown);
    t.HLine(0, 63, 36, yellow);
    t.Rect(30, 8, 32, 35, brown);
    t.Rect(0, 8, 1, 35, brown);
    t.Rect(62, 8, 63, 35, brown);
}

void CellarFloor(Tile& t) {
    // Old brick, dark with age (ink dithered into each face), so the floor does not shout
    // over the room.
    Courses(t, 16, 8, brown, maroon, ink, ink);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            const int u = (x + (y / 8 % 2) * 8) % 16, v = y % 8;
            if (u >= 2 && u <= 13 && v >= 2 && v <= 5 && ((x + y) & 1) == 0) t.P(x, y, ink);
        }
    t.HLine(0, 63, 0, yellow);
    for (int i = 0; i < 20; ++i) t.P(t.Rand(i, 64), t.Rand(i + 20, 6), yellow);
}

void Bottles(Tile& t) {
    t.Rect(0, 4, 63, 5, brown);
    t.Rect(0, 22, 63, 23, brown);
    for (int row = 0; row < 2; ++row)
        for (int x = 4; x < 64; x += 10) {
            const int y = 8 + row * 18;
            t.Ellipse(x + 3, y + 5, 3, 5, (x / 10 + row) % 3 ? green : maroon);
            t.Rect(x + 2, y - 2, x + 4, y, grey);
            t.P(x + 2, y + 3, lime);
        }
    t.Rect(0, 4, 1, 39, brown);
    t.Rect(62, 4, 63, 39, brown);
}

} // namespace tilegen
