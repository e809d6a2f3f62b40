// Tile recipes. The volcano.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

namespace {

// The mountain's rock: beds of lava stone lying across the slope in bands of uneven depth,
// each parted from the one above by a dark crack that breaks off here and there, its top lit,
// its face in its own shade; seamless in both directions, and darker than the basalt floor,
// the ledges and the lava so it stays behind them. Light comes from the top left: the left
// flank (tone 1) is brown rock, the body (0) brown sunk in black, the right flank and the
// rock round the ledges (-1) nearly black.
Colour MountainRock(int x, int y, int tone = 0) {
    // The beds' tops {y, sway, waves a cell, phase}: each crack sways in its own way.
    static constexpr std::array<std::array<int, 4>, 4> beds = {
        {{0, 2, 1, 0}, {9, 3, 2, 2}, {17, 2, 3, 4}, {29, 3, 1, 3}}};
    const double phase = 2 * 3.14159265 * x / 64;
    std::size_t band = beds.size() - 1;
    int d = -1;
    for (std::size_t b = 0; b < beds.size(); ++b) {
        const auto& [y0, sway, waves, shift] = beds[b];
        const int top = y0 + static_cast<int>(std::lround(sway * std::sin(waves * phase + shift)));
        if (y >= top) {
            band = b;
            d = y - top;
        }
    }
    if (d < 0) { // still in the last bed of the cell above
        const auto& [y0, sway, waves, shift] = beds.back();
        d = y + 40 - y0 - static_cast<int>(std::lround(sway * std::sin(waves * phase + shift)));
    }
    const bool odd = ((x + y) & 1) != 0;
    const bool quarter = (x + y * 3) % 4 == 0;
    // Levels of light from 3 (the lit top of a bed) down to 0, in the flank's tone; every
    // other bed lies a shade deeper, so the bands do not repeat.
    int level = band % 2 == 0 ? 2 : 1;
    if (d == 1 && (x * 5 + static_cast<int>(band) * 17) % 23 >= 6) ++level;           // its lit lip
    if (d == 0) return (x * 7 + static_cast<int>(band) * 23) % 31 < 9 ? maroon : ink; // crack
    if ((x * 7 + y * 13) % 41 == 0) return tone < 0 ? maroon : grey;                  // a pebble
    level += tone;
    if (level >= 4) return quarter ? yellow : brown;
    if (level == 3) return quarter ? maroon : brown;
    if (level == 2) return odd ? brown : ink;
    if (level == 1) return quarter ? maroon : ink;
    return (x * 3 + y * 5) % 8 == 0 ? maroon : ink;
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

// How far a flank's outline stands off the cell's diagonal at column x: lumps of rock, up to a
// few pixels out and in, none at the cell's corners so the cells run on. side 0 the left
// flank, 1 the right.
int FlankLumps(int x, int side) {
    const double a = 3.14159265 * x / 64;
    const double lumps = side == 0 ? -3.5 * std::sin(a) + 2 * std::sin(3 * a) - std::sin(5 * a)
                                   : -3 * std::sin(a) - 2 * std::sin(2 * a) + 1.5 * std::sin(4 * a);
    return static_cast<int>(std::lround(lumps));
}

} // namespace

// The volcano's cone fills the room behind the hero: flanks at one cell down per cell across,
// each along its cell's diagonal, body cells between them.

void MountainSlope(Tile& t) {
    for (int y = 0; y < 40; ++y) MountainBody(t, 0, 63, y);
}

void MountainGlow(Tile& t) {
    // The body over a lava pool: the rock sinks into a dull red glow from below, rising highest
    // over the middle of the cell and fading in ordered dither toward the rock above, red only
    // in the last rows over the lava.
    static constexpr std::array<std::array<int, 4>, 4> bayer = {
        {{{0, 8, 2, 10}}, {{12, 4, 14, 6}}, {{3, 11, 1, 9}}, {{15, 7, 13, 5}}}};
    MountainSlope(t);
    for (int x = 0; x < 64; ++x) {
        const int top = 30 - static_cast<int>(std::lround(9 * std::sin(3.14159265 * x / 64)));
        for (int y = top; y < 40; ++y) {
            const int heat = (y - top) * 16 / (40 - top); // 0..15
            if (bayer[static_cast<std::size_t>(y & 3)][static_cast<std::size_t>(x & 3)] > heat)
                continue;
            const Colour c = MountainRock(x, y);
            if (y >= 37 && c == ink && ((x + y) & 1) != 0)
                t.P(x, y, red);
            else if (c == ink || (c == brown && heat > 10))
                t.P(x, y, maroon);
        }
    }
}

void MountainLeft(Tile& t) {
    // The flank in the light: a black rim along the slope, a dull crust under it, brown rock.
    for (int x = 0; x < 64; ++x) {
        const int top = 39 - x * 40 / 64 + FlankLumps(x, 0);
        for (int y = top; y < 40; ++y) t.P(x, y, MountainRock(x, y, FlankTone(x, y, y - top, 1)));
        t.P(x, top, ink);
        if (top + 1 < 40) t.P(x, top + 1, brown);
        if (top + 2 < 40) t.P(x, top + 2, (x & 1) ? maroon : brown);
    }
    for (int i = 0; i < 3; ++i) { // screes of loose stones on the sunny side
        const int x = 14 + i * 17, y = 39 - x * 40 / 64 + FlankLumps(x, 0) + 6 + t.Rand(i, 4);
        t.HLine(x, x + 2, y, grey);
        t.P(x + 3, y, ink);
        t.HLine(x + 1, x + 3, y + 1, ink);
    }
}

void MountainRight(Tile& t) {
    // The flank in shadow: a black rim along the slope over a dull crust, rock deep in shade.
    for (int x = 0; x < 64; ++x) {
        const int top = x * 40 / 64 + FlankLumps(x, 1);
        for (int y = top; y < 40; ++y) t.P(x, y, MountainRock(x, y, FlankTone(x, y, y - top, -1)));
        t.P(x, top, ink);
        if (top + 1 < 40) t.P(x, top + 1, (x & 1) ? grey : maroon);
        if (top + 2 < 40) t.P(x, top + 2, (x & 1) ? maroon : ink);
    }
}

void MountainPeak(Tile& t) {
    // The peak: the cone cut off in a broad crater, its glowing bowl between two lips of rock,
    // smoke rising from it to the right.
    for (int x = 0; x < 64; ++x) {
        const int flank = x < 32 ? 39 - x * 40 / 64 + FlankLumps(x, 0)
                                 : 39 - (63 - x) * 40 / 64 + FlankLumps(x, 1);
        const int lip = (x >= 13 && x <= 19) || (x >= 44 && x <= 50) ? 1 : 0;
        const int top = std::max(flank, 30 - lip - (x == 16 || x == 47 ? 1 : 0));
        const int tone = x < 30 ? 1 : x > 34 ? -1 : 0;
        for (int y = top; y < 40; ++y)
            t.P(x, y, MountainRock(x, y, FlankTone(x, y, y - flank, tone)));
        t.P(x, top, ink);
        if (top + 1 < 40) t.P(x, top + 1, x < 32 ? brown : maroon);
    }
    // The crater: a wide glowing bowl between the lips, lit from inside.
    t.Ellipse(32, 31, 17, 3, ink);
    t.Ellipse(32, 31, 15, 2, red);
    t.HLine(20, 44, 31, yellow);
    t.HLine(25, 39, 30, yellow);
    t.P(32, 30, white);
    for (int x = 20; x <= 44; x += 4) t.P(x, 34 + (x / 4) % 2, red);
    for (int x = 18; x <= 46; x += 3) t.P(x, 36 + (x / 3) % 2, maroon);
    // Smoke in round puffs that grow as they drift up and to the right, lit from the top left.
    static constexpr std::array<std::array<int, 3>, 4> puffs = {
        {{32, 25, 3}, {36, 19, 5}, {42, 13, 6}, {50, 7, 8}}};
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
