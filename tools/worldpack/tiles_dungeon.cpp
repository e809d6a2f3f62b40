// Tile recipes. Backgrounds of the dungeon.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

namespace {

void BurningTread(Tile& t, int p) {
    DungeonWall(t, t.code % 2);
    // Fire burning on the tread below, with glowing brands along its foot.
    Flame(t, p, 37);
    t.HLine(0, 63, 38, red);
    for (int x = 1 + p; x < 64; x += 5) t.P(x, 39, (x + p) % 2 ? yellow : red);
}

void Dials(Tile& t, int p) {
    DungeonWall(t, t.code % 2);
    // A narrow dial panel; the machine's open bay shows the wall on either side. The hero walks
    // past it, so it is a flat plate in the room's colour, dimmer than the solid casing above.
    t.Box(10, 4, 53, 35, grey, black0, ink);
    for (int i = 0; i < 3; ++i) {
        const int cx = 18 + i * 14;
        t.Disc(cx, 14, 5, white);
        t.Disc(cx, 14, 4, ink);
        const double a = (p * 2 + i * 3) * 0.9;
        t.Line(cx, 14, cx + static_cast<int>(4 * std::cos(a)),
               14 + static_cast<int>(4 * std::sin(a)), red);
        t.Disc(cx, 28, 2, ((i + p) % 3 == 0) ? red : ((i + p) % 3 == 1) ? lime : yellow);
    }
}

void Piston(Tile& t, int p) {
    DungeonWall(t, t.code % 2);
    const int y = p == 0 ? 4 : p == 1 ? 24 : 14;
    t.Rect(22, 0, 41, 39, ink);
    t.Box(24, 0, 39, y, white, silver, grey);
    t.Box(18, y, 45, y + 8, silver, grey, ink);
    t.Rect(30, y + 9, 33, 39, silver);
    t.VLine(30, y + 9, 39, white);
    if (p == 1) { // down: the ram fills the cell, which is then solid
        t.Box(0, 0, 63, 39, silver, grey, ink);
        t.Rect(24, 0, 39, 19, silver);
        t.VLine(24, 0, 19, white);
        t.Box(12, 20, 51, 32, white, silver, grey);
    }
}

// The great blocks of the dungeon's back wall: two courses of 32 by 20 pixels, the mortar under
// each course on rows 19 and 39 in every variant, so cells side by side join; the variants only
// move the upright joints, the chips and the stains.
struct WallVariant {
    int joint;                // first upright joint of the upper course
    std::array<int, 4> chips; // {x, y} of two chipped block corners
    std::array<int, 3> stain; // a damp stain {x, top, length} running down from a course
};
constexpr std::array<WallVariant, 2> wallVariants{{
    {8, {44, 21, 3, 2}, {21, 0, 14}},
    {26, {12, 1, 51, 21}, {38, 20, 12}},
}};

bool WallJoint(int variant, int x, int y) {
    const int shift = y < 20 ? 0 : 16;
    return (x - wallVariants[static_cast<std::size_t>(variant)].joint - shift + 64) % 32 == 0;
}

// Whether pixel i of a row (or column) d rows from the edge of a soft shadow is dark: three rows
// solid black, then one pixel in two, one in four and one in eight.
bool InShadow(int i, int at, int d) {
    return d < 3 || (d == 3 && ((i + at) & 1) == 0) || (d == 4 && ((i + 2 * at) & 3) == 1) ||
           (d == 5 && ((i + 4 * at) & 7) == 3);
}

// One row (or column, when upright) of the soft shadow at a niche's head or shaded side, d rows
// from its edge, over pixels from to to of the row.
void ShadowRow(Tile& t, int at, int d, bool upright, int from = 0, int to = 63) {
    for (int i = from; i <= to; ++i)
        if (InShadow(i, at, d)) t.P(upright ? at : i, upright ? i : at, ink);
}

} // namespace

