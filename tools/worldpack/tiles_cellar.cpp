// Tile recipes. The wine cellar.
#include <algorithm>
#include <array>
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
    // A low rack of dark wood, three shelves of cubbies mostly empty and in shadow; a few keep
    // their dusty bottles lying neck out, in pairs.
    RackFrame(t);
    for (const int y : {13, 25}) {
        t.Dither(3, y, 60, y + 1, brown, ink);
        t.HLine(3, 60, y + 1, maroon);
    }
    for (const int x : {21, 41}) {
        t.Dither(x, 3, x + 1, 36, brown, ink);
        t.VLine(x + 1, 3, 36, maroon);
    }
    // the filled cubbies {column, shelf}, different in the rack's two halves
    constexpr std::array<std::array<int, 2>, 4> filled{{{0, 0}, {2, 1}, {1, 2}, {0, 2}}};
    for (const auto [column, shelf] : filled) {
        const int x0 = 3 + column * 19 + (column == 2 ? 1 : 0), y0 = 3 + shelf * 12;
        for (int k = 0; k < 2; ++k) {
            const int cx = x0 + 5 + k * 8, cy = y0 + 5;
            t.Round(cx, cy, 3, green);
            t.Round(cx, cy, 1, ink);
            t.P(cx - 2, cy - 2, grey); // dust on the rim
        }
    }
}

} // namespace tilegen
