// The painting kit of the tile sheet: palette colours, set materials, the tile being drawn,
// shared building blocks, and the recipe book that each tile set fills.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "common/colour_names.h"
#include "tools/artkit/image.h"

namespace tilegen {

using Colour = std::uint8_t;

// The colours by their shared names.
using namespace colours;

struct Material {
    Colour light, base, dark, deep;
};

// The tile being drawn: 64x40 pixels at (ox, oy) of the sheet.
struct Tile {
    art::Image& sheet;
    int ox, oy, code;
    Material m;

    void P(int x, int y, Colour c) {
        if (x >= 0 && x < 64 && y >= 0 && y < 40) sheet.Set(ox + x, oy + y, c);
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

Material SetMaterial(const std::string& set);

// ---- Building blocks shared by many recipes ----

// Courses of blocks, each course offset by half a block; seamless on all four sides.
void Courses(Tile& t, int blockW, int blockH, Colour light, Colour base, Colour dark,
             Colour mortar);

// Irregular lumps of rock filling the tile.
void Rockface(Tile& t, Colour light, Colour base, Colour dark, Colour deep);

void GrassTop(Tile& t, int depth);

void Earth(Tile& t, int y0, Colour light, Colour base, Colour dark);

void Planks(Tile& t, int y0, int y1, int plankH, bool vertical = false);

void Flame(Tile& t, int phase, int baseY);

void Water(Tile& t, int phase, Colour deep, Colour mid, Colour light);

void Lava(Tile& t, int phase);

void Bracket(Tile& t, int x, int y);

void TorchFire(Tile& t, int x, int y);

void CloudPuff(Tile& t, int cx, int cy, int r);
// A far cloud seen through an opening: lobes {cx, cy, rx, ry}, each silver with white up and left.
void CloudLobes(Tile& t, std::initializer_list<std::array<int, 4>> lobes);

void Star(Tile& t, int x, int y, Colour c);

void Bars(Tile& t, int x0, int x1, int y0, int y1, int gap, Colour c, Colour shade);

void Door(Tile& t, bool top, bool castle);

// A far bank of cloud, a dim grey haze of billows that tiles seamlessly both ways; the gaps
// above the billow tops let the sky show through.
void FarCloudBank(Tile& t);

// The castle's hall wall behind the hero: plaster in the room's own colour, a few flaws.
void CastleWall(Tile& t);

using Recipe = std::function<void(Tile&)>;
using RecipeBook = std::map<std::string, Recipe>;

void AddStructureRecipes(RecipeBook& r); // Walls, floors, doors and ledges shared by several sets.
void AddDungeonRecipes(RecipeBook& r);   // Backgrounds of the dungeon.
void AddMachineRecipes(RecipeBook& r);   // The machine of room 11 and the lift.
void AddCryptRecipes(RecipeBook& r);     // The crypt.
void AddMineRecipes(RecipeBook& r);      // Earth and rock of the mines.
void AddVolcanoRecipes(RecipeBook& r);   // The volcano.
void AddCastleRecipes(RecipeBook& r);    // The castle.
void AddOutdoorRecipes(RecipeBook& r);   // Outdoors.
void AddGraveyardRecipes(RecipeBook& r); // The graveyard.
void AddSkyRecipes(RecipeBook& r);       // Clouds and sky.
void AddCellarRecipes(RecipeBook& r);    // The wine cellar.
void AddSetRecipes(RecipeBook& r);       // Recipes whose look depends on the set.

} // namespace tilegen
