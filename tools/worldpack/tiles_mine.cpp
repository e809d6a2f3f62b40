// Tile recipes. Earth and rock of the mines.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

namespace {

// A lump of rock of the given size: the base colour, lit on its top-left rim, a dark rim at its
// bottom right. A wrapped lump carries on at the opposite edge, so the tile repeats.
void Lump(Tile& t, int cx, int cy, int rx, int ry, Colour light, Colour base, Colour dark,
          bool wrap) {
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx) {
            const int q = dx * dx * ry * ry + dy * dy * rx * rx, n = rx * rx * ry * ry;
            if (q > n) continue;
            const int x = wrap ? (cx + dx + 64) % 64 : cx + dx;
            const int y = wrap ? (cy + dy + 40) % 40 : cy + dy;
            Colour c = base;
            if (q > n * 7 / 10 && dx + dy < 0) c = ((x + y) & 1) ? light : base;
            if (q > n * 8 / 10 && dx + dy > 0) c = dark;
            t.P(x, y, c);
        }
}

// Mine wall: angular blocks of broken rock packed edge to edge, each lit along its top-left
// edges and dark along its bottom-right ones, thin black cracks between them. The blocks are
// the cells around scattered seeds, measured as the 4:3 screen shows them and wrapped at the
// tile's edges so the wall repeats without a seam.
void MineRock(Tile& t, Colour light, Colour base, Colour dark) {
    constexpr int seeds = 8;
    std::array<std::array<int, 2>, seeds> seed{};
    for (int i = 0; i < seeds; ++i)
        seed[static_cast<std::size_t>(i)] = {(i * 27 + t.Rand(i, 9)) % 64,
                                             (i * 29 + t.Rand(i + 40, 7)) % 40};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            double d1 = 1e9, d2 = 1e9;
            int px = 0, py = 0;
            for (const auto& [sx, sy] : seed) {
                const int dx = (x - sx + 96) % 64 - 32, dy = (y - sy + 60) % 40 - 20;
                const double d = std::sqrt(dx * dx + 1.88 * dy * dy); // 1.37 squared
                if (d < d1) {
                    d2 = d1;
                    d1 = d;
                    px = dx;
                    py = dy;
                } else if (d < d2) {
                    d2 = d;
                }
            }
            const double edge = d2 - d1;
            Colour c = base;
            if (edge < 1.3)
                c = ink;
            else if (edge < 3.5 && px + py < 0)
                c = ((x + y) & 1) ? light : base;
            else if (edge < 3.0 && px + py > 0)
                c = dark;
            else if ((x * 7 + y * 5) % 31 == 0)
                c = dark;
            t.P(x, y, c);
        }
}

// The rockfall: grey stones piled on each other, lit from the top left.
void Stone(Tile& t, int cx, int cy, int rx, int ry) {
    t.Ellipse(cx, cy, rx + 1, ry + 1, ink);
    t.Ellipse(cx, cy, rx, ry, grey);
    t.Ellipse(cx - 1, cy - 1, rx - 2, ry - 2, silver);
    t.Ellipse(cx, cy, rx - 3, ry - 3, grey);
    t.P(cx - rx / 2, cy - ry / 2, white);
    t.Line(cx - rx / 3, cy + ry / 3, cx + rx / 3, cy, ink);
}

} // namespace

void Rock(Tile& t) {
    MineRock(t, brown, maroon, ink);
}

// Rock in shadow: the red of the rock unlit, its cracks and lower rims black, so it still
// reads as rock and not as a hole in the room.
void RockDark(Tile& t) {
    MineRock(t, maroon, maroon, ink);
}

void MineFloor(Tile& t) {
    Earth(t, 0, yellow, brown, maroon);
    t.HLine(0, 63, 0, yellow);
    t.Dither(0, 1, 63, 2, yellow, brown);
}

// The end of a rock ceiling: the rock breaks off in a ragged face, lit on its underside's
// left, and the room shows beyond it.
void RockEnd(Tile& t) {
    MineRock(t, brown, maroon, ink);
    // the face's corners {row, column}, broken back towards the foot
    static constexpr std::array<std::array<int, 2>, 8> face = {
        {{0, 58}, {7, 54}, {11, 57}, {17, 48}, {23, 50}, {29, 41}, {34, 39}, {39, 30}}};
    for (std::size_t i = 0; i + 1 < face.size(); ++i) {
        const auto [y0, x0] = face[i];
        const auto [y1, x1] = face[i + 1];
        for (int y = y0; y <= y1; ++y) {
            const int edge = x0 + (x1 - x0) * (y - y0) / (y1 - y0);
            t.HLine(edge + 1, 63, y, black0);
            t.HLine(edge - 1, edge, y, ink);
            if (x1 < x0) t.P(edge - 2, y, maroon); // a face turned down, in shadow
        }
    }
    t.HLine(0, 30, 39, ink);
}

void Shored(Tile& t) {
    MineRock(t, brown, maroon, ink);
    t.Rect(0, 0, 63, 6, brown);
    t.HLine(0, 63, 0, yellow);
    t.HLine(0, 63, 6, ink);
    t.Rect(26, 7, 37, 39, brown);
    t.VLine(26, 7, 39, yellow);
    t.VLine(37, 7, 39, ink);
}

