// The set materials and the building blocks of the tile recipes.
#include "tools/worldpack/tile_paint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tilegen {

// Paints the repeating patterns and small motifs that tile recipes build on, straight into one
// 64x40 cell of the sheet. SetMaterial supplies the four shades of a set and falls back to the sky
// shades for a name it does not know. Nothing blends: a later stroke replaces an earlier one, so
// the order of calls decides what shows, while Tile::P drops pixels outside the cell. Variation
// comes from Tile::Rand, seeded by the tile code, so a tile looks the same on each run.
Material SetMaterial(const std::string& set) {
    if (set == "dungeon") return {silver, grey, ink, ink};
    if (set == "crypt") return {silver, grey, purple, ink};
    if (set == "cellar") return {yellow, brown, maroon, ink};
    if (set == "machine") return {silver, grey, navy, ink};
    if (set == "lift") return {white, silver, grey, ink};
    if (set == "mine") return {yellow, brown, maroon, ink};
    if (set == "volcano") return {grey, maroon, ink, ink};
    if (set == "castle") return {white, silver, grey, ink};
    if (set == "roof") return {red, maroon, ink, ink};
    if (set == "outdoor") return {lime, green, ink, ink};
    if (set == "graveyard") return {silver, grey, green, ink};
    if (set == "cloud") return {white, silver, blue, navy};
    return {white, silver, grey, ink}; // sky
}

// Courses of blocks, each course offset by half a block; seamless on all four sides.
void Courses(Tile& t, int blockW, int blockH, Colour light, Colour base, Colour dark,
             Colour mortar) {
    for (int row = 0; row * blockH < 40; ++row) {
        const int y0 = row * blockH, y1 = std::min(39, y0 + blockH - 1);
        // With 16-wide blocks, odd courses have joints at 7, 23, 39 and 55 instead of 15, 31, 47
        // and 63. Starting one block left of the cell fills the gap the shift opens at the left
        // edge.
        const int shift = (row % 2) * (blockW / 2);
        for (int bx = -blockW; bx < 64 + blockW; bx += blockW) {
            const int x0 = bx + shift;
            t.Box(x0, y0, x0 + blockW - 2, y1 - 1, light, base, dark);
            // texture: a few dithered pixels, top-left highlight
            for (int i = 0; i < 3; ++i) {
                // The range keeps specks off the bevel: a 16-wide block allows offsets 2 to 12,
                // and its dark edge is at 14.
                const int px = x0 + 2 + t.Rand(row * 31 + bx + i, std::max(1, blockW - 5));
                const int py = y0 + 2 + t.Rand(row * 17 + bx * 3 + i, std::max(1, blockH - 5));
                t.P(px, py, i == 0 ? light : dark);
            }
            t.VLine(x0 + blockW - 1, y0, y1, mortar);
        }
        t.HLine(0, 63, y1, mortar);
    }
}

void GrassTop(Tile& t, int depth, int x0, int x1) {
    t.Rect(x0, 0, x1, depth, green);
    for (int x = x0; x <= x1; ++x) {
        const int h = 1 + t.Rand(x, 3);
        t.VLine(x, 0, h - 1, (x % 3) ? lime : green);
        t.P(x, depth + 1, ink);
    }
}

void Earth(Tile& t, int y0, Colour light, Colour base, Colour dark) {
    t.Dither(0, y0, 63, 39, base, dark);
    for (int i = 0; i < 14; ++i) {
        // Pebble rows end at 37 for y0 up to 35, leaving room for the shadow pixel below.
        const int x = t.Rand(i * 3, 62), y = y0 + 2 + t.Rand(i * 5 + 1, std::max(1, 36 - y0));
        t.P(x, y, light);
        t.P(x + 1, y, base);
        t.P(x, y + 1, ink);
    }
}

void Planks(Tile& t, int y0, int y1, int plankH, bool vertical) {
    if (!vertical) {
        for (int y = y0; y <= y1; y += plankH) {
            t.Box(0, y, 63, std::min(y1, y + plankH - 1), yellow, brown, maroon);
            const int joint = 8 + t.Rand(y, 48);
            t.VLine(joint, y, std::min(y1, y + plankH - 1), maroon);
            t.P(t.Rand(y + 3, 60) + 2, y + plankH / 2, maroon);
        }
    } else {
        // Upright planks are fixed at 16 wide, four to a cell; plankH is ignored here.
        for (int x = 0; x < 64; x += 16) {
            t.Box(x, y0, x + 15, y1, yellow, brown, maroon);
            t.VLine(x + 7, y0 + 3, y1 - 3, maroon);
        }
    }
}

