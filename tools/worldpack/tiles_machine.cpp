// Tile recipes. The machine of room 11 and the lift.
#include <algorithm>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

namespace {

// On the room's plain colour, with no wall behind: the lever stands in the sky of room 43 too.
void Lever(Tile& t, bool down) {
    t.Box(14, 28, 49, 39, silver, grey, ink);
    t.Disc(42, 33, 3, down ? lime : ink);
    t.P(41, 32, down ? white : grey);
    if (down)
        t.Line(20, 32, 34, 20, silver), t.Disc(35, 19, 3, red);
    else
        t.Line(20, 32, 20, 8, silver), t.Disc(20, 6, 3, red);
    t.Disc(20, 32, 3, ink);
}

void LiftPlatform(Tile& t, bool left) {
    t.Box(0, 0, 63, 9, white, silver, grey);
    t.Rect(0, 10, 63, 13, ink);
    for (int x = 3; x < 64; x += 8) t.P(x, 4, grey);
    for (int x = 0; x < 64; x += 8) t.Line(x, 14, x + 8, 39, grey), t.Line(x + 8, 14, x, 39, grey);
    t.HLine(0, 63, 39, grey);
    if (left)
        t.Rect(0, 0, 2, 39, grey);
    else
        t.Rect(61, 0, 63, 39, grey);
}

void LiftColumn(Tile& t, bool left) {
    t.Rect(0, 0, 63, 39, ink);
    for (int x = 0; x < 64; x += 16) t.Line(x, 0, x + 16, 39, grey), t.Line(x + 16, 0, x, 39, grey);
    t.Rect(left ? 0 : 58, 0, left ? 5 : 63, 39, silver);
    t.VLine(left ? 0 : 58, 0, 39, white);
    t.HLine(0, 63, 0, grey);
    t.HLine(0, 63, 20, grey);
}

} // namespace

void Casing(Tile& t) {
    t.Box(0, 0, 63, 39, silver, grey, ink);
    for (int x = 4; x < 64; x += 10) {
        t.P(x, 3, white);
        t.P(x, 36, white);
    }
    t.Rect(6, 10, 57, 29, navy);
    t.HLine(6, 57, 10, blue);
    for (int x = 10; x < 56; x += 6) t.VLine(x, 14, 25, ink);
}

void CasingGauge(Tile& t) {
    t.Box(0, 0, 63, 39, silver, grey, ink);
    t.Disc(32, 20, 14, white);
    t.Disc(32, 20, 12, ink);
    for (int a = 0; a < 180; a += 30) {
        const double rad = (180 + a) * 3.14159 / 180;
        t.P(32 + static_cast<int>(10 * std::cos(rad)), 20 + static_cast<int>(10 * std::sin(rad)),
            white);
    }
    t.Line(32, 20, 40, 12, red);
}

void Pipes(Tile& t) {
    for (int i = 0; i < 3; ++i) {
        const int x = 14 + i * 15;
        t.Rect(x, 0, x + 5, 39, grey);
        t.VLine(x, 0, 39, silver);
        t.VLine(x + 5, 0, 39, ink);
    }
    t.Rect(12, 18, 51, 23, grey);
    t.HLine(12, 51, 18, silver);
    t.VLine(51, 18, 23, ink);
    t.Disc(30, 20, 5, red);
    t.Disc(30, 20, 2, maroon);
}

void Tray(Tile& t) {
    // The open bay under the lever: a tray on a pedestal, where the cog sits.
    // The hero walks through it: no lit top, duller than the casing.
    t.Box(12, 27, 51, 31, silver, grey, ink);
    t.Rect(24, 32, 39, 39, grey);
    t.VLine(24, 32, 39, grey);
    t.VLine(39, 32, 39, ink);
    t.HLine(14, 49, 26, ink);
}

void LeverDown(Tile& t) {
    Lever(t, true);
}

void LeverUp(Tile& t) {
    Lever(t, false);
}

// The lift.
void ShaftWall(Tile& t) {
    Courses(t, 16, 10, grey, ink, ink, ink);
    t.Rect(54, 0, 59, 39, grey);
    t.VLine(54, 0, 39, silver);
    for (int y = 2; y < 40; y += 10) t.P(56, y, white);
}