// The dungeon's back wall: a field in the room's own colour with faint great blocks on it,
// dotted black mortar, a sparse shadow under each course, two chipped corners, a damp stain and
// a few flecks, sparse enough that a picture's surroundings stay the room's colour; no lit edge, so
// it stays behind the walls the hero stands on, and a cell left plain round a character or an
// object reads as a smooth patch of it.
void DungeonWall(Tile& t, int variant) {
    const WallVariant& v = wallVariants[static_cast<std::size_t>(variant)];
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool course = y == 19 || y == 39;
            if (course && (x & 1) == 0) t.P(x, y, ink);
            if ((y == 0 || y == 20) && x % 4 == 1) t.P(x, y, grey); // the course's lit lip
            if (!course && WallJoint(variant, x, y) && (y & 1) == 0) t.P(x, y, ink);
            if (!course && WallJoint(variant, x - 1, y) && (y & 1) == 1) t.P(x, y, grey);
        }
    for (std::size_t c = 0; c < 4; c += 2) {
        const int x = v.chips[c], y = v.chips[c + 1];
        t.HLine(x, x + 2, y, ink);
        t.P(x, y + 1, ink);
        t.P(x + 1, y + 1, grey); // the chip's lit inner face
    }
    // Water has run down from a joint in the plain cells of the second variant only, so the
    // stains stay sparse: two thin broken streaks, the longer one wandering.
    if (variant == 1 && t.code % 2 == 0)
        for (int y = 0; y < v.stain[2]; y += 2) {
            t.P(v.stain[0] + (y / 6) % 2, v.stain[1] + 1 + y, ink);
            if (y < v.stain[2] / 2 && y % 4 == 0) t.P(v.stain[0] + 3, v.stain[1] + 2 + y, ink);
        }
    for (int i = 0; i < 12; ++i)
        t.P(t.Rand(i, 64), 1 + t.Rand(i + 16, 38), i % 3 == 0 ? ink : grey);
}

namespace {

// The row of the top damp cell where the wet begins, in column x: a wavy line the same in
// every such cell, so cells side by side join.
int TideLine(int x) {
    constexpr double turn = 2 * 3.14159265 / 64;
    const double wave = 2.0 * std::sin(turn * x + 1.0) + 1.0 * std::sin(turn * 3 * x + 2.3);
    return 22 + static_cast<int>(std::lround(wave));
}

} // namespace

// The same wall where damp has risen up its lower courses, behind a patrolling creature: the wet
// stone a calm even dither of grey with one dark pixel in four, about the value of the dry wall
// above and as flat, so it reads as the same back wall gone wet, not as rock to stand on; a
// stunned creature, drawn in the room's colour, still shows on it. The blocks' mortar is a dark
// line, a few darker runs of water go down the faces, and dark specks are sparse. top: the cell
// under the dry wall, where the wet begins at a wavy tide line under a dark shadow line, as if
// the older wet courses were set back.
void DampWall(Tile& t, bool top) {
    if (top) DungeonWall(t, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool course = y == 19 || y == 39;
            const bool joint = !course && WallJoint(0, x, y);
            // where the wet begins, the upper course's joints drown in it, so no straight line
            // marks the tide
            const bool drowned = top && y < 21;
            const bool mortar = !drowned && (course || joint) && ((x + y) & 1) == 0;
            const bool speck = t.Rand(x * 40 + y, 100) < 3;
            const bool wet = ((x | y) & 1) == 0;
            if (top && y < TideLine(x)) {
                const int d = TideLine(x) - y; // rows above the tide line, from 1
                if (d == 1 || (d == 2 && (x & 1) == 0)) t.P(x, y, ink); // the set-back shadow
                continue;
            }
            t.P(x, y, mortar || speck || wet ? ink : grey);
        }
    // water run down the faces, darker than the wet stone, broken by the mortar it crosses
    for (int i = 0; i < 3; ++i) {
        const int x = 6 + i * 21 + t.Rand(i, 12);
        const int y0 = (top ? TideLine(x) : 0) + t.Rand(i + 3, 16);
        const int length = 8 + t.Rand(i + 6, 14);
        for (int y = y0; y < std::min(40, y0 + length); ++y)
            if (y != 19 && y != 39 && !WallJoint(0, x, y)) t.P(x, y, ink);
    }
}