void Flame(Tile& t, int phase, int baseY, int tallest, int seed) {
    // heights drawn from an uneven table, so neither neighbouring tongues nor cells side by side
    // repeat one short-tall beat
    constexpr std::array<int, 7> rise{0, 9, 4, 13, 6, 11, 2};
    for (int f = 0; f < 5; ++f) {
        const int cx = 6 + f * 13 + ((f + phase + seed) % 3) * 2;
        const int h =
            (16 + rise[static_cast<std::size_t>((f * 3 + phase * 2 + seed) % 7)]) * tallest / 29;
        for (int y = 0; y < h; ++y) {
            const int w = (h - y) * 5 / h + 1;
            const int sway = ((y + phase * 3 + f) / 4) % 2;
            for (int x = -w; x <= w; ++x) {
                Colour c = red;
                if (std::abs(x) < w / 2 + 1 && y < h * 2 / 3) c = yellow;
                if (std::abs(x) == w) c = maroon;
                t.P(cx + x + sway, baseY - y, c);
            }
        }
    }
}

void Water(Tile& t, int phase, Colour deep, Colour mid, Colour light) {
    t.Dither(0, 6, 63, 39, mid, deep);
    for (int y = 8; y < 40; y += 7)
        for (int x = 0; x < 64; ++x)
            if ((x + phase * 5 + y) % 16 < 5) t.P(x, y + ((x / 4 + phase) % 2), light);
    for (int x = 0; x < 64; ++x) {
        const int wave = ((x + phase * 6) / 5) % 3;
        // The crest covers the ragged start of the dither: with wave 0 it fills rows 4 to 6, and
        // the rows above are cleared to black0.
        t.VLine(x, 4 + wave, 6 + wave, light);
        t.VLine(x, 0, 3 + wave, black0);
    }
}

void Lava(Tile& t, int phase) {
    // Molten rock that glows: a light red flow with a yellow core under a yellow crest, a few
    // dark crust plates drifting on it and bright veins between, shifting from frame to frame.
    t.Dither(0, 5, 63, 39, red, yellow);
    t.Rect(0, 9, 63, 39, red);
    for (int y = 12; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x * 3 + y * 5 + phase * 7) % 11 < 3 + (y > 24 ? 1 : 0)) t.P(x, y, yellow);
    for (int i = 0; i < 4; ++i) { // crust plates, dark but never black
        const int cx = (i * 17 + phase * 5) % 60 + 2, cy = 16 + (i * 7 + phase * 3) % 18;
        t.Ellipse(cx, cy, 4 + i % 2, 2, maroon);
        t.HLine(cx - 2, cx + 2, cy - 2, red);
    }
    for (int x = 0; x < 64; ++x) {
        // The crest: a yellow rim riding in waves; above it the mountain behind shows.
        const int wave = ((x + phase * 8) / 6) % 3;
        t.P(x, 4 + wave, yellow);
        t.P(x, 5 + wave, ((x + phase) & 1) != 0 ? white : yellow);
        t.P(x, 6 + wave, yellow);
    }
    for (int i = 0; i < 3; ++i)
        t.Disc((i * 21 + phase * 9) % 60 + 2, 2 + (phase + i) % 2, 2, yellow);
    // The pool's edges: a lip of crusted rock at either side, level with the ground's crust at
    // the top and shelving down into the lava, its inner edge glowing.
    for (int y = 0; y < 14; ++y) {
        const int w = 7 - y / 2;
        for (int i = 0; i < w; ++i)
            for (const int x : {i, 63 - i}) {
                Colour c = ((x + y) & 1) != 0 ? maroon : ink;
                if (y == 0)
                    c = x % 3 != 1 ? yellow : brown;
                else if (y == 1)
                    c = (x * 5) % 7 == 0 ? grey : brown;
                else if (y == 2)
                    c = ink;
                else if (i == w - 1)
                    c = red;
                else if ((x * 7 + y * 3) % 11 == 0)
                    c = grey;
                t.P(x, y, c);
            }
    }
}

