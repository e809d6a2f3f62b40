// Tile recipes. Outdoors.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

namespace {

// Every far layer meets the cell's sides at this row, so cells of the hills, the treeline and
// the low band behind the props join in any order.
constexpr int farSeam = 27;

// Arches over the cell: sin(k pi x / 64) for k = 1, 2, ... vanishes at both sides of the cell.
int Arches(int x, std::initializer_list<double> heights) {
    double rise = 0;
    int k = 1;
    for (const double h : heights) rise += h * std::sin(k++ * 3.14159265 * x / 64);
    return static_cast<int>(std::lround(rise));
}

// A far layer from its top, top(x), down to the cell's foot: dithered half and half with the
// sky, sparser along the top so it has no edge; no outline and nothing lit, so it stays
// behind everything near. colour(x, y) gives the colour of each pixel it covers.
template <typename Top, typename Paint> void FarLayer(Tile& t, Top top, Paint colour) {
    static constexpr std::array<std::array<int, 4>, 4> bayer = {
        {{{0, 8, 2, 10}}, {{12, 4, 14, 6}}, {{3, 11, 1, 9}}, {{15, 7, 13, 5}}}};
    for (int x = 0; x < 64; ++x)
        for (int y = std::max(0, top(x)); y < 40; ++y) {
            const bool on =
                y - top(x) < 2
                    ? bayer[static_cast<std::size_t>(y & 3)][static_cast<std::size_t>(x & 3)] < 4
                    : ((x + y) & 1) != 0;
            if (on) t.P(x, y, colour(x, y));
        }
}

} // namespace

void FarBand(Tile& t) {
    // The far layer behind a prop: the meadow far off, low and level, where the hills and the
    // treeline meet.
    FarLayer(
        t, [](int) { return farSeam; }, [](int, int) { return green; });
}

void FarHills(Tile& t) {
    // Far hills, low on the horizon: a rounded rise in the meadow's green sunk in the sky,
    // steeper on its left than on its right, a lesser hump on its shoulder.
    FarLayer(
        t,
        [](int x) {
            return farSeam - Arches(x, {8, 3.5, -1.5, 0, 1.2});
        },
        [](int, int) { return green; });
}

void FarTreeline(Tile& t) {
    // A copse at the forest's edge far off: crowns of uneven sizes in the blue of the distance,
    // the tallest in the middle and the lowest sinking into the far meadow at the cell's sides,
    // a little green where the sun catches their tops.
    static constexpr std::array<std::array<int, 3>, 7> crowns = {
        {{6, 21, 4}, {14, 16, 5}, {23, 12, 6}, {33, 9, 6}, {43, 12, 6}, {52, 15, 5}, {59, 21, 4}}};
    auto top = [](int x) {
        int y = farSeam - Arches(x, {4, 0, 1});
        for (const auto& [cx, y0, half] : crowns) {
            const int dx = std::abs(x - cx);
            if (dx > half) continue;
            const int ry = Tile::RoundDown(half);
            const double d = static_cast<double>(dx) / half;
            y = std::min(y, y0 + ry - static_cast<int>(std::lround(ry * std::sqrt(1 - d * d))));
        }
        return y;
    };
    FarLayer(t, top, [](int, int y) { return y >= farSeam ? green : navy; });
    for (const auto& [cx, y0, half] : crowns)
        for (int x = cx - half; x < cx; ++x)
            for (int y = top(x) + 1; y < top(x) + 4; ++y)
                if (((x + y) & 1) == 0 && (x + 2 * y) % 3 != 0) t.P(x, y, green);
}

void Grass(Tile& t) {
    Earth(t, 0, yellow, brown, maroon);
    GrassTop(t, 6);
}

