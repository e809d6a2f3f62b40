// Tile recipes. The graveyard.
#include <algorithm>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

void AddGraveyardRecipes(RecipeBook& r) {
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
}

} // namespace tilegen