void Bracket(Tile& t, int x, int y) {
    t.Rect(x - 1, y, x + 1, y + 10, ink);
    t.Rect(x - 4, y + 10, x + 4, y + 12, grey);
    t.HLine(x - 4, x + 4, y + 10, silver);
}

void TorchFire(Tile& t, int x, int y) {
    t.Rect(x - 2, y, x + 2, y + 9, brown);
    t.VLine(x - 2, y, y + 9, yellow);
    t.VLine(x + 2, y, y + 9, maroon);
    for (int i = 0; i < 9; ++i) {
        // Integer division narrows the flame in steps: half-widths run 4, 3, 3, 3, 2, 2, 2, 1, 1
        // going up.
        const int w = (9 - i) / 3 + 1;
        t.HLine(x - w, x + w, y - 1 - i, i < 5 ? red : yellow);
    }
    t.P(x, y - 8, white);
    t.HLine(x - 1, x + 1, y - 3, yellow);
}

void CloudPuff(Tile& t, int cx, int cy, int r) {
    t.Round(cx, cy, r, white);
    t.Round(cx + r / 2, cy + r / 3, r - 1, silver);
    t.Round(cx - r / 4, cy - r / 4, r - 2, white);
}

void CloudLobes(Tile& t, std::initializer_list<std::array<int, 4>> lobes) {
    for (const auto& [cx, cy, rx, ry] : lobes) {
        t.Ellipse(cx, cy, rx, ry, silver);
        // Each lobe is finished before the next, so a later lobe's silver rim can cut across an
        // earlier white one.
        t.Ellipse(cx - 1, cy - 1, rx - 1, ry - 1, white);
    }
}

void Star(Tile& t, int x, int y, Colour c) {
    t.P(x, y, c);
    t.P(x - 1, y, silver);
    t.P(x + 1, y, silver);
    t.P(x, y - 1, silver);
    t.P(x, y + 1, silver);
}

void Bars(Tile& t, int x0, int x1, int y0, int y1, int gap, Colour c, Colour shade) {
    // x1 limits the left column of a bar, not its shade: 27 to 36 with gap 4 gives bars at 27, 31
    // and 35, the last shaded at 36.
    for (int x = x0; x <= x1; x += gap) {
        t.VLine(x, y0, y1, c);
        t.VLine(x + 1, y0, y1, shade);
    }
}

void Door(Tile& t, bool top, bool castle) {
    // The plank height of 40 has no effect, because vertical planks do not use it.
    Planks(t, 0, 39, 40, true);
    const Colour iron = castle ? ink : grey;
    t.Rect(0, top ? 6 : 30, 63, top ? 9 : 33, iron);
    for (int x = 4; x < 64; x += 12) t.P(x, top ? 7 : 31, silver);
    if (top && !castle) {
        t.Rect(24, 16, 39, 27, ink);
        Bars(t, 27, 36, 16, 27, 4, grey, ink);
    }
    if (!top) {
        t.Rect(46, 12, 53, 22, castle ? grey : silver);
        t.Rect(49, 16, 50, 20, ink);
    }
    if (castle && top) {
        t.Rect(0, 18, 63, 21, ink);
        t.Disc(10, 28, 3, yellow);
        t.Disc(10, 28, 1, ink);
    }
}

namespace {

// One pixel in every (2, 4 or 8) of an even pattern, each step's pixels among the next one's.
bool DitherStep(int x, int y, int every) {
    if (every <= 2) return ((x + y) & 1) == 0;
    const bool even = (x & 1) == 0 && (y & 1) == 0;
    return every == 4 ? even : even && ((x + y) & 2) == 0;
}

} // namespace

