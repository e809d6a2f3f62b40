// Tile recipes. The castle.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

namespace {

// The mysterious portrait, half in each of two cells, u measured from the seam between them:
// a gilt frame around a dark varnished ground, and on it a sitter painted in muted colours,
// a head in shade under a dark cap, a grey ruff and a wine-red coat, lit from the left.
void Portrait(Tile& t, bool left) {
    const int x0 = left ? 12 : 0, x1 = left ? 63 : 51;
    t.Rect(x0, 2, x1, 39, yellow);
    t.HLine(x0, x1, 2, white);
    t.HLine(x0, x1, 39, maroon);
    if (left)
        t.VLine(x0, 2, 39, white);
    else
        t.VLine(x1, 2, 39, maroon);
    t.Rect(left ? x0 + 4 : 0, 6, left ? 63 : x1 - 4, 35, brown);
    t.HLine(left ? x0 + 4 : 0, left ? 63 : x1 - 4, 35, yellow);
    // the small plate on the frame's bottom rail
    t.Rect(left ? 58 : 0, 37, left ? 63 : 5, 38, brown);
    auto inside = [](int u, int y, int cu, int cy, int ru, int ry) {
        const int du = u - cu, dy = y - cy;
        return du * du * ry * ry + dy * dy * ru * ru <= ru * ru * ry * ry;
    };
    for (int y = 7; y <= 34; ++y)
        for (int u = -47; u <= 46; ++u) {
            const bool odd = ((u + y) & 1) != 0;
            Colour c = ink;
            if (inside(u, y, -1, 18, 21, 15) && odd) c = navy;
            const int half = 9 + (y - 27) * 2;
            if (y >= 27 && u + 1 >= -half && u + 1 <= half) {
                c = odd ? ink : maroon;
                if (u + 1 == -half || u + 1 == -half + 1) c = maroon;
                if (u + 1 > half - 5 && odd) c = ink;
            }
            if (inside(u, y, -1, 26, 10, 3)) c = u < -4 ? silver : (odd ? grey : silver);
            if (inside(u, y, -1, 16, 6, 8)) {
                c = u < -1 ? (odd ? maroon : brown) : (odd ? ink : maroon);
                if (y < 12) c = y < 10 || odd ? grey : ink;
                if (y == 15 && (u == -4 || u == 2)) c = grey;
                if (y == 20 && u >= -3 && u <= 0) c = maroon;
            }
            const int x = left ? 64 + u : u;
            if (x >= 0 && x < 64) t.P(x, y, c);
        }
}

} // namespace

namespace {

// The section of an alcove's carved frame, from the edge on the wall to the edge on the
// opening: black where it meets the wall, dark blue with a sunk black groove and its shaded
// lip, and one lit pixel along the arris at the opening. Pairs are dithered.
constexpr int frameWidth = 9;
constexpr std::array<std::array<Colour, 2>, frameWidth> frameSection = {{{ink, ink},
                                                                         {navy, navy},
                                                                         {navy, navy},
                                                                         {ink, ink},
                                                                         {navy, ink},
                                                                         {navy, navy},
                                                                         {navy, navy},
                                                                         {navy, navy},
                                                                         {blue, blue}}};

Colour FrameAt(int i, int x, int y) {
    return frameSection[static_cast<std::size_t>(i)][static_cast<std::size_t>((x + y) & 1)];
}

// The frame along a lintel, its wall edge on row y0 and the opening below.
void FrameAcross(Tile& t, int x0, int x1, int y0) {
    for (int i = 0; i < frameWidth; ++i)
        for (int x = x0; x <= x1; ++x) t.P(x, y0 + i, FrameAt(i, x, y0 + i));
}

// The frame up a jamb from row y0 to the foot of the cell, its wall edge on column wallX and
// the opening on the side named.
void FrameUpright(Tile& t, int wallX, int y0, bool openingLeft) {
    const int step = openingLeft ? -1 : 1;
    for (int i = 0; i < frameWidth; ++i)
        for (int y = y0; y < 40; ++y) t.P(wallX + i * step, y, FrameAt(i, wallX + i * step, y));
}

// One pixel in every (1, 2, 4 or 8) of an even pattern, each step's pixels among the next's.
bool Every(int x, int y, int every) {
    if (every <= 1) return true;
    if (every == 2) return ((x + y) & 1) == 0;
    const bool even = (x & 1) == 0 && (y & 1) == 0;
    return every == 4 ? even : even && ((x + y) & 2) == 0;
}

// The shadow the frame casts into the recess, d pixels from the frame's edge: two solid black,
// then one in two, one in four and one in eight, so the recess reads as going back.
bool RecessShade(int d, int x, int y) {
    static constexpr std::array<int, 8> every = {1, 1, 2, 2, 4, 4, 8, 8};
    return d >= 0 && d < 8 && Every(x, y, every[static_cast<std::size_t>(d)]);
}

} // namespace