void Roots(Tile& t) {
    // Dark earth, as behind the hero, roots coming down through it from above: thick where
    // they enter, thinning, with side roots splitting off at a slant. Lumps of rock at its
    // sides run on into the wall beside it.
    t.Dither(0, 0, 63, 39, maroon, ink);
    for (int i = 0; i < 10; ++i) t.P(t.Rand(i, 64), t.Rand(i + 18, 40), brown);
    for (int i = 0; i < 3; ++i) {
        int x = 14 + i * 18 + t.Rand(i, 5);
        const int length = 24 + t.Rand(i + 3, 14), drift = i == 1 ? 0 : (i == 0 ? 1 : -1);
        for (int y = 0; y < length; ++y) {
            t.P(x, y, yellow);
            if (y < length / 2) t.P(x + 1, y, brown);
            t.P(x + (y < length / 2 ? 2 : 1), y, ink);
            if (y % 3 == 2) x += t.Rand(y + i * 40, 3) - 1 + (y % 9 == 2 ? drift : 0);
            if (y % 11 == 7) {
                const int dir = (y / 11 + i) % 2 ? 1 : -1, n = 6 + t.Rand(y + i, 6);
                for (int k = 1; k <= n; ++k) {
                    t.P(x + dir * k, y + k * 2 / 3, k < n / 2 ? yellow : brown);
                    t.P(x + dir * k, y + k * 2 / 3 + 1, ink);
                }
            }
        }
    }
    static constexpr int lumps[][4] = {
        {-2, 8, 11, 8}, {0, 30, 9, 8}, {65, 16, 12, 9}, {63, 36, 8, 6}, {32, 42, 10, 4}};
    for (const auto& l : lumps) {
        t.Ellipse(l[0], l[1], l[2] + 1, l[3] + 1, ink);
        Lump(t, l[0], l[1], l[2], l[3], brown, maroon, ink, false);
    }
}

void Ore(Tile& t) {
    MineRock(t, brown, maroon, ink);
    for (int i = 0; i < 7; ++i) {
        const int x = t.Rand(i, 58) + 3, y = t.Rand(i + 7, 34) + 3;
        t.P(x, y, yellow);
        t.P(x + 1, y, white);
        t.P(x, y + 1, silver);
    }
}

void Rocks(Tile& t) {
    t.Rect(0, 0, 63, 39, ink);
    Stone(t, 10, 32, 11, 8);
    Stone(t, 34, 33, 12, 7);
    Stone(t, 56, 31, 9, 9);
    Stone(t, 20, 15, 12, 9);
    Stone(t, 46, 13, 11, 8);
    Stone(t, 2, 6, 7, 6);
    Stone(t, 62, 4, 6, 5);
}

void Boulder(Tile& t) {
    t.Rect(0, 0, 63, 39, ink);
    Stone(t, 28, 21, 24, 16);
    Stone(t, 57, 33, 7, 6);
    Stone(t, 58, 8, 6, 7);
}

void Lantern(Tile& t) {
    MineBackwall(t); // it hangs in front of the tunnel's back wall
    t.VLine(32, 0, 12, silver);
    t.Rect(27, 13, 37, 27, ink);
    t.Rect(28, 15, 36, 25, yellow);
    t.Rect(30, 17, 34, 23, white);
    t.HLine(26, 38, 13, grey);
    t.HLine(26, 38, 27, grey);
    for (int i = 0; i < 10; ++i) t.P(32 + t.Rand(i, 25) - 12, 10 + t.Rand(i + 4, 22), yellow);
}

// Spare pit props lying along the floor, a fixed prop: long timbers in mid-tones with no
// black outline (that is for the things one can take), their sawn ends small at the right,
// the lowest one bedded in the floor's shadow.
void Prop(Tile& t) {
    MineBackwall(t);
    auto timber = [&](int x0, int x1, int cy) {
        for (int x = x0; x <= x1; ++x) {
            t.P(x, cy - 3, (x & 1) ? grey : brown);
            t.VLine(x, cy - 2, cy, brown);
            t.P(x, cy + 1, (x & 1) ? brown : maroon);
            t.P(x, cy + 2, maroon);
        }
        for (int x = x0 + 5 + t.Rand(cy, 6); x < x1 - 4; x += 11) t.HLine(x, x + 3, cy - 1, maroon);
        t.Ellipse(x1 + 1, cy, 2, 3, grey);
        t.Ellipse(x1 + 1, cy, 1, 2, brown);
        t.P(x1 + 1, cy, maroon);
    };
    t.Dither(2, 38, 61, 39, ink, black0);
    timber(3, 57, 35);
    timber(7, 41, 29);
}

// A trestle narrower than its cell, so that a picture standing in front of it hides all of it.
void MineScaffold(Tile& t) {
    t.Box(3, 0, 51, 5, yellow, brown, maroon);
    t.VLine(19 + t.Rand(1, 16), 1, 5, maroon);
    t.Rect(7, 6, 10, 39, brown);
    t.Rect(44, 6, 47, 39, brown);
    t.VLine(7, 6, 39, yellow);
    t.VLine(47, 6, 39, maroon);
    t.Line(11, 8, 43, 37, maroon);
    t.Line(11, 37, 43, 8, maroon);
}

void Rails(Tile& t) {
    MineBackwall(t);
    for (int x = 2; x < 64; x += 10) t.Rect(x, 34, x + 5, 39, brown);
    t.HLine(0, 63, 33, silver);
    t.HLine(0, 63, 34, grey);
    t.HLine(0, 63, 37, silver);
}

void Spikes(Tile& t) {
    t.Rect(0, 30, 63, 39, grey);
    t.HLine(0, 63, 30, silver);
    for (int i = 0; i < 8; ++i) {
        const int x = 4 + i * 8, h = 18 + (i % 3) * 4;
        for (int y = 0; y < h; ++y) {
            const int w = (h - y) / 6;
            t.HLine(x - w, x + w, 30 - y, y > h - 4 ? white : silver);
            t.P(x + w, 30 - y, grey);
        }
    }
}

} // namespace tilegen