namespace {

// The bark of a forest trunk from x0 to x1, rows y0 to y1: brown, lit at its left edge, in
// shadow at its right, with furrows that wander a little and stay seamless from cell to cell.
void Bark(Tile& t, int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= y1; ++y) {
        t.HLine(x0, x1, y, brown);
        t.P(x0, y, yellow);
        if ((y & 1) == 0) t.P(x0 + 1, y, yellow);
        t.P(x1, y, ink);
        t.P(x1 - 1, y, maroon);
    }
    const int w = x1 - x0;
    for (int f = 0; f < w / 5; ++f) {
        const int base = x0 + 3 + f * 5;
        for (int y = y0; y <= y1; ++y) {
            const int x = base + ((y / 8 + f) % 3 == 0 ? 1 : 0);
            if (x < x1 - 1 && (y + f * 7) % 13 != 0) t.P(x, y, maroon);
        }
    }
}

} // namespace

namespace {

// A trunk from left to right that flares out from row flareFrom down (the faster, the smaller
// spread is), with a root running out over the grass from x0 to x1 on either side.
void RootedFoot(Tile& t, int left, int right, int flareFrom, int spread,
                const std::array<std::array<int, 2>, 2>& roots) {
    for (int y = 0; y < 40; ++y) {
        const int flare = y < flareFrom ? 0 : (y - flareFrom) * (y - flareFrom) / spread;
        Bark(t, left - flare, right + flare, y, y);
    }
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const auto [x0, x1] = roots[i];
        for (int x = x0; x <= x1; ++x) {
            const int y = 39 - (i == 0 ? (x - x0) / 4 : (x1 - x) / 4);
            t.VLine(x, y, 39, brown);
            t.P(x, y, yellow);
        }
    }
}

} // namespace

// The foot of a forest tree: its trunk spreads into roots that grip the ground below.
void TreeFoot(Tile& t) {
    FarBand(t);
    RootedFoot(t, 22, 41, 22, 18, {{{4, 18}, {44, 60}}});
    t.HLine(0, 63, 39, maroon);
    t.Rect(28, 26, 32, 30, maroon);
    t.Rect(29, 27, 31, 29, ink);
}

