// Tile recipes. The graveyard.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

void Wall(Tile& t) {
    // The gate tower is the castle's own work: the castle wall's courses and stone.
    Courses(t, 32, 20, silver, grey, ink, ink);
}

void Ground(Tile& t) {
    Earth(t, 0, silver, grey, ink);
    for (int x = 0; x < 64; ++x) t.VLine(x, 0, t.Rand(x, 3), (x % 4) ? green : lime);
}

namespace {

// The gateway's piers at the cell's sides, in the tower's stone and courses, so the tower
// stands on them down to the ground whether the gate is shut or open.
void GatePiers(Tile& t) {
    for (const int x0 : {0, 56}) {
        t.Rect(x0, 0, x0 + 7, 39, grey);
        t.VLine(x0, 0, 39, silver);
        t.VLine(x0 + 7, 0, 39, ink);
        for (const int y : {0, 20}) t.HLine(x0, x0 + 6, y, silver);
        for (const int y : {19, 39}) t.HLine(x0, x0 + 7, y, ink);
    }
}

// The passage through the tower between the piers: black inside, its right-hand side wall
// catching a little of the day from the left in dithered blue and grey toward the pier.
void Passage(Tile& t) {
    t.Rect(8, 0, 55, 39, ink);
    for (int y = 0; y < 40; ++y)
        for (int x = 46; x < 56; ++x)
            if (((x + y) & 1) != 0) t.P(x, y, x > 51 ? grey : navy);
}

} // namespace

void Gate(Tile& t) {
    Passage(t);
    Bars(t, 10, 54, 0, 39, 7, grey, ink);
    t.Rect(8, 6, 55, 8, grey);
    t.Rect(8, 30, 55, 32, grey);
    t.Rect(26, 14, 37, 24, yellow);
    t.Rect(30, 17, 33, 21, ink);
    GatePiers(t);
}

void GateOpen(Tile& t) {
    // The gate swung back against the left pier, the dark of the passage beyond it.
    Passage(t);
    Bars(t, 10, 18, 0, 39, 4, grey, ink);
    t.Rect(8, 6, 20, 8, grey);
    t.Rect(8, 30, 20, 32, grey);
    t.VLine(21, 0, 39, ink);
    GatePiers(t);
}

void Tombstone(Tile& t) {
    FarBand(t);
    t.Rect(20, 14, 43, 39, silver);
    t.Ellipse(31, 14, 11, 8, silver);
    t.VLine(43, 10, 39, grey);
    t.HLine(25, 38, 20, grey);
    t.HLine(25, 38, 24, grey);
    t.HLine(25, 34, 28, grey);
    t.Dither(18, 36, 45, 39, green, lime);
}

void Cross(Tile& t) {
    FarBand(t);
    t.Rect(28, 6, 35, 39, silver);
    t.Rect(18, 14, 45, 20, silver);
    t.VLine(35, 6, 39, grey);
    t.HLine(18, 45, 20, grey);
    t.Dither(22, 36, 41, 39, green, lime);
}

void DeadTree(Tile& t) {
    // A dead tree, bare and gnarled: a trunk that leans a little and forks into crooked limbs,
    // grey bark lit on its left, dark on its right, twigs in black.
    FarBand(t);
    for (int y = 10; y < 40; ++y) {
        const int lean = (39 - y) / 10;
        const int half = y > 34 ? 3 + (y - 34) / 2 : y > 18 ? 3 : 2;
        const int x0 = 31 - half + lean, x1 = 31 + half + lean;
        t.HLine(x0, x1, y, grey);
        t.P(x0, y, silver);
        t.HLine(x1 - 1, x1, y, ink);
    }
    t.Rect(31, 26, 32, 28, ink); // a knot hole
    // limbs {x0, y0, x1, y1, width}
    for (const auto& [x0, y0, x1, y1, w] :
         std::to_array<std::array<int, 5>>({{{31, 18, 14, 5, 3}},
                                            {{34, 14, 49, 3, 3}},
                                            {{22, 11, 11, 10, 2}},
                                            {{43, 7, 55, 9, 2}},
                                            {{33, 11, 35, 1, 2}}}))
        for (int i = 0; i < w; ++i) t.Line(x0 + i, y0, x1 + i, y1, i == 0 ? grey : ink);
    for (const auto& [x0, y0, x1, y1] : std::to_array<std::array<int, 4>>({{{14, 5, 10, 1}},
                                                                           {{16, 7, 8, 6}},
                                                                           {{49, 3, 53, 0}},
                                                                           {{55, 9, 60, 6}},
                                                                           {{11, 10, 7, 13}}}))
        t.Line(x0, y0, x1, y1, ink);
}