// The dungeon's solid masonry: blocks of w by h pixels in half bond, black mortar, each block lit
// white along its top and light grey down its left, its face light grey dithered into grey
// under the lit edge and grey below, darkening into the mortar at its foot and right side; far
// lighter than the dim back wall, so what is solid reads at a glance. Columns right of xEnd are
// left alone and column xEnd is the wall's black edge.
void Masonry(Tile& t, int w, int h, int y0, int xEnd) {
    for (int y = y0; y < 40; ++y)
        for (int x = 0; x <= xEnd; ++x) {
            const int row = (y - y0) / h, v = (y - y0) % h, shift = (row % 2) * (w / 2);
            const int u = (x + shift) % w;
            Colour c = grey;
            if (x == xEnd || u == w - 1 || v == h - 1 || y == 39)
                c = ink;
            else if (v == 0)
                c = u == w - 2 ? silver : white;
            else if (u == 0)
                c = silver;
            else if (v == h - 2 || u == w - 2)
                c = ((x + y) & 1) != 0 ? grey : ink;
            else if (v <= h / 3)
                c = ((x + y) & 1) != 0 ? silver : grey;
            t.P(x, y, c);
        }
    // a chip or two in each block's face, lit on its lower lip
    for (int row = 0; y0 + row * h < 40; ++row)
        for (int b = -1; b <= 64 / w; ++b) {
            const int x = b * w - (row % 2) * (w / 2) + 2 + t.Rand(row * 13 + b, w - 5);
            const int y = y0 + row * h + h / 2 + t.Rand(row * 5 + b + 40, std::max(1, h / 2 - 2));
            if (x < 1 || x >= xEnd - 1 || y >= 39) continue;
            t.P(x, y, ink);
            t.P(x, y + 1, silver);
        }
}

void DungeonBlocks(Tile& t) {
    Masonry(t, 16, 10, 0, 63);
}

// The flagstones the hero walks on: a lit tread along the top, then the flags in bond.
void DungeonFloor(Tile& t) {
    Masonry(t, 32, 12, 4, 63);
    t.HLine(0, 63, 0, white);
    t.HLine(0, 63, 1, silver);
    t.Dither(0, 2, 63, 2, grey, silver);
    t.HLine(0, 63, 3, ink);
}

namespace {

// The side wall where a bay opens on its right: the masonry ends in a black edge, and the wall
// casts its shadow onto the bay's back, two columns black, then thinning out.
void BaySide(Tile& t) {
    constexpr int edge = 37;
    Masonry(t, 16, 10, 0, edge);
    for (int d = 0; d < 6; ++d) ShadowRow(t, edge + 1 + d, d, true);
}

} // namespace

void BaySideWall(Tile& t) {
    BaySide(t);
}

void WallFirst(Tile& t) {
    DungeonWall(t, 0);
}

void WallSecond(Tile& t) {
    DungeonWall(t, 1);
}

void Damp(Tile& t) {
    DampWall(t, false);
}

void DampTop(Tile& t) {
    DampWall(t, true);
}

// A shallow niche in the back wall, where a character or a thing stands on the room's plain
// colour: the lintel over it, a dressed stone only outlined on the wall, and the shadow it casts
// into the niche's head; jambs in the cells at the niche's sides (the light from the top left
// catches the right-hand one and leaves the left-hand one in shade). Lintels side by side span
// a wider niche.
namespace {

// The lintel stone over a niche, rows 21 to 33, and its shadow cast into the niche's head below.
void Lintel(Tile& t) {
    t.Rect(0, 21, 63, 39, black0);
    for (int x = 0; x < 64; x += 2) t.P(x, 21, ink); // the bed joint over the lintel
    for (const int x : {0, 63})
        for (int y = 23; y < 33; y += 2) t.P(x, y, ink);
    for (int x = 5; x < 60; x += 11) t.P(x + t.Rand(x, 4), 24 + t.Rand(x + 1, 6), grey);
    for (int y = 34; y < 40; ++y) ShadowRow(t, y, y - 34, false);
}

} // namespace

void NicheLintel(Tile& t) {
    DungeonWall(t, 1);
    Lintel(t);
}

// The same lintel where the damp rises round it, the wet fading in above it. The wet has soaked
// into the stone too: a sparse dark dither on its face, so it stays flat and no lighter than the
// wall round it and does not read as a shelf, yet keeps the room's colour round the picture
// standing in the niche.
void DampLintel(Tile& t) {
    DampWall(t, true);
    Lintel(t);
    for (int y = 22; y < 34; ++y)
        for (int x = 1; x < 63; ++x)
            if (((x + 2 * y) & 3) == 0) t.P(x, y, ink);
}

