// Tile recipes. Earth and rock of the mines.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

namespace {

// Masses of rock packed edge to edge: the cells around seeds jittered over a grid of columns
// by rows, each grown by its own size so that big masses crowd small ones out, measured as the
// 4:3 screen shows them and wrapped at the tile's edges so the rock repeats without a seam.
struct Mass {
    int x, y, size;
};
constexpr int massMost = 12;
struct MassList {
    std::array<Mass, massMost> mass;
    int count;
};

MassList Masses(Tile& t, int salt, int columns, int rows) {
    MassList list{{}, std::min(massMost, columns * rows)};
    const int w = 64 / columns, h = 40 / rows;
    for (int i = 0; i < list.count; ++i)
        list.mass[static_cast<std::size_t>(i)] = {(i % columns) * w + t.Rand(salt + i, w - 2),
                                                  (i / columns) * h + t.Rand(salt + i + 20, h - 1),
                                                  t.Rand(salt + i + 40, 4) * 3};
    return list;
}

// Where (x, y) lies among the masses: which one, how far inside its edge, its offset from the
// seed, and the row of the seed measured from the same cell (above 39 or below 0 where the mass
// wraps round from the other edge).
struct MassPoint {
    int index;
    double edge;
    int dx, dy, middle;
};

MassPoint MassAt(const MassList& list, int x, int y) {
    double d1 = 1e9, d2 = 1e9;
    MassPoint found{};
    for (int i = 0; i < list.count; ++i) {
        const Mass& m = list.mass[static_cast<std::size_t>(i)];
        const int dx = (x - m.x + 96) % 64 - 32, dy = (y - m.y + 60) % 40 - 20;
        const double d = std::sqrt(dx * dx + 1.88 * dy * dy) - m.size; // 1.37 squared
        if (d < d1) {
            d2 = d1;
            d1 = d;
            found = {i, 0.0, dx, dy, y - dy};
        } else if (d < d2) {
            d2 = d;
        }
    }
    found.edge = d2 - d1;
    return found;
}

// The foreground rock's boulders, the same for the ceiling that breaks away along them.
MassList RockMasses(Tile& t) {
    return Masses(t, 0, 4, 3);
}

// The rock in dark red and brown: boulders of every size, black cracks between them, each
// shaded into black dither toward its lower right and lit on one facet at its top left in
// brown, so it stays calm behind and around the figures and still reads as solid rock.
void MineRock(Tile& t) {
    const MassList mass = RockMasses(t);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            const MassPoint p = MassAt(mass, x, y);
            const bool earthy = p.index % 3 == 1; // every third boulder brown
            const bool odd = ((x + y) & 1) != 0;
            Colour c = earthy && odd ? brown : maroon;
            const int toLight = p.dx + 2 * p.dy; // below 0 toward the top left
            if (p.edge < 1.4 || (p.edge < 2.2 && (x * 3 + y * 5) % 7 == 0))
                c = ink; // the cracks, ragged
            else if (toLight < -8 && p.dx < 1 && p.dy < 0 && p.edge < 2.8)
                c = earthy || odd ? brown : maroon; // the lit facet
            else if (toLight > 3 && p.edge < 4.5)
                c = odd ? ink : maroon;
            else if (toLight > 4 && ((x + 2 * y) & 3) == 0)
                c = ink;
            else if ((x * 7 + y * 5) % 29 == 0)
                c = ink;
            t.P(x, y, c);
        }
}

// A post of the mine's shoring from x0 to x1, rows y0 to y1, old and dark so it stays in the
// back wall (the timbers the hero stands on are lit): brown dithered into the dark red, in
// shadow on its right, a grain line down its length.
void Timber(Tile& t, int x0, int y0, int x1, int y1) {
    t.Dither(x0, y0, x1, y1, brown, maroon);
    for (int y = y0; y <= y1; ++y)
        if ((y & 1) != 0) t.P(x1, y, ink);
    for (int y = y0 + 2; y <= y1; y += 9) t.P(x0 + (y / 9) % 2, y, maroon);
}