void Bank(Tile& t) {
    // The moat's bank: the meadow's earth, darker and damper toward the water line below, the
    // sun on its lip under the turf.
    Earth(t, 0, yellow, brown, maroon);
    GrassTop(t, 4);
    for (int x = 0; x < 64; ++x) {
        t.P(x, 6, (x % 4) != 3 ? yellow : brown);
        if ((x & 1) != 0) t.P(x, 7, yellow);
    }
    for (int y = 28; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            if (((x + y) & 1) == 0 && (x * 5 + y * 3) % 16 < (y - 26) / 2) t.P(x, y, ink);
}

// The great tree at the room's edge, in the forest's bark: its trunk stands at the left of the
// cell, where the hero meets it, the sky showing past it to the edge.
constexpr int greatLeft = 12, greatRight = 35;

void BigTreeLeft(Tile& t) {
    Bark(t, greatLeft, greatRight, 0, 39);
    t.Ellipse(26, 21, 3, 2, maroon);
    t.P(26, 21, ink);
}

void BigTreeFoot(Tile& t) {
    // Its foot spreads into roots that grip the ground, as the forest's trees do.
    RootedFoot(t, greatLeft, greatRight, 24, 22, {{{0, 8}, {40, 58}}});
    t.HLine(0, 58, 39, maroon);
}

void Outcrop(Tile& t) {
    // A cliff face at the room's edge, stacked cell on cell: beds of rock that dip toward the
    // face and wave a little together, each lit along its top and toward the left, shading to
    // its face on the right, its rounded lip undercut by the shadow of the bed above, split by
    // a few dark joints. The beds stand out by different lengths, so the face steps like
    // ledges.
    struct Bed {
        int top, height, face;
    };
    static constexpr std::array<Bed, 3> beds = {{{0, 14, 56}, {14, 10, 62}, {24, 16, 50}}};
    auto shift = [](int x) {
        return static_cast<int>(std::lround(1.5 + 1.5 * std::sin(x / 9.0))) + x / 10;
    };
    auto bedOf = [](int v) -> const Bed& { return v < 14 ? beds[0] : v < 24 ? beds[1] : beds[2]; };
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 40; ++y) {
            const int v = (y - shift(x) + 80) % 40;
            const Bed& b = bedOf(v);
            const int dv = v - b.top, fromFoot = b.height - 1 - dv;
            // the lip: rounded at the top, undercut toward the foot, a knob here and there
            const int face = b.face -
                             (dv == 0   ? 2
                              : dv == 1 ? 1
                                        : 0) -
                             (fromFoot < 3 ? 3 - fromFoot : 0) +
                             ((dv * 5 + b.top) % 7 == 0 ? 1 : 0);
            if (x > face) continue;
            const bool odd = ((x + y) & 1) != 0;
            Colour c = silver;
            if (x == face || fromFoot == 0)
                c = ink;
            else if (dv == 0)
                c = x < 26 && x % 9 != 4 ? white : silver;
            else if (fromFoot == 1 || x > face - 3)
                c = odd ? grey : ink;
            else if (x > face - 9 || fromFoot == 2)
                c = grey;
            else if (x > face - 20)
                c = odd ? silver : grey;
            else if (x < 14 && dv < 4)
                c = odd ? white : silver;
            t.P(x, y, c);
        }
    // Joints: a dark split partway down a bed, shaded on its left.
    for (int i = 0; i < 6; ++i) {
        const Bed& b = beds[static_cast<std::size_t>(i % 3)];
        const int x0 = 6 + (i * 17 + t.Rand(i, 11)) % (b.face - 20);
        const int len = b.height / 2 + t.Rand(i + 9, b.height / 2);
        for (int dv = 1; dv < std::min(len, b.height - 2); ++dv) {
            const int x = x0 + dv / 5;
            const int y = (b.top + dv + shift(x)) % 40;
            t.P(x, y, ink);
            t.P(x - 1, y, grey);
        }
    }
    for (int i = 0; i < 16; ++i) t.P(3 + t.Rand(i + 20, 36), t.Rand(i + 40, 40), grey);
}

namespace {

// The castle far off on the horizon over two cells (half 0 the left, 1 the right): pale towers
// and a curtain wall in the haze of the sky, standing behind a long low hill, no door or
// windows to be seen at that distance.
void DistantCastle(Tile& t, int half) {
    const int off = half * 64;
    for (int x = 0; x < 64; ++x) {
        const double d = (x + off - 63.5) / 64.0;
        const int hill = 29 + static_cast<int>(std::lround(7 * d * d));
        t.P(x, hill, green);
        t.Dither(x, hill + 1, x, 39, green, teal);
    }
    auto haze = [&t, off](int x0, int y0, int x1, int y1) {
        t.Dither(x0 - off, y0, x1 - off, y1, navy, teal);
    };
    haze(6, 20, 101, 28); // the curtain wall, battlements along its top
    for (int x = 6; x < 102; x += 5) haze(x, 18, x + 2, 19);
    haze(8, 9, 17, 28);
    for (int x = 8; x < 18; x += 3) haze(x, 7, x + 1, 8);
    haze(42, 5, 53, 28);
    for (int x = 42; x < 54; x += 3) haze(x, 3, x + 1, 4);
    haze(76, 12, 85, 28);
    for (int x = 76; x < 86; x += 3) haze(x, 10, x + 1, 11);
    haze(96, 15, 101, 28);
    t.VLine(48 - off, 0, 2, navy);
    t.P(49 - off, 0, red);
}

} // namespace

void Distant(Tile& t) {
    DistantCastle(t, 0);
}

void DistantRight(Tile& t) {
    DistantCastle(t, 1);
}

void Trees(Tile& t) {
    // A forest trunk with bark, running through the whole cell so trunks stack, a knot on it.
    Bark(t, 22, 41, 0, 39);
    t.Ellipse(34, 17, 3, 2, maroon);
    t.P(34, 17, ink);
}