void PlatformLeft(Tile& t) {
    LiftPlatform(t, true);
}

void PlatformRight(Tile& t) {
    LiftPlatform(t, false);
}

void ColumnLeft(Tile& t) {
    LiftColumn(t, true);
}

void ColumnRight(Tile& t) {
    LiftColumn(t, false);
}

// The foot of the shaft under the cage, its hazard stripes running on from cell to cell.
void LiftFoot(Tile& t) {
    Courses(t, 16, 10, grey, ink, ink, ink);
    t.Box(0, 0, 63, 6, silver, grey, ink);
    for (int x = 4; x < 64; x += 16) {
        t.Rect(x, 6, x + 3, 12, yellow);
        t.Rect(x + 4, 6, x + 7, 12, ink);
    }
}

// The lift's gear sits in the ceiling beside the shaft: a drum in a riveted housing, and the
// chain wheel at the shaft's edge, its chain running over the rim down into the shaft.
namespace {

// Links of the lift's chain from row y0 down, at the edge of the shaft, just clear of the
// cage's path.
void ChainLinks(Tile& t, int y0) {
    for (int y = y0; y < 40; y += 4) {
        t.Rect(1, y, 3, y + 2, silver);
        t.P(1, y, white);
        t.P(2, y + 1, ink);
        t.P(2, y + 3, grey);
    }
}

} // namespace

void Winch(Tile& t) {
    Courses(t, 16, 10, silver, grey, ink, ink);
    t.Box(4, 3, 59, 34, silver, grey, ink);
    for (int x = 8; x < 58; x += 10) {
        t.P(x, 6, white);
        t.P(x, 31, ink);
    }
    // the drum, wound with chain, on its axle to the wheel at the left
    t.Rect(14, 10, 49, 27, brown);
    t.HLine(14, 49, 10, yellow);
    t.HLine(14, 49, 27, maroon);
    for (int x = 16; x < 49; x += 4) {
        t.VLine(x, 12, 25, maroon);
        t.VLine(x + 1, 12, 25, silver);
    }
    t.Rect(0, 17, 13, 20, ink);
    t.HLine(0, 13, 17, silver);
}

void Wheel(Tile& t) {
    Courses(t, 16, 10, silver, grey, ink, ink);
    // the round opening in the ceiling the wheel turns in, and the wheel on its axle
    t.Round(22, 19, 19, ink);
    t.Round(22, 19, 17, grey);
    t.Round(22, 19, 15, silver);
    t.Round(22, 19, 13, ink);
    for (int a = 0; a < 360; a += 45) {
        const double rad = a * 3.14159 / 180;
        t.Line(22, 19, 22 + static_cast<int>(std::lround(13 * std::cos(rad))),
               19 + static_cast<int>(std::lround(Tile::RoundDown(13) * std::sin(rad))), silver);
    }
    t.Round(22, 19, 3, silver);
    t.Rect(40, 17, 63, 20, ink);
    t.HLine(40, 63, 17, silver);
    // the chain leaves the rim at the left and hangs down the shaft's edge
    ChainLinks(t, 19);
}

// The shaft's right-hand wall beside the back wall: the shaft's dark inner edge with the wheel's
// chain hanging down it to the cage's corner, the cage's iron guide rail bolted to the wall,
// and the dressed stones of the shaft's edge, lit on top and left.
void LiftChain(Tile& t) {
    DungeonWall(t, t.code % 2);
    t.Rect(0, 0, 4, 39, ink);
    ChainLinks(t, 0);
    t.VLine(5, 0, 39, silver);
    t.Rect(6, 0, 8, 39, grey);
    t.VLine(9, 0, 39, ink);
    for (int y = 4; y < 40; y += 10) {
        t.P(7, y, white);
        t.P(7, y + 1, ink);
    }
    for (int y0 = 0; y0 < 40; y0 += 10) { // long and short by turns
        const int x1 = y0 % 20 == 0 ? 23 : 16;
        t.Box(10, y0, x1, y0 + 8, white, grey, ink);
        t.Dither(11, y0 + 1, x1 - 1, y0 + 3, silver, grey);
        t.HLine(10, x1 + 1, y0 + 9, ink);
        t.VLine(x1 + 1, y0, y0 + 9, ink);
    }
}

} // namespace tilegen