// The rockfall: grey stones piled on each other, lit from the top left.
void Stone(Tile& t, int cx, int cy, int rx, int ry) {
    t.Ellipse(cx, cy, rx + 1, ry + 1, ink);
    t.Ellipse(cx, cy, rx, ry, grey);
    t.Ellipse(cx - 1, cy - 1, rx - 2, ry - 2, silver);
    t.Ellipse(cx, cy, rx - 3, ry - 3, grey);
    t.P(cx - rx / 2, cy - ry / 2, white);
    t.Line(cx - rx / 3, cy + ry / 3, cx + rx / 3, cy, ink);
}

} // namespace

namespace {

// A broken hairline wandering along the wall from row y0 at the left edge back to row y0 at the
// right one (so it runs on through the next cell), returned row by row.
std::array<int, 64> Bedding(Tile& t, int y0, int salt) {
    std::array<int, 64> walk{};
    int y = 0;
    for (int x = 0; x < 64; ++x) {
        if (t.Rand(salt + x, 3) == 0) y += t.Rand(salt + x + 64, 2) != 0 ? 1 : -1;
        y = std::clamp(y, -5, 5);
        walk[static_cast<std::size_t>(x)] = y;
    }
    // a sag or a rise across the cell, its own in each code, so the beds undulate
    const double bow = t.Rand(salt + 200, 7) - 3;
    std::array<int, 64> line{};
    for (int x = 0; x < 64; ++x)
        line[static_cast<std::size_t>(x)] =
            y0 + walk[static_cast<std::size_t>(x)] - walk[63] * x / 63 +
            static_cast<int>(std::lround(bow * std::sin(x * 3.1416 / 63)));
    return line;
}

} // namespace

// The tunnel's back wall: a face of the room's own grey broken into big masses of rock, their
// joints dotted in black, a little shadow inside their lower right and a rare fleck of the grey a
// step lighter at their top left, so it reads as rock and never as laid courses, and a bare cell
// round a character is a smooth mass of it. Variant 0 is the calm face the mine's bays lie in;
// variant 1, for the rock under the ceilings, beside the side walls and along the floor, is the
// same face with a little black grit, a shade deeper so the face darkens toward its edges.
void MineBackwall(Tile& t, int variant) {
    t.Rect(0, 0, 63, 39, black0);
    const MassList mass = Masses(t, 500, 3, 1);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            const MassPoint p = MassAt(mass, x, y);
            const int toLight = p.dx + 2 * p.dy;
            const bool broken = t.Rand(x / 5 * 7 + y / 4 * 13 + 700, 2) == 0; // gaps in it
            if (p.edge < 1.0 && ((x + y) & 1) == 0 && !broken)
                t.P(x, y, ink); // the joint
            else if (p.edge < 2.6 && toLight > 4 && !broken && ((x + 2 * y) & 3) == 0)
                t.P(x, y, ink); // the shadow inside the mass's lower right
            else if (p.edge < 2.6 && toLight < -6 && (x * 5 + y * 3) % 11 == 0)
                t.P(x, y, grey); // a glint where the light catches it
        }
    for (int i = 0; i < 14 + variant * 46; ++i)
        t.P(t.Rand(i + 1000, 64), t.Rand(i + 1100, 40), ink);
    for (int i = 0; i < 2 + variant; ++i) // red earth caught in the joints
        t.P(t.Rand(i + 110, 64), t.Rand(i + 120, 40), maroon);
}

void MineBackwall(Tile& t) {
    MineBackwall(t, 0);
}
void MineRough(Tile& t) {
    MineBackwall(t, 1);
}

