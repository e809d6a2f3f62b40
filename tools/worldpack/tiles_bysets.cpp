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
        // Cold volcanic rock: dark slabs with lit top edges and black joints; safe to walk.
        t.Rect(0, 0, 63, 39, dGrey);
        for (int row = 0; row < 2; ++row) {
            const int y0 = row * 20, shift = row * 21;
            t.HLine(0, 63, y0, lGrey);
            t.HLine(0, 63, y0 + 19, black);
            for (int x = shift % 42; x < 64; x += 42) {
                t.VLine(x, y0, y0 + 19, black);
                t.VLine(x + 1, y0 + 1, y0 + 18, lGrey);
            }
        }
        t.Dither(0, 30, 63, 38, dGrey, black);
        t.HLine(0, 63, 0, white);
    };
}

} // namespace tilegen
