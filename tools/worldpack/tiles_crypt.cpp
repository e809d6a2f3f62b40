// Tile recipes. The crypt.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

// The wall over a passage or the lift shaft: its lowest course is one long lintel stone a cell
// wide, black underneath with its shadow thinning out below, and it ends three rows short, so
// that a picture reaching up into it cuts only the room's own colour.
void BlocksShort(Tile& t) {
    Courses(t, 16, 10, t.m.light, t.m.base, t.m.dark, t.m.deep);
    t.Box(0, 28, 62, 32, t.m.light, t.m.base, t.m.dark);
    t.VLine(63, 28, 32, t.m.deep);
    for (int i = 0; i < 3; ++i) t.P(6 + i * 19 + t.Rand(i + 8, 9), 30 + i % 2, t.m.light);
    t.Rect(0, 33, 63, 39, black0);
    t.Rect(0, 33, 63, 34, ink); // its underside
    for (int x = 0; x < 64; ++x) {
        if ((x & 1) == 0) t.P(x, 35, ink);
        if ((x & 3) == 1) t.P(x, 36, ink);
    }
}

void Coffin(Tile& t) {
    CryptWall(t); // it stands against the crypt wall
    for (int y = 0; y < 40; ++y) {
        const int w = y < 10 ? 8 + y : 18 - (y - 10) / 4;
        t.HLine(32 - w, 32 + w, y, brown);
        t.P(32 - w, y, yellow);
        t.P(32 + w, y, maroon);
    }
    t.VLine(32, 6, 30, maroon);
    t.HLine(25, 39, 12, maroon);
}

void Plug(Tile& t) {
    // Fallen ceiling slabs jammed in the opening: broken blocks of the crypt's purple-grey
    // stone at odd angles, dark gaps between them, rubble in the gaps.
    struct Slab {
        int x0, y0, x1, y1, lean; // lean: how far the top edge is shifted right of the bottom
    };
    static constexpr std::array<Slab, 9> slabs = {{{-2, 1, 19, 11, 3},
                                                   {22, -1, 44, 8, -2},
                                                   {47, 2, 65, 12, 2},
                                                   {3, 14, 16, 26, -3},
                                                   {19, 11, 42, 22, 4},
                                                   {45, 15, 63, 25, -2},
                                                   {-3, 29, 22, 40, 2},
                                                   {25, 25, 39, 38, -4},
                                                   {42, 28, 66, 41, 3}}};
    t.Rect(0, 0, 63, 39, ink);
    for (int i = 0; i < 30; ++i) t.P(t.Rand(i, 64), t.Rand(i + 40, 40), purple);
    for (const Slab& s : slabs)
        for (int y = s.y0; y <= s.y1; ++y) {
            const int shift = s.lean * (s.y1 - y) / std::max(1, s.y1 - s.y0);
            const int x0 = s.x0 + shift, x1 = s.x1 + shift;
            for (int x = x0; x <= x1; ++x) {
                Colour c = t.Rand(x * 41 + y, 9) == 0 ? purple : grey;
                if (y == s.y0 || x == x0) c = silver;
                if (y == s.y0 + 1 && x > x0 + 1 && (x & 1) != 0) c = silver;
                if (y == s.y1 || x == x1) c = purple;
                t.P(x, y, c);
            }
            t.P(x1 + 1, y, ink);
        }
    // cracks across two of the slabs and chips knocked off their corners
    t.Line(26, 13, 31, 21, ink);
    t.Line(6, 31, 12, 38, ink);
    for (const auto& [x, y] : std::to_array<std::array<int, 2>>({{20, 11}, {44, 24}, {23, 38}}))
        t.Rect(x - 1, y - 1, x + 1, y, grey);
}

