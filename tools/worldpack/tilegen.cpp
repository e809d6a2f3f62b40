// Draws the tile sheet from the tile list: tilegen <tiles.txt> <out.png>
// Every tile is drawn by the recipe its list line names, in the colours of its set, with the
// light from the top left (light top and left edges, dark bottom and right edges, checker
// dither for texture). The code seeds the small variations, so no two tiles are alike.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "tools/worldpack/world_format.h"

namespace {

using Colour = std::uint8_t;

// Colour numbers of the game palette.
constexpr Colour bg = 0, dBlue = 1, green = 2, cyan = 3, red = 4, violet = 5, brown = 6, lGrey = 7,
                 dGrey = 8, blue = 9, lGreen = 10, black = 11, lRed = 12, purple = 13, yellow = 14,
                 white = 15;

struct Material {
    Colour light, base, dark, deep;
};

Material SetMaterial(const std::string& set) {
    if (set == "dungeon") return {lGrey, dGrey, black, black};
    if (set == "crypt") return {lGrey, dGrey, violet, black};
    if (set == "cellar") return {yellow, brown, red, black};
    if (set == "machine") return {lGrey, dGrey, dBlue, black};
    if (set == "lift") return {white, lGrey, dGrey, black};
    if (set == "mine") return {yellow, brown, red, black};
    if (set == "volcano") return {dGrey, red, black, black};
    if (set == "castle") return {white, lGrey, dGrey, black};
    if (set == "roof") return {lRed, red, black, black};
    if (set == "outdoor") return {lGreen, green, black, black};
    if (set == "graveyard") return {lGrey, dGrey, green, black};
    if (set == "cloud") return {white, lGrey, blue, dBlue};
    return {white, lGrey, dGrey, black}; // sky
}

// The tile being drawn: 64x40 pixels at (ox, oy) of the sheet.
struct Tile {
    world::IndexedImage& sheet;
    int ox, oy, code;
    Material m;

    void P(int x, int y, Colour c) {
        if (x >= 0 && x < 64 && y >= 0 && y < 40) sheet.Set(ox + x, oy + y, c);
    }
    Colour Get(int x, int y) const {
        x = (x % 64 + 64) % 64;
        y = (y % 40 + 40) % 40;
        return sheet.At(ox + x, oy + y);
    }
    void Rect(int x0, int y0, int x1, int y1, Colour c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) P(x, y, c);
    }
    void Dither(int x0, int y0, int x1, int y1, Colour a, Colour b) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) P(x, y, ((x + y) & 1) ? a : b);
    }
    void HLine(int x0, int x1, int y, Colour c) { Rect(x0, y, x1, y, c); }
    void VLine(int x, int y0, int y1, Colour c) { Rect(x, y0, x, y1, c); }
    void Line(int x0, int y0, int x1, int y1, Colour c) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            P(x0, y0, c);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    void Disc(int cx, int cy, int r, Colour c) {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r + r / 2) P(cx + x, cy + y, c);
    }
    void Ellipse(int cx, int cy, int rx, int ry, Colour c) {
        for (int y = -ry; y <= ry; ++y)
            for (int x = -rx; x <= rx; ++x)
                if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) P(cx + x, cy + y, c);
    }
    // A raised box: base fill, light top and left edges, dark bottom and right edges.
    void Box(int x0, int y0, int x1, int y1, Colour light, Colour base, Colour dark) {
        Rect(x0, y0, x1, y1, base);
        HLine(x0, x1, y0, light);
        VLine(x0, y0, y1, light);
        HLine(x0, x1, y1, dark);
        VLine(x1, y0, y1, dark);
    }
    // Small repeatable variation from the code.
    int Rand(int i, int n) const {
        unsigned h = static_cast<unsigned>(code) * 2654435761u ^ static_cast<unsigned>(i) * 40503u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return n > 0 ? static_cast<int>(h % static_cast<unsigned>(n)) : 0;
    }
};

// ---- Building blocks shared by many recipes ----

// Courses of blocks, each course offset by half a block; seamless on all four sides.
void Courses(Tile& t, int blockW, int blockH, Colour light, Colour base, Colour dark,
             Colour mortar) {
    for (int row = 0; row * blockH < 40; ++row) {
        const int y0 = row * blockH, y1 = std::min(39, y0 + blockH - 1);
        const int shift = (row % 2) * (blockW / 2);
        for (int bx = -blockW; bx < 64 + blockW; bx += blockW) {
            const int x0 = bx + shift;
            t.Box(x0, y0, x0 + blockW - 2, y1 - 1, light, base, dark);
            // texture: a few dithered pixels, top-left highlight
            for (int i = 0; i < 3; ++i) {
                const int px = x0 + 2 + t.Rand(row * 31 + bx + i, std::max(1, blockW - 5));
                const int py = y0 + 2 + t.Rand(row * 17 + bx * 3 + i, std::max(1, blockH - 5));
                t.P(px, py, i == 0 ? light : dark);
            }
            t.VLine(x0 + blockW - 1, y0, y1, mortar);
        }
        t.HLine(0, 63, y1, mortar);
    }
}

// Irregular lumps of rock filling the tile.
void Rockface(Tile& t, Colour light, Colour base, Colour dark, Colour deep) {
    t.Rect(0, 0, 63, 39, dark);
    const int n = 9 + t.Rand(99, 4);
    for (int i = 0; i < n; ++i) {
        const int cx = (i * 23 + t.Rand(i, 12)) % 64, cy = (i * 11 + t.Rand(i + 50, 10)) % 40;
        const int r = 6 + t.Rand(i + 100, 5);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                if (dx * dx + dy * dy > r * r) continue;
                const int x = (cx + dx + 64) % 64, y = (cy + dy + 40) % 40;
                Colour c = base;
                if (dx + dy < -r / 2) c = ((x + y) & 1) ? light : base;
                if (dx + dy > r / 2) c = dark;
                if (dx * dx + dy * dy > (r - 1) * (r - 1)) c = deep;
                t.P(x, y, c);
            }
    }
}

void GrassTop(Tile& t, int depth) {
    t.Rect(0, 0, 63, depth, green);
    for (int x = 0; x < 64; ++x) {
        const int h = 1 + t.Rand(x, 3);
        t.VLine(x, 0, h - 1, (x % 3) ? lGreen : green);
        t.P(x, depth + 1, black);
    }
}

void Earth(Tile& t, int y0, Colour light, Colour base, Colour dark) {
    t.Dither(0, y0, 63, 39, base, dark);
    for (int i = 0; i < 14; ++i) {
        const int x = t.Rand(i * 3, 62), y = y0 + 2 + t.Rand(i * 5 + 1, std::max(1, 36 - y0));
        t.P(x, y, light);
        t.P(x + 1, y, base);
        t.P(x, y + 1, black);
    }
}

void Planks(Tile& t, int y0, int y1, int plankH, bool vertical = false) {
    if (!vertical) {
        for (int y = y0; y <= y1; y += plankH) {
            t.Box(0, y, 63, std::min(y1, y + plankH - 1), yellow, brown, red);
            const int joint = 8 + t.Rand(y, 48);
            t.VLine(joint, y, std::min(y1, y + plankH - 1), red);
            t.P(t.Rand(y + 3, 60) + 2, y + plankH / 2, red);
        }
    } else {
        for (int x = 0; x < 64; x += 16) {
            t.Box(x, y0, x + 15, y1, yellow, brown, red);
            t.VLine(x + 7, y0 + 3, y1 - 3, red);
        }
    }
}