namespace {

// The jamb of a niche at the cell's edge, the niche on the side named.
void NicheJamb(Tile& t, bool nicheOnLeft) {
    DungeonWall(t, t.code % 2);
    const int edge = nicheOnLeft ? 0 : 63, in = nicheOnLeft ? 1 : -1;
    // the jamb's dressed stones, long and short by turns: smooth faces of the room's colour,
    // outlined as the wall's mortar
    for (const int y0 : {0, 20}) {
        const int x = edge + (y0 == 0 ? 14 : 9) * in;
        t.Rect(std::min(edge, x), y0, std::max(edge, x), y0 + 18, black0);
        for (int y = y0 + 1; y < y0 + 19; y += 2) t.P(x, y, ink);
    }
    // A sunk moulding frames the niche on both sides, so it reads as a shallow recess in the
    // wall and not as a way through: on the lit side a dark channel along the opening in half
    // shade, on the shaded side the jamb's cast shadow, each edged by a dotted outer line;
    // nothing on it is lit.
    const int outer = nicheOnLeft ? 5 : 7;
    for (int y = 0; y < 40; ++y) {
        if ((y & 1) == 0) t.P(edge + outer * in, y, ink);
        if (!nicheOnLeft) continue;
        t.P(edge, y, ink);
        for (int d = 1; d < 4; ++d)
            if (((y + d) & 1) == 0) t.P(edge + d * in, y, ink);
    }
    if (!nicheOnLeft) // the jamb's shadow cast into the niche, deepest at its edge
        for (int d = 0; d < 6; ++d) ShadowRow(t, edge - d, d, true);
}

} // namespace

// The damp lower wall beside a niche on its right: the jamb's shadow falls into the niche.
void DampNicheLeft(Tile& t) {
    DampWall(t, false);
    t.Rect(56, 0, 63, 39, black0);
    for (int d = 0; d < 6; ++d) ShadowRow(t, 63 - d, d, true);
}

void NicheLeft(Tile& t) {
    NicheJamb(t, true);
}

void NicheRight(Tile& t) {
    NicheJamb(t, false);
}

namespace {

// A shelf of the dungeon: the ledge's board on two solid iron brackets, triangles with a lit face
// that darkens to the slope, each casting a soft shadow on the wall under it.
void Shelf(Tile& t) {
    LedgeBoard(t);
    constexpr int width = 13, height = 11;
    for (const int x0 : {9, 45})
        for (int y = 7; y < 7 + height; ++y) {
            const int x1 = x0 + width - 1 - (y - 7) * (width - 1) / (height - 1);
            t.HLine(x0, x1, y, silver);
            t.HLine(std::max(x0 + 2, x1 - 2), x1, y, grey);
            t.P(x1, y, ink);
            t.P(x1 + 1, y, ink);
            if (((x1 + 2 + y) & 1) == 0) t.P(x1 + 2, y, ink);
            if (y == 9) t.P(x0 + 3, y, ink); // the rivet
        }
}

} // namespace

void DungeonShelf(Tile& t) {
    DungeonWall(t, 1);
    Shelf(t);
}

void DampShelf(Tile& t) {
    DampWall(t, false);
    Shelf(t);
}

// The cell's plank bunk, two cells long: each half has one leg, set in from its ends.
void DungeonBunk(Tile& t) {
    DungeonWall(t, t.code % 2);
    Planks(t, 0, 4, 5);
    t.Rect(0, 5, 63, 9, brown);
    t.HLine(0, 63, 5, maroon);
    t.HLine(0, 63, 9, maroon);
    for (int x = 4; x < 64; x += 16) t.P(x, 7, ink);
    t.Rect(28, 10, 32, 39, brown);
    t.VLine(28, 10, 39, yellow);
    t.VLine(32, 10, 39, maroon);
    t.HLine(28, 32, 10, ink);
}

void Chains(Tile& t) {
    DungeonWall(t, t.code % 2);
    for (int c = 0; c < 2; ++c) {
        const int x = 20 + c * 22, len = 26 + c * 8;
        for (int y = 0; y < len; y += 4) {
            t.Rect(x - 1, y, x + 1, y + 2, (y / 4) % 2 ? grey : silver);
            t.P(x, y + 1, ink);
        }
        t.Disc(x, len + 2, 3, grey);
        t.Disc(x, len + 2, 1, ink);
    }
}

namespace {

// The torch's light on the wall round its flame at (cx, cy), in two dithered steps of warm
// brown, a denser one close in and a sparse one out to about a third of the cell's width;
// both end well inside the cell, so lit and unlit cells meet on the plain wall.
void TorchGlow(Tile& t, int cx, int cy) {
    Glow(t, cx, cy, {24, 12, 14, 7, 2, 4}, brown);
}

} // namespace