// The crypt's wall behind the hero: big courses of the room's own grey, the joints dotted in
// the dull grey a step lighter, no bevels and no black, so it stays behind the crypt's lit brick,
// a bare cell reads as one more smooth stone and a bay of plain grey is the darkest patch of it.
// A few purple flecks, placed by the code.
void CryptWall(Tile& t) {
    t.Rect(0, 0, 63, 39, black0);
    for (int row = 0; row < 4; ++row) {
        const int y = row * 10 + 9;
        for (int x = 0; x < 64; x += 2) t.P(x + row % 2, y, grey);
        for (int j = (row % 2) * 16; j < 64; j += 32)
            for (int yy = y - 7; yy < y; yy += 2) t.P(j, yy, grey);
    }
    for (int i = 0; i < 4; ++i) t.P(2 + t.Rand(i + 5, 60), t.Rand(i + 9, 40), purple);
}

// The head of a bay in the crypt wall where someone stands: a plain lintel stone over it, flat
// and unlit as everything one walks in front of, its underside black and its shadow dithered down
// to the cell's foot, fading as it goes, so the bare bay under it reads as a hollow going back into
// the wall.
void CryptLintel(Tile& t) {
    CryptWall(t);
    t.Rect(0, 20, 63, 39, black0);
    t.HLine(0, 63, 19, ink); // the joint over the lintel
    for (int x = 1; x < 64; x += 4) t.P(x, 21, grey);
    for (const int x : {0, 32}) t.VLine(x, 21, 29, ink); // the lintel's joints
    t.Rect(0, 30, 63, 33, ink);                          // its underside
    for (int y = 34; y < 40; ++y)                        // the shadow, thinning out down the bay
        for (int x = 0; x < 64; ++x) {
            const int step = y - 34; // 0: three in four black, 5: one in sixteen
            const bool dark = step < 2   ? ((x + y) & 1) == 0 || (x & 3) == (y & 3)
                              : step < 4 ? ((x + y) & 1) == 0
                                         : ((x + 2 * y) & 3) == 0 && (step == 4 || (x & 4) == 0);
            if (dark) t.P(x, y, ink);
        }
}

// A pier of dressed stone standing out of the crypt wall beside a bay: its face the room's grey
// in tall blocks, the opening's edge down its left sunk in black that thins out onto the face up
// to a dull arris, its right side turned away from the light in shadow that thins out toward the
// face. Left of a bay that shadow is the inside of the bay's left jamb; right of a bay or the lift
// shaft the dark edge frames it as a recess going back into the wall, with no lit edge that would
// make it read as a doorway or a closed panel.
void CryptPier(Tile& t) {
    t.Rect(0, 0, 63, 39, black0);
    for (int x = 14; x < 56; x += 2) t.P(x + 1, 19, grey); // the joint between its blocks
    t.HLine(13, 55, 39, grey);
    t.P(t.Rand(1, 34) + 14, t.Rand(2, 16) + 2, purple);
    for (int i = 0; i < 14; ++i) // the face catches a little more light than the bay beside it
        t.P(13 + t.Rand(i + 20, 36), t.Rand(i + 40, 40), grey);
    for (int y = 0; y < 40; ++y) { // the opening's edge deep in shadow, thinning onto the face
        t.HLine(0, 3, y, ink);
        for (int x = 4; x < 12; ++x)
            if (x < 8 ? ((x + y) & 1) == 0 : ((x + 2 * y) & 3) == 0) t.P(x, y, ink);
        t.P(12, y, grey); // the dull arris of the face
    }
    for (int y = 0; y < 40; ++y)
        for (int x = 52; x < 64; ++x) {
            const int depth = x - 52; // 0 at the face's edge, 11 at the cell's
            const bool dark = depth >= 11 || (depth >= 7 && ((x + y) & 1) == 0) ||
                              (depth >= 1 && ((x + 2 * y) & 3) == 0);
            if (dark) t.P(x, y, ink);
        }
}