// The rock of the ceiling where the tunnel opens under it: the foreground rock with the blocks
// whose middles lie low in the cell broken away, so its underside follows the cracks in ragged
// teeth over the calm back wall, a shadow under each block. The blocks wrap at the cell's
// sides as the rock's do, so a run of these cells joins up.
void MineCeiling(Tile& t) {
    MineBackwall(t, 0);
    std::array<std::array<Colour, 64>, 40> wall{};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            wall[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                t.sheet.At(t.ox + x, t.oy + y);
    MineRock(t);
    const MassList mass = RockMasses(t);
    std::array<std::array<bool, 64>, 40> gone{};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            const MassPoint p = MassAt(mass, x, y);
            gone[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                p.middle > 29 || (p.middle > 21 && p.index % 3 == 0);
        }
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            const auto row = static_cast<std::size_t>(y), col = static_cast<std::size_t>(x);
            if (!gone[row][col]) continue;
            const bool under = y > 0 && !gone[row - 1][col];
            const bool shade = y > 1 && !gone[row - 2][col] && ((x + y) & 1) == 0;
            t.P(x, y, under || shade ? ink : wall[row][col]);
        }
}

// A lip of the rock face jutting out over a bay in the back wall: a joint wandering across the
// cell is its top; below it the lip is one mass of the face, shaded toward its foot, its underside
// breaking away in shallow teeth like the ceiling's, black under them, and a shadow thinning out
// down to the cell's foot, so the plain grey of the bay below reads as a hollow under the rock. The
// teeth rise to the cell's sides, so lips side by side join with a notch between them.
void MineOverhang(Tile& t) {
    MineBackwall(t, 0);
    const std::array<int, 64> bed = Bedding(t, 11, 200);
    for (int x = 0; x < 64; ++x) {
        const double across = std::sin(x * 3.1416 / 63); // 0 at the sides, 1 in the middle
        const int tooth = static_cast<int>(std::lround(2.0 * std::sin(x * 3.1416 / 9.0)));
        const int top = bed[static_cast<std::size_t>(x)] + 3;
        const int bottom = 22 + static_cast<int>(std::lround(9.0 * across)) + tooth +
                           t.Rand(x + 300, 2); // the lowest row of the lip
        for (int y = top; y <= 39; ++y) t.P(x, y, black0);
        if (x % 3 != 0) t.P(x, top - 1, ink);  // the joint it breaks away along
        for (int y = top; y < bottom - 1; ++y) // a few flecks, thicker toward its foot
            if (t.Rand(x * 40 + y + 500, 19) == 0 || (y > bottom - 5 && ((x + y) & 3) == 0))
                t.P(x, y, ink);
        t.P(x, bottom - 1, ((x + bottom) & 1) != 0 ? ink : black0);
        t.P(x, bottom, ink); // its underside
        t.P(x, bottom + 1, ink);
        for (int y = bottom + 2; y < 40; ++y) { // the shadow, thinning out down the bay
            const int step = y - bottom - 2;
            const bool dark = step < 2   ? ((x + y) & 1) == 0 || (x & 3) == (y & 3)
                              : step < 4 ? ((x + y) & 1) == 0
                                         : ((x + 2 * y) & 3) == 0 && (step < 6 || (x & 4) == 0);
            if (dark) t.P(x, y, ink);
        }
    }
}