void Railing(Tile& t) {
    FarBand(t);
    for (int x = 2; x < 64; x += 8) {
        t.VLine(x, 16, 39, ink);
        t.P(x, 14, grey);
        t.P(x - 1, 15, grey);
        t.P(x + 1, 15, grey);
    }
    t.HLine(0, 63, 20, ink);
    t.HLine(0, 63, 34, ink);
}

// The mausoleum's front, two cells wide and two high under its roof: stone piers at the
// cells' sides and an open gate between them.
void MausoleumDoor(Tile& t) {
    t.Rect(0, 0, 63, 39, ink);
    for (const int x0 : {0, 54}) {
        t.Rect(x0, 0, x0 + 9, 39, grey);
        t.Dither(x0, 0, x0, 39, silver, grey); // flat: the hero walks in front of them
        t.VLine(x0 + 9, 0, 39, ink);
        for (int y = 9; y < 40; y += 10) t.HLine(x0 + 1, x0 + 8, y, ink); // courses
    }
    // The dark inside, where the hero walks through: the faint courses of its back wall, the
    // last meeting the floor at the cell's foot; the gate's two leaves swung back against the
    // piers: bars seen nearly edge on, dim and without a lit edge.
    for (int x = 17; x < 47; ++x)
        for (int y = 0; y < 40; ++y) {
            const bool joint = y == 19 || y == 39 || (x == (y < 20 ? 26 : 37) && y % 20 > 1);
            if (joint && ((x + y) & 1) != 0) t.P(x, y, grey);
        }
    for (const int x0 : {11, 47}) {
        for (int x = x0; x < x0 + 6; x += 2) t.VLine(x, 0, 39, grey);
        for (const int y : {4, 19, 34}) t.HLine(x0, x0 + 5, y, grey);
    }
}

// Its roof: a heavy flat entablature that runs on from cell to cell, so the two cells read as
// one building: coping, attic, cornice on dentils, a frieze with a wreath, the architrave
// over the gates.
void MausoleumRoof(Tile& t) {
    t.Rect(0, 0, 63, 3, silver);
    t.HLine(0, 63, 0, white);
    t.Rect(0, 4, 63, 13, grey);
    t.HLine(0, 63, 4, ink);
    t.Box(8, 6, 55, 11, grey, grey, silver); // the inscription panel, sunk into the attic
    t.HLine(9, 54, 7, ink);
    t.VLine(8, 6, 11, ink);
    t.Rect(0, 14, 63, 17, silver);
    t.HLine(0, 63, 14, white);
    t.HLine(0, 63, 17, ink);
    for (int x = 0; x < 64; x += 4) t.Rect(x, 18, x + 1, 20, grey);
    t.Rect(0, 21, 63, 33, grey);
    t.HLine(0, 63, 21, silver);
    t.Ellipse(32, 27, 7, 4, green); // a wreath on the frieze
    t.Ellipse(32, 27, 4, 2, grey);
    t.P(29, 24, lime);
    t.P(27, 26, lime);
    t.Rect(0, 34, 63, 38, silver);
    t.HLine(0, 63, 34, white);
    t.HLine(0, 63, 39, ink);
}

} // namespace tilegen