void Bushes(Tile& t) {
    // Low bushes behind the hero, kept dark so a figure in green stands out in front: black
    // leaves flecked with dark green, a green rim and dithered leaves toward the light, the
    // shaded side nearly black.
    static constexpr std::array<std::array<int, 3>, 5> bushes = {
        {{10, 31, 8}, {22, 27, 10}, {35, 30, 9}, {46, 26, 10}, {55, 31, 7}}};
    FarBand(t);
    for (const auto& [cx, cy, r] : bushes) t.Round(cx, cy, r + 1, ink);
    t.Rect(4, 32, 59, 39, ink);
    for (const auto& [cx, cy, r] : bushes) {
        const int ry = Tile::RoundDown(r);
        for (int dy = -ry; dy <= ry; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int e = dx * dx * ry * ry + dy * dy * r * r, full = r * r * ry * ry;
                if (e > full) continue;
                const int side = dx * ry + dy * r;
                const int x = cx + dx, y = cy + dy;
                const bool odd = ((x + y) & 1) != 0;
                Colour c = ink;
                if (side < 0 && e * 10 > full * 8) // the rim toward the light
                    c = side < -r * ry * 2 / 3 || odd ? green : ink;
                else if (side < -r * ry / 3)
                    c = odd && (x & 2) == (y & 2) ? green : ink;
                else if (side < r * ry / 3)
                    c = (x + 2 * y) % 4 == 0 ? green : ink;
                else if ((x * 3 + y * 5) % 11 == 0)
                    c = green;
                t.P(x, y, c);
            }
    }
    t.Rect(3, 36, 60, 39, ink);
    for (int x = 5; x < 59; x += 4) t.P(x, 36, green);
}

void Reeds(Tile& t) {
    // Reeds in clumps at the water's edge, dark so a figure in green stands out in front:
    // blades lit on their left, in shade on their right, leaning a little; a few brown heads on
    // the tallest stalks, the far meadow behind them.
    FarBand(t);
    for (int i = 0; i < 30; ++i) {
        const int clump = i % 5 < 2 ? 0 : i % 5 < 4 ? 1 : 2; // thick at the sides, thin between
        const int x0 = clump == 0   ? 1 + t.Rand(i, 14)
                       : clump == 1 ? 48 + t.Rand(i, 14)
                                    : 22 + t.Rand(i, 18);
        const int h = (clump == 2 ? 8 : 14) + t.Rand(i + 50, 14);
        const int lean = t.Rand(i + 40, 5) - 2;
        for (int d = 0; d < h; ++d) {
            const int x = x0 + lean * d / 12, y = 39 - d;
            t.P(x, y, d > h - 4 && (d & 1) != 0 ? ink : green);
            t.P(x + 1, y, ink);
        }
        if (clump != 2 && h > 23) { // a head on a tall stalk
            const int x = x0 + lean * h / 12;
            t.Rect(x, 39 - h - 4, x + 1, 39 - h + 1, brown);
            t.P(x, 39 - h - 4, yellow);
            t.VLine(x + 1, 39 - h - 3, 39 - h + 1, maroon);
            t.VLine(x, 39 - h - 7, 39 - h - 5, green);
        }
    }
    t.HLine(0, 63, 39, ink);
}