void Torch(Tile& t) {
    DungeonWall(t, t.code % 2);
    TorchGlow(t, 32, 12);
    Bracket(t, 32, 20);
    TorchFire(t, 32, 14);
    for (int i = 0; i < 12; ++i) t.P(32 + t.Rand(i, 17) - 8, 4 + t.Rand(i + 9, 8), yellow);
}

// The lit torch hangs in its bracket in the mine of room 21, on the tunnel's back wall.
void TorchLit(Tile& t) {
    MineBackwall(t);
    TorchGlow(t, 32, 10);
    Bracket(t, 32, 20);
    TorchFire(t, 32, 12);
    for (int i = 0; i < 24; ++i) {
        const int x = 32 + t.Rand(i, 41) - 20, y = t.Rand(i + 31, 30);
        if (std::abs(x - 32) > 5) t.P(x, y, i % 2 ? yellow : brown);
    }
}

void Grate(Tile& t) {
    DungeonWall(t, t.code % 2);
    t.Rect(20, 8, 43, 25, ink);
    t.Rect(22, 10, 41, 23, navy);
    Star(t, 28, 14, white);
    Bars(t, 24, 40, 8, 25, 5, grey, ink);
    t.HLine(19, 44, 26, silver);
}

// The inquisitor's brazier standing on the floor: an iron bowl on three legs, lit on its rim,
// coals glowing in it under low flames, two branding irons thrust into the fire.
void Brazier(Tile& t) {
    DungeonWall(t, t.code % 2);
    t.Dither(10, 38, 54, 39, ink, black0);
    // three splayed legs, lit on their left, on clawed feet
    for (const auto [x0, x1] : {std::array{22, 14}, std::array{42, 50}}) {
        t.Line(x0, 24, x1, 38, grey);
        t.Line(x0 + 1, 24, x1 + 1, 38, x0 < 32 ? silver : grey);
        t.HLine(std::min(x1, x1 + (x0 < 32 ? -2 : 2)), std::max(x1, x1 + (x0 < 32 ? -2 : 2)) + 1,
                39, grey);
    }
    t.Rect(31, 25, 33, 38, grey);
    t.VLine(31, 25, 38, silver);
    t.HLine(29, 35, 39, grey);
    // flames over the coals, ending well inside the cell
    for (int f = 0; f < 4; ++f) {
        const int cx = 18 + f * 9 + f % 2, h = 9 + ((f * 5) % 3) * 3;
        for (int y = 0; y < h; ++y) {
            const int w = (h - y) * 5 / h + 1, sway = (y / 3 + f) % 2;
            t.HLine(cx - w + sway, cx + w + sway, 13 - y, red);
            if (y < h * 2 / 3) t.HLine(cx - w / 2 + sway, cx + w / 2 + sway, 13 - y, yellow);
        }
    }
    // the irons, their wooden grips out of the fire
    t.Line(22, 14, 8, 2, grey);
    t.Line(22, 15, 8, 3, silver);
    t.Line(8, 2, 4, 0, brown);
    t.Line(8, 3, 4, 1, maroon);
    t.Line(42, 14, 56, 3, grey);
    t.Line(42, 15, 56, 4, silver);
    t.Line(56, 3, 60, 0, brown);
    t.Line(56, 4, 60, 1, maroon);
    // the coals heaped over the rim
    t.Rect(12, 12, 51, 14, red);
    for (int x = 13; x < 51; x += 3) t.P(x, 12 + x % 2 * 2, x % 2 ? maroon : yellow);
    // the iron bowl: lit rim, dark underside
    for (int y = 15; y <= 25; ++y) {
        const int w = 21 - (y - 15) * (y - 15) / 8;
        t.HLine(32 - w, 32 + w, y, grey);
        t.HLine(32 + w - 2, 32 + w, y, ink);
        t.P(32 - w, y, silver);
    }
    t.HLine(10, 54, 15, silver);
    t.HLine(11, 53, 16, grey);
    t.HLine(11, 53, 17, ink);
    for (int x = 16; x < 50; x += 8) t.P(x, 21, silver); // rivets
}