namespace {

// Lagging: wide dim boards laid across the timber sets from x0 to x1, rows y0 to y1, on a pitch
// of 13 rows so the boards of cells side by side line up, dark gaps between them where the rock
// behind shows in the shoring's shadow. Each board is dark red dithered with the room's grey,
// a few grain flecks,
// shaded toward its foot and with no lit edge (that is for what one stands on), butted once
// across the cell. Boards this wide and few keep the timbering calm at 4:3.
void Lagging(Tile& t, int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= y1; ++y) // the rock behind, in the shoring's shadow
        for (int x = x0; x <= x1; ++x)
            t.P(x, y,
                ((x + 2 * y) & 7) == 0 && t.Rand(x / 3 + y * 29 + 950, 3) != 0 ? black0 : ink);
    for (int top = y0 + 1; top <= y1; top += 13) {
        const int joint = 6 + t.Rand(top + 900, 48); // where this board butts on the next
        for (int y = top; y <= std::min(y1, top + 7); ++y)
            for (int x = x0; x <= x1; ++x) {
                const int down = y - top; // 0 at the board's top, 7 at its foot
                const bool odd = ((x + y) & 1) != 0;
                Colour c = odd ? maroon : black0; // old wood, greyed with dust
                if (down == 0 || (down >= 4 && !odd)) c = odd ? maroon : ink; // shadowed foot
                if (down == 7) c = ink;
                if (x == x0 + joint || (x == x0 + joint + 1 && down > 0))
                    c = ink; // the butt joint
                else if (down < 5 && t.Rand(x * 11 + y * 7 + top, 23) == 0)
                    c = ink; // grain
                t.P(x, y, c);
            }
    }
}

} // namespace

// The timber gallery of the mine shaft: a cross-beam over the niche, lagging above it and
// between the posts beside it, so the shaft's lower wall is timbered all along. The hero walks
// past the beam, so it has no lit top: that is for what he stands on.
void NicheBeam(Tile& t) {
    Lagging(t, 0, 63, 0, 29);
    t.HLine(0, 63, 30, ink); // the lagging's shadow on it
    t.Dither(0, 31, 63, 36, maroon, brown);
    t.HLine(0, 63, 31, maroon);
    t.HLine(0, 63, 36, maroon);
    t.HLine(0, 63, 37, ink);
    t.Dither(0, 38, 63, 39, ink, black0);
    for (int x = 5; x < 64; x += 16) t.P(x + (x / 16) % 3, 33 + (x / 16) % 2, maroon);
    for (int x = 3; x < 64; x += 29) t.P(x, 34, ink); // pegs
}

// A timber set of the gallery: two thin posts, lagging between them; beside the niche they are
// its jambs, so the niche reads as the one opening in the timbering.
void NicheJambs(Tile& t) {
    Lagging(t, 3, 60, 0, 39);
    Timber(t, 0, 0, 2, 39);
    Timber(t, 61, 0, 63, 39);
}

void Rock(Tile& t) {
    MineRock(t);
}

void MineFloor(Tile& t) {
    Earth(t, 0, yellow, brown, maroon);
    t.HLine(0, 63, 0, yellow);
    t.Dither(0, 1, 63, 2, yellow, brown);
}

void Shored(Tile& t) {
    MineRock(t);
    t.Rect(0, 0, 63, 6, brown);
    t.HLine(0, 63, 0, yellow);
    t.HLine(0, 63, 6, ink);
    t.Rect(26, 7, 37, 39, brown);
    t.VLine(26, 7, 39, yellow);
    t.VLine(37, 7, 39, ink);
}

void Rocks(Tile& t) {
    t.Rect(0, 0, 63, 39, ink);
    Stone(t, 10, 32, 11, 8);
    Stone(t, 34, 33, 12, 7);
    Stone(t, 56, 31, 9, 9);
    Stone(t, 20, 15, 12, 9);
    Stone(t, 46, 13, 11, 8);
    Stone(t, 2, 6, 7, 6);
    Stone(t, 62, 4, 6, 5);
}

void Boulder(Tile& t) {
    t.Rect(0, 0, 63, 39, ink);
    Stone(t, 28, 21, 24, 16);
    Stone(t, 57, 33, 7, 6);
    Stone(t, 58, 8, 6, 7);
}

