// Tile recipes. Walls, floors, doors and ledges shared by several sets.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

// Walls of blocks, plain and with one feature.
void Blocks(Tile& t) {
    Courses(t, 16, 10, t.m.light, t.m.base, t.m.dark, t.m.deep);
}

void Ashlar(Tile& t) {
    Courses(t, 32, 20, t.m.light, t.m.base, t.m.dark, t.m.deep);
}

void AshlarDark(Tile& t) {
    Courses(t, 32, 20, t.m.base, t.m.dark, ink, ink);
}

void Gatehouse(Tile& t) {
    Courses(t, 21, 20, t.m.light, t.m.base, t.m.dark, t.m.deep);
    for (int y = 4; y < 40; y += 20) t.Disc(10 + t.Rand(y, 40), y + 6, 1, ink);
}

void Floor(Tile& t) {
    Courses(t, 32, 13, t.m.light, t.m.base, t.m.dark, t.m.deep);
    t.HLine(0, 63, 0, t.m.light);
    t.HLine(0, 63, 1, t.m.light == white ? silver : t.m.light);
    t.Dither(0, 2, 63, 3, t.m.base, t.m.light);
}

void Ceiling(Tile& t) {
    // Two damp stains seeping down the lowest course and one drop of water about to fall.
    Blocks(t);
    for (const int x0 : {9, 40})
        for (int y = 31; y <= 38; ++y)
            for (int x = x0 + (y - 31) / 3; x <= x0 + 9 - (y - 31) / 2; ++x)
                if (((x + y) & 1) == 0) t.P(x, y, ink);
    t.HLine(0, 63, 39, ink);
    t.VLine(27, 37, 39, blue);
    t.P(27, 39, white);
}

void DoorTop(Tile& t) {
    Door(t, true, false);
}

void DoorBottom(Tile& t) {
    Door(t, false, false);
}

void CastleDoor(Tile& t) {
    Door(t, true, true);
    t.Rect(0, 30, 63, 33, ink);
    t.Rect(0, 0, 3, 39, grey);
    t.Rect(60, 0, 63, 39, grey);
}

void CastleDoorOpen(Tile& t) {
    // The gate open on the day outside: a far cloud beyond, the leaf swung back against a
    // jamb of long and short quoins, the outer jamb on the right.
    t.Rect(0, 0, 63, 39, black0);
    CloudLobes(t, {{29, 13, 4, 2}, {35, 11, 6, 4}, {43, 10, 6, 5}, {50, 12, 4, 3}});
    t.Rect(22, 15, 55, 17, black0);
    t.HLine(26, 53, 14, silver);
    t.HLine(30, 40, 29, white);
    t.HLine(33, 44, 30, silver);
    // quoins of the inner jamb, toothed into the plaster
    t.Box(0, 0, 9, 18, white, silver, grey);
    t.HLine(0, 10, 19, ink);
    t.Box(4, 20, 9, 38, white, silver, grey);
    t.VLine(3, 20, 39, ink);
    t.HLine(3, 10, 39, ink);
    t.VLine(10, 0, 39, ink);
    // the leaf: oak planks and iron straps
    t.Rect(11, 0, 22, 39, brown);
    t.VLine(11, 0, 39, yellow);
    t.VLine(15, 0, 39, maroon);
    t.VLine(19, 0, 39, maroon);
    t.VLine(22, 0, 39, maroon);
    t.Rect(11, 6, 22, 9, ink);
    t.Rect(11, 30, 22, 33, ink);
    for (int x = 13; x < 23; x += 6) {
        t.P(x, 7, silver);
        t.P(x, 31, silver);
    }
    t.VLine(23, 0, 39, ink);
    // the outer jamb
    t.VLine(56, 0, 39, ink);
    t.Box(57, 0, 63, 18, white, silver, grey);
    t.Box(57, 20, 63, 38, white, silver, grey);
    t.HLine(57, 63, 19, ink);
    t.HLine(57, 63, 39, ink);
}

void Doorway(Tile& t) {
    t.Rect(0, 0, 63, 39, ink);
    t.Dither(6, 0, 57, 39, grey, ink);
    t.Rect(0, 0, 5, 39, grey);
    t.VLine(5, 0, 39, silver);
    t.Rect(58, 0, 63, 39, grey);
    t.VLine(58, 0, 39, ink);
    // the door swung back against the wall
    t.Rect(6, 0, 13, 39, brown);
    t.VLine(13, 0, 39, maroon);
    t.VLine(6, 0, 39, yellow);
}

void LedgeBoard(Tile& t) {
    t.Rect(0, 0, 63, 6, brown);
    t.HLine(0, 63, 0, yellow);
    t.Dither(0, 1, 63, 1, yellow, brown);
    t.HLine(0, 63, 5, maroon);
    t.HLine(0, 63, 6, ink);
    for (int x = 5; x < 64; x += 21) t.VLine(x + t.Rand(x, 6), 1, 4, maroon);
}

// A one-way ledge: a thick board the hero jumps up through, carried on brackets, so it never
// reads as the wall's stone. Iron knees in the crypt, carved wooden ones (in the set's own
// trim) in the castle; the dungeon's shelves put the board on solid brackets of their own.
void Ledge(Tile& t) {
    LedgeBoard(t);
    const bool iron = t.m.light == silver;
    for (int x : {10, 46}) {
        if (iron) {
            // a right-angled iron knee with a rivet
            t.Rect(x, 7, x + 2, 17, ink);
            t.Line(x + 2, 17, x + 9, 7, ink);
            t.Line(x + 3, 17, x + 9, 8, grey);
            t.P(x + 1, 9, silver);
        } else {
            // a wooden corbel, its underside rounded
            for (int y = 7; y <= 18; ++y) {
                const int w = 8 - (y - 7) * (y - 7) / 18;
                t.HLine(x, x + w, y, brown);
                t.P(x + w, y, maroon);
            }
            t.VLine(x, 7, 18, yellow);
            t.HLine(x, x + 2, 18, maroon);
        }
    }
}

void Step(Tile& t) {
    DungeonWall(t, t.code % 2);
    // A stair tread with its riser, carried by a thin dark stringer that climbs from the lower
    // left corner to the upper right, where the next tread sits, and by a post at the tread's
    // left end; kept darker than the treads so only they read as places to stand.
    Planks(t, 0, 5, 6);
    t.Rect(0, 6, 63, 11, maroon);
    t.HLine(0, 63, 11, ink);
    for (int x = 0; x < 64; ++x) {
        const int y = 39 - x * 33 / 63;
        if (y - 2 < 12) continue;
        t.P(x, y - 2, brown);
        t.P(x, y - 1, maroon);
        t.P(x, y, ink);
    }
    t.Rect(8, 12, 10, 33, maroon);
    t.VLine(8, 12, 33, brown);
    t.VLine(11, 12, 32, ink);
}

// The level landing the stair treads climb to: the same boards and riser, carried by a
// straight beam on a post instead of the climbing stringer.
void Landing(Tile& t) {
    DungeonWall(t, t.code % 2);
    Planks(t, 0, 5, 6);
    t.Rect(0, 6, 63, 11, maroon);
    t.HLine(0, 63, 11, ink);
    t.Rect(0, 12, 63, 17, brown);
    t.HLine(0, 63, 12, yellow);
    t.HLine(0, 63, 17, ink);
    t.Rect(44, 18, 49, 39, brown);
    t.VLine(44, 18, 39, yellow);
    t.VLine(49, 18, 39, ink);
    t.Line(50, 18, 58, 26, brown);
    t.Line(43, 18, 35, 26, brown);
}

} // namespace tilegen