// The well's hoist hangs from the vault: iron straps hold a beam across the shaft, a pulley
// under it in each cell, and the ropes run down from the pulleys into the water.
void Rope(Tile& t) {
    DungeonWall(t, t.code % 2);
    for (int y = 0; y < 40; ++y) {
        t.P(31, y, (y % 4 < 2) ? yellow : brown);
        t.P(32, y, (y % 4 < 2) ? brown : maroon);
    }
}

void Arch(Tile& t) {
    DungeonWall(t, t.code % 2);
    for (const int x : {9, 54}) {
        t.Rect(x, 0, x + 1, 25, grey);
        t.VLine(x, 0, 25, silver);
        t.Rect(x - 1, 4, x + 2, 5, ink); // bolts into the vault
    }
    // Old dark timber, not the lit boards of the ledges: the hero cannot stand on it.
    t.Dither(0, 24, 63, 30, brown, maroon);
    t.HLine(0, 63, 24, brown);
    t.HLine(0, 63, 30, maroon);
    t.HLine(0, 63, 31, ink);
    for (int x = 6; x < 64; x += 13) t.P(x, 27, maroon);
    t.Rect(30, 32, 33, 33, grey); // the pulley's fork
    t.Round(32, 36, 5, ink);
    t.Round(32, 36, 4, grey);
    t.Round(31, 35, 2, silver);
    t.P(32, 36, ink);
    t.Rect(31, 38, 32, 39, brown);
}

void Charred(Tile& t) {
    DungeonWall(t, t.code % 2);
    // Where the fire was put out: a scorch mark along the boards, a few dead brands and a low
    // wisp of smoke lying over them, nothing standing up where the hero walks.
    for (int x = 0; x < 64; ++x) {
        const int h = 2 + (x * 7 + t.Rand(x, 3)) % 4;
        for (int y = 39 - h; y <= 39; ++y)
            if (((x + y) & 1) == 0 || y >= 38) t.P(x, y, ink);
    }
    for (int i = 0; i < 4; ++i) {
        const int x = 5 + i * 16 + t.Rand(i, 5);
        t.HLine(x, x + 6, 36, maroon);
        t.P(x + 6, 36, red);
    }
    for (int x = 6; x < 58; ++x) {
        const int y = 30 + (x / 9 % 2 == 0 ? x % 9 / 3 : 2 - x % 9 / 3);
        if ((x & 1) == 0) t.P(x, y, grey);
        if (x % 4 == 1) t.P(x, y + 1, grey);
    }
}

// A hole in the flagstones: a rim stone on each side over the edge, the far side's bricks
// going down one course under the floor's lip, then the dark falling away to black.
void FloorHole(Tile& t) {
    DungeonFloor(t);
    t.Rect(6, 0, 57, 39, ink);
    for (int x = 6; x <= 57; x += 13) { // the course under the lip, in the hole's shade
        const int x1 = std::min(57, x + 11);
        t.Rect(x, 2, x1, 9, grey);
        t.HLine(x, x1, 2, silver);
        t.VLine(x1, 2, 9, ink);
    }
    t.HLine(6, 57, 10, ink);
    t.Dither(6, 11, 57, 16, grey, ink);
    for (int y = 17; y <= 24; y += 2)
        for (int x = 6 + (y / 2) % 2 * 2; x <= 57; x += 4) t.P(x, y, grey);
    t.Rect(6, 0, 8, 39, ink); // the near side's shadow falls on the left of the hole
    for (int y = 2; y <= 20; ++y) t.P(57, y, y < 12 ? silver : ((y & 1) != 0 ? grey : ink));
    t.Box(0, 0, 10, 5, white, silver, ink); // rim stones, lit on top
    t.Box(53, 0, 63, 5, white, silver, ink);
    t.HLine(0, 9, 6, ink);
    t.HLine(54, 63, 6, ink);
}

void Beam(Tile& t) {
    DungeonWall(t, t.code % 2);
    // The top landing of the stairs, its boards on fire.
    t.Box(0, 22, 63, 39, silver, grey, ink);
    t.HLine(0, 63, 30, ink);
    Planks(t, 16, 21, 6);
    Flame(t, 1, 15, 10, 4); // low, so the tips stay well clear of the top of the cell
}

void Flame1(Tile& t) {
    BurningTread(t, 0);
}

void Flame2(Tile& t) {
    BurningTread(t, 1);
}

void Flame3(Tile& t) {
    BurningTread(t, 2);
}

