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
    // Two full barrels on a wooden chock, in front of the damp wall.
    DampWall(t, false);
    BarrelEnd(t, 16, 21, 15, false);
    BarrelEnd(t, 48, 21, 15, false);
    t.Rect(0, 35, 63, 39, brown);
    t.HLine(0, 63, 35, yellow);
    t.HLine(0, 63, 39, maroon);
    for (int x = 6; x < 64; x += 32) t.Rect(x, 36, x + 3, 38, maroon);
}

namespace {

// The frame of a rack standing on the floor, in old dark wood with no lit top (only ledges have
// one): a rail at the top and the foot, an upright at each side, the inside in shadow.
void RackFrame(Tile& t) {
    t.Rect(0, 0, 63, 39, ink);
    for (const int x : {0, 61}) {
        t.Dither(x, 0, x + 2, 39, brown, ink);
        t.VLine(x, 0, 39, maroon);
    }
    for (const int y : {0, 37}) {
        t.Dither(0, y, 63, y + 2, brown, ink);
        t.HLine(0, 63, y + 2, maroon);
    }
}

} // namespace

void BarrelRack(Tile& t) {
    // Two barrels lying in a stage of the tall rack, each on a pair of cradle chocks.
    RackFrame(t);
    BarrelEnd(t, 17, 20, 12, true);
    BarrelEnd(t, 46, 20, 12, true);
    for (const int x : {8, 22, 37, 51}) {
        t.Dither(x, 32, x + 4, 36, brown, ink);
    }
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
    // A low rack of bottles lying neck out, in three rows, the glass dark and dusty.
    RackFrame(t);
    for (int row = 0; row < 3; ++row) {
        const int y = 9 + row * 10;
        for (int x = 8 + row % 2 * 5; x < 60; x += 10) {
            t.Round(x, y, 4, (x / 10 + row) % 3 ? green : maroon);
            t.Round(x, y, 2, ink);
            t.P(x - 2, y - 2, grey); // dust on the rim
        }
    }
}

} // namespace tilegen