void Flame(Tile& t, int phase, int baseY) {
    for (int f = 0; f < 5; ++f) {
        const int cx = 6 + f * 13 + ((f + phase) % 3) * 2;
        const int h = 16 + ((f * 7 + phase * 5) % 14);
        for (int y = 0; y < h; ++y) {
            const int w = (h - y) * 5 / h + 1;
            const int sway = ((y + phase * 3 + f) / 4) % 2;
            for (int x = -w; x <= w; ++x) {
                Colour c = lRed;
                if (std::abs(x) < w / 2 + 1 && y < h * 2 / 3) c = yellow;
                if (std::abs(x) == w) c = red;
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
        t.VLine(x, 4 + wave, 6 + wave, light);
        t.VLine(x, 0, 3 + wave, bg);
    }
}

void Lava(Tile& t, int phase) {
    t.Dither(0, 5, 63, 39, red, lRed);
    for (int i = 0; i < 6; ++i) {
        const int x = (i * 11 + phase * 7) % 60 + 2, y = 10 + (i * 9 + phase * 4) % 26;
        t.Disc(x, y, 2 + (i + phase) % 2, yellow);
        t.P(x - 1, y - 1, white);
    }
    for (int x = 0; x < 64; ++x) {
        const int wave = ((x + phase * 8) / 6) % 3;
        t.VLine(x, 0, 3 + wave, bg);
        t.P(x, 4 + wave, yellow);
    }
    for (int i = 0; i < 3; ++i) t.Disc((i * 21 + phase * 9) % 60 + 2, 2 + (phase + i) % 2, 2, lRed);
}

void Bracket(Tile& t, int x, int y) {
    t.Rect(x - 1, y, x + 1, y + 10, black);
    t.Rect(x - 4, y + 10, x + 4, y + 12, dGrey);
    t.HLine(x - 4, x + 4, y + 10, lGrey);
}

void TorchFire(Tile& t, int x, int y) {
    t.Rect(x - 2, y, x + 2, y + 9, brown);
    t.VLine(x - 2, y, y + 9, yellow);
    t.VLine(x + 2, y, y + 9, red);
    for (int i = 0; i < 9; ++i) {
        const int w = (9 - i) / 3 + 1;
        t.HLine(x - w, x + w, y - 1 - i, i < 5 ? lRed : yellow);
    }
    t.P(x, y - 8, white);
    t.HLine(x - 1, x + 1, y - 3, yellow);
}

void CloudPuff(Tile& t, int cx, int cy, int r) {
    t.Disc(cx, cy, r, white);
    t.Disc(cx + r / 2, cy + r / 3, r - 1, lGrey);
    t.Disc(cx - r / 4, cy - r / 4, r - 2, white);
}

void Star(Tile& t, int x, int y, Colour c) {
    t.P(x, y, c);
    t.P(x - 1, y, lGrey);
    t.P(x + 1, y, lGrey);
    t.P(x, y - 1, lGrey);
    t.P(x, y + 1, lGrey);
}

void Bars(Tile& t, int x0, int x1, int y0, int y1, int gap, Colour c, Colour shade) {
    for (int x = x0; x <= x1; x += gap) {
        t.VLine(x, y0, y1, c);
        t.VLine(x + 1, y0, y1, shade);
    }
}

void Door(Tile& t, bool top, bool castle) {
    Planks(t, 0, 39, 40, true);
    const Colour iron = castle ? black : dGrey;
    t.Rect(0, top ? 6 : 30, 63, top ? 9 : 33, iron);
    for (int x = 4; x < 64; x += 12) t.P(x, top ? 7 : 31, lGrey);
    if (top && !castle) {
        t.Rect(24, 16, 39, 27, black);
        Bars(t, 27, 36, 16, 27, 4, dGrey, black);
    }
    if (!top) {
        t.Rect(46, 12, 53, 22, castle ? dGrey : lGrey);
        t.Rect(49, 16, 50, 20, black);
    }
    if (castle && top) {
        t.Rect(0, 18, 63, 21, black);
        t.Disc(10, 28, 3, yellow);
        t.Disc(10, 28, 1, black);
    }
}

// The castle's hall wall behind the hero: dark dressed stone.
void CastleWall(Tile& t) {
    Courses(t, 32, 20, dGrey, dGrey, black, black);
    for (int i = 0; i < 10; ++i) t.P(t.Rand(i + 300, 64), t.Rand(i + 400, 40), lGrey);
}

// ---- The recipes ----

using Recipe = std::function<void(Tile&)>;

std::map<std::string, Recipe> Recipes() {
    std::map<std::string, Recipe> r;
    // Walls of blocks, plain and with one feature.
    auto wall = [](Tile& t) { Courses(t, 16, 10, t.m.light, t.m.base, t.m.dark, t.m.deep); };
    r["blocks"] = wall;
    r["blocks+moss"] = [=](Tile& t) {
        wall(t);
        for (int i = 0; i < 40; ++i) {
            const int x = t.Rand(i, 64), y = 20 + t.Rand(i + 40, 20);
            t.P(x, y, (i & 1) ? green : lGreen);
        }
        for (int x = 0; x < 64; x += 3) t.VLine(x, 36, 39, green);
    };
    r["blocks+ring"] = [=](Tile& t) {
        wall(t);
        t.Rect(30, 8, 33, 12, black);
        for (int a = 0; a < 360; a += 20) {
            const double rad = a * 3.14159 / 180;
            t.P(32 + static_cast<int>(6 * std::cos(rad)), 20 + static_cast<int>(6 * std::sin(rad)),
                a < 180 ? black : lGrey);
        }
    };
    r["blocks+crack"] = [=](Tile& t) {
        wall(t);
        int x = 20 + t.Rand(1, 20), y = 0;
        while (y < 40) {
            t.P(x, y, black);
            t.P(x + 1, y, t.m.dark);
            y += 1;
            x += t.Rand(y, 3) - 1;
        }
    };
    r["blocks+dark"] = [](Tile& t) { Courses(t, 16, 10, t.m.base, t.m.dark, black, black); };
    r["ashlar"] = [](Tile& t) { Courses(t, 32, 20, t.m.light, t.m.base, t.m.dark, t.m.deep); };
    r["ashlar+slit"] = [](Tile& t) {
        Courses(t, 32, 20, t.m.light, t.m.base, t.m.dark, t.m.deep);
        t.Rect(29, 6, 34, 33, black);
        t.Rect(24, 17, 39, 21, black);
        t.VLine(28, 6, 33, t.m.light);
    };
    r["ashlar+moss"] = [](Tile& t) {
        Courses(t, 32, 20, t.m.light, t.m.base, t.m.dark, t.m.deep);
        for (int i = 0; i < 60; ++i)
            t.P(t.Rand(i, 64), t.Rand(i + 60, 40), (i % 3) ? green : lGreen);
    };
    r["ashlar+dark"] = [](Tile& t) { Courses(t, 32, 20, t.m.base, t.m.dark, black, black); };
    r["ashlar+plaque"] = [](Tile& t) {
        Courses(t, 32, 20, t.m.light, t.m.base, t.m.dark, t.m.deep);
        t.Box(18, 10, 45, 29, yellow, brown, red);
        t.Box(21, 13, 42, 26, brown, yellow, red);
        t.Disc(31, 19, 4, red);
    };
    r["ashlar+sconce"] = [](Tile& t) {
        Courses(t, 32, 20, t.m.light, t.m.base, t.m.dark, t.m.deep);
        Bracket(t, 32, 18);
        t.Rect(29, 13, 35, 17, black);
    };
    r["ashlar+window"] = [](Tile& t) {
        Courses(t, 32, 20, t.m.light, t.m.base, t.m.dark, t.m.deep);
        t.Rect(24, 8, 39, 35, black);
        t.Ellipse(31, 9, 8, 4, black);
        t.Rect(26, 10, 37, 34, dBlue);
        Star(t, 30, 16, white);
        t.VLine(31, 10, 34, dGrey);
    };
    r["gatehouse"] = [](Tile& t) {
        Courses(t, 21, 20, t.m.light, t.m.base, t.m.dark, t.m.deep);
        for (int y = 4; y < 40; y += 20) t.Disc(10 + t.Rand(y, 40), y + 6, 1, black);
    };
    auto floor = [](Tile& t) {
        Courses(t, 32, 13, t.m.light, t.m.base, t.m.dark, t.m.deep);
        t.HLine(0, 63, 0, t.m.light);
        t.HLine(0, 63, 1, t.m.light == white ? lGrey : t.m.light);
        t.Dither(0, 2, 63, 3, t.m.base, t.m.light);
    };
    r["floor"] = floor;
    r["floor+drain"] = [=](Tile& t) {
        floor(t);
        t.Rect(22, 8, 41, 20, black);
        Bars(t, 24, 40, 8, 20, 4, dGrey, lGrey);
    };
    r["ceiling"] = [=](Tile& t) {
        wall(t);
        for (int i = 0; i < 5; ++i) {
            const int x = 6 + i * 12 + t.Rand(i, 5);
            t.VLine(x, 36, 39, blue);
            t.P(x, 39, white);
        }
        t.HLine(0, 63, 39, black);
    };
    r["pillar"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, t.m.dark);
        t.Box(12, 0, 51, 39, t.m.light, t.m.base, t.m.dark);
        for (int y = 0; y < 40; y += 8) t.HLine(13, 50, y, t.m.deep);
        t.Dither(14, 1, 20, 38, t.m.light, t.m.base);
        t.Box(6, 0, 57, 5, t.m.light, t.m.base, t.m.deep);
    };
    r["stairblock"] = [](Tile& t) {
        Courses(t, 32, 20, t.m.light, t.m.base, t.m.dark, t.m.deep);
        t.Box(0, 0, 63, 5, white, t.m.light, t.m.dark);
    };
    r["wellwall"] = [](Tile& t) {
        Courses(t, 12, 8, t.m.light, t.m.base, t.m.dark, t.m.deep);
        t.Dither(0, 30, 63, 39, green, t.m.dark);
    };
    r["wellrim"] = [](Tile& t) {
        Courses(t, 12, 8, t.m.light, t.m.base, t.m.dark, t.m.deep);
        t.Box(0, 0, 63, 7, white, lGrey, dGrey);
    };
    r["doortop"] = [](Tile& t) { Door(t, true, false); };
    r["doorbottom"] = [](Tile& t) { Door(t, false, false); };
    r["castledoor"] = [](Tile& t) {
        Door(t, true, true);
        t.Rect(0, 30, 63, 33, black);
        t.Rect(0, 0, 3, 39, dGrey);
        t.Rect(60, 0, 63, 39, dGrey);
    };
    r["castledoorop"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, black);
        t.Dither(4, 0, 59, 39, dBlue, black);
        t.Rect(0, 0, 3, 39, dGrey);
        t.Rect(60, 0, 63, 39, dGrey);
        Planks(t, 0, 39, 40, true);
        t.Rect(12, 0, 63, 39, black);
        t.Dither(14, 2, 58, 39, dBlue, black);
        Star(t, 40, 10, white);
        t.Rect(0, 30, 11, 33, black);
    };
    r["doorway"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, black);
        t.Dither(6, 0, 57, 39, dGrey, black);
        t.Rect(0, 0, 5, 39, dGrey);
        t.VLine(5, 0, 39, lGrey);
        t.Rect(58, 0, 63, 39, dGrey);
        t.VLine(58, 0, 39, black);
        // the door swung back against the wall
        t.Rect(6, 0, 13, 39, brown);
        t.VLine(13, 0, 39, red);
        t.VLine(6, 0, 39, yellow);
    };
    r["ledge"] = [](Tile& t) {
        t.Box(0, 0, 63, 7, t.m.light, t.m.base, t.m.dark);
        t.HLine(0, 63, 8, t.m.deep);
        for (int x = 8; x < 64; x += 16) {
            t.Rect(x, 9, x + 5, 12, t.m.dark);
            t.P(x, 9, t.m.base);
        }
        t.Dither(1, 1, 62, 2, t.m.light, t.m.base);
    };
    r["shelf"] = [](Tile& t) {
        Planks(t, 0, 5, 6);
        for (int x = 8; x < 64; x += 40) {
            t.Line(x, 6, x + 8, 14, black);
            t.VLine(x, 6, 14, black);
        }
    };
    r["bunk"] = [](Tile& t) {
        Planks(t, 0, 4, 5);
        t.Rect(0, 1, 63, 3, dBlue);
        t.HLine(0, 63, 1, blue);
        t.Dither(8, 2, 56, 3, blue, dBlue);
        t.Rect(2, 5, 5, 39, brown);
        t.Rect(58, 5, 61, 39, brown);
        t.VLine(2, 5, 39, yellow);
        t.VLine(61, 5, 39, red);
    };
    r["step"] = [](Tile& t) {
        Planks(t, 0, 5, 6);
        t.Rect(4, 6, 7, 39, brown);
        t.VLine(4, 6, 39, yellow);
        t.Rect(56, 6, 59, 39, brown);
        t.VLine(59, 6, 39, red);
        t.Line(7, 8, 56, 30, red);
    };
    r["scaffold"] = [](Tile& t) {
        Planks(t, 0, 5, 6);
        t.Rect(6, 6, 9, 39, brown);
        t.Rect(54, 6, 57, 39, brown);
        t.Line(9, 8, 54, 37, red);
        t.Line(9, 37, 54, 8, red);
    };
    r["rockledge"] = [](Tile& t) {
        for (int x = 0; x < 64; ++x) {
            const int h = 8 + (x * 7 % 5) - (x > 50 ? (x - 50) / 2 : 0);
            t.VLine(x, 0, h, x % 5 == 0 ? black : dGrey);
            t.P(x, 0, lGrey);
            t.P(x, h, black);
        }
        t.Dither(2, 1, 40, 3, lGrey, dGrey);
    };
    r["table"] = [](Tile& t) {
        Planks(t, 0, 4, 5);
        t.Rect(0, 5, 63, 16, white);
        for (int x = 0; x < 64; x += 8) t.Rect(x, 14, x + 3, 17, lGrey);
        t.HLine(0, 63, 5, lGrey);
        t.Rect(20, 0, 26, 3, yellow);
        t.Disc(44, 1, 2, lRed);
    };
    // Backgrounds of the dungeon.
    r["mine/backwall"] = [](Tile& t) {
        // Bare earth in the gloom: loose patches, no courses.
        for (int i = 0; i < 14; ++i) {
            const int cx = t.Rand(i, 64), cy = t.Rand(i + 14, 40), rr = 3 + t.Rand(i + 28, 4);
            for (int y = -rr; y <= rr; ++y)
                for (int x = -rr; x <= rr; ++x)
                    if (x * x + y * y <= rr * rr && ((x + y) & 1))
                        t.P((cx + x + 64) % 64, (cy + y + 40) % 40, i % 3 ? red : brown);
        }
    };
    r["crypt/backwall"] = [](Tile& t) {
        // A vaulted alcove in the crypt wall.
        for (int x = 8; x <= 55; ++x) {
            const int d = x - 32;
            const int y = 14 - static_cast<int>(std::sqrt(std::max(0, 24 * 24 - d * d)) * 0.5);
            t.VLine(x, y + 2, 39, black);
            t.P(x, y, lGrey);
            t.P(x, y + 1, violet);
        }
        t.VLine(8, 8, 39, lGrey);
        t.VLine(55, 8, 39, violet);
        t.Dither(10, 30, 53, 39, violet, black);
    };
    r["castle/backwall"] = [](Tile& t) {
        for (int y = 0; y < 40; y += 20) t.HLine(0, 63, y + 19, black);
    };
    r["backwall"] = [](Tile& t) {
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool mortar = y % 10 == 9 || (x + (y / 10 % 2) * 8) % 16 == 15;
                t.P(x, y, mortar ? t.m.deep : (((x + y) & 3) == 0 ? t.m.dark : bg));
            }
    };
    r["chains"] = [](Tile& t) {
        for (int c = 0; c < 2; ++c) {
            const int x = 20 + c * 22, len = 26 + c * 8;
            for (int y = 0; y < len; y += 4) {
                t.Rect(x - 1, y, x + 1, y + 2, (y / 4) % 2 ? dGrey : lGrey);
                t.P(x, y + 1, black);
            }
            t.Disc(x, len + 2, 3, dGrey);
            t.Disc(x, len + 2, 1, black);
        }
    };
    r["torch"] = [](Tile& t) {
        Bracket(t, 32, 20);
        TorchFire(t, 32, 14);
        for (int i = 0; i < 12; ++i) t.P(32 + t.Rand(i, 17) - 8, 4 + t.Rand(i + 9, 8), yellow);
    };
    r["bracket"] = [](Tile& t) {
        Bracket(t, 32, 20);
        t.Rect(29, 14, 35, 19, black);
        t.HLine(29, 35, 14, dGrey);
    };
    r["torchlit"] = [](Tile& t) {
        Bracket(t, 32, 20);
        TorchFire(t, 32, 12);
        for (int i = 0; i < 24; ++i) {
            const int x = 32 + t.Rand(i, 41) - 20, y = t.Rand(i + 31, 30);
            if (std::abs(x - 32) > 5) t.P(x, y, i % 2 ? yellow : brown);
        }
    };
    r["grate"] = [](Tile& t) {
        t.Rect(20, 8, 43, 25, black);
        t.Rect(22, 10, 41, 23, dBlue);
        Star(t, 28, 14, white);
        Bars(t, 24, 40, 8, 25, 5, dGrey, black);
        t.HLine(19, 44, 26, lGrey);
    };
    r["skull"] = [](Tile& t) {
        t.Rect(18, 10, 45, 33, black);
        t.Ellipse(31, 11, 13, 5, black);
        t.Disc(31, 24, 7, white);
        t.Rect(27, 28, 35, 33, white);
        t.Disc(28, 23, 2, black);
        t.Disc(35, 23, 2, black);
        t.P(31, 27, black);
        t.VLine(29, 31, 33, dGrey);
        t.VLine(33, 31, 33, dGrey);
        t.HLine(17, 46, 34, lGrey);
    };
    auto cobweb = [](Tile& t, bool left) {
        const int cx = left ? 0 : 63;
        for (int i = 0; i < 5; ++i) {
            const int ex = left ? 6 + i * 9 : 57 - i * 9, ey = 36 - i * 8;
            t.Line(cx, 0, ex, ey, lGrey);
        }
        for (int ring = 8; ring < 40; ring += 8)
            for (int a = 0; a <= 90; a += 3) {
                const double rad = a * 3.14159 / 180;
                const int x = static_cast<int>(ring * 1.3 * std::cos(rad)),
                          y = static_cast<int>(ring * std::sin(rad));
                t.P(left ? x : 63 - x, y, (a % 9) ? lGrey : white);
            }
    };
    r["cobwebl"] = [=](Tile& t) { cobweb(t, true); };
    r["cobwebr"] = [=](Tile& t) { cobweb(t, false); };
    r["straw"] = [](Tile& t) {
        for (int i = 0; i < 90; ++i) {
            const int x = t.Rand(i, 60) + 2, y = 28 + t.Rand(i + 90, 12);
            t.Line(x, y, x + t.Rand(i + 5, 7) - 3, y - 3, i % 3 ? yellow : brown);
        }
    };
    r["bucket"] = [](Tile& t) {
        t.Rect(24, 24, 41, 39, brown);
        t.VLine(24, 24, 39, yellow);
        t.VLine(41, 24, 39, red);
        t.HLine(23, 42, 28, black);
        t.HLine(23, 42, 35, black);
        t.Ellipse(32, 16, 10, 8, bg);
        for (int a = 180; a <= 360; a += 6) {
            const double rad = a * 3.14159 / 180;
            t.P(32 + static_cast<int>(10 * std::cos(rad)), 24 + static_cast<int>(9 * std::sin(rad)),
                dGrey);
        }
        t.HLine(25, 40, 24, blue);
    };
    r["rope"] = [](Tile& t) {
        t.Rect(0, 0, 63, 3, brown);
        t.HLine(0, 63, 0, yellow);
        t.Disc(32, 6, 5, dGrey);
        t.Disc(32, 6, 2, lGrey);
        t.VLine(32, 11, 28, yellow);
        t.VLine(33, 11, 28, brown);
        t.Rect(26, 28, 39, 39, brown);
        t.VLine(26, 28, 39, yellow);
        t.HLine(25, 40, 31, black);
        t.HLine(27, 38, 28, blue);
    };
    r["arch"] = [](Tile& t) {
        for (int x = 0; x < 64; ++x) {
            const int d = x < 32 ? 31 - x : x - 32;
            const int y = 39 - static_cast<int>(std::sqrt(std::max(0, 32 * 32 - d * d)) * 0.9);
            t.VLine(x, std::max(0, y - 6), std::max(0, y), x % 8 == 0 ? black : dGrey);
            t.P(x, std::max(0, y - 6), lGrey);
        }
        t.Rect(0, 0, 63, 2, dGrey);
    };
    r["charred"] = [](Tile& t) {
        for (int i = 0; i < 50; ++i)
            t.P(t.Rand(i, 64), 24 + t.Rand(i + 50, 16), (i % 3) ? black : dGrey);
        for (int i = 0; i < 4; ++i) {
            const int x = 8 + i * 15 + t.Rand(i, 4);
            for (int y = 0; y < 22; y += 2) t.P(x + (y / 4) % 2, 34 - y, dGrey);
        }
        t.HLine(0, 63, 39, black);
    };
    r["beam"] = [](Tile& t) {
        t.Rect(0, 10, 63, 29, brown);
        t.HLine(0, 63, 10, yellow);
        t.HLine(0, 63, 29, black);
        t.Dither(0, 18, 63, 28, black, red);
        Flame(t, 1, 12);
    };
    for (int p = 0; p < 3; ++p) {
        r["flame" + std::to_string(p + 1)] = [p](Tile& t) { Flame(t, p, 39); };
        r["water" + std::to_string(p + 1)] = [p](Tile& t) { Water(t, p, dBlue, blue, cyan); };
        r["lava" + std::to_string(p + 1)] = [p](Tile& t) { Lava(t, p); };
        r["dials" + std::to_string(p + 1)] = [p](Tile& t) {
            t.Box(4, 4, 59, 35, lGrey, dGrey, black);
            for (int i = 0; i < 3; ++i) {
                const int cx = 14 + i * 18;
                t.Disc(cx, 14, 6, white);
                t.Disc(cx, 14, 5, black);
                const double a = (p * 2 + i * 3) * 0.9;
                t.Line(cx, 14, cx + static_cast<int>(4 * std::cos(a)),
                       14 + static_cast<int>(4 * std::sin(a)), lRed);
                t.Disc(cx, 28, 2, ((i + p) % 3 == 0) ? lRed : ((i + p) % 3 == 1) ? lGreen : yellow);
            }
        };
        r["piston" + std::to_string(p + 1)] = [p](Tile& t) {
            const int y = p == 0 ? 4 : p == 1 ? 24 : 14;
            t.Rect(22, 0, 41, 39, black);
            t.Box(24, 0, 39, y, white, lGrey, dGrey);
            t.Box(18, y, 45, y + 8, lGrey, dGrey, black);
            t.Rect(30, y + 9, 33, 39, lGrey);
            t.VLine(30, y + 9, 39, white);
            if (p == 1) { // down: the ram fills the cell, which is then solid
                t.Box(0, 0, 63, 39, lGrey, dGrey, black);
                t.Rect(24, 0, 39, 19, lGrey);
                t.VLine(24, 0, 19, white);
                t.Box(12, 20, 51, 32, white, lGrey, dGrey);
            }
        };
    }
    // The machine of room 11.
    r["casing"] = [](Tile& t) {
        t.Box(0, 0, 63, 39, lGrey, dGrey, black);
        for (int x = 4; x < 64; x += 10) {
            t.P(x, 3, white);
            t.P(x, 36, white);
        }
        t.Rect(6, 10, 57, 29, dBlue);
        t.HLine(6, 57, 10, blue);
        for (int x = 10; x < 56; x += 6) t.VLine(x, 14, 25, black);
    };
    r["casing+gauge"] = [](Tile& t) {
        t.Box(0, 0, 63, 39, lGrey, dGrey, black);
        t.Disc(32, 20, 14, white);
        t.Disc(32, 20, 12, black);
        for (int a = 0; a < 180; a += 30) {
            const double rad = (180 + a) * 3.14159 / 180;
            t.P(32 + static_cast<int>(10 * std::cos(rad)),
                20 + static_cast<int>(10 * std::sin(rad)), white);
        }
        t.Line(32, 20, 40, 12, lRed);
    };
    r["pipes"] = [](Tile& t) {
        for (int i = 0; i < 3; ++i) {
            const int x = 8 + i * 20;
            t.Rect(x, 0, x + 5, 39, dGrey);
            t.VLine(x, 0, 39, lGrey);
            t.VLine(x + 5, 0, 39, black);
        }
        t.Rect(0, 18, 63, 23, dGrey);
        t.HLine(0, 63, 18, lGrey);
        t.Disc(30, 20, 5, lRed);
        t.Disc(30, 20, 2, red);
    };
    r["tray"] = [](Tile& t) {
        t.Box(0, 0, 63, 39, lGrey, dGrey, black);
        t.Rect(4, 4, 59, 27, black);
        t.Box(2, 27, 61, 30, white, lGrey, dGrey);
        t.HLine(4, 59, 4, dBlue);
    };
    auto lever = [](Tile& t, bool down) {
        t.Box(8, 24, 55, 39, lGrey, dGrey, black);
        t.Disc(44, 30, 4, down ? lGreen : black);
        t.P(43, 29, down ? white : dGrey);
        if (down)
            t.Line(20, 32, 34, 20, lGrey), t.Disc(35, 19, 3, lRed);
        else
            t.Line(20, 32, 20, 8, lGrey), t.Disc(20, 6, 3, lRed);
        t.Disc(20, 32, 3, black);
    };
    r["leverdown"] = [=](Tile& t) { lever(t, true); };
    r["leverup"] = [=](Tile& t) { lever(t, false); };
    r["leverbase"] = [](Tile& t) {
        t.Box(0, 0, 63, 39, lGrey, dGrey, black);
        t.Rect(0, 0, 63, 5, purple);
        t.HLine(0, 63, 0, white);
        for (int x = 6; x < 64; x += 12) t.Disc(x, 20, 2, black);
    };
    // The lift.
    r["shaftwall"] = [](Tile& t) {
        Courses(t, 16, 10, dGrey, black, black, black);
        t.Rect(54, 0, 59, 39, dGrey);
        t.VLine(54, 0, 39, lGrey);
        for (int y = 2; y < 40; y += 10) t.P(56, y, white);
    };
    auto plat = [](Tile& t, bool left) {
        t.Box(0, 0, 63, 9, white, lGrey, dGrey);
        t.Rect(0, 10, 63, 13, black);
        for (int x = 3; x < 64; x += 8) t.P(x, 4, dGrey);
        for (int x = 0; x < 64; x += 8)
            t.Line(x, 14, x + 8, 39, dGrey), t.Line(x + 8, 14, x, 39, dGrey);
        t.HLine(0, 63, 39, dGrey);
        if (left)
            t.Rect(0, 0, 2, 39, dGrey);
        else
            t.Rect(61, 0, 63, 39, dGrey);
    };
    r["platl"] = [=](Tile& t) { plat(t, true); };
    r["platr"] = [=](Tile& t) { plat(t, false); };
    auto column = [](Tile& t, bool left) {
        t.Rect(0, 0, 63, 39, black);
        for (int x = 0; x < 64; x += 16)
            t.Line(x, 0, x + 16, 39, dGrey), t.Line(x + 16, 0, x, 39, dGrey);
        t.Rect(left ? 0 : 58, 0, left ? 5 : 63, 39, lGrey);
        t.VLine(left ? 0 : 58, 0, 39, white);
        t.HLine(0, 63, 0, dGrey);
        t.HLine(0, 63, 20, dGrey);
    };
    r["columnl"] = [=](Tile& t) { column(t, true); };
    r["columnr"] = [=](Tile& t) { column(t, false); };
    auto base = [](Tile& t, bool left) {
        Courses(t, 16, 10, dGrey, black, black, black);
        t.Box(0, 0, 63, 6, lGrey, dGrey, black);
        for (int x = left ? 4 : 8; x < 64; x += 16) {
            t.Rect(x, 6, x + 3, 12, yellow);
            t.Rect(x + 4, 6, x + 7, 12, black);
        }
    };
    r["basel"] = [=](Tile& t) { base(t, true); };
    r["baser"] = [=](Tile& t) { base(t, false); };
    r["winch"] = [](Tile& t) {
        t.Box(0, 0, 63, 39, lGrey, dGrey, black);
        t.Disc(32, 20, 12, black);
        t.Disc(32, 20, 9, brown);
        t.Disc(32, 20, 3, yellow);
    };
    r["wheel"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, black);
        t.Disc(32, 20, 16, dGrey);
        t.Disc(32, 20, 13, black);
        for (int a = 0; a < 360; a += 45) {
            const double rad = a * 3.14159 / 180;
            t.Line(32, 20, 32 + static_cast<int>(13 * std::cos(rad)),
                   20 + static_cast<int>(13 * std::sin(rad)), lGrey);
        }
        t.Disc(32, 20, 3, white);
    };
    // The crypt.
    r["tomb"] = [](Tile& t) {
        t.Box(0, 8, 63, 39, lGrey, dGrey, violet);
        t.Box(4, 0, 59, 10, white, lGrey, dGrey);
        t.VLine(31, 14, 34, violet);
        t.HLine(22, 40, 20, violet);
    };
    r["urn"] = [](Tile& t) {
        t.Rect(16, 6, 47, 39, black);
        t.Ellipse(31, 6, 16, 6, black);
        t.Ellipse(31, 26, 8, 9, violet);
        t.Rect(27, 12, 35, 17, violet);
        t.HLine(25, 37, 12, purple);
        t.Dither(25, 20, 29, 30, purple, violet);
        t.HLine(15, 48, 38, lGrey);
    };
    r["coffin"] = [](Tile& t) {
        for (int y = 0; y < 40; ++y) {
            const int w = y < 10 ? 8 + y : 18 - (y - 10) / 4;
            t.HLine(32 - w, 32 + w, y, brown);
            t.P(32 - w, y, yellow);
            t.P(32 + w, y, red);
        }
        t.VLine(32, 6, 30, red);
        t.HLine(25, 39, 12, red);
    };
    r["candles"] = [](Tile& t) {
        t.Box(10, 26, 53, 29, lGrey, dGrey, black);
        for (int i = 0; i < 3; ++i) {
            const int x = 18 + i * 14, h = 10 + (i % 2) * 4;
            t.Rect(x - 2, 26 - h, x + 2, 25, white);
            t.VLine(x + 2, 26 - h, 25, lGrey);
            t.Disc(x, 22 - h, 2, yellow);
            t.P(x, 19 - h, lRed);
        }
    };
    r["plug"] = [](Tile& t) {
        Rockface(t, lGrey, dGrey, violet, black);
        t.Line(0, 12, 63, 20, black);
        t.Line(10, 30, 55, 26, black);
        t.Box(6, 0, 40, 8, lGrey, dGrey, black);
    };
    // Earth and rock.
    r["rock"] = [](Tile& t) { Rockface(t, t.m.light, t.m.base, t.m.dark, t.m.deep); };
    r["rock+dark"] = [](Tile& t) { Rockface(t, t.m.base, t.m.dark, black, black); };
    r["minefloor"] = [](Tile& t) {
        Earth(t, 0, yellow, brown, red);
        t.HLine(0, 63, 0, yellow);
        t.Dither(0, 1, 63, 2, yellow, brown);
    };
    r["earth"] = [](Tile& t) { Earth(t, 0, yellow, brown, red); };
    r["shored"] = [](Tile& t) {
        Rockface(t, yellow, brown, red, black);
        t.Rect(0, 0, 63, 6, brown);
        t.HLine(0, 63, 0, yellow);
        t.HLine(0, 63, 6, black);
        t.Rect(26, 7, 37, 39, brown);
        t.VLine(26, 7, 39, yellow);
        t.VLine(37, 7, 39, black);
    };
    r["roots"] = [](Tile& t) {
        Earth(t, 0, yellow, brown, red);
        for (int i = 0; i < 4; ++i) {
            int x = 6 + i * 16, y = 0;
            while (y < 40) {
                t.P(x, y, yellow);
                t.P(x + 1, y, red);
                ++y;
                x += t.Rand(y + i * 40, 3) - 1;
            }
        }
    };
    r["ore"] = [](Tile& t) {
        Rockface(t, yellow, brown, red, black);
        for (int i = 0; i < 7; ++i) {
            const int x = t.Rand(i, 58) + 3, y = t.Rand(i + 7, 34) + 3;
            t.P(x, y, yellow);
            t.P(x + 1, y, white);
            t.P(x, y + 1, lGrey);
        }
    };
    r["rocks"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, black);
        for (int i = 0; i < 7; ++i) {
            const int cx = 6 + (i * 19) % 56, cy = 6 + (i * 13) % 30, rr = 8 + i % 3;
            t.Disc(cx, cy, rr, brown);
            t.Disc(cx - 2, cy - 2, rr - 3, yellow);
            t.Disc(cx - 1, cy - 1, rr - 4, brown);
            t.P(cx + rr - 2, cy + 2, red);
        }
    };
    r["boulder"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, black);
        t.Ellipse(32, 20, 30, 19, red);
        t.Ellipse(29, 18, 26, 16, brown);
        t.Dither(12, 8, 30, 16, yellow, brown);
        t.Line(20, 28, 45, 24, red);
        t.Disc(8, 34, 5, brown);
        t.Disc(58, 6, 4, brown);
    };
    r["lantern"] = [](Tile& t) {
        t.VLine(32, 0, 12, black);
        t.Rect(27, 13, 37, 27, black);
        t.Rect(28, 15, 36, 25, yellow);
        t.Rect(30, 17, 34, 23, white);
        t.HLine(26, 38, 13, dGrey);
        t.HLine(26, 38, 27, dGrey);
        for (int i = 0; i < 10; ++i) t.P(32 + t.Rand(i, 25) - 12, 10 + t.Rand(i + 4, 22), yellow);
    };
    r["prop"] = [](Tile& t) {
        t.Rect(28, 0, 35, 39, brown);
        t.VLine(28, 0, 39, yellow);
        t.VLine(35, 0, 39, red);
        t.Line(36, 8, 56, 39, brown);
        t.Line(37, 8, 57, 39, red);
        t.Rect(20, 0, 43, 4, brown);
    };
    r["rails"] = [](Tile& t) {
        for (int x = 2; x < 64; x += 10) t.Rect(x, 34, x + 5, 39, brown);
        t.HLine(0, 63, 33, lGrey);
        t.HLine(0, 63, 34, dGrey);
        t.HLine(0, 63, 37, lGrey);
    };
    r["spikes"] = [](Tile& t) {
        t.Rect(0, 30, 63, 39, dGrey);
        t.HLine(0, 63, 30, lGrey);
        for (int i = 0; i < 8; ++i) {
            const int x = 4 + i * 8, h = 18 + (i % 3) * 4;
            for (int y = 0; y < h; ++y) {
                const int w = (h - y) / 6;
                t.HLine(x - w, x + w, 30 - y, y > h - 4 ? white : lGrey);
                t.P(x + w, 30 - y, dGrey);
            }
        }
    };
    // The volcano.
    r["basalt"] = [](Tile& t) {
        for (int x = 0; x < 64; x += 10) t.Box(x, (x / 10 % 2) * 5, x + 9, 39, dGrey, black, black);
        for (int x = 0; x < 64; x += 10) t.HLine(x, x + 9, (x / 10 % 2) * 5, red);
    };
    r["smoke"] = [](Tile& t) {
        for (int i = 0; i < 9; ++i) {
            const int cx = 30 + (i % 3) * 3 - i / 2, cy = 38 - i * 4, rr = 3 + i / 2;
            for (int y = -rr; y <= rr; ++y)
                for (int x = -rr; x <= rr; ++x)
                    if (x * x + y * y <= rr * rr && ((x + y + i) & 1))
                        t.P(cx + x, cy + y, i < 3 ? dGrey : lGrey);
        }
    };
    r["glow"] = [](Tile& t) {
        // A small volcano far off, its crater glowing.
        for (int y = 8; y < 40; ++y) {
            const int half = 6 + (y - 8) * 26 / 31;
            t.HLine(32 - half, 32 + half, y, dGrey);
            t.P(32 - half, y, lGrey);
            t.P(32 + half, y, black);
        }
        t.Rect(26, 8, 38, 10, lRed);
        t.HLine(27, 37, 8, yellow);
        for (int y = 11; y < 30; ++y)
            if (y % 4 < 2) t.P(30 + (y / 3) % 3, y, lRed);
        for (int y = 11; y < 36; ++y)
            if (y % 5 < 2) t.P(36 - (y / 4) % 3, y, red);
    };
    r["embers"] = [](Tile& t) {
        Rockface(t, red, black, black, black);
        t.Dither(0, 0, 63, 5, red, lRed);
        for (int i = 0; i < 30; ++i) {
            const int x = t.Rand(i, 62) + 1, y = t.Rand(i + 30, 38) + 1;
            t.P(x, y, i % 3 ? lRed : yellow);
            if (i % 4 == 0) t.P(x + 1, y, red);
        }
        for (int x = 0; x < 64; x += 5) t.P(x + t.Rand(x, 3), 0, yellow);
    };
    // The castle.
    r["battlement"] = [](Tile& t) {
        Courses(t, 32, 20, t.m.light, t.m.base, t.m.dark, t.m.deep);
        t.Rect(12, 0, 27, 11, bg);
        t.Rect(44, 0, 59, 11, bg);
    };
    r["rubble"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, dGrey);
        for (int i = 0; i < 9; ++i) {
            const int x = (i * 17) % 56, y = (i * 11) % 32;
            t.Box(x, y, x + 12 + i % 3 * 3, y + 8, white, lGrey, dGrey);
        }
        t.HLine(0, 63, 39, black);
    };
    r["boards"] = [](Tile& t) { Planks(t, 0, 39, 8); };
    r["panel"] = [](Tile& t) {
        Planks(t, 0, 39, 40, true);
        for (int x = 0; x < 64; x += 16) t.Box(x + 3, 6, x + 12, 33, red, brown, yellow);
    };
    r["frame"] = [](Tile& t) {
        Courses(t, 32, 20, t.m.light, t.m.base, t.m.dark, t.m.deep);
        t.Box(0, 0, 63, 6, white, lGrey, dGrey);
        t.Box(0, 33, 63, 39, white, lGrey, dGrey);
    };
    r["column"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, bg);
        t.Box(16, 0, 47, 39, white, lGrey, dGrey);
        for (int x = 20; x < 46; x += 6) t.VLine(x, 0, 39, dGrey);
        t.Dither(17, 0, 19, 39, white, lGrey);
    };
    r["portcullis"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, black);
        Bars(t, 3, 60, 0, 14, 8, dGrey, black);
        t.HLine(0, 63, 4, dGrey);
        t.HLine(0, 63, 10, dGrey);
        for (int x = 3; x < 61; x += 8) t.Rect(x, 15, x + 1, 17, lGrey);
        t.Dither(0, 20, 63, 39, dBlue, black);
    };
    r["tapestry"] = [](Tile& t) {
        t.Rect(8, 2, 55, 39, red);
        t.HLine(6, 57, 2, yellow);
        t.Rect(12, 6, 51, 35, lRed);
        t.Disc(31, 18, 8, yellow);
        t.Disc(31, 18, 5, red);
        for (int x = 10; x < 56; x += 4) t.VLine(x, 36, 39, yellow);
    };
    r["window"] = [](Tile& t) {
        t.Rect(18, 6, 45, 39, dGrey);
        t.Ellipse(31, 8, 13, 7, dGrey);
        t.Rect(21, 9, 42, 36, dBlue);
        t.Ellipse(31, 9, 10, 5, dBlue);
        Star(t, 26, 14, white);
        Star(t, 37, 24, white);
        t.VLine(31, 6, 36, black);
        t.HLine(21, 42, 22, black);
        t.HLine(16, 47, 37, lGrey);
    };
    auto portrait = [](Tile& t, bool left) {
        const int x0 = left ? 12 : 0, x1 = left ? 63 : 51;
        t.Rect(x0, 2, x1, 39, yellow);
        t.Rect(x0 + (left ? 4 : 0), 6, x1 - (left ? 0 : 4), 35, brown);
        if (left)
            t.VLine(x0, 2, 39, white);
        else
            t.VLine(x1, 2, 39, red);
        t.HLine(x0, x1, 2, white);
        t.HLine(x0, x1, 39, red);
        // a face looking out of the dark
        const int cx = left ? 63 : 0;
        t.Ellipse(cx, 18, 10, 12, yellow);
        t.Ellipse(cx, 30, 14, 6, dBlue);
        t.Disc(cx + (left ? -5 : 5), 16, 2, white);
        t.P(cx + (left ? -5 : 5), 16, black);
        t.HLine(cx - (left ? 6 : 0), cx + (left ? 0 : 6), 23, red);
    };
    r["portraitl"] = [=](Tile& t) { portrait(t, true); };
    r["portraitr"] = [=](Tile& t) { portrait(t, false); };
    r["banner"] = [](Tile& t) {
        t.HLine(18, 45, 2, yellow);
        for (int y = 3; y < 38; ++y) {
            const int inset = y > 30 ? (y - 30) : 0;
            t.HLine(20 + inset, 43 - inset, y, blue);
            t.P(20 + inset, y, white);
        }
        t.Disc(31, 16, 6, yellow);
        t.Disc(31, 16, 3, dBlue);
    };
    r["shield"] = [](Tile& t) {
        t.Line(10, 6, 53, 36, lGrey);
        t.Line(53, 6, 10, 36, lGrey);
        t.Line(11, 6, 54, 36, white);
        for (int y = 8; y < 34; ++y) {
            const int w = y < 24 ? 12 : 12 - (y - 24);
            t.HLine(32 - w, 32 + w, y, y < 20 ? lRed : red);
        }
        t.VLine(32, 9, 32, yellow);
        t.HLine(21, 43, 16, yellow);
    };
    r["candelabra"] = [](Tile& t) {
        t.Rect(30, 16, 33, 39, yellow);
        t.HLine(16, 47, 16, yellow);
        for (int x = 16; x <= 48; x += 16) {
            t.Rect(x - 2, 6, x + 1, 15, white);
            t.Disc(x - 1, 3, 2, yellow);
        }
        t.Rect(24, 36, 39, 39, brown);
    };
    r["archl"] = [](Tile& t) {
        for (int x = 0; x < 64; ++x) {
            const int d = 63 - x;
            const int y = static_cast<int>(std::sqrt(std::max(0, 64 * 64 - d * d)) * 0.55);
            t.VLine(x, 0, std::max(0, 39 - y), lGrey);
            t.P(x, std::max(0, 39 - y), dGrey);
        }
        t.Rect(0, 0, 7, 39, dGrey);
    };
    r["archr"] = [](Tile& t) {
        for (int x = 0; x < 64; ++x) {
            const int y = static_cast<int>(std::sqrt(std::max(0, 64 * 64 - x * x)) * 0.55);
            t.VLine(x, 0, std::max(0, 39 - y), lGrey);
            t.P(x, std::max(0, 39 - y), dGrey);
        }
        t.Rect(56, 0, 63, 39, dGrey);
    };
    r["stairbg"] = [](Tile& t) {
        for (int i = 0; i < 6; ++i)
            t.Box(i * 10, 33 - i * 6, i * 10 + 14, 39 - i * 6, lGrey, dGrey, black);
    };
    r["tablebg"] = [](Tile& t) {
        t.Rect(0, 0, 63, 12, white);
        for (int x = 0; x < 64; x += 8) t.Rect(x, 10, x + 3, 13, lGrey);
        t.Rect(8, 13, 12, 39, brown);
        t.Rect(50, 13, 54, 39, brown);
    };
    r["chair"] = [](Tile& t) {
        t.Rect(20, 0, 43, 22, brown);
        t.Rect(24, 4, 39, 19, lRed);
        t.Rect(18, 22, 45, 26, brown);
        t.Rect(20, 27, 23, 39, brown);
        t.Rect(40, 27, 43, 39, brown);
        t.VLine(20, 0, 22, yellow);
    };
    r["fireplace"] = [](Tile& t) {
        t.Box(4, 0, 59, 39, white, lGrey, dGrey);
        t.Rect(12, 10, 51, 39, black);
        Flame(t, 2, 39);
        t.Rect(0, 0, 3, 39, bg);
        t.Rect(60, 0, 63, 39, bg);
    };
    r["rubblebg"] = [](Tile& t) {
        for (int i = 0; i < 5; ++i)
            t.Box(i * 13, 30 - i * 5, i * 13 + 11, 34 - i * 5, lGrey, dGrey, black);
        for (int i = 0; i < 14; ++i) t.P(t.Rand(i, 64), 34 + t.Rand(i + 3, 6), dGrey);
    };
    r["bookshelf"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, brown);
        for (int row = 0; row < 3; ++row) {
            const int y = 2 + row * 13;
            t.Rect(2, y, 61, y + 10, black);
            for (int x = 3; x < 60;) {
                const int w = 3 + t.Rand(x + row * 70, 3);
                static constexpr Colour spines[] = {red, dBlue, green, violet, brown, lRed};
                t.Rect(x, y + 1 + t.Rand(x, 3), x + w - 1, y + 10, spines[t.Rand(x * 3 + row, 6)]);
                x += w + 1;
            }
            t.HLine(0, 63, y + 11, yellow);
        }
    };
    r["blackboard"] = [](Tile& t) {
        t.Rect(2, 2, 61, 37, brown);
        t.Rect(5, 5, 58, 34, black);
        const char* marks = "E=mc2 ~42 +x";
        for (int i = 0; marks[i]; ++i)
            for (int k = 0; k < 4; ++k) t.P(8 + i * 4 + (k % 2), 10 + (i % 3) * 8 + k, white);
        t.Line(8, 30, 50, 28, white);
    };
    r["telescope"] = [](Tile& t) {
        t.Rect(36, 4, 60, 30, dBlue);
        Star(t, 48, 12, white);
        t.Line(10, 30, 40, 14, yellow);
        t.Line(10, 31, 40, 15, brown);
        t.Line(11, 32, 41, 16, brown);
        t.Line(20, 26, 14, 39, brown);
        t.Line(20, 26, 26, 39, brown);
    };
    r["curtain"] = [](Tile& t) {
        for (int x = 0; x < 64; ++x) t.VLine(x, 0, 39, (x / 4) % 2 ? red : lRed);
        t.Rect(0, 0, 63, 4, yellow);
    };
    r["wframe"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, brown);
        t.Ellipse(31, 40, 30, 30, dBlue);
        t.HLine(0, 63, 39, black);
        Star(t, 31, 25, white);
    };
    r["wside"] = [](Tile& t) {
        t.Box(0, 0, 15, 39, yellow, brown, red);
        t.Rect(16, 0, 63, 39, dBlue);
        Star(t, 40, 20, white);
    };
    r["glass"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, blue);
        t.Dither(0, 0, 63, 39, blue, dBlue);
        t.Line(8, 36, 30, 4, white);
        t.Line(14, 36, 34, 8, cyan);
        t.Rect(0, 0, 3, 39, brown);
        t.Rect(0, 37, 63, 39, brown);
        t.VLine(32, 0, 39, brown);
        t.HLine(0, 63, 19, brown);
    };
    r["glasssill"] = [](Tile& t) {
        t.Box(0, 0, 63, 6, white, lGrey, dGrey);
        t.Rect(0, 7, 63, 39, blue);
        t.Dither(0, 7, 63, 39, blue, dBlue);
        t.Line(10, 38, 24, 10, white);
    };
    r["shattered"] = [](Tile& t) {
        t.Rect(0, 0, 3, 39, brown);
        t.Rect(0, 37, 63, 39, brown);
        for (int i = 0; i < 5; ++i) {
            const int y = 4 + i * 7;
            t.Line(4, y, 4 + 6 + t.Rand(i, 8), y + 3, lGrey);
            t.Line(4, y + 1, 4 + 4 + t.Rand(i + 5, 5), y + 5, blue);
        }
        for (int i = 0; i < 8; ++i) t.P(10 + t.Rand(i, 50), 34 + t.Rand(i + 8, 3), white);
    };
    r["tiles"] = [](Tile& t) {
        for (int row = 0; row < 5; ++row)
            for (int x = -8; x < 64; x += 16) {
                const int cx = x + (row % 2) * 8, cy = row * 8;
                t.Ellipse(cx + 8, cy + 4, 8, 6, red);
                t.Ellipse(cx + 8, cy + 3, 6, 4, lRed);
                t.HLine(cx + 2, cx + 14, cy + 9, black);
            }
    };
    r["ridge"] = [](Tile& t) {
        t.Rect(0, 8, 63, 39, red);
        for (int x = 0; x < 64; x += 8) t.Ellipse(x + 4, 20, 4, 8, lRed);
        t.Box(0, 0, 63, 8, lGrey, dGrey, black);
    };
    r["chimney"] = [](Tile& t) {
        t.Rect(20, 10, 43, 39, red);
        for (int y = 12; y < 40; y += 6) t.HLine(20, 43, y, black);
        t.Box(17, 6, 46, 11, lGrey, dGrey, black);
        for (int i = 0; i < 6; ++i) t.Disc(34 + i * 3, 4 - i, 2, lGrey);
    };
    // Outdoors.
    r["grass"] = [](Tile& t) {
        Earth(t, 0, yellow, brown, red);
        GrassTop(t, 6);
    };
    r["trunk"] = [](Tile& t) {
        t.Rect(18, 0, 45, 39, brown);
        for (int x = 20; x < 44; x += 5) t.VLine(x, 0, 39, red);
        t.VLine(18, 0, 39, yellow);
        t.VLine(45, 0, 39, black);
    };
    r["hedge"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, green);
        for (int i = 0; i < 40; ++i) {
            const int x = t.Rand(i, 62), y = t.Rand(i + 40, 38);
            t.Disc(x, y, 2, i % 3 ? lGreen : black);
        }
    };
    r["bank"] = [](Tile& t) {
        Earth(t, 0, yellow, brown, red);
        GrassTop(t, 4);
        t.Dither(0, 30, 63, 39, dBlue, red);
    };
    r["moatwall"] = [](Tile& t) {
        Courses(t, 16, 10, lGrey, dGrey, black, black);
        t.Dither(0, 28, 63, 39, green, dGrey);
    };
    r["bridge"] = [](Tile& t) {
        t.Box(0, 0, 63, 8, white, lGrey, dGrey);
        Courses(t, 16, 10, lGrey, dGrey, black, black);
        t.Box(0, 0, 63, 6, white, lGrey, dGrey);
        t.Ellipse(32, 44, 26, 22, bg);
    };
    r["path"] = [](Tile& t) {
        Earth(t, 0, yellow, brown, red);
        t.Dither(0, 0, 63, 3, yellow, brown);
        for (int i = 0; i < 10; ++i) t.Disc(t.Rand(i, 60) + 2, 2 + t.Rand(i + 7, 4), 1, lGrey);
        GrassTop(t, 1);
    };
    r["rootground"] = [](Tile& t) {
        Earth(t, 0, yellow, brown, red);
        GrassTop(t, 5);
        for (int i = 0; i < 3; ++i) t.Line(t.Rand(i, 60), 6, t.Rand(i + 3, 60), 39, yellow);
    };
    auto bigtree = [](Tile& t, bool left) {
        t.Rect(0, 0, 63, 39, brown);
        for (int x = 2; x < 64; x += 6) {
            const int xx = x + t.Rand(x, 3);
            t.VLine(xx, 0, 39, red);
        }
        if (left)
            t.Dither(0, 0, 5, 39, yellow, brown);
        else
            t.Rect(58, 0, 63, 39, black);
        if (t.code % 2 == 1) { // a knot-hole on the right half only
            t.Ellipse(left ? 40 : 20, 20, 5, 8, black);
            t.Ellipse(left ? 40 : 20, 20, 3, 6, red);
        }
    };
    r["bigtreel"] = [=](Tile& t) { bigtree(t, true); };
    r["bigtreer"] = [=](Tile& t) { bigtree(t, false); };
    r["gardenwall"] = [](Tile& t) { Courses(t, 21, 13, yellow, brown, red, black); };
    r["yard"] = [](Tile& t) {
        Earth(t, 0, yellow, brown, red);
        for (int x = 0; x < 64; x += 2) t.VLine(x, 0, t.Rand(x, 3), lGreen);
        t.HLine(0, 63, 0, yellow);
    };
    r["cobbles"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, black);
        for (int y = 0; y < 40; y += 8)
            for (int x = (y / 8 % 2) * 5; x < 64; x += 10)
                t.Ellipse(x + 4, y + 4, 4, 3, lGrey), t.P(x + 2, y + 2, white);
    };
    r["outcrop"] = [](Tile& t) { Rockface(t, lGrey, dGrey, black, black); };
    r["reeds"] = [](Tile& t) {
        for (int i = 0; i < 12; ++i) {
            const int x = 4 + i * 5;
            t.Line(x, 39, x + t.Rand(i, 7) - 3, 10 + t.Rand(i + 5, 14), i % 2 ? green : lGreen);
        }
        t.Rect(20, 12, 22, 18, brown);
        t.Rect(41, 16, 43, 22, brown);
    };
    r["distant"] = [](Tile& t) {
        t.Rect(10, 20, 18, 39, dBlue);
        t.Rect(30, 12, 40, 39, dBlue);
        t.Rect(50, 24, 56, 39, dBlue);
        t.P(35, 18, yellow);
        for (int x = 30; x <= 40; x += 3) t.P(x, 11, dBlue);
    };
    r["trees"] = [](Tile& t) {
        // Trunks in the dark behind, running through the whole cell so they stack.
        for (int i = 0; i < 3; ++i) {
            const int x = 6 + i * 21 + t.Rand(i, 5), w = 3 + t.Rand(i + 3, 3);
            t.Rect(x, 0, x + w, 39, i == 1 ? black : red);
            t.VLine(x, 0, 39, i == 1 ? red : brown);
        }
        for (int i = 0; i < 5; ++i) {
            const int x = t.Rand(i + 10, 60), y = t.Rand(i + 20, 36);
            t.Disc(x, y, 3, green);
            t.P(x - 1, y - 1, lGreen);
        }
    };
    r["bushes"] = [](Tile& t) {
        for (int i = 0; i < 6; ++i) t.Disc(8 + i * 10, 32 - (i % 2) * 4, 9, green);
        for (int i = 0; i < 18; ++i) t.P(t.Rand(i, 60) + 2, 24 + t.Rand(i + 9, 14), lGreen);
        t.HLine(0, 63, 39, black);
    };
    r["flowers"] = [](Tile& t) {
        for (int i = 0; i < 9; ++i) {
            const int x = 4 + i * 7, y = 28 + t.Rand(i, 6);
            t.VLine(x, y, 39, green);
            static constexpr Colour petals[] = {lRed, yellow, purple, white, blue};
            t.Disc(x, y, 2, petals[i % 5]);
            t.P(x, y, yellow);
        }
    };
    r["mushrooms"] = [](Tile& t) {
        for (int i = 0; i < 3; ++i) {
            const int x = 14 + i * 18, s = 5 + i % 2 * 3;
            t.Rect(x - 1, 39 - s, x + 1, 39, white);
            t.Ellipse(x, 39 - s, s, s / 2 + 1, lRed);
            t.P(x - 2, 38 - s, white);
            t.P(x + 2, 39 - s, white);
        }
    };
    r["fence"] = [](Tile& t) {
        for (int x = 2; x < 64; x += 12) {
            t.Rect(x, 14, x + 5, 39, white);
            t.HLine(x, x + 5, 14, lGrey);
            t.P(x + 2, 13, white);
        }
        t.Rect(0, 20, 63, 22, white);
        t.Rect(0, 32, 63, 34, white);
    };
    r["gardenpath"] = [](Tile& t) {
        for (int i = 0; i < 16; ++i) {
            const int x = 2 + i * 4, y = 30 + (i % 3) * 3;
            t.VLine(x, y, 39, green);
            t.Disc(x, y, 1, i % 2 ? lRed : yellow);
        }
    };
    r["canopy"] = [](Tile& t) {
        for (int i = 0; i < 40; ++i) {
            const int x = t.Rand(i, 64), y = t.Rand(i + 40, 26);
            t.Disc(x, y, 5, i % 4 ? green : black);
        }
        for (int i = 0; i < 20; ++i) t.P(t.Rand(i + 80, 64), t.Rand(i + 120, 26), lGreen);
    };
    r["vines"] = [](Tile& t) {
        for (int v = 0; v < 3; ++v) {
            int x = 10 + v * 20;
            for (int y = 0; y < 30 + v * 3; ++y) {
                t.P(x, y, green);
                if (y % 5 == 0) t.P(x + 1, y, lGreen), t.P(x - 1, y + 1, lGreen);
                if (y % 7 == 0) x += (v % 2) ? 1 : -1;
            }
        }
    };
    r["branch"] = [](Tile& t) {
        t.Rect(0, 0, 63, 5, brown);
        t.HLine(0, 63, 0, yellow);
        t.HLine(0, 63, 5, red);
        for (int i = 0; i < 12; ++i)
            t.Disc(t.Rand(i, 64), 8 + t.Rand(i + 12, 6), 3, i % 3 ? green : lGreen);
    };
    r["treetop"] = [](Tile& t) {
        for (int i = 0; i < 30; ++i)
            t.Disc(t.Rand(i, 64), 4 + t.Rand(i + 30, 20), 5, i % 3 ? green : lGreen);
        t.HLine(0, 63, 0, lGreen);
    };
    // The graveyard.
    r["wall"] = [](Tile& t) {
        Courses(t, 21, 13, t.m.light, t.m.base, black, black);
        for (int i = 0; i < 50; ++i)
            t.P(t.Rand(i, 64), t.Rand(i + 50, 40), (i % 3) ? green : lGreen);
    };
    r["ground"] = [](Tile& t) {
        Earth(t, 0, lGrey, dGrey, black);
        for (int x = 0; x < 64; ++x) t.VLine(x, 0, t.Rand(x, 3), (x % 4) ? green : lGreen);
    };
    r["gate"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, bg);
        Bars(t, 2, 62, 0, 39, 7, dGrey, black);
        t.Rect(0, 6, 63, 8, dGrey);
        t.Rect(0, 30, 63, 32, dGrey);
        t.Rect(26, 14, 37, 24, yellow);
        t.Rect(30, 17, 33, 21, black);
        for (int x = 2; x < 63; x += 7) t.P(x, 0, lGrey);
    };
    r["gateopen"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, bg);
        Bars(t, 2, 12, 0, 39, 5, dGrey, black);
        t.Rect(0, 6, 14, 8, dGrey);
        t.Rect(0, 30, 14, 32, dGrey);
        t.Rect(14, 0, 16, 39, black);
    };
    r["tombstone"] = [](Tile& t) {
        t.Rect(20, 14, 43, 39, lGrey);
        t.Ellipse(31, 14, 11, 8, lGrey);
        t.VLine(43, 10, 39, dGrey);
        t.HLine(25, 38, 20, dGrey);
        t.HLine(25, 38, 24, dGrey);
        t.HLine(25, 34, 28, dGrey);
        t.Dither(18, 36, 45, 39, green, lGreen);
    };
    r["cross"] = [](Tile& t) {
        t.Rect(28, 6, 35, 39, lGrey);
        t.Rect(18, 14, 45, 20, lGrey);
        t.VLine(35, 6, 39, dGrey);
        t.HLine(18, 45, 20, dGrey);
        t.Dither(22, 36, 41, 39, green, lGreen);
    };
    r["deadtree"] = [](Tile& t) {
        t.Rect(28, 12, 33, 39, black);
        t.Line(30, 20, 12, 4, black);
        t.Line(31, 16, 52, 2, black);
        t.Line(20, 12, 14, 14, black);
        t.Line(44, 8, 50, 12, black);
        t.VLine(28, 12, 39, dGrey);
    };
    r["railing"] = [](Tile& t) {
        for (int x = 2; x < 64; x += 8) {
            t.VLine(x, 16, 39, black);
            t.P(x, 14, dGrey);
            t.P(x - 1, 15, dGrey);
            t.P(x + 1, 15, dGrey);
        }
        t.HLine(0, 63, 20, black);
        t.HLine(0, 63, 34, black);
    };
    r["mausdoor"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, dGrey);
        t.Rect(16, 6, 47, 39, black);
        t.Ellipse(31, 8, 15, 5, black);
        Bars(t, 20, 44, 8, 39, 6, lGrey, dGrey);
        t.VLine(0, 0, 39, lGrey);
    };
    r["mausroof"] = [](Tile& t) {
        for (int y = 0; y < 40; ++y) {
            const int w = 8 + y * 3 / 2;
            t.HLine(32 - w, 32 + w, y, y % 8 == 7 ? black : lGrey);
            t.P(32 - w, y, white);
        }
        t.Rect(29, 0, 34, 6, lGrey);
    };
    r["tombblock"] = [](Tile& t) {
        t.Box(0, 0, 63, 39, lGrey, dGrey, black);
        t.Rect(10, 8, 53, 30, dGrey);
        t.Box(10, 8, 53, 30, dGrey, lGrey, black);
        t.Rect(28, 12, 35, 26, dGrey);
        t.Rect(22, 16, 41, 19, dGrey);
    };
    r["slab"] = [](Tile& t) {
        t.Box(0, 0, 63, 7, white, lGrey, dGrey);
        t.Rect(4, 8, 11, 39, dGrey);
        t.Rect(52, 8, 59, 39, dGrey);
        t.HLine(20, 44, 3, dGrey);
    };
    // Clouds and sky.
    auto cloudBank = [](Tile& t, int edge) {
        t.Rect(0, 10, 63, 39, white);
        for (int x = 0; x < 64; x += 16) CloudPuff(t, x + 8, 10 + (x / 16 % 2) * 3, 10);
        t.Dither(0, 26, 63, 39, white, lGrey);
        if (edge == 1) {
            t.Rect(0, 0, 12, 39, bg);
            CloudPuff(t, 16, 24, 13);
        }
        if (edge == 2) {
            t.Rect(51, 0, 63, 39, bg);
            CloudPuff(t, 47, 24, 13);
        }
    };
    r["cloud/bank"] = [=](Tile& t) { cloudBank(t, 0); };
    r["cloud/edgel"] = [=](Tile& t) { cloudBank(t, 1); };
    r["cloud/edger"] = [=](Tile& t) { cloudBank(t, 2); };
    r["cloud/under"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, white);
        t.Dither(0, 0, 63, 20, white, lGrey);
        for (int x = 0; x < 64; x += 16) t.Ellipse(x + 8, 40, 9, 7, bg);
        for (int x = 0; x < 64; x += 16) t.HLine(x + 1, x + 15, 32, blue);
    };
    r["cloud/pillar"] = [](Tile& t) {
        t.Rect(14, 0, 49, 39, white);
        for (int y = 4; y < 40; y += 10) CloudPuff(t, 18 + (y / 10 % 2) * 26, y, 7);
        t.VLine(49, 0, 39, lGrey);
    };
    r["cloud/top"] = [](Tile& t) {
        for (int x = 0; x < 64; x += 12) CloudPuff(t, x + 6, 6, 6);
        t.Rect(0, 6, 63, 11, white);
        t.HLine(0, 63, 12, lGrey);
        t.HLine(4, 59, 13, blue);
    };
    r["cloud/small"] = [](Tile& t) {
        CloudPuff(t, 20, 6, 6);
        CloudPuff(t, 36, 5, 8);
        t.Rect(12, 6, 48, 10, white);
        t.HLine(14, 46, 11, lGrey);
    };
    r["cloud/housewall"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, white);
        for (int y = 0; y < 40; y += 8) t.HLine(0, 63, y, lGrey);
        t.VLine(63, 0, 39, lGrey);
    };
    r["cloud/houseroof"] = [](Tile& t) {
        for (int y = 0; y < 40; ++y) t.HLine(0, 63, y, (y / 5) % 2 ? red : lRed);
        t.HLine(0, 63, 39, black);
    };
    r["cloud/housewin"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, white);
        for (int y = 0; y < 40; y += 8) t.HLine(0, 63, y, lGrey);
        t.Rect(14, 8, 49, 33, yellow);
        t.Rect(17, 11, 46, 30, brown);
        t.Rect(19, 13, 44, 28, yellow);
        t.VLine(31, 13, 28, brown);
        t.HLine(19, 44, 20, brown);
        t.Rect(12, 34, 51, 36, lRed);
    };
    for (int k = 0; k < 6; ++k) {
        r["cloud/barrier" + std::to_string(k + 1)] = [k](Tile& t) {
            const bool left = k % 2 == 0;
            const int row = k / 2;
            t.Rect(0, 0, 63, 39, violet);
            for (int x = left ? 6 : 2; x < 62; x += 12) {
                t.Rect(x, 0, x + 5, 39, purple);
                t.VLine(x, 0, 39, white);
                t.VLine(x + 5, 0, 39, dBlue);
            }
            if (row == 0) {
                t.Rect(0, 0, 63, 6, dGrey);
                t.HLine(0, 63, 0, lGrey);
                for (int x = left ? 8 : 4; x < 64; x += 12) t.Disc(x + 2, 3, 1, yellow);
            }
            if (row == 2) {
                t.Rect(0, 34, 63, 39, dGrey);
                t.HLine(0, 63, 34, lGrey);
            }
            if (left)
                t.Rect(0, 0, 3, 39, dGrey);
            else
                t.Rect(60, 0, 63, 39, dGrey);
            t.Disc(left ? 60 : 3, 20, 3, yellow);
        };
    }
    r["cloud/slot"] = [](Tile& t) {
        // Where the barrier stood: a faint shimmer left in the air.
        for (int i = 0; i < 14; ++i) {
            const int x = 4 + t.Rand(i, 56), y = 3 + t.Rand(i + 14, 34);
            t.P(x, y, i % 3 ? purple : white);
            if (i % 2) t.P(x, y + 1, violet);
        }
    };
    r["sky/stars"] = [](Tile& t) {
        for (int i = 0; i < 6; ++i)
            Star(t, 4 + t.Rand(i, 56), 4 + t.Rand(i + 6, 32), i % 2 ? white : yellow);
        for (int i = 0; i < 6; ++i) t.P(t.Rand(i + 20, 64), t.Rand(i + 30, 40), lGrey);
    };
    r["sky/moon"] = [](Tile& t) {
        t.Disc(32, 20, 13, yellow);
        t.Disc(38, 16, 11, bg);
        t.P(24, 22, white);
        t.P(27, 28, white);
        Star(t, 52, 30, white);
    };
    r["sky/faint"] = [](Tile& t) {
        for (int y = 10; y < 34; y += 12)
            for (int x = 0; x < 64; ++x)
                if (((x + y) & 1) && (x + y * 3) % 40 < 26) t.P(x, y + (x / 16) % 2, lGrey);
    };
    r["sky/birds"] = [](Tile& t) {
        for (int i = 0; i < 3; ++i) {
            const int x = 12 + i * 17, y = 12 + (i % 2) * 10;
            t.Line(x - 4, y - 2, x, y, black);
            t.Line(x, y, x + 4, y - 2, black);
        }
    };
    r["sky/puff"] = [](Tile& t) {
        CloudPuff(t, 24, 22, 9);
        CloudPuff(t, 38, 20, 11);
        t.Rect(16, 24, 48, 30, white);
        t.HLine(16, 48, 31, lGrey);
    };
    r["sky/wisps"] = [](Tile& t) {
        for (int y = 8; y < 36; y += 9) {
            const int x0 = 4 + (y * 7) % 20;
            t.HLine(x0, x0 + 26, y, white);
            t.HLine(x0 + 6, x0 + 34, y + 1, lGrey);
        }
    };
    r["sky/rainbow"] = [](Tile& t) {
        static constexpr Colour bands[] = {lRed, yellow, lGreen, blue, purple};
        for (int b = 0; b < 5; ++b)
            for (int x = 0; x < 64; ++x) {
                const int d = x - 32;
                const int rr = 36 - b * 3;
                if (d * d <= rr * rr) {
                    const int y = 44 - static_cast<int>(std::sqrt(rr * rr - d * d));
                    t.VLine(x, y, y + 2, bands[b]);
                }
            }
    };
    r["sky/signpost"] = [](Tile& t) {
        t.Rect(30, 10, 33, 39, brown);
        t.VLine(30, 10, 39, yellow);
        t.Box(10, 8, 53, 20, yellow, brown, red);
        t.Line(53, 8, 59, 14, brown);
        t.Line(53, 20, 59, 14, brown);
        for (int x = 14; x < 48; x += 4) t.P(x, 14, black);
    };
    r["sky/shrubs"] = [](Tile& t) {
        for (int i = 0; i < 3; ++i) {
            const int x = 10 + i * 22;
            t.Rect(x - 5, 30, x + 5, 39, brown);
            t.HLine(x - 6, x + 6, 30, yellow);
            t.Disc(x, 22, 8, green);
            t.Disc(x - 2, 20, 5, lGreen);
            t.P(x + 3, 18, lRed);
        }
    };
    // The wine cellar.
    auto barrelEnd = [](Tile& t, int cx, int cy, int rr, bool dim) {
        t.Disc(cx, cy, rr, dim ? red : brown);
        t.Disc(cx, cy, rr - 2, dim ? black : red);
        t.Disc(cx, cy, rr - 4, dim ? red : brown);
        for (int k = -rr + 3; k < rr - 2; k += 4)
            t.VLine(cx + k, cy - rr + 4, cy + rr - 4, dim ? black : red);
        t.Disc(cx, cy, 2, black);
        if (!dim) t.P(cx - rr + 2, cy - 3, yellow);
    };
    r["barrels"] = [=](Tile& t) {
        t.Rect(0, 0, 63, 39, black);
        barrelEnd(t, 16, 20, 15, false);
        barrelEnd(t, 48, 20, 15, false);
        t.Rect(0, 36, 63, 39, red);
    };
    r["barrelbg"] = [=](Tile& t) {
        // Two barrels lying in a wooden rack.
        barrelEnd(t, 16, 24, 12, true);
        barrelEnd(t, 46, 24, 12, true);
        t.Rect(0, 36, 63, 39, brown);
        t.HLine(0, 63, 36, yellow);
        t.Rect(30, 8, 32, 35, brown);
        t.Rect(0, 8, 1, 35, brown);
        t.Rect(62, 8, 63, 35, brown);
    };
    r["cellarfloor"] = [](Tile& t) {
        Courses(t, 16, 8, lRed, red, black, black);
        t.HLine(0, 63, 0, yellow);
        for (int i = 0; i < 20; ++i) t.P(t.Rand(i, 64), t.Rand(i + 20, 6), yellow);
    };
    r["bottles"] = [](Tile& t) {
        t.Rect(0, 4, 63, 5, brown);
        t.Rect(0, 22, 63, 23, brown);
        for (int row = 0; row < 2; ++row)
            for (int x = 4; x < 64; x += 10) {
                const int y = 8 + row * 18;
                t.Ellipse(x + 3, y + 5, 3, 5, (x / 10 + row) % 3 ? green : red);
                t.Rect(x + 2, y - 2, x + 4, y, dGrey);
                t.P(x + 2, y + 3, lGreen);
            }
        t.Rect(0, 4, 1, 39, brown);
        t.Rect(62, 4, 63, 39, brown);
    };
    // Recipes whose look depends on the set.
    r["castle/beam"] = [](Tile& t) {
        t.Rect(0, 0, 63, 39, bg);
        t.Box(0, 8, 63, 31, yellow, brown, red);
        for (int x = 6; x < 64; x += 20) t.Line(x, 14, x + 10, 14, red);
        t.Disc(12, 20, 2, black);
        t.Disc(52, 20, 2, black);
    };
    r["outdoor/rock"] = [](Tile& t) { Rockface(t, lGrey, dGrey, black, black); };
    r["outdoor/earth"] = [](Tile& t) {
        Earth(t, 0, yellow, brown, red);
        t.Dither(0, 30, 63, 39, red, black);
    };
    r["volcano/floor"] = [](Tile& t) {
        Rockface(t, dGrey, black, black, black);
        t.HLine(0, 63, 0, dGrey);
        for (int i = 0; i < 4; ++i) {
            int x = 6 + i * 16, y = 2;
            while (y < 38) {
                t.P(x, y, (y % 5) ? red : lRed);
                y += 1;
                x += t.Rand(y + i * 50, 3) - 1;
            }
        }
    };
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tilegen <tiles.txt> <out.png>\n");
        return 2;
    }
    std::string text;
    if (!world::ReadFile(argv[1], text)) {
        std::fprintf(stderr, "tilegen: cannot read %s\n", argv[1]);
        return 1;
    }
    const auto recipes = Recipes();
    world::IndexedImage sheet = world::MakeImage(world::sheetWidth, world::sheetHeight, bg);
    std::istringstream lines(text);
    std::string line;
    std::array<bool, world::tileCodes + 1> drawn{};
    int lineNo = 0, failures = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        if (line.empty() || line[0] == ';') continue;
        std::istringstream fields(line);
        int code = 0, attribute = 0;
        std::string set, kind;
        if (!(fields >> code >> attribute >> set >> kind) || code < 1 || code > world::tileCodes) {
            std::fprintf(stderr, "%s line %d: expected \"code attribute set drawing text\"\n",
                         argv[1], lineNo);
            ++failures;
            continue;
        }
        auto recipe = recipes.find(set + "/" + kind);
        if (recipe == recipes.end()) recipe = recipes.find(kind);
        if (recipe == recipes.end()) {
            std::fprintf(stderr, "%s line %d: no drawing called %s\n", argv[1], lineNo,
                         kind.c_str());
            ++failures;
            continue;
        }
        Tile tile{sheet, world::SheetX(code), world::SheetY(code), code, SetMaterial(set)};
        // Castle furnishings hang on the hall's wall, not on the open sky of colour 0.
        if (set == "castle" && attribute != 1 && kind != "shattered" && kind != "castledoorop")
            CastleWall(tile);
        recipe->second(tile);
        drawn[static_cast<std::size_t>(code)] = true;
    }
    for (int code = 1; code <= world::tileCodes; ++code)
        if (!drawn[static_cast<std::size_t>(code)]) {
            std::fprintf(stderr, "%s: tile %d is not listed\n", argv[1], code);
            ++failures;
        }
    if (failures > 0) return 1;
    std::string error;
    if (!world::WriteIndexedPng(argv[2], sheet, world::GamePalette8(false), error)) {
        std::fprintf(stderr, "tilegen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