void Water1(Tile& t) {
    Water(t, 0, navy, blue, teal);
}

void Water2(Tile& t) {
    Water(t, 1, navy, blue, teal);
}

void Water3(Tile& t) {
    Water(t, 2, navy, blue, teal);
}

void Lava1(Tile& t) {
    MountainSlope(t);
    Lava(t, 0);
}

void Lava2(Tile& t) {
    MountainSlope(t);
    Lava(t, 1);
}

void Lava3(Tile& t) {
    MountainSlope(t);
    Lava(t, 2);
}

void Dials1(Tile& t) {
    Dials(t, 0);
}

void Dials2(Tile& t) {
    Dials(t, 1);
}

void Dials3(Tile& t) {
    Dials(t, 2);
}

void Piston1(Tile& t) {
    Piston(t, 0);
}

void Piston2(Tile& t) {
    Piston(t, 1);
}

void Piston3(Tile& t) {
    Piston(t, 2);
}

// Over the way in, the portcullis drawn up into the wall: its rusty bars and spikes hang out of
// a dark slot across the foot of the cell, just above the arch's crown.
void PortcullisRaised(Tile& t) {
    DungeonBlocks(t);
    t.Rect(6, 14, 57, 39, ink);
    t.HLine(6, 57, 13, t.m.dark);
    for (int x = 9; x <= 54; x += 9) {
        t.Rect(x, 14, x + 2, 35, brown);
        t.VLine(x + 2, 14, 35, maroon);
        t.HLine(x, x + 2, 36, maroon); // the spike, narrowing to its point
        t.P(x + 1, 37, maroon);
    }
    for (const int y : {18, 28}) {
        t.Rect(7, y, 56, y + 1, maroon);
        t.HLine(7, 56, y, brown);
    }
    for (int i = 0; i < 8; ++i) t.P(10 + t.Rand(i, 44), 15 + t.Rand(i + 8, 20), red); // rust
}

// The way in from outside, built into the wall: a round arch of lit voussoirs, steps
// climbing to the right into the dark beyond, a glimpse of the night at their head.
void EntranceArch(Tile& t) {
    DungeonBlocks(t);
    t.Rect(10, 14, 53, 39, ink);
    t.Ellipse(31, 15, 21, 12, ink);
    for (int a = 180; a <= 360; a += 2) {
        const double rad = a * 3.14159 / 180;
        const int x = 31 + static_cast<int>(std::lround(24 * std::cos(rad)));
        const int y = 15 + static_cast<int>(std::lround(15 * std::sin(rad)));
        t.Rect(x - 1, y - 1, x + 1, y + 1, (a / 12) % 2 ? silver : grey);
        t.P(x, y - 1, a < 270 ? white : silver);
    }
    for (const int x : {7, 55}) {
        t.Rect(x - 1, 15, x + 1, 39, grey);
        t.VLine(x - 1, 15, 39, silver);
        t.VLine(x + 1, 15, 39, ink);
    }
    t.Rect(36, 6, 46, 11, navy);
    Star(t, 41, 8, white);
    for (int s = 0; s < 5; ++s) {
        const int x0 = 14 + s * 8, y0 = 35 - s * 5;
        t.Rect(x0, y0, 52, y0 + 4, s % 2 ? grey : black0);
        t.HLine(x0, 52, y0, silver);
        t.VLine(x0, y0, y0 + 4, silver);
    }
}

