// Tile recipes. The volcano.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

namespace {

// The mountain's rock: two beds of lava stone a cell lying across the slope, each parted from
// the one above by a dark crack that breaks off here and there, its lip lit; seamless in both
// directions, and darker than the basalt floor, the ledges and the lava so it stays behind
// them. Light comes from the top left: the left flank (tone 1) is lit brown rock flecked with
// yellow, the body (0) brown and dark red sunk in black, the right flank and the rock round
// the ledges (-1) dark red on black.
Colour MountainRock(int x, int y, int tone = 0) {
    // The beds' tops {y, sway, waves a cell, phase}: each crack sways in its own way.
    static constexpr std::array<std::array<int, 4>, 2> beds = {{{2, 2, 1, 0}, {22, 3, 2, 3}}};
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
    const int b = static_cast<int>(band);
    if (d == 0) return (x * 7 + b * 23) % 31 < 9 ? maroon : ink; // the crack
    // Levels of light: 4 the lit flank, 2 the body, 0 the shaded flank; a bed's lit lip one
    // more, and the foot of each bed one less, so a bed reads as a ledge of rock.
    int level = 2 + 2 * tone;
    if ((d == 1 || d == 2) && (x * 5 + b * 17) % 23 >= 5) ++level;
    if (d >= 15) --level;
    if ((x * 7 + y * 13) % 41 == 0) return tone < 0 ? maroon : grey; // a pebble
    if (level >= 5) return quarter ? yellow : brown;
    if (level == 4) return (x * 3 + y * 5) % 11 == 0 ? yellow : brown;
    if (level == 3) return odd ? brown : (quarter ? maroon : ink);
    if (level == 2) return odd ? (quarter ? brown : maroon) : ink;
    if (level == 1) return odd ? maroon : ink;
    return (x * 3 + y * 2) % 7 == 0 ? maroon : ink;
}

void MountainBody(Tile& t, int x0, int x1, int y, int tone = 0) {
    for (int x = x0; x <= x1; ++x) t.P(x, y, MountainRock(x, y, tone));
}

// The tone of a flank's rock d rows under its rim: the light or the shade lies along the slope
// and fades into the body's own tone further in. Toward the corners where the flank meets the
// body cells beside and below it the band narrows to the rim, so no cell's edge shows.
int FlankTone(int x, int y, int d, int tone) {
    const int corner = tone > 0 ? std::max(0, x - 40) / 2 : std::max(0, 23 - x) / 2;
    const int depth = std::max(1, 14 - corner - std::max(0, y - 26));
    if (d < depth) return tone;
    if (d < depth + 8)
        return ((x + y) & 1) != 0 && (d < depth + 4 || (x + 2 * y) % 4 == 1) ? tone : 0;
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
    // The body over a lava pool: the rock sinks into the lava's glow in two tones, dark red
    // rising from the pool and red in the rows just over it, each fading upward into the rock
    // in ordered dither and toward the cell's sides, so it rises in soft humps.
    static constexpr std::array<std::array<int, 4>, 4> bayer = {
        {{{0, 8, 2, 10}}, {{12, 4, 14, 6}}, {{3, 11, 1, 9}}, {{15, 7, 13, 5}}}};
    MountainSlope(t);
    for (int x = 0; x < 64; ++x) {
        const double across = 0.3 + 0.7 * std::sin(3.14159265 * (x + 0.5) / 64);
        for (int y = 0; y < 40; ++y) {
            const double up = static_cast<double>(y + 1) / 40;
            const double heat = std::pow(up, 1.6) * across; // 0..1
            const double b =
                (bayer[static_cast<std::size_t>(y & 3)][static_cast<std::size_t>(x & 3)] + 0.5) /
                16;
            if (heat > 0.62 + 0.38 * b)
                t.P(x, y, red);
            else if (heat > 0.12 + 0.6 * b)
                t.P(x, y, maroon);
        }
    }
}

void MountainLeft(Tile& t) {
    // The flank in the light: a black rim along the slope, a sunlit crust under it, lit rock.
    for (int x = 0; x < 64; ++x) {
        const int top = 39 - x * 40 / 64 + FlankLumps(x, 0);
        for (int y = top; y < 40; ++y) t.P(x, y, MountainRock(x, y, FlankTone(x, y, y - top, 1)));
        t.P(x, top, ink);
        if (top + 1 < 40) t.P(x, top + 1, (x & 1) ? yellow : brown);
        if (top + 2 < 40) t.P(x, top + 2, brown);
    }
    for (int i = 0; i < 3; ++i) { // screes of loose stones on the sunny side
        const int x = 14 + i * 17, y = 39 - x * 40 / 64 + FlankLumps(x, 0) + 6 + t.Rand(i, 4);
        t.HLine(x, x + 2, y, grey);
        t.P(x + 3, y, ink);
        t.HLine(x + 1, x + 3, y + 1, ink);
    }
}

void MountainRight(Tile& t) {
    // The flank in shadow: a black rim along the slope, rock in dark red and black.
    for (int x = 0; x < 64; ++x) {
        const int top = x * 40 / 64 + FlankLumps(x, 1);
        for (int y = top; y < 40; ++y) t.P(x, y, MountainRock(x, y, FlankTone(x, y, y - top, -1)));
        t.P(x, top, ink);
        if (top + 1 < 40) t.P(x, top + 1, (x & 1) ? maroon : ink);
    }
}

void MountainPeak(Tile& t) {
    // The peak: the cone cut off in a crater, its glowing bowl between two lips of rock, lava
    // spilling down the cone and smoke rising to the right.
    for (int x = 0; x < 64; ++x) {
        const int flank = x < 32 ? 39 - x * 40 / 64 + FlankLumps(x, 0)
                                 : 39 - (63 - x) * 40 / 64 + FlankLumps(x, 1);
        const int lip = (x >= 23 && x <= 26) || (x >= 38 && x <= 41) ? 1 : 0;
        const int top = std::max(flank, 24 - lip - (x == 24 || x == 40 ? 1 : 0));
        const int tone = x < 30 ? 1 : x > 34 ? -1 : 0;
        for (int y = top; y < 40; ++y)
            t.P(x, y, MountainRock(x, y, FlankTone(x, y, y - flank, tone)));
        t.P(x, top, ink);
        if (top + 1 < 40) t.P(x, top + 1, x < 32 ? ((x & 1) ? yellow : brown) : maroon);
    }
    // The crater: a glowing bowl between the lips, lit from inside.
    t.Ellipse(32, 25, 11, 3, ink);
    t.Ellipse(32, 25, 9, 2, red);
    t.HLine(25, 39, 25, yellow);
    t.HLine(28, 36, 24, yellow);
    t.P(32, 24, white);
    // Two streaks of lava spilling over the lips and down the cone, hot at the crater, dull
    // and narrow toward their tips.
    // {x at the lip, last row, outward pixels a row in eighths}
    static constexpr std::array<std::array<int, 3>, 2> streaks = {{{25, 38, -5}, {39, 33, 4}}};
    for (const auto& [x0, y1, run] : streaks)
        for (int y = 27; y <= y1; ++y) {
            const int x = x0 + (y - 27) * run / 8 + ((y / 3) % 2 == 0 ? 0 : (run < 0 ? -1 : 1));
            const int left = y1 - y;
            t.P(x - 1, y, ink);
            t.P(x, y, left < 1 ? maroon : y < 30 ? yellow : red);
            if (left >= 2) t.P(x + 1, y, y < 32 ? yellow : red);
            if (left >= 4) t.P(x + 2, y, maroon);
            t.P(x + (left >= 4 ? 3 : 2), y, ink);
        }
    // Smoke in round puffs that grow as they drift up and to the right, lit from the top left.
    static constexpr std::array<std::array<int, 3>, 4> puffs = {
        {{32, 19, 3}, {35, 14, 4}, {40, 9, 5}, {47, 5, 6}}};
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

// A shelf of dark basalt jutting from the mountain's face: a cool grey lip on top, where the
// hero stands, a black slab under it, its underside lit orange and red by the lava below, its
// shadow cast down on the rock; carried on two blunt knees of the same stone, rounded under
// and lit from below, as the other one-way shelves stand on their brackets.
void MountainLedge(Tile& t) {
    MountainSlope(t);
    for (int x = 0; x < 64; ++x) { // the shadow on the rock
        const int h = 8 + (x * 7 % 5) - (x > 50 ? (x - 50) / 2 : 0);
        for (int y = h + 1; y <= h + 5; ++y)
            if (y - h <= 2 || ((x + y) & 1) != 0) t.P(x, y, ink);
    }
    for (const int cx : {12, 44})
        for (int y = 8; y <= 15; ++y) {
            const int w = 14 - (y - 8) * (y - 8) / 6; // rounded under, flat against the face
            for (int x = cx - w / 2; x <= cx + w / 2; ++x) {
                const bool odd = ((x + y) & 1) != 0;
                Colour c = odd ? grey : ink;
                if (y == 15)
                    c = odd ? red : maroon; // the lava's light on its underside
                else if (x == cx + w / 2 || x == cx - w / 2)
                    c = y > 11 && odd ? maroon : ink;
                t.P(x, y, c);
            }
        }
    for (int x = 0; x < 64; ++x) {
        const int h = 7 + (x * 7 % 5 == 0 ? 1 : 0) + ((x / 9) % 2) -
                      (x > 50 ? (x - 50) / 3 : 0); // its underside
        for (int y = 0; y <= h; ++y) {
            const bool odd = ((x + y) & 1) != 0;
            Colour c = odd && (x & 2) == (y & 2) ? grey : ink;
            if (y == 0)
                c = x % 11 == 5 ? grey : silver;
            else if (y == 1)
                c = odd || x < 24 ? grey : ink;
            else if (y == h)
                c = x % 7 == 3 ? brown : red; // the glow from the lava on its underside
            else if (y == h - 1)
                c = odd ? maroon : ink;
            t.P(x, y, c);
        }
    }
}

} // namespace tilegen