// A miner's lantern hanging from its chain, a fixed prop: brass and iron in mid-tones with no
// black outline and no white glint (those mark the things one can take), the flame seen
// through the glass, a few glints of its light on the rock.
void Lantern(Tile& t) {
    MineBackwall(t); // it hangs in front of the tunnel's back wall
    for (int y = 0; y <= 10; ++y) t.P(32, y, y % 3 == 0 ? silver : grey);
    t.HLine(30, 34, 11, grey);
    t.P(29, 12, grey);
    t.P(35, 12, grey);
    t.Rect(28, 13, 36, 14, brown);
    t.HLine(27, 37, 15, maroon);
    t.Dither(29, 16, 35, 24, yellow, brown);
    t.VLine(28, 16, 24, brown);
    t.VLine(36, 16, 24, maroon);
    t.Rect(31, 18, 33, 23, yellow);
    t.P(32, 17, yellow);
    t.P(32, 23, red); // the wick
    t.Rect(27, 25, 37, 26, brown);
    t.HLine(27, 37, 27, maroon);
    for (int i = 0; i < 8; ++i) {
        const int x = 32 + t.Rand(i, 25) - 12, y = 10 + t.Rand(i + 4, 22);
        if (std::abs(x - 32) > 6 || y < 12 || y > 28) t.P(x, y, yellow);
    }
}

// Spare pit props stacked on the floor, a fixed prop: a pile of round logs seen end on, their
// sawn faces brown with a ring and the heart darker, the bark rim in shadow at the lower right,
// dark gaps between them and no black outline (that is for the things one can take).
void Prop(Tile& t) {
    MineBackwall(t);
    auto log = [&](int cx, int cy) {
        constexpr int r = 7;
        const int ry = Tile::RoundDown(r);
        t.Ellipse(cx + 1, cy + 1, r, ry, ink); // its shadow on the log behind
        t.Ellipse(cx, cy, r, ry, maroon);      // the bark
        // the sawn face, flat brown wood dithered into shadow at its lower right, a growth ring
        // round the heart; no yellow, as the pile is scenery one walks past (and a yellow face
        // would read as the pile of coins)
        for (int y = -ry + 1; y <= ry - 1; ++y)
            for (int x = -r + 1; x <= r - 1; ++x) {
                const int d = x * x * 25 + y * y * 36 * 49 / 25; // 0 at the heart, 900 at the rim
                if (d > 25 * 36) continue;
                const bool shade = x + y > 2 && ((x + y) & 1) == 0;
                Colour c = shade ? maroon : brown;
                if (d > 300 && d < 420 && ((x + y) & 1) != 0) c = maroon;
                if (d > 700) c = x + y < 0 ? brown : maroon;
                t.P(cx + x, cy + y, c);
            }
        t.P(cx, cy, maroon); // the heart
    };
    t.Dither(1, 38, 62, 39, ink, black0);
    for (int i = 0; i < 4; ++i) log(11 + i * 14, 33);
    for (int i = 0; i < 3; ++i) log(18 + i * 14, 23);
    for (int i = 0; i < 2; ++i) log(25 + i * 14, 13);
}

// A trestle narrower than its cell, so that a picture standing in front of it hides all of it.
void MineScaffold(Tile& t) {
    t.Box(3, 0, 51, 5, yellow, brown, maroon);
    t.VLine(19 + t.Rand(1, 16), 1, 5, maroon);
    t.Rect(7, 6, 10, 39, brown);
    t.Rect(44, 6, 47, 39, brown);
    t.VLine(7, 6, 39, yellow);
    t.VLine(47, 6, 39, maroon);
    t.Line(11, 8, 43, 37, maroon);
    t.Line(11, 37, 43, 8, maroon);
}

void Spikes(Tile& t) {
    t.Rect(0, 30, 63, 39, grey);
    t.HLine(0, 63, 30, silver);
    for (int i = 0; i < 8; ++i) {
        const int x = 4 + i * 8, h = 18 + (i % 3) * 4;
        for (int y = 0; y < h; ++y) {
            const int w = (h - y) / 6;
            t.HLine(x - w, x + w, 30 - y, y > h - 4 ? white : silver);
            t.P(x + w, 30 - y, grey);
        }
    }
}

} // namespace tilegen