// The captain's telescope in a deep alcove cut into the dungeon wall: a round-headed recess
// the width of the cell, in shadow at its top and left, a night window in its back and the
// brass telescope on its tripod aimed up at it.
void TelescopeAlcove(Tile& t) {
    DungeonWall(t, t.code % 2);
    t.Dither(4, 8, 59, 39, black0, ink);
    t.Ellipse(31, 10, 27, 9, ink);
    t.Dither(6, 4, 57, 12, black0, ink);
    for (int a = 180; a <= 360; a += 2) {
        const double rad = a * 3.14159 / 180;
        const int x = 31 + static_cast<int>(std::lround(29 * std::cos(rad)));
        const int y = 10 + static_cast<int>(std::lround(10 * std::sin(rad)));
        t.Rect(x - 1, y - 1, x + 1, y, (a / 15) % 2 ? silver : grey);
        t.P(x, y - 1, a < 270 ? silver : grey);
    }
    for (const int x : {1, 61}) {
        t.Rect(x, 10, x + 2, 39, grey);
        t.VLine(x, 10, 39, silver);
        t.VLine(x + 2, 10, 39, ink);
    }
    t.HLine(4, 59, 12, ink); // the shadow under the arch's head
    // the night window in the back
    t.Rect(32, 9, 53, 27, grey);
    t.Rect(34, 11, 51, 25, navy);
    Star(t, 39, 15, white);
    Star(t, 47, 21, white);
    t.P(44, 13, silver);
    t.HLine(32, 53, 28, silver);
    // the telescope: a dull brass tube, lit on its upper edge but with no glint (that is for the
    // things one can take), on a wooden tripod
    for (int i = 0; i <= 30; ++i) {
        const int x = 10 + i, y = 31 - i * 16 / 30;
        t.VLine(x, y - 1, y + 2, i < 6 ? maroon : brown);
        t.P(x, y - 2, yellow);
        t.P(x, y + 3, ink);
    }
    t.Rect(39, 13, 42, 18, brown);
    t.VLine(39, 13, 18, yellow);
    t.Line(24, 26, 16, 39, brown);
    t.Line(24, 26, 24, 39, maroon);
    t.Line(24, 26, 32, 39, brown);
    t.P(24, 25, ink);
}

// Slartibartfast's chart scratched into the back wall: a border, a coast of deep fjords with the
// land hatched, two islands and a compass mark. A scratch shows the paler stone under the face,
// with its shadow on the upper side, so the chart stays in the wall.
void FjordMap(Tile& t) {
    DungeonWall(t, 1);
    auto scratch = [&](int x0, int y0, int x1, int y1) {
        t.Line(x0, y0 - 1, x1, y1 - 1, ink);
        t.Line(x0, y0, x1, y1, grey);
    };
    scratch(5, 4, 58, 4);
    scratch(5, 36, 58, 36);
    t.VLine(4, 3, 36, ink);
    t.VLine(5, 4, 36, grey);
    t.VLine(58, 4, 36, grey);
    t.VLine(59, 4, 36, ink);
    // the coast, land to the upper left, each fjord a long narrow inlet
    constexpr std::array<std::array<int, 2>, 13> coast{{{6, 26},
                                                        {12, 24},
                                                        {20, 12}, // first fjord
                                                        {16, 24},
                                                        {24, 22},
                                                        {33, 9}, // second fjord
                                                        {28, 22},
                                                        {36, 19},
                                                        {44, 8}, // third fjord
                                                        {40, 19},
                                                        {46, 16},
                                                        {52, 8},
                                                        {57, 6}}};
    for (std::size_t i = 1; i < coast.size(); ++i)
        scratch(coast[i - 1][0], coast[i - 1][1], coast[i][0], coast[i][1]);
    for (int y = 7; y < 22; y += 4)
        for (int x = 8 + y % 8; x < 50; x += 8)
            if (y < 24 - (x - 6) / 3 && (x < 18 || x > 23) && (x < 31 || x > 35) &&
                (x < 42 || x > 46))
                t.P(x, y, grey);
    for (const auto [cx, cy] : {std::array{14, 31}, std::array{29, 29}}) { // islands
        scratch(cx - 4, cy + 1, cx, cy - 1);
        scratch(cx, cy - 1, cx + 4, cy + 1);
        t.HLine(cx - 3, cx + 3, cy + 2, grey);
    }
    scratch(50, 24, 50, 33); // the compass mark, north up
    scratch(46, 28, 54, 28);
    scratch(48, 26, 50, 23);
    scratch(50, 23, 52, 26);
}

// The mad prisoner's wall beside his bay, scratched with tallies of his days: on a block of each
// course a group of four strokes struck through, cut dark into the lit face.
void TallyWall(Tile& t) {
    BaySide(t);
    for (int d = 0; d < 6; ++d) ShadowRow(t, d, d, false, 38, 63); // under the wall overhead
    constexpr std::array<int, 4> groupX{3, 11, 19, 26};
    for (int course = 0; course < 4; ++course) {
        const int x0 = groupX[static_cast<std::size_t>(course)], y0 = course * 10;
        for (int k = 0; k < 4; ++k) t.VLine(x0 + k * 2, y0 + 2 + (k & 1), y0 + 7, ink);
        t.Line(x0 - 1, y0 + 6, x0 + 7, y0 + 3, ink);
    }
}

} // namespace tilegen
