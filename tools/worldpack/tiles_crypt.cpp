// Tile recipes. The crypt.
#include <algorithm>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

void AddCryptRecipes(RecipeBook& r) {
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
}

} // namespace tilegen