// A funeral urn in a niche cut into the crypt wall: the niche's back dark violet, its round head
// and left side in shadow, its sill flush with the wall, so it reads as a recess and never as
// a ledge to stand on.
void UrnNiche(Tile& t) {
    CryptWall(t);
    for (int x = 19; x <= 44; ++x) {
        const double d = x - 31.5;
        const int y = 13 - static_cast<int>(std::sqrt(std::max(0.0, 13 * 13 - d * d)) * 0.6);
        t.Dither(x, y + 1, x, 33, purple, ink);
        t.VLine(x, y + 1, y + 3, ink); // the head's shadow
        t.P(x, y, silver);
    }
    t.Rect(20, 8, 21, 33, ink); // the left jamb's shadow
    t.VLine(19, 7, 34, silver);
    t.VLine(44, 7, 34, purple);
    t.HLine(19, 44, 34, grey);
    t.HLine(19, 44, 35, purple);
    // the urn standing on the niche's floor
    t.Ellipse(31, 27, 6, 5, purple);
    t.Rect(28, 18, 34, 22, purple);
    t.HLine(26, 36, 18, violet);
    t.Dither(27, 24, 29, 30, violet, purple);
    t.HLine(27, 35, 33, ink);
}

// Candles in an iron sconce fixed to the crypt wall: a back plate with two curled arms, a drip cup
// at each arm's end, no shelf, so nothing in it looks like a place to stand.
void Sconce(Tile& t) {
    CryptWall(t);
    t.Rect(29, 14, 34, 33, grey);
    t.VLine(29, 14, 33, silver);
    t.VLine(35, 14, 33, ink);
    t.Rect(31, 17, 32, 18, ink); // the plate's nails
    t.Rect(31, 29, 32, 30, ink);
    for (const int side : {-1, 1}) {
        for (int k = 0; k <= 12; ++k) {
            const int x = 32 + side * (3 + k), y = 31 - k * k / 14;
            t.P(x, y, grey);
            t.P(x, y + 1, ink);
        }
        const int cx = 32 + side * 16;
        t.HLine(cx - 3, cx + 3, 20, grey);
        t.HLine(cx - 2, cx + 2, 21, ink);
        t.Rect(cx - 1, 10, cx + 1, 19, white);
        t.VLine(cx + 1, 10, 19, silver);
        t.Disc(cx, 7, 1, yellow);
        t.P(cx, 5, red);
    }
    t.Rect(31, 3, 33, 13, white); // the middle candle on the plate's head
    t.VLine(33, 3, 13, silver);
    t.Disc(32, 0, 1, yellow);
}

// Fox Mulder's find pinned to the crypt wall: a photograph of a saucer over the trees at night,
// its beam on them, a note under it. Scenery, so mid tones, no black outline and no glint.
void Poster(Tile& t) {
    CryptWall(t);
    t.Rect(14, 4, 49, 33, silver);
    t.VLine(50, 5, 34, grey); // its shadow on the wall
    t.HLine(15, 50, 34, grey);
    t.Dither(17, 7, 46, 26, navy, ink);
    for (const auto& [x, y] : std::to_array<std::array<int, 2>>({{20, 9}, {41, 8}, {44, 14}}))
        t.P(x, y, silver);
    for (int y = 15; y <= 23; ++y) { // the beam widening down to the trees
        const int w = (y - 15) / 2 + 1;
        for (int x = 31 - w; x <= 31 + w; ++x)
            if (((x + y) & 1) != 0) t.P(x, y, yellow);
    }
    t.Ellipse(31, 13, 8, 2, silver);
    t.HLine(23, 39, 14, grey);
    t.Ellipse(31, 11, 3, 2, grey);
    for (int x = 17; x <= 46; ++x) { // the trees' dark line
        const int top = 22 + ((x * 5) % 7 < 3 ? 0 : 1) + (x % 9 == 4 ? -1 : 0);
        t.Dither(x, top, x, 26, green, ink);
    }
    for (int i = 0; i < 3; ++i) t.HLine(18, 30 + t.Rand(i, 14), 28 + i * 2, grey); // the note
    t.Rect(30, 3, 31, 4, red);                                                     // the pin
}

} // namespace tilegen