// The head of an alcove or a doorway: the carved frame across the top of the cell and the deep
// shadow it casts under it, fading out. The rest stays the room's colour, where the pictures
// standing in the alcove are copied with their ground; heads side by side make one lintel.
void BayHead(Tile& t) {
    FrameAcross(t, 0, 63, 0);
    for (int y = frameWidth; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            if (RecessShade(y - frameWidth, x, y)) t.P(x, y, ink);
}

void CastleCeiling(Tile& t) {
    // Three courses of ceiling stone, a thin cornice, and an oak beam along the bottom.
    Courses(t, 16, 10, t.m.light, t.m.base, t.m.dark, t.m.deep);
    t.HLine(0, 63, 30, ink);
    t.HLine(0, 63, 31, silver);
    t.HLine(0, 63, 32, grey);
    t.HLine(0, 63, 33, ink);
    t.Rect(0, 34, 63, 39, brown);
    t.HLine(0, 63, 34, yellow);
    t.HLine(0, 63, 39, maroon);
    t.Line(6, 36, 22, 36, maroon);
    t.Line(34, 37, 52, 37, maroon);
    t.VLine(63, 34, 39, ink);
}

namespace {

// The ceiling where it stops at a stair well: a dressed stone trimmer along the cut edge, the
// beam's end housed in it, lit from the top left.
void CeilingEnd(Tile& t, bool wellLeft) {
    CastleCeiling(t);
    const int x0 = wellLeft ? 0 : 55, x1 = x0 + 8;
    t.Box(x0, 0, x1, 38, white, silver, grey);
    t.HLine(x0, x1, 19, grey);
    t.HLine(x0 + 1, x1 - 1, 20, white);
    t.HLine(x0, x1, 39, ink);
    t.VLine(wellLeft ? x1 + 1 : x0 - 1, 0, 39, ink);
    if (!wellLeft) t.VLine(63, 1, 38, grey);
}

} // namespace

// The ceiling with the stair well on its left.
void CeilingEndLeft(Tile& t) {
    CeilingEnd(t, true);
}

// The ceiling with the stair well on its right.
void CeilingEndRight(Tile& t) {
    CeilingEnd(t, false);
}

// The hall's inner wall: smooth dressed stone of the room's own colour, so an alcove's plain
// ground reads as more of the same wall. Only fine joints and a few flecks show on it, nothing
// lit: long blocks in a half bond, their bed joints a fine dotted line where the outer
// ashlar's fall, so the wall never reads as a grid of tiles. Each tile's bond is shifted by
// its own amount, so the furnished cells break the plain wall's repeat.
void HallWall(Tile& t) {
    t.Rect(0, 0, 63, 39, black0);
    // A sparse, even fleck of dark tells the wall from the sky outside; its lattice runs on
    // across cells, so no grid shows, and a plain cell reads as a smoother patch of it.
    for (int y = 1; y < 40; y += 4)
        for (int x = (y & 4); x < 64; x += 8) t.P(x, y, navy);
    const int shift = t.Rand(50, 4) * 8;
    for (int row = 0; row < 2; ++row) {
        const int y0 = row * 20;
        t.Dither(0, y0 + 19, 63, y0 + 19, grey, black0);
        t.VLine((23 + row * 32 + shift) % 64, y0, y0 + 18, grey);
        for (int i = 0; i < 3; ++i) {
            const int x = 2 + t.Rand(row * 8 + i, 60), y = y0 + 3 + t.Rand(row * 8 + i + 40, 13);
            t.P(x, y, i == 0 ? navy : grey);
        }
    }
}

namespace {

// The carved frame standing beside an alcove or a doorway on the hall wall. The light from the
// top left leaves the inside of a left-hand jamb in shade: there the frame stands back from the
// cell's edge and its shadow falls into the recess beyond it, only a few pixels wide, so the
// lintel in the next cell butts onto it at the top without a notch between them.
void Jamb(Tile& t, bool openingLeft) {
    HallWall(t);
    if (openingLeft) {
        t.Rect(0, 0, frameWidth - 1, 39, black0);
        FrameUpright(t, frameWidth - 1, 0, true);
        return;
    }
    constexpr int shade = 3, wallX = 63 - shade - frameWidth + 1;
    t.Rect(wallX, 0, 63, 39, black0);
    FrameUpright(t, wallX, 0, false);
    for (int x = wallX + frameWidth; x < 64; ++x)
        for (int y = 0; y < 40; ++y)
            if (RecessShade(x - wallX - frameWidth, x, y)) t.P(x, y, ink);
}

} // namespace

// The hall wall to the right of an opening.
void JambLeft(Tile& t) {
    Jamb(t, true);
}

// The hall wall to the left of an opening.
void JambRight(Tile& t) {
    Jamb(t, false);
}

// Dark castle wall over a passage: the courses end on a moulded string course, lit on its
// top, its shadow on the wall below.
void AshlarLintel(Tile& t) {
    AshlarDark(t);
    t.Box(0, 32, 63, 37, white, silver, grey);
    t.HLine(0, 63, 38, ink);
    t.Dither(0, 39, 63, 39, grey, ink);
}

void Rubble(Tile& t) {
    // The fallen steps: a heap of broken blocks, packed to the cell's edges.
    t.Rect(0, 0, 63, 39, ink);
    static constexpr int blocks[][4] = {
        {0, 28, 22, 39},  {20, 30, 44, 39}, {42, 27, 63, 39}, {4, 15, 28, 27}, {27, 17, 49, 29},
        {47, 12, 63, 26}, {0, 2, 16, 14},   {14, 4, 36, 16},  {35, 0, 55, 11}, {54, 0, 63, 10}};
    for (const auto& b : blocks) {
        t.Box(b[0], b[1], b[2] - 1, b[3] - 1, white, silver, grey);
        t.P(b[0] + 3, b[1] + 3, white);
        t.Line(b[0] + 4, b[3] - 3, b[0] + 9, b[3] - 5, grey);
    }
}

// The castle's ledge against the hall wall, its shadow soft on the stone under the board.
void CastleLedge(Tile& t) {
    HallWall(t);
    t.Dither(0, 7, 63, 7, ink, black0);
    Ledge(t);
}

void Boards(Tile& t) {
    Planks(t, 0, 39, 8);
}

void Panel(Tile& t) {
    // Panelled wall in the wainscot's dull oak framing two painted panels of the room's colour
    // to a cell, so pictures beside it keep their ground. Each panel lies in the frame's shade
    // under its top and left edges and carries a raised field moulded as the hall's plaster
    // panels are; only a soft rail between cells, so a column of them reads as one wall. Its
    // right side is in shade, so the pier stands forward of the hall and the alcove beside it.
    t.Dither(0, 0, 63, 39, brown, maroon);
    t.HLine(0, 63, 0, brown);
    t.Dither(61, 0, 62, 39, maroon, ink);
    t.VLine(63, 0, 39, ink);
    for (int x = 0; x < 64; x += 32) {
        t.Rect(x + 4, 4, x + 27, 35, black0);
        t.HLine(x + 4, x + 27, 4, navy);
        t.VLine(x + 4, 4, 35, navy);
        t.HLine(x + 5, x + 28, 36, brown);
        t.VLine(x + 28, 5, 36, brown);
        t.HLine(x + 9, x + 22, 9, silver);
        t.VLine(x + 9, 9, 30, silver);
        t.HLine(x + 10, x + 22, 30, navy);
        t.VLine(x + 22, 10, 30, navy);
    }
}

namespace {

// The hall's oak wainscot, one panel to a cell and a tier: dull oak near the wall's own value,
// each panel sunk in it only by a line of shade under its top and left edges and its lower
// and right lips lit. Nothing
// is dark along a rail, so tiers stacked read as one flat wall of wood behind the ledges,
// never as a cabinet or a step; the frame runs on from cell to cell as stiles, and the
// ledges' plain oak boards stand out on its grain.
void WainscotPanel(Tile& t) {
    t.Dither(0, 0, 63, 39, brown, maroon);
    t.HLine(6, 57, 6, maroon);
    t.VLine(6, 6, 34, maroon);
    t.HLine(7, 57, 34, brown);
    t.VLine(57, 7, 34, brown);
}

} // namespace

// The wainscot's top tier, capped by a dark moulding with nothing lit on it, so the wood ends
// under the wall without a ledge's light edge and only the shelves read as something to
// stand on.
void Wainscot(Tile& t) {
    WainscotPanel(t);
    t.HLine(0, 63, 0, ink);
    t.HLine(0, 63, 1, maroon);
    t.Dither(0, 2, 63, 2, maroon, ink);
}

// A tier of the wainscot under the top one: the panels run on with no rail between them.
void WainscotLower(Tile& t) {
    WainscotPanel(t);
}

void BanquetArras(Tile& t) {
    // Top of the banqueting table before the arras: the board, laid for the feast, under
    // a long white cloth that hangs almost to the floor in soft folds, a lace hem below.
    WainscotLower(t);
    Planks(t, 0, 4, 5);
    t.Rect(20, 0, 26, 3, yellow);
    t.Disc(44, 1, 2, red);
    t.Rect(0, 5, 63, 31, white);
    t.HLine(0, 63, 5, silver);
    for (const int x : {9, 26, 41, 57}) {
        t.Dither(x, 9, x + 1, 31, silver, white);
        t.VLine(x + 2, 14, 31, silver);
    }
    for (int x = 0; x < 64; x += 8) {
        t.Rect(x, 32, x + 5, 33, white);
        t.Rect(x + 1, 34, x + 4, 35, silver);
    }
}

// An opening in the floor: black under the lip, then the shaft's lining seen across it, its
// courses of blocks ever dimmer going down until only the dark is left; nothing lit on them,
// so nothing in the hole reads as a floor. The floor's cut ends show at the sides, the right
// one catching the light from the top left, the left one in shade.
void Shaft(Tile& t) {
    t.Rect(0, 0, 63, 39, ink);
    static constexpr std::array<int, 2> every = {4, 8};
    for (int course = 0; course < 2; ++course) {
        const int y0 = 4 + course * 11, offset = course % 2 == 0 ? 0 : 16;
        for (int y = y0; y < y0 + 9; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool joint = (x + offset) % 32 == 0;
                if (!joint && Every(x, y, every[static_cast<std::size_t>(course)])) t.P(x, y, grey);
            }
    }
    // the floor's cut ends
    for (int y = 0; y < 40; ++y) {
        t.P(63, y, y < 14 ? silver : grey);
        if (y < 14 || (y & 1) == 0) t.P(62, y, grey);
        if (y < 10 && (y & 1) == 0) t.P(0, y, grey);
    }
}

namespace {

// The hall's plaster under the ceiling: a painted frieze, ochre lozenges between two red lines,
// and a picture rail below it; seamless from cell to cell. The ceiling's shadow lies on it, so
// the upper wall reads as indoors: dark blue under the beam and under the rail, thinning out
// in ordered steps to the cell's foot, where the lit wall begins, the joints fading into it. A
// window lets in a pool of light: within poolX of its middle the shadow thins two steps, and
// one step a little further out (no pool when poolX is 0).
void FriezeUnderShadow(Tile& t, int poolX) {
    HallWall(t);
    t.Rect(0, 0, 63, 19, black0);
    // the wall below the rail: its joints dotted and sparse, fainter than the lit wall's
    t.Rect(0, 20, 63, 39, black0);
    const int perpend = (55 + t.Rand(50, 4) * 8) % 64;
    for (int y = 20; y < 39; y += 3) t.P(perpend, y, grey);
    for (int x = 0; x < 64; x += 4) t.P(x, 39, grey);
    // the beam's shadow over the frieze
    t.HLine(0, 63, 0, ink);
    t.HLine(0, 63, 1, navy);
    t.Dither(0, 2, 63, 2, navy, black0);
    t.HLine(0, 63, 3, maroon);
    t.HLine(0, 63, 14, maroon);
    for (int x = 0; x < 64; x += 16)
        for (int d = 0; d <= 4; ++d) {
            t.HLine(x + 8 - d, x + 8 + d, 4 + d, d == 4 ? yellow : brown);
            t.HLine(x + 8 - d, x + 8 + d, 12 - d, brown);
        }
    for (int x = 0; x < 64; x += 16) t.P(x, 8, yellow);
    t.HLine(0, 63, 18, brown);
    t.HLine(0, 63, 19, maroon);
    // the rail's shadow and the ceiling's thinning out down the wall
    t.HLine(0, 63, 20, navy);
    // one pixel in two for two rows, in four for four, in eight for six, then the lit wall
    static constexpr std::array<int, 4> every = {2, 4, 8, 0};
    for (int y = 21; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            const int dx = std::abs(x - 31), d = y - 21;
            const int lit = poolX == 0 ? 0 : dx <= poolX ? 2 : dx <= poolX + 6 ? 1 : 0;
            const std::size_t step = static_cast<std::size_t>(std::min(3, (d < 2    ? 0
                                                                           : d < 6  ? 1
                                                                           : d < 12 ? 2
                                                                                    : 3) +
                                                                              lit));
            if (every[step] != 0 && Every(x, y, every[step])) t.P(x, y, ink);
        }
}

} // namespace

void PlasterFrieze(Tile& t) {
    FriezeUnderShadow(t, 0);
}

// The frieze over a tall alcove: the carved frame low in the cell and the deep shadow under it
// to the cell's foot.
void FriezeLintel(Tile& t) {
    PlasterFrieze(t);
    constexpr int top = 24;
    t.Rect(0, top, 63, 39, black0);
    FrameAcross(t, 0, 63, top);
    for (int y = top + frameWidth; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            if (RecessShade(y - top - frameWidth, x, y)) t.P(x, y, ink);
}

// The lintel's end over the jamb below: the frame turns the corner down at the cell's left,
// mitred, the frieze running on beyond it.
void FriezeLintelEnd(Tile& t) {
    PlasterFrieze(t);
    constexpr int top = 24;
    t.Rect(0, top, frameWidth - 1, 39, black0);
    for (int y = top; y < 40; ++y)
        for (int x = 0; x < frameWidth; ++x) {
            const int across = y - top, upright = frameWidth - 1 - x;
            t.P(x, y, FrameAt(std::min(across, upright), x, y));
        }
}

// A plastered panel set in the hall wall, its moulding lit from the top left.
void PlasterPanel(Tile& t) {
    HallWall(t);
    t.Rect(5, 4, 58, 35, black0);
    t.HLine(5, 58, 3, ink);
    t.VLine(4, 3, 36, ink);
    t.HLine(6, 57, 5, silver);
    t.VLine(6, 5, 34, silver);
    t.HLine(7, 57, 34, navy);
    t.VLine(57, 6, 34, navy);
    t.HLine(10, 53, 9, navy);
    t.VLine(10, 9, 30, navy);
    t.HLine(11, 53, 30, silver);
    t.VLine(53, 10, 30, silver);
}

void Portcullis(Tile& t) {
    t.Rect(0, 0, 63, 39, ink);
    Bars(t, 3, 60, 0, 14, 8, grey, ink);
    t.HLine(0, 63, 4, grey);
    t.HLine(0, 63, 10, grey);
    for (int x = 3; x < 61; x += 8) t.Rect(x, 15, x + 1, 17, silver);
    // Under the teeth, the passage into the gate in shadow: its vault, the dark far end with a
    // few joints, and its floor running in, its flags narrower and darker as they go.
    t.Rect(0, 18, 63, 39, ink);
    t.Dither(0, 19, 63, 20, navy, ink);
    for (int x = 1; x < 64; x += 4) t.P(x, 22, navy);
    for (int x = 0; x < 64; x += 32) {
        t.VLine(x + 7, 24, 26, navy);
        t.VLine(x + 23, 28, 29, navy);
    }
    t.HLine(0, 63, 27, navy);
    t.Dither(0, 31, 63, 32, navy, ink);
    t.Rect(0, 34, 63, 35, navy);
    t.Dither(0, 37, 63, 39, grey, navy);
    for (int x = 0; x < 64; x += 8) t.P(x + 3, 32, ink);
    for (int x = 0; x < 64; x += 16) t.VLine(x + 9, 34, 35, ink);
    for (int x = 0; x < 64; x += 32) t.VLine(x + 17, 37, 39, ink);
}

void Tapestry(Tile& t) {
    HallWall(t);
    t.Rect(8, 2, 55, 39, maroon);
    t.HLine(6, 57, 2, yellow);
    t.Rect(12, 6, 51, 35, red);
    t.Disc(31, 18, 8, yellow);
    t.Disc(31, 18, 5, maroon);
    for (int x = 10; x < 56; x += 4) t.VLine(x, 36, 39, yellow);
}

// Openings to the outside show the day sky in the room's own colour, as outdoors.
void Window(Tile& t) {
    FriezeUnderShadow(t, 22);
    t.Rect(18, 6, 45, 39, grey);
    t.Ellipse(31, 8, 13, 7, grey);
    t.Rect(21, 9, 42, 36, black0);
    t.Ellipse(31, 9, 10, 5, black0);
    t.HLine(24, 29, 15, white);
    t.HLine(23, 30, 16, white);
    t.HLine(24, 31, 17, silver);
    t.HLine(34, 40, 27, white);
    t.HLine(35, 41, 28, silver);
    t.VLine(31, 6, 36, ink);
    t.HLine(21, 42, 22, ink);
    t.HLine(16, 47, 37, silver);
}

void PortraitLeft(Tile& t) {
    PlasterFrieze(t);
    Portrait(t, true);
}

void PortraitRight(Tile& t) {
    PlasterFrieze(t);
    Portrait(t, false);
}

namespace {

void BannerCloth(Tile& t) {
    t.HLine(18, 45, 2, yellow);
    for (int y = 3; y < 38; ++y) {
        const int inset = y > 30 ? (y - 30) : 0;
        t.HLine(20 + inset, 43 - inset, y, blue);
        t.P(20 + inset, y, white);
    }
    t.Disc(31, 16, 6, yellow);
    t.Disc(31, 16, 3, navy);
}

} // namespace

// The castle's banner hung from the picture rail, the frieze running on behind it.
void Banner(Tile& t) {
    PlasterFrieze(t);
    BannerCloth(t);
}

// The back door's signboard, hung on two chains from an iron bracket: an oak board with
// nothing lit along its top, so it never reads as a ledge beside the shelf next to it, and a
// gilt arrow pointing the way out, to the doorway on the left.
void BackDoorSign(Tile& t) {
    HallWall(t);
    // the bracket, its stay and the two chains
    t.HLine(4, 56, 3, ink);
    t.HLine(4, 56, 4, grey);
    t.Line(6, 5, 14, 12, grey);
    t.Rect(2, 1, 4, 7, grey);
    t.P(2, 1, silver);
    for (const int x : {14, 46})
        for (int y = 5; y < 13; ++y) t.P(x + (y & 1), y, (y & 1) != 0 ? silver : grey);
    // the board
    t.Rect(8, 13, 55, 34, brown);
    t.HLine(8, 55, 13, maroon);
    t.VLine(8, 13, 34, maroon);
    t.HLine(9, 55, 34, maroon);
    t.VLine(55, 14, 34, maroon);
    t.HLine(9, 54, 23, maroon);
    t.HLine(9, 54, 24, yellow);
    for (const int x : {14, 47}) t.P(x, 16, maroon);
    // the arrow, cut into the board and gilt
    for (int i = 0; i <= 8; ++i) {
        t.VLine(15 + i, 24 - i, 24 + i, yellow);
        t.P(15 + i, 24 + i, maroon);
    }
    t.Rect(24, 22, 47, 26, yellow);
    t.HLine(24, 47, 27, maroon);
    t.VLine(48, 22, 27, maroon);
}

// The hall wall's lowest tier where no wainscot is: a long panel sunk in the stone over a low
// plinth, both in the carved frames' dark blue and in shade along their top and left, nothing
// lit, so nothing reads as a step. Each bay ends inside its cell: a run of them reads as a
// panelled dado, and one beside a doorway or a stair ends as a bay, not a cut-off course.
void DadoBay(Tile& t) {
    HallWall(t);
    constexpr int x0 = 3, x1 = 60, top = 6, foot = 31;
    t.Rect(x0, top, x1, 39, black0);
    t.HLine(x0, x1, top, ink);
    t.VLine(x0, top, foot, ink);
    t.HLine(x0 + 1, x1, top + 1, navy);
    t.VLine(x0 + 1, top + 1, foot, navy);
    for (int x = x0 + 2; x < x1; ++x)
        if (Every(x, top + 2, 2)) t.P(x, top + 2, navy);
    for (int y = top + 3; y < foot; ++y)
        if (Every(x0 + 2, y, 2)) t.P(x0 + 2, y, navy);
    t.HLine(x0 + 1, x1, foot, navy);
    t.VLine(x1, top + 1, foot, navy);
    // the plinth under it
    t.Dither(x0 - 2, 34, x1 + 2, 34, navy, black0);
    t.Rect(x0 - 2, 35, x1 + 2, 38, navy);
    t.HLine(x0 - 2, x1 + 2, 35, ink);
    t.HLine(x0 - 2, x1 + 2, 39, ink);
}

namespace {

// The candles' light on the hall wall round the sconce, in two dithered steps of yellow
// flecks, one pixel in four close in and one in eight further out, a few white ones by the
// flames. It ends well inside the cell, so lit and unlit cells meet on the plain wall.
void CandleGlow(Tile& t) {
    constexpr int cx = 32, cy = 13;
    Glow(t, cx, cy, {30, 12, 19, 8, 4, 8}, yellow);
    for (int i = 0; i < 6; ++i) t.P(cx + t.Rand(i, 25) - 12, cy - 5 + t.Rand(i + 20, 9), white);
}

} // namespace

// A three-branched sconce of brass fixed to the hall wall: a back plate with the arm springing
// from it, each branch ending in a drip pan, a candle and its flame, lit from the top left.
void Candelabra(Tile& t) {
    HallWall(t);
    CandleGlow(t);
    // the back plate, round-headed
    t.Rect(27, 18, 36, 34, brown);
    t.Ellipse(31, 18, 4, 3, brown);
    t.VLine(27, 18, 34, yellow);
    t.HLine(29, 34, 15, yellow);
    t.VLine(36, 18, 34, maroon);
    t.HLine(28, 36, 34, maroon);
    t.P(31, 22, maroon);
    t.P(31, 30, maroon);
    // the arm and its branches
    t.HLine(16, 47, 26, yellow);
    t.HLine(16, 47, 27, brown);
    for (const int x : {16, 47}) {
        t.VLine(x, 19, 27, yellow);
        t.VLine(x + 1, 20, 27, brown);
    }
    t.VLine(31, 15, 25, yellow);
    t.VLine(32, 15, 25, brown);
    for (const int x : {16, 31, 47}) {
        const int pan = x == 31 ? 14 : 18;
        t.HLine(x - 3, x + 4, pan, yellow);
        t.HLine(x - 2, x + 3, pan + 1, brown);
        t.Rect(x - 1, pan - 8, x + 2, pan - 1, white);
        t.VLine(x + 2, pan - 8, pan - 1, silver);
        t.Ellipse(x + 1, pan - 12, 2, 3, yellow);
        t.P(x + 1, pan - 15, red);
        t.HLine(x, x + 1, pan - 10, red);
    }
}

namespace {

// A worn flight of steps behind the hero climbing to the right, no more than a scar on the
// hall wall: treads in the wall's own colour over a shade line, nothing lit, the masonry under
// them a sparse shadow, and the steps in missing (a bit set for each) only their dotted outline
// on the plain wall. Five steps of 8 rise a cell, so flights in cells placed corner to corner
// climb as one; steps from first to last are drawn.
void Flight(Tile& t, int last, unsigned missing) {
    for (int i = 0; i <= last; ++i) {
        const int x0 = i * 13, top = 32 - i * 8;
        const int x1 = std::min(63, x0 + 12);
        const bool gone = (missing >> i & 1U) != 0;
        // a missing step leaves the masonry at the step below's height, its outline dotted
        const int foot = gone ? top + 8 : top;
        for (int x = x0; x <= x1; ++x)
            for (int y = foot + 2; y < 40; ++y)
                if (Every(x, y, 8)) t.P(x, y, ink);
        if (gone) {
            for (int x = x0 + 1; x <= x1; x += 2) t.P(x, top, grey);
            for (int y = top + 1; y < foot; y += 2) t.P(x0, y, grey);
            t.HLine(x0, x1, foot + 1, navy);
            t.HLine(x0 + 1, x0 + 3, top, navy);
            continue;
        }
        t.HLine(x0, x1, top, black0);
        t.HLine(x0, x1, top + 1, navy);
        t.VLine(x0, top + 1, 39, navy);
    }
}

// The handrail's stub over the foot of a flight: one post standing, the next snapped, and the
// rail broken off short of the cell's edge, so nothing runs on to climb by.
void BrokenRail(Tile& t) {
    t.VLine(6, 19, 31, maroon);
    t.VLine(19, 19, 23, maroon);
    t.P(20, 19, maroon);
    t.Line(0, 22, 17, 12, maroon);
    t.P(18, 12, ink);
    t.P(17, 11, maroon);
}

} // namespace

void StairBg(Tile& t) {
    HallWall(t);
    Flight(t, 5, 0b10010U);
    BrokenRail(t);
}

// A low sideboard against the panelling: dark oak near the wainscot's shade with nothing lit
// on its top, two doors sunk in it and dull brass pulls, so only the laid table beside it
// reads as something to stand on.
void TableBg(Tile& t) {
    constexpr int x0 = 6, x1 = 57, top = 17;
    t.Dither(x0, top, x1, 36, maroon, ink);
    t.HLine(x0 - 2, x1 + 2, top, maroon);
    t.HLine(x0 - 2, x1 + 2, top + 1, ink);
    for (const int d : {x0 + 3, 33}) {
        t.HLine(d, d + 20, top + 5, ink);
        t.VLine(d, top + 5, 33, ink);
        t.HLine(d + 1, d + 20, 33, maroon);
        t.VLine(d + 20, top + 6, 33, maroon);
        t.P(d + (d < 32 ? 18 : 2), 25, brown);
    }
    t.VLine(x1, top + 2, 36, ink);
    t.Rect(x0, 37, x0 + 2, 39, ink);
    t.Rect(x1 - 2, 37, x1, 39, ink);
}

// A high-backed chair set back against the wainscot: dark oak and a dull red seat, nothing
// lit, so it stays furniture the hero walks past.
void Chair(Tile& t) {
    t.Rect(20, 0, 43, 22, maroon);
    for (int y = 4; y <= 19; ++y)
        for (int x = 24; x <= 39; ++x)
            if (Every(x, y, 4)) t.P(x, y, red);
    t.VLine(43, 0, 22, ink);
    t.Rect(18, 22, 45, 25, maroon);
    t.HLine(18, 45, 26, ink);
    t.Rect(20, 27, 23, 39, maroon);
    t.Rect(40, 27, 43, 39, maroon);
    t.VLine(23, 27, 39, ink);
    t.VLine(43, 27, 39, ink);
}

void Fireplace(Tile& t) {
    // Stone surround and mantel round a black firebox; a fire burnt low on two logs to the
    // left of the grate, the embers under them the only glow, so what lies in the hearth's
    // right half shows on the dark; a hearth slab in front. It stands in the wainscot, whose
    // panels run on behind it.
    Wainscot(t);
    t.Box(4, 3, 59, 39, silver, grey, ink);
    t.Dither(1, 0, 62, 3, grey, ink);
    t.HLine(1, 62, 3, ink);
    t.Rect(12, 10, 51, 36, ink);
    t.HLine(12, 51, 10, grey);
    t.VLine(12, 10, 36, grey);
    static constexpr int flames[][2] = {{17, 5}, {22, 7}, {27, 4}};
    for (const auto& f : flames)
        for (int y = 0; y < f[1]; ++y) {
            const int w = (f[1] - y) * 2 / f[1];
            for (int x = -w; x <= w; ++x)
                t.P(f[0] + x, 27 - y, x == 0 && y < f[1] / 2 ? yellow : red);
        }
    for (const auto& log : {std::array<int, 3>{14, 30, 28}, std::array<int, 3>{18, 32, 30}}) {
        t.Rect(log[0], log[2], log[1], log[2] + 2, maroon);
        t.HLine(log[0], log[1], log[2], brown);
        t.P(log[0], log[2] + 1, yellow);
    }
    t.Dither(14, 33, 31, 33, red, maroon);
    t.HLine(14, 49, 34, grey);
    for (int x = 16; x < 50; x += 8) t.VLine(x, 34, 36, grey);
    t.Rect(1, 37, 62, 39, grey);
    t.HLine(1, 62, 39, ink);
}

// A doorway to the outside: the day sky in the room's own colour, as outdoors, a far cloud
// drifting in it, a far hill sunk in blue and a strip of grass at the threshold.
void OutsideDoorway(Tile& t) {
    t.Rect(0, 0, 63, 39, black0);
    CloudLobes(t, {{20, 13, 5, 3}, {28, 11, 7, 5}, {37, 13, 6, 3}});
    t.Rect(12, 15, 45, 17, black0);
    t.HLine(15, 42, 15, silver);
    for (int x = 0; x < 64; ++x) {
        const double d = (x - 40) / 30.0;
        const int top = 27 + static_cast<int>(std::lround(7 * d * d));
        for (int y = std::min(top, 34); y < 35; ++y) t.P(x, y, ((x + y) & 1) != 0 ? green : navy);
        t.P(x, std::min(top, 34), green);
    }
    t.Rect(0, 35, 63, 39, green);
    for (int x = 0; x < 64; ++x) {
        if (t.Rand(x, 3) == 0) t.P(x, 35, lime);
        if (((x + 1) & 1) != 0) t.P(x, 39, ink);
    }
}

// A tall bookcase against the wall: dark oak round three shelves of books, each shelf's edge
// in shade, so the case stays behind the hero and only the ledges read as something to
// stand on.
void Bookshelf(Tile& t) {
    t.Dither(0, 0, 63, 39, brown, maroon);
    for (int row = 0; row < 3; ++row) {
        const int y = 2 + row * 13;
        t.Rect(2, y, 61, y + 10, ink);
        for (int x = 3; x < 60;) {
            const int w = 3 + t.Rand(x + row * 70, 3);
            static constexpr Colour spines[] = {maroon, navy, green, purple, brown, red};
            t.Rect(x, y + 1 + t.Rand(x, 3), x + w - 1, y + 10, spines[t.Rand(x * 3 + row, 6)]);
            x += w + 1;
        }
        t.HLine(0, 63, y + 11, maroon);
    }
}

void Blackboard(Tile& t) {
    HallWall(t);
    t.Rect(2, 2, 61, 37, brown);
    t.Rect(5, 5, 58, 34, ink);
    const char* marks = "E=mc2 ~42 +x";
    for (int i = 0; marks[i]; ++i)
        for (int k = 0; k < 4; ++k) t.P(8 + i * 4 + (k % 2), 10 + (i % 3) * 8 + k, white);
    t.Line(8, 30, 50, 28, white);
}

// A heavy curtain hung beside the large window: deep folds lit from the left, each a lit ridge
// running into shade and a dark crease; nothing across it, so cells stacked make one drop.
void Curtain(Tile& t) {
    for (int x = 0; x < 64; ++x) {
        const int f = x % 16;
        if (f == 1)
            t.Dither(x, 0, x, 39, white, red);
        else if (f < 5)
            t.VLine(x, 0, 39, red);
        else if (f < 9)
            t.Dither(x, 0, x, 39, red, maroon);
        else if (f < 15)
            t.VLine(x, 0, 39, maroon);
        else
            t.VLine(x, 0, 39, ink);
    }
}

void WindowFrame(Tile& t) {
    // The window's arched head: a clear fanlight on the day sky, leaded in three lights.
    t.Rect(0, 0, 63, 39, brown);
    t.Ellipse(31, 40, 30, 30, black0);
    t.Line(31, 39, 31, 10, brown);
    t.Line(31, 39, 12, 18, brown);
    t.Line(31, 39, 50, 18, brown);
    t.Line(40, 33, 47, 22, white);
    t.Line(42, 34, 49, 24, teal);
    t.HLine(0, 63, 39, ink);
}

void Glass(Tile& t) {
    t.Rect(0, 0, 63, 39, blue);
    t.Dither(0, 0, 63, 39, blue, navy);
    t.Line(8, 36, 30, 4, white);
    t.Line(14, 36, 34, 8, teal);
    t.Rect(0, 0, 3, 39, brown);
    t.Rect(0, 37, 63, 39, brown);
    t.VLine(32, 0, 39, brown);
    t.HLine(0, 63, 19, brown);
}

// The lower chambers' hunting trophy: a stag's head on an oak shield, antlers spread wide
// against the wall, lit from the top left.
void StagHead(Tile& t) {
    HallWall(t);
    // the shield, pointed below
    for (int y = 14; y <= 37; ++y) {
        const int w = y < 28 ? 11 : 11 - (y - 28);
        t.Dither(32 - w, y, 32 + w, y, maroon, ink);
        t.P(32 - w, y, brown);
    }
    t.HLine(21, 43, 14, brown);
    // the antlers: a beam up and out on each side, three tines
    for (const int side : {-1, 1}) {
        auto px = [side](int d) { return 32 + side * d; };
        t.Line(px(6), 16, px(14), 8, yellow);
        t.Line(px(14), 8, px(24), 3, yellow);
        t.Line(px(6), 17, px(14), 9, brown);
        t.Line(px(14), 9, px(24), 4, brown);
        t.Line(px(12), 10, px(11), 2, yellow);
        t.Line(px(18), 6, px(19), 0, yellow);
        t.Line(px(24), 3, px(29), 1, yellow);
        t.Line(px(9), 13, px(4), 9, yellow);
    }
    // the head: brow, muzzle and ears
    t.Rect(26, 16, 38, 24, brown);
    t.Rect(28, 25, 36, 31, brown);
    t.Rect(30, 32, 34, 34, maroon);
    t.HLine(26, 38, 16, yellow);
    t.VLine(26, 16, 24, yellow);
    t.VLine(28, 25, 31, yellow);
    t.VLine(38, 17, 24, maroon);
    t.VLine(36, 25, 31, maroon);
    t.Rect(21, 17, 25, 19, brown);
    t.Rect(39, 17, 43, 19, brown);
    t.HLine(21, 25, 19, maroon);
    t.HLine(39, 43, 19, maroon);
    t.P(29, 20, ink);
    t.P(35, 20, ink);
    t.HLine(31, 33, 31, ink);
}

void Shattered(Tile& t) {
    // The smashed panes: the leads whole, jagged glass left in the corners of each light,
    // and the day sky beyond with a far cloud drifting behind the bars.
    auto shard = [&t](int ax, int ay, int bx, int by, int cx, int cy) {
        const int x0 = std::min({ax, bx, cx}), x1 = std::max({ax, bx, cx});
        const int y0 = std::min({ay, by, cy}), y1 = std::max({ay, by, cy});
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const int d1 = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
                const int d2 = (cx - bx) * (y - by) - (cy - by) * (x - bx);
                const int d3 = (ax - cx) * (y - cy) - (ay - cy) * (x - cx);
                const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
                if (!(neg && pos)) t.P(x, y, ((x + y) & 1) ? blue : navy);
            }
        t.Line(ax, ay, bx, by, white);
        t.Line(bx, by, cx, cy, teal);
    };
    // a far cloud with a flat grey underside, seen through both lower lights
    CloudLobes(t, {{20, 31, 5, 3}, {27, 29, 6, 5}, {36, 28, 7, 6}, {45, 30, 6, 4}});
    t.Rect(14, 33, 52, 36, black0);
    t.HLine(16, 50, 32, silver);
    // a wisp in the upper right light
    t.HLine(44, 56, 9, white);
    t.HLine(47, 54, 8, white);
    t.HLine(46, 57, 10, silver);
    // glass left in the corners of the four lights
    shard(4, 0, 12, 0, 6, 13);
    shard(11, 0, 19, 0, 16, 6);
    shard(24, 0, 31, 0, 31, 8);
    shard(4, 18, 4, 11, 10, 18);
    shard(33, 0, 39, 0, 33, 7);
    shard(52, 0, 63, 0, 59, 12);
    shard(56, 18, 63, 18, 63, 12);
    shard(4, 20, 11, 20, 5, 30);
    shard(55, 20, 63, 20, 63, 29);
    shard(7, 36, 15, 36, 12, 28);
    shard(33, 36, 33, 31, 37, 36);
    shard(57, 36, 63, 36, 63, 32);
    // the frame and the leads, unbroken
    t.Rect(0, 0, 3, 39, brown);
    t.VLine(3, 0, 39, maroon);
    t.VLine(32, 0, 36, brown);
    t.HLine(4, 63, 19, brown);
    t.Rect(0, 37, 63, 39, brown);
    t.HLine(0, 63, 37, yellow);
}

void Tiles(Tile& t) {
    for (int row = 0; row < 5; ++row)
        for (int x = -8; x < 64; x += 16) {
            const int cx = x + (row % 2) * 8, cy = row * 8;
            t.Ellipse(cx + 8, cy + 4, 8, 6, maroon);
            t.Ellipse(cx + 8, cy + 3, 6, 4, red);
            t.HLine(cx + 2, cx + 14, cy + 9, ink);
        }
}

void Chimney(Tile& t) {
    FarCloudBank(t);
    t.Rect(20, 10, 43, 39, maroon);
    for (int y = 12; y < 40; y += 6) t.HLine(20, 43, y, ink);
    t.Box(17, 6, 46, 11, silver, grey, ink);
    for (int i = 0; i < 6; ++i) t.Disc(34 + i * 3, 4 - i, 2, silver);
}

} // namespace tilegen
