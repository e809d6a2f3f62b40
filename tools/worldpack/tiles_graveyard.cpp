// Tile recipes. The graveyard.
#include <algorithm>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

void Wall(Tile& t) {
    Courses(t, 21, 13, t.m.light, t.m.base, ink, ink);
    for (int i = 0; i < 50; ++i) t.P(t.Rand(i, 64), t.Rand(i + 50, 40), (i % 3) ? green : lime);
}

void Ground(Tile& t) {
    Earth(t, 0, silver, grey, ink);
    for (int x = 0; x < 64; ++x) t.VLine(x, 0, t.Rand(x, 3), (x % 4) ? green : lime);
}

void Gate(Tile& t) {
    t.Rect(0, 0, 63, 39, black0);
    Bars(t, 2, 62, 0, 39, 7, grey, ink);
    t.Rect(0, 6, 63, 8, grey);
    t.Rect(0, 30, 63, 32, grey);
    t.Rect(26, 14, 37, 24, yellow);
    t.Rect(30, 17, 33, 21, ink);
    for (int x = 2; x < 63; x += 7) t.P(x, 0, silver);
}

void GateOpen(Tile& t) {
    t.Rect(0, 0, 63, 39, black0);
    Bars(t, 2, 12, 0, 39, 5, grey, ink);
    t.Rect(0, 6, 14, 8, grey);
    t.Rect(0, 30, 14, 32, grey);
    t.Rect(14, 0, 16, 39, ink);
}

void Tombstone(Tile& t) {
    t.Rect(20, 14, 43, 39, silver);
    t.Ellipse(31, 14, 11, 8, silver);
    t.VLine(43, 10, 39, grey);
    t.HLine(25, 38, 20, grey);
    t.HLine(25, 38, 24, grey);
    t.HLine(25, 34, 28, grey);
    t.Dither(18, 36, 45, 39, green, lime);
}

void Cross(Tile& t) {
    t.Rect(28, 6, 35, 39, silver);
    t.Rect(18, 14, 45, 20, silver);
    t.VLine(35, 6, 39, grey);
    t.HLine(18, 45, 20, grey);
    t.Dither(22, 36, 41, 39, green, lime);
}

void DeadTree(Tile& t) {
    t.Rect(28, 12, 33, 39, ink);
    t.Line(30, 20, 12, 4, ink);
    t.Line(31, 16, 52, 2, ink);
    t.Line(20, 12, 14, 14, ink);
    t.Line(44, 8, 50, 12, ink);
    t.VLine(28, 12, 39, grey);
}

void Railing(Tile& t) {
    for (int x = 2; x < 64; x += 8) {
        t.VLine(x, 16, 39, ink);
        t.P(x, 14, grey);
        t.P(x - 1, 15, grey);
        t.P(x + 1, 15, grey);
    }
    t.HLine(0, 63, 20, ink);
    t.HLine(0, 63, 34, ink);
}

void MausoleumDoor(Tile& t) {
    t.Rect(0, 0, 63, 39, grey);
    t.Rect(16, 6, 47, 39, ink);
    t.Ellipse(31, 8, 15, 5, ink);
    Bars(t, 20, 44, 8, 39, 6, silver, grey);
    t.VLine(0, 0, 39, silver);
}

void MausoleumRoof(Tile& t) {
    for (int y = 0; y < 40; ++y) {
        const int w = 8 + y * 3 / 2;
        t.HLine(32 - w, 32 + w, y, y % 8 == 7 ? ink : silver);
        t.P(32 - w, y, white);
    }
    t.Rect(29, 0, 34, 6, silver);
}

void TombBlock(Tile& t) {
    t.Box(0, 0, 63, 39, silver, grey, ink);
    t.Rect(10, 8, 53, 30, grey);
    t.Box(10, 8, 53, 30, grey, silver, ink);
    t.Rect(28, 12, 35, 26, grey);
    t.Rect(22, 16, 41, 19, grey);
}

} // namespace tilegen
