// Tile recipes. The volcano.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

namespace {

// The mountain's rock: dark lava stone in meandering furrows that run down the slope, with
// ribs between them; seamless in both directions, and darker than the basalt floor, the ledges
// and the lava so it stays behind them. Light comes from the top left: the left flank (tone 1)
// is brown rock touched with red, the body (0) brown sunk in black, the right flank and the
// rock round the ledges (-1) nearly black.
Colour MountainRock(int x, int y, int tone = 0) {
    static constexpr std::array<int, 5> furrows = {3, 16, 24, 38, 51};
    const int meander = std::abs((y + x / 16 * 7) % 20 - 10) / 4; // 0..2, period 20 down
    const bool odd = ((x + y) & 1) != 0;
    for (std::size_t i = 0; i < furrows.size(); ++i) {
        const int d = (x - furrows[i] - meander + 64) % 64;
        if (d == 0) return ink;
        if (d == 1) return tone > 0 ? maroon : ink;
        if (d == 2 && ((y + static_cast<int>(i)) % 5 != 0))
            return tone < 0 ? (odd ? maroon : ink) : brown;
    }
    if ((x * 7 + y * 13) % 41 == 0) return tone < 0 ? maroon : grey;
    if ((x * 5 + y * 11) % 37 == 0) return ink;
    if (tone > 0) return (x + y * 3) % 4 == 0 ? maroon : brown;
    if (tone < 0) return (x + y * 3) % 4 == 0 ? maroon : ink;
    if (odd) return brown;
    return (x + y * 3) % 4 == 1 ? maroon : ink;
}

void MountainBody(Tile& t, int x0, int x1, int y, int tone = 0) {
    for (int x = x0; x <= x1; ++x) t.P(x, y, MountainRock(x, y, tone));
}

// The tone of a flank's rock d rows under its rim: the light or the shade lies along the slope
// and fades into the body's own tone further in, so no cell's edge shows.
int FlankTone(int x, int y, int d, int tone) {
    if (d < 10) return tone;
    if (d < 18) return ((x + y) & 1) != 0 && (d < 14 || (x + 2 * y) % 4 == 1) ? tone : 0;
    return 0;
}

} // namespace

// The volcano's cone fills the room behind the hero: flanks at one cell down per cell across,
// each along its cell's diagonal, body cells between them.

void MountainSlope(Tile& t) {
    for (int y = 0; y < 40; ++y) MountainBody(t, 0, 63, y);
}

void MountainGlow(Tile& t) {
    // The body over a lava pool: the rock warms toward its foot, lit red from below.
    MountainSlope(t);
    for (int y = 22; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            const int step = (x * 3 + y * 5) % 8;
            const int heat = (y - 22) / 3; // 0..5
            if (MountainRock(x, y) == ink) {
                if (heat >= 4 && step < 2) t.P(x, y, red);
                continue;
            }
            if (heat >= 5)
                t.P(x, y, step < 3 ? yellow : red);
            else if (heat >= 3)
                t.P(x, y, ((x + y) & 1) != 0 ? red : maroon);
            else if (step < heat + 1)
                t.P(x, y, red);
        }
}

void MountainLeft(Tile& t) {
    // The flank in the light: a black rim along the slope, a dull crust under it, brown rock.
    for (int x = 0; x < 64; ++x) {
        const int top = 39 - x * 40 / 64;
        for (int y = top; y < 40; ++y) t.P(x, y, MountainRock(x, y, FlankTone(x, y, y - top, 1)));
        t.P(x, top, ink);
        if (top + 1 < 40) t.P(x, top + 1, brown);
        if (top + 2 < 40) t.P(x, top + 2, (x & 1) ? maroon : brown);
    }
    for (int i = 0; i < 3; ++i) { // screes of loose stones on the sunny side
        const int x = 14 + i * 17, y = 39 - x * 40 / 64 + 6 + t.Rand(i, 4);
        t.HLine(x, x + 2, y, grey);
        t.P(x + 3, y, ink);
        t.HLine(x + 1, x + 3, y + 1, ink);
    }
}

void MountainRight(Tile& t) {
    // The flank in shadow: a black rim along the slope over a dull crust, rock deep in shade.
    for (int x = 0; x < 64; ++x) {
        const int top = x * 40 / 64;
        for (int y = top; y < 40; ++y) t.P(x, y, MountainRock(x, y, FlankTone(x, y, y - top, -1)));
        t.P(x, top, ink);
        if (top + 1 < 40) t.P(x, top + 1, (x & 1) ? grey : maroon);
        if (top + 2 < 40) t.P(x, top + 2, (x & 1) ? maroon : ink);
    }
}

void MountainPeak(Tile& t) {
    // The peak: the crater's glowing lip on top of the cone, smoke rising from it to the left.
    for (int x = 0; x < 64; ++x) {
        const int flank = x < 32 ? 39 - x * 40 / 64 : 39 - (63 - x) * 40 / 64;
        const int top = std::max(flank, 26 + (x > 10 && x < 54 ? 0 : 1));
        const int tone = x < 30 ? 1 : x > 34 ? -1 : 0;
        for (int y = top; y < 40; ++y)
            t.P(x, y, MountainRock(x, y, FlankTone(x, y, y - flank, tone)));
        t.P(x, top, ink);
        if (top + 1 < 40) t.P(x, top + 1, x < 32 ? brown : maroon);
    }
    // The crater: a glowing bowl in the top, lit from inside.
    t.Ellipse(32, 27, 12, 3, ink);
    t.Ellipse(32, 27, 10, 2, red);
    t.HLine(25, 39, 27, yellow);
    t.HLine(29, 35, 26, yellow);
    for (int x = 22; x <= 42; x += 4) t.P(x, 30 + (x / 4) % 2, red);
    // Smoke in round puffs that grow as they drift up and to the right, lit from the top left.
    static constexpr std::array<std::array<int, 3>, 4> puffs = {
        {{31, 21, 3}, {35, 15, 5}, {41, 10, 6}, {49, 6, 8}}};
    for (const auto& [cx, cy, r] : puffs) {
        const int ry = Tile::RoundDown(r);
        for (int y = -ry; y <= ry; ++y)
            for (int x = -r; x <= r; ++x) {
                if (x * x * ry * ry + y * y * r * r > r * r * ry * ry) continue;
                const int side = x * ry + y * r; // below zero toward the light
                Colour c = silver;
                if (side > r * ry / 2)
                    c = grey;
                else if (side > 0)
                    c = ((x + y) & 1) ? silver : grey;
                else if (side < -r * ry / 2)
                    c = white;
                t.P(cx + x, cy + y, c);
            }
    }
}

// A shelf of cold basalt jutting from the mountain's face: lit on top, a black underside, and
// its shadow cast down on the rock below.
void MountainLedge(Tile& t) {
    MountainSlope(t);
    for (int x = 0; x < 64; ++x) {
        const int h = 8 + (x * 7 % 5) - (x > 50 ? (x - 50) / 2 : 0);
        for (int y = h + 1; y <= h + 7; ++y)
            if (y - h <= 3 || ((x + y) & 1) != 0) t.P(x, y, ink);
    }
    RockLedge(t);
}

} // namespace tilegen