void Flowers(Tile& t) {
    // Three clumps of wild flowers in the grass, a colour to each: dark leaves at the foot,
    // small heads at uneven heights, no outline and no white, so they stay scenery.
    static constexpr std::array<std::array<Colour, 2>, 3> colours = {
        {{red, maroon}, {yellow, brown}, {violet, purple}}};
    FarBand(t);
    for (int k = 0; k < 3; ++k) {
        const int cx = 10 + k * 21 + t.Rand(k, 5);
        for (int x = cx - 6; x <= cx + 6; ++x) {
            const int h = 3 + (6 - std::abs(x - cx)) / 2 + t.Rand(x + 40, 2);
            for (int y = 39 - h; y <= 39; ++y)
                t.P(x, y, ((x + y) & 1) != 0 || y == 39 - h ? green : ink);
        }
        const auto [petal, eye] = colours[static_cast<std::size_t>(k)];
        for (int i = 0; i < 3; ++i) {
            const int x = cx - 5 + i * 5 + t.Rand(k * 7 + i, 2), y = 26 + t.Rand(k * 5 + i + 20, 6);
            t.VLine(x, y + 2, 36, green);
            t.HLine(x - 1, x + 1, y - 1, petal);
            t.HLine(x - 2, x + 2, y, petal);
            t.HLine(x - 1, x + 1, y + 1, petal);
            t.P(x, y, eye);
        }
    }
}

namespace {

// Clumps of leaves packed over one another, seamless both ways, each with its centre and
// horizontal radius.
constexpr std::array<std::array<int, 3>, 14> leafClumps = {{{5, 3, 8},
                                                            {22, 1, 9},
                                                            {40, 4, 8},
                                                            {56, 2, 8},
                                                            {13, 14, 9},
                                                            {31, 15, 8},
                                                            {48, 13, 9},
                                                            {62, 16, 6},
                                                            {4, 26, 8},
                                                            {21, 28, 9},
                                                            {39, 26, 8},
                                                            {55, 28, 8},
                                                            {12, 38, 8},
                                                            {46, 39, 9}}};

// Calls put(x, y, dx, dy, r, ry) for every pixel of every clump, wrapped into the cell, in the
// order the clumps overlap.
template <typename Put> void EachClumpPixel(Put put) {
    for (const auto& [cx, cy, r] : leafClumps) {
        const int ry = Tile::RoundDown(r);
        for (int wy : {-40, 0, 40})
            for (int wx : {-64, 0, 64})
                for (int dy = -ry; dy <= ry; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        if (dx * dx * ry * ry + dy * dy * r * r > r * r * ry * ry) continue;
                        const int x = cx + dx + wx, y = cy + dy + wy;
                        if (x >= 0 && x < 64 && y >= 0 && y < 40) put(x, y, dx, dy, r, ry);
                    }
    }
}

// Leaves, seamless both ways: clumps lit from the top left, each with a dark underside, packed
// over a shadowed mass; only where inside(x, y) holds.
template <typename Inside> void Leaves(Tile& t, Inside inside) {
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            if (inside(x, y)) t.P(x, y, ((x + y) & 1) != 0 ? green : ink);
    EachClumpPixel([&](int x, int y, int dx, int dy, int r, int ry) {
        if (!inside(x, y)) return;
        const int side = dx * ry + dy * r; // below zero toward the light
        // Dithered shades only: the leaves stay softer than the solids.
        const bool odd = ((dx + dy) & 1) != 0;
        Colour c = green;
        if (side < -r * ry / 2)
            c = odd ? lime : green;
        else if (side > r * ry / 2)
            c = odd ? green : ink;
        t.P(x, y, c);
    });
}

// The hedge's leaves in the bushes' shades: a near-black mass, each clump parted from the one
// behind it by a dark edge, green on its side toward the light and thinning to a few flecks in
// its shade, so a figure in front of it stands out.
template <typename Inside> void HedgeLeaves(Tile& t, Inside inside) {
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            if (inside(x, y)) t.P(x, y, (x * 3 + y * 5) % 11 == 0 ? green : ink);
    EachClumpPixel([&](int x, int y, int dx, int dy, int r, int ry) {
        if (!inside(x, y)) return;
        const int e = dx * dx * ry * ry + dy * dy * r * r, full = r * r * ry * ry;
        const int side = dx * ry + dy * r; // below zero toward the light
        const bool odd = ((x + y) & 1) != 0;
        Colour c = ink;
        if (e * 10 > full * 7)
            c = side < -r * ry * 3 / 4 && odd ? green : ink; // the edge that parts the clumps
        else if (side < -r * ry / 2)
            c = odd || (x & 2) == (y & 2) ? green : ink;
        else if (side < 0)
            c = odd && (x & 2) == (y & 2) ? green : ink;
        else if (side < r * ry / 3)
            c = (x + 2 * y) % 5 == 0 ? green : ink;
        t.P(x, y, c);
    });
}

int HedgeTopEdge(int x) {
    // Round tops of leaf clusters, the highest in the middle, where a trunk passes behind.
    static constexpr std::array<std::array<int, 3>, 5> lobes = {
        {{32, -2, 15}, {13, 5, 10}, {51, 4, 10}, {0, 10, 6}, {63, 10, 6}}};
    int top = 40;
    for (const auto& [cx, y0, half] : lobes) {
        const int dx = x - cx;
        if (dx * dx > half * half) continue;
        const int ry = Tile::RoundDown(half);
        const double d = static_cast<double>(dx) / half;
        top = std::min(top, y0 + ry - static_cast<int>(std::lround(ry * std::sqrt(1 - d * d))));
    }
    return std::max(0, top);
}

} // namespace

