// Tile recipes. Earth and rock of the mines.
#include <algorithm>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

void AddMineRecipes(RecipeBook& r) {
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
}

} // namespace tilegen
