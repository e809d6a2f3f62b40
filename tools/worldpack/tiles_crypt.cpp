// Tile recipes. The crypt.
#include <algorithm>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

// The wall over a passage: the lowest course ends three rows short, so that a picture
// reaching up into it cuts only the room's own colour.
void BlocksShort(Tile& t) {
    Courses(t, 16, 10, t.m.light, t.m.base, t.m.dark, t.m.deep);
    for (int x0 = -8; x0 < 64; x0 += 16) {
        t.Box(x0, 30, x0 + 14, 35, t.m.light, t.m.base, t.m.dark);
        t.P(x0 + 3 + t.Rand(x0 + 8, 9), 32, t.m.light);
        t.VLine(x0 + 15, 30, 36, t.m.deep);
    }
    t.HLine(0, 63, 36, t.m.deep);
    t.Rect(0, 37, 63, 39, black0);
}

void Urn(Tile& t) {
    t.Rect(16, 6, 47, 39, ink);
    t.Ellipse(31, 6, 16, 6, ink);
    t.Ellipse(31, 26, 8, 9, purple);
    t.Rect(27, 12, 35, 17, purple);
    t.HLine(25, 37, 12, violet);
    t.Dither(25, 20, 29, 30, violet, purple);
    t.HLine(15, 48, 38, silver);
}

void Coffin(Tile& t) {
    for (int y = 0; y < 40; ++y) {
        const int w = y < 10 ? 8 + y : 18 - (y - 10) / 4;
        t.HLine(32 - w, 32 + w, y, brown);
        t.P(32 - w, y, yellow);
        t.P(32 + w, y, maroon);
    }
    t.VLine(32, 6, 30, maroon);
    t.HLine(25, 39, 12, maroon);
}

void Candles(Tile& t) {
    t.Box(10, 26, 53, 29, silver, grey, ink);
    for (int i = 0; i < 3; ++i) {
        const int x = 18 + i * 14, h = 10 + (i % 2) * 4;
        t.Rect(x - 2, 26 - h, x + 2, 25, white);
        t.VLine(x + 2, 26 - h, 25, silver);
        t.Disc(x, 22 - h, 2, yellow);
        t.P(x, 19 - h, red);
    }
}

void Plug(Tile& t) {
    Rockface(t, silver, grey, purple, ink);
    t.Line(0, 12, 63, 20, ink);
    t.Line(10, 30, 55, 26, ink);
    t.Box(6, 0, 40, 8, silver, grey, ink);
}

} // namespace tilegen