namespace {

// How far in from the cell's side the end of a hedge run stands at row y: lumps of leaves, the
// ends' shoulders rounded off toward the top. end 1 is a run's left end, 2 its right end.
bool InHedgeEnd(int x, int y, int end) {
    if (end == 0) return true;
    const int in = end == 1 ? x : 63 - x;
    const int lump = std::abs(y % 14 - 7) / 2; // 0..3, round lumps 14 rows apart
    return in >= 2 + lump * 2;
}

// The rim where the leaves meet the open sky, one pixel inside the leaves: light green tips on
// top with green between them, dark down the sides.
template <typename Inside> void Rim(Tile& t, Inside inside) {
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
            if (!inside(x, y)) continue;
            if (y > 0 && !inside(x, y - 1))
                t.P(x, y, x % 3 == 0 ? green : lime);
            else if ((x > 0 && !inside(x - 1, y)) || (x < 63 && !inside(x + 1, y)))
                t.P(x, y, ink);
        }
}

void DrawHedgeTop(Tile& t, int end) {
    // The top of the hedge: rounded clusters against the sky, light green tips along their
    // rims and the sun on their crowns thinning into shade; a run's end falls away in a round
    // shoulder.
    auto inside = [end](int x, int y) {
        const int in = end == 1 ? x : end == 2 ? 63 - x : 64;
        const int shoulder = in < 26 ? (26 - in) * (26 - in) / 20 : 0;
        return y >= HedgeTopEdge(x) + shoulder && InHedgeEnd(x, y, end);
    };
    HedgeLeaves(t, inside);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 33; ++y)
            if (inside(x, y) && (y == 0 || !inside(x, y - 1))) {
                if (y == 0) t.P(x, y, x % 3 == 0 ? green : lime); // cut off by the cell's top
                t.P(x, y + 1, green);
                t.P(x, y + 2, green);
                for (int d = 3; d < 7; ++d) // the sunlit crown thinning into shade
                    if (((x + y + d) & 1) != 0 && (d < 5 || (x & 2) == ((y + d) & 2)))
                        t.P(x, y + d, green);
            }
    Rim(t, inside);
}

void DrawHedge(Tile& t, int end) {
    // The hedge under its top, its leaves sinking into shade toward its foot, black where it
    // meets the grass.
    auto inside = [end](int x, int y) { return InHedgeEnd(x, y, end); };
    HedgeLeaves(t, inside);
    for (int y = 24; y < 40; ++y)
        for (int x = 0; x < 64; ++x)
            if (inside(x, y) && (y >= 35 || (y - 24) * 6 > (x * 37 + y * 11) % 64)) t.P(x, y, ink);
    for (int x = 0; x < 64; x += 5) // stems at its foot
        if (inside(x + x % 3, 33)) t.VLine(x + x % 3, 33, 38, green);
    Rim(t, inside);
}

} // namespace