void Glow(Tile& t, int cx, int cy, const GlowShape& shape, Colour colour) {
    for (int y = -shape.outerY; y <= shape.outerY; ++y)
        for (int x = -shape.outerX; x <= shape.outerX; ++x) {
            const double outer = static_cast<double>(x * x) / (shape.outerX * shape.outerX) +
                                 static_cast<double>(y * y) / (shape.outerY * shape.outerY);
            const double inner = static_cast<double>(x * x) / (shape.innerX * shape.innerX) +
                                 static_cast<double>(y * y) / (shape.innerY * shape.innerY);
            const int px = cx + x, py = cy + y;
            if (inner <= 1.0 ? DitherStep(px, py, shape.innerEvery)
                             : outer <= 1.0 && DitherStep(px, py, shape.outerEvery))
                t.P(px, py, colour);
        }
}

// A far bank of cloud one cell high: round billows of uneven sizes along its top, each with a
// rim lit from above, over a light grey core that thins downwards in ever sparser dither
// until, at the cell's foot, only the sky is left, so the bank floats instead of standing on
// a flat bottom. Between the tops the sky shows (in the sky's own colour, so the bank stays a
// pattern behind the creature). No outline and no dark shade, so it stays far behind the
// white clouds the hero stands on.
void FarCloudBank(Tile& t, int end) {
    // Billows {centre x, top y, half width}; the first sits on the seam.
    static constexpr std::array<std::array<int, 3>, 5> billows = {
        {{0, 14, 8}, {17, 5, 12}, {33, 12, 7}, {45, 8, 9}, {57, 13, 6}}};
    // Ordered dither, so the thinning foot shows no streaks.
    static constexpr std::array<std::array<int, 4>, 4> bayer = {
        {{{0, 8, 2, 10}}, {{12, 4, 14, 6}}, {{3, 11, 1, 9}}, {{15, 7, 13, 5}}}};
    for (int x = 0; x < 64; ++x) {
        int rim = 40;
        for (std::size_t i = 0; i < billows.size(); ++i) {
            const auto& [cx, top, half] = billows[i];
            for (const int wrap : {-64, 0, 64}) {
                if (i > 0 && wrap != 0) continue;
                const int dx = std::abs(x - cx - wrap), ry = Tile::RoundDown(half);
                const double d = std::min(1.0, static_cast<double>(dx) / half);
                int r = top + ry - static_cast<int>(std::lround(ry * std::sqrt(1 - d * d)));
                if (dx > half) r += (dx - half) * 3;
                rim = std::min(rim, r);
            }
        }
        // Toward the bank's end its top falls away in a round shoulder and its foot rises.
        const int out = end == 1 ? 44 - x : end == 2 ? x - 19 : 0;
        const int fall = out > 0 ? out * out / 20 : 0;
        rim += fall;
        // The foot thins out along a slow wave, higher under the low billows.
        const double phase = 2 * 3.14159265 * x / 64;
        const int wave = static_cast<int>(std::lround(3 * std::sin(phase * 2)));
        const int foot = 33 + wave - fall / 2;
        for (int y = 0; y < 40; ++y) {
            const int d = y - rim, f = foot - y; // f: rows left above the foot
            const bool odd = ((x + y) & 1) != 0;
            Colour c = teal;
            if (d < 0 || f < 0)
                c = teal;
            else if (d == 0)
                c = odd ? silver : teal;
            else if (d < 7 && f > 12)
                c = silver;
            else if (f > 9)
                c = odd ? silver : teal;
            else
                c = bayer[static_cast<std::size_t>(y & 3)][static_cast<std::size_t>(x & 3)] <
                            (f > 4 ? 4 : 2)
                        ? silver
                        : teal;
            t.P(x, y, c);
        }
    }
    // A wisp drifting off the bank's end.
    if (end != 0) {
        const int cx = end == 1 ? 14 : 49;
        for (int y = 26; y <= 30; ++y)
            for (int x = cx - 9 + std::abs(y - 28) * 2; x <= cx + 9 - std::abs(y - 28) * 2; ++x)
                if (((x + y) & 1) != 0 && (y != 28 || (x & 3) == 1)) t.P(x, y, silver);
    }
}

// The castle's hall wall behind the hero: plaster in the room's own colour, a few flaws.
void CastleWall(Tile& t) {
    // About one tile code in three gets a flaw; otherwise the cell is left untouched, as no
    // background is painted here.
    if (t.Rand(300, 3) != 0) return;
    const int x = 4 + t.Rand(301, 54), y = 4 + t.Rand(302, 30);
    t.HLine(x, x + 2, y, navy);
}
} // namespace tilegen
