// Tile recipes. Recipes whose look depends on the set.
#include <algorithm>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

void AddSetRecipes(RecipeBook& r) {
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
}

} // namespace tilegen