void HedgeTop(Tile& t) {
    DrawHedgeTop(t, 0);
}

void HedgeTopLeftEnd(Tile& t) {
    DrawHedgeTop(t, 1);
}

void HedgeTopRightEnd(Tile& t) {
    DrawHedgeTop(t, 2);
}

void Hedge(Tile& t) {
    DrawHedge(t, 0);
}

void HedgeLeftEnd(Tile& t) {
    DrawHedge(t, 1);
}

void HedgeRightEnd(Tile& t) {
    DrawHedge(t, 2);
}

void Fence(Tile& t) {
    FarBand(t);
    for (int x = 2; x < 64; x += 12) {
        t.Rect(x, 14, x + 5, 39, white);
        t.HLine(x, x + 5, 14, silver);
        t.P(x + 2, 13, white);
    }
    t.Rect(0, 20, 63, 22, white);
    t.Rect(0, 32, 63, 34, white);
}

namespace {

// The forest's crowns: round clusters that run on from cell to cell, lumpy against the sky on
// top and hanging down to the cell's foot over the trunk below. A row of crowns ends in a
// cap, the same leaves rounded off by a broad envelope, so it ends in a round shoulder.
// The second drawing hangs two smaller crowns in the middle instead of one, so a row of
// crowns that alternates the two does not repeat cell by cell; their sides match.
bool InCanopy(int x, int y, bool second = false) {
    static constexpr std::array<std::array<int, 3>, 6> first = {
        {{16, 13, 18}, {45, 12, 19}, {32, 29, 18}, {4, 26, 10}, {56, 24, 9}, {56, 24, 9}}};
    static constexpr std::array<std::array<int, 3>, 6> other = {
        {{16, 13, 18}, {45, 12, 19}, {25, 27, 11}, {39, 31, 12}, {4, 26, 10}, {56, 24, 9}}};
    for (const auto& [cx, cy, half] : second ? other : first) {
        const int ry = Tile::RoundDown(half), dx = (x - cx + 96) % 64 - 32, dy = y - cy;
        if (dx * dx * ry * ry + dy * dy * half * half <= half * half * ry * ry) return true;
    }
    return false;
}

// The envelope of a row's end whose run goes on to the side of x = edge (0 or 64).
bool InCap(int x, int y, int edge) {
    constexpr int half = 58, ry = 30, cy = 18;
    const int dx = x - edge, dy = y - cy;
    return dx * dx * ry * ry + dy * dy * half * half <= half * half * ry * ry;
}

template <typename Inside> void Crowns(Tile& t, Inside inside) {
    Leaves(t, inside);
    // Lit tops against the sky, and the shade under the crowns.
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 40; ++y) {
            if (!inside(x, y)) continue;
            if (y > 0 && !inside(x, y - 1)) t.P(x, y, (x % 5 == 0) ? green : lime);
            if (y < 39 && !inside(x, y + 1)) {
                t.P(x, y, ink);
                if ((x & 1) != 0) t.P(x, y - 1, ink);
            }
        }
}

} // namespace

void Canopy(Tile& t) {
    Crowns(t, [](int x, int y) { return InCanopy(x, y); });
}

void CanopyOther(Tile& t) {
    Crowns(t, [](int x, int y) { return InCanopy(x, y, true); });
}

void CanopyLeftEnd(Tile& t) {
    Crowns(t, [](int x, int y) { return InCanopy(x, y) && InCap(x, y, 64); });
}

void CanopyRightEnd(Tile& t) {
    Crowns(t, [](int x, int y) { return InCanopy(x, y) && InCap(x, y, 0); });
}

namespace {

// A bough's bark between rows top and bottom of column x: lit on its upper side, shaded below,
// outlined in ink under it, with grain along its length.
void BoughColumn(Tile& t, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        Colour c = brown;
        if (y == top)
            c = yellow;
        else if (y == bottom)
            c = ink;
        else if (y == bottom - 1)
            c = maroon;
        else if ((y - top) % 3 == 2 && (x + y * 5) % 11 > 2)
            c = maroon;
        t.P(x, y, c);
    }
}

// A cluster of leaves on a twig's end, lit at its top left.
void LeafCluster(Tile& t, int cx, int cy, int r) {
    t.Round(cx, cy, r + 1, ink);
    t.Round(cx, cy, r, green);
    t.Round(cx - 1, cy - 1, r / 2, lime);
}

} // namespace

void TrunkBough(Tile& t) {
    // A forest trunk with a bough forking off to its right, rising to run on level into the
    // next cell, where the bough carries the hero.
    Trees(t);
    for (int x = 38; x < 64; ++x) {
        const double run = (63 - x) / 25.0;
        const int top = static_cast<int>(std::lround(9 * run * run));
        const int bottom = 7 + static_cast<int>(std::lround(14 * run * run * run));
        BoughColumn(t, x, top, bottom);
    }
}

void Branch(Tile& t) {
    // The bough from the trunk on the left, level along its top so it can be stood on, tapering
    // to a leafy tip; twigs hang leaves under it.
    for (int x = 0; x < 60; ++x) BoughColumn(t, x, 0, 7 - x * 4 / 60);
    t.P(60, 1, maroon);
    t.P(60, 2, ink);
    // sprays of leaves close under it, the largest over its tip
    for (const auto& [x0, y0, x1, y1] :
         std::to_array<std::array<int, 4>>({{{16, 6, 19, 9}}, {{41, 5, 44, 8}}, {{56, 3, 60, 5}}}))
        t.Line(x0, y0, x1, y1, maroon);
    LeafCluster(t, 20, 10, 4);
    LeafCluster(t, 27, 9, 3);
    LeafCluster(t, 45, 9, 4);
    LeafCluster(t, 58, 5, 4);
    LeafCluster(t, 53, 8, 3);
}

void Battlements(Tile& t) {
    // Merlons on the wall's top course, in the wall's stone and its 32-pixel joints: each lit
    // on top and to the left, dark on its right, casting its shadow onto the breastwork of the
    // crenel beside it.
    for (int x = 0; x < 64; ++x) {
        const int m = x % 32;
        const bool merlon = m < 20;
        const int top = merlon ? 18 : 30;
        for (int y = top; y < 40; ++y) {
            const bool odd = ((x + y) & 1) != 0;
            Colour c = grey;
            if (y == 39 || (merlon && y == 28))
                c = ink; // the course joints
            else if (merlon && (m == 19 || m == 18))
                c = m == 19 ? ink : (odd ? grey : ink);
            else if (y == top || (merlon && (m == 0 || y == 29)))
                c = silver;
            else if (!merlon && m < 25)
                c = odd ? grey : ink; // the merlon's shadow on the breastwork
            t.P(x, y, c);
        }
    }
    for (int i = 0; i < 6; ++i)
        t.P(3 + t.Rand(i, 14) + (i % 2) * 32, 21 + t.Rand(i + 6, 15), silver);
}

} // namespace tilegen

namespace tilegen {

void GatePassage(Tile& t) {
    // Inside the castle's gate passage, behind the hero: a dark vault with faint joints of its
    // far wall and no lit edge, flatter than the wall over it, its last course meeting the
    // floor at the cell's foot; each cell starts in the shadow of the rib on its left, so the
    // passage reads as going deep.
    t.Rect(0, 0, 63, 39, ink);
    for (int y = 0; y < 40; ++y)
        for (int x = 8; x < 64; ++x) {
            const bool joint = y == 19 || y == 39 || (x == (y < 20 ? 40 : 24) && y % 20 > 1);
            if (joint && ((x + y) & 1) != 0) t.P(x, y, grey);
        }
    t.Dither(6, 0, 8, 39, grey, ink); // the rib's edge, away from the light
}

} // namespace tilegen
