// Tile recipes. Clouds and sky.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/worldpack/tile_paint.h"

namespace tilegen {

namespace {

// The cloud the hero walks on: a white top from the first row, where his feet meet it, then
// tiers of billows down the cell, each tier greyer than the one above, lit on its upper left and
// shaded at its lower right. Every billow is drawn again a cell to either side, so the tiers run
// on across the cells' seams; no two tiers share a spacing, so the cells' grid does not show.
void CloudBankSide(Tile& t) {
    // Billows {centre x, centre y, radius} of the three tiers, top to bottom.
    static constexpr std::array<std::array<int, 3>, 5> top = {
        {{4, 7, 9}, {18, 9, 8}, {31, 6, 10}, {45, 9, 8}, {57, 7, 8}}};
    static constexpr std::array<std::array<int, 3>, 4> middle = {
        {{10, 18, 9}, {27, 20, 8}, {42, 17, 9}, {56, 20, 7}}};
    static constexpr std::array<std::array<int, 3>, 5> bottom = {
        {{2, 34, 8}, {15, 36, 9}, {30, 33, 8}, {43, 36, 9}, {55, 34, 7}}};
    constexpr std::array wraps = {-64, 0, 64};
    t.Rect(0, 0, 63, 39, grey);
    // the lowest tier: grey billows with a silver crescent along their lit top
    for (const int w : wraps)
        for (const auto& [cx, cy, r] : bottom) t.Round(cx + w - 1, cy - 2, r, silver);
    for (const int w : wraps)
        for (const auto& [cx, cy, r] : bottom) t.Round(cx + w + 1, cy, r, grey);
    // the middle tier: silver billows over a grey rim, their crowns caught by the light
    for (const int w : wraps)
        for (const auto& [cx, cy, r] : middle) t.Round(cx + w + 2, cy + 2, r, grey);
    for (const int w : wraps)
        for (const auto& [cx, cy, r] : middle) t.Round(cx + w, cy, r, silver);
    for (const int w : wraps)
        for (const auto& [cx, cy, r] : middle) {
            // the crown: the billow's top two rows, thinning out down its sides
            const int rx = r, ry = Tile::RoundDown(r);
            auto inside = [rx, ry](int x, int y) {
                return x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry;
            };
            for (int y = -ry; y <= 0; ++y)
                for (int x = -r; x <= r; ++x)
                    if (inside(x, y) && !inside(x, y + 2) && (y < -ry / 2 || ((x + y) & 1) != 0))
                        t.P(cx + w + x, cy + y, white);
        }
    // the top tier: white billows, each over a silver shadow below it, and a white top
    for (const int w : wraps)
        for (const auto& [cx, cy, r] : top) t.Round(cx + w + 1, cy + 3, r, silver);
    t.Rect(0, 0, 63, 5, white);
    for (const int w : wraps)
        for (const auto& [cx, cy, r] : top) t.Round(cx + w, cy, r, white);
}

// The sky house's roof, a low pitch: red tiles in courses under a ridge at y 6, the sky
// above it; the end cells slope down to the eaves. slope: 0 flat, 1 left end, 2 right end.
void SkyHouseRoof(Tile& t, int slope) {
    for (int x = 0; x < 64; ++x) {
        const int run = slope == 1 ? 63 - x : slope == 2 ? x : 0;
        const int ridge = 6 + run * 31 / 63;
        for (int y = ridge; y < 39; ++y) {
            Colour c = (y - 10) % 5 == 4 ? maroon : red;
            if ((x + ((y - 10) / 5) * 4) % 8 == 0 && y >= 10) c = maroon;
            if (y < ridge + 4) c = y == ridge ? red : maroon;
            t.P(x, y, c);
        }
        t.P(x, 39, ink);
    }
}

// A leaf of the barrier, its two leaves alike: violet slats between grey stiles at both
// sides, a yellow hinge or hasp on each stile; the top course capped with a studded rail.
void Barrier(Tile& t, bool top) {
    t.Rect(0, 0, 63, 39, purple);
    for (int x = 6; x < 56; x += 11) {
        t.Rect(x, 0, x + 5, 39, violet);
        t.VLine(x, 0, 39, white);
        t.VLine(x + 5, 0, 39, navy);
    }
    if (top) {
        t.Rect(0, 0, 63, 6, grey);
        t.HLine(0, 63, 0, silver);
        for (int x = 6; x < 60; x += 11) t.Disc(x + 2, 3, 1, yellow);
    }
    t.Rect(0, 0, 3, 39, grey);
    t.VLine(0, 0, 39, silver);
    t.Rect(60, 0, 63, 39, grey);
    t.VLine(63, 0, 39, navy);
    for (const int x : {2, 61}) t.Disc(x, 20, 2, yellow);
}

} // namespace

void CloudBank(Tile& t) {
    CloudBankSide(t);
}

void CloudEdgeRight(Tile& t) {
    // A wall of cloud at the room's right edge, stacked cell on cell: its face is billows that
    // run on from the cell above to the one below, lit on top and in front, shaded under each
    // billow and further in.
    t.Rect(14, 0, 63, 39, white);
    t.Dither(44, 0, 63, 39, white, silver);
    // Two billows of their own sizes a cell, each repeated a cell up and down so they run on.
    static constexpr std::array<std::array<int, 3>, 2> billows = {{{18, 9, 17}, {13, 30, 12}}};
    for (const int shift : {-40, 0, 40})
        for (const auto& [cx, cy, r] : billows) {
            const int ry = Tile::RoundDown(r);
            t.Ellipse(cx, cy + shift, r, ry, silver);
            t.Ellipse(cx - 1, cy + shift - 2, r - 2, ry - 2, white);
        }
    for (int i = 0; i < 6; ++i) t.P(48 + t.Rand(i, 14), t.Rand(i + 6, 40), silver);
}

void CloudTop(Tile& t) {
    // The cloud the sky house stands on, as near and firm as the cloud floor: the walls' sill
    // on a white top where the hero walks, a white mass under it hanging in lumps of uneven
    // sizes, each shaded silver at its lower right over a grey underside, in front of the far
    // bank. The lump on the seam is drawn at both sides, so the cells run on.
    static constexpr std::array<std::array<int, 3>, 5> lumps = {
        {{0, 18, 8}, {14, 20, 9}, {28, 17, 7}, {41, 21, 11}, {55, 19, 7}}};
    t.Rect(0, 14, 63, 17, silver);
    t.HLine(0, 63, 18, grey);
    for (const int wrap : {-64, 0, 64})
        for (const auto& [cx, cy, r] : lumps) t.Round(cx + wrap + 1, cy + 2, r, grey);
    for (const int wrap : {-64, 0, 64})
        for (const auto& [cx, cy, r] : lumps) t.Round(cx + wrap + 1, cy + 1, r, silver);
    for (const int wrap : {-64, 0, 64})
        for (const auto& [cx, cy, r] : lumps) t.Round(cx + wrap - 1, cy - 1, r - 1, white);
    t.Rect(0, 0, 63, 15, white);
    // the sill the walls stand on, and their shadow on the cloud
    t.HLine(0, 63, 0, grey);
    t.HLine(0, 63, 1, silver);
    for (int x = 0; x < 64; x += 2) t.P(x, 2, silver);
}

void CloudHouseWall(Tile& t) {
    t.Rect(0, 0, 63, 39, white);
    for (int y = 0; y < 40; y += 8) t.HLine(0, 63, y, silver);
    t.VLine(63, 0, 39, silver);
}

void CloudHouseRoof(Tile& t) {
    SkyHouseRoof(t, 0);
}

void CloudRoofLeft(Tile& t) {
    SkyHouseRoof(t, 1);
}

void CloudRoofRight(Tile& t) {
    SkyHouseRoof(t, 2);
}

// The front door stands a head taller than the hero: its head is in the wall cell above.
void CloudHouseDoor(Tile& t) {
    CloudHouseWall(t);
    t.Rect(21, 0, 42, 39, yellow);
    t.Rect(24, 0, 39, 39, brown);
    for (const int x : {24, 28, 32, 36}) t.VLine(x, 0, 39, maroon);
    t.Disc(36, 19, 1, yellow);
}

void CloudHouseDoorTop(Tile& t) {
    CloudHouseWall(t);
    t.HLine(20, 43, 32, maroon);
    t.Rect(21, 33, 42, 39, yellow);
    t.Rect(24, 36, 39, 39, brown);
    for (const int x : {24, 28, 32, 36}) t.VLine(x, 36, 39, maroon);
}

void CloudHouseWindow(Tile& t) {
    // Its flower box sits just over the head of the door.
    CloudHouseWall(t);
    t.Rect(14, 4, 49, 29, yellow);
    t.Rect(17, 7, 46, 26, brown);
    t.Rect(19, 9, 44, 24, yellow);
    t.VLine(31, 9, 24, brown);
    t.HLine(19, 44, 16, brown);
    t.Rect(12, 30, 51, 32, red);
}

void CloudBarrier1(Tile& t) {
    Barrier(t, true);
}

void CloudBarrier3(Tile& t) {
    Barrier(t, false);
}

void SkyFarClouds(Tile& t) {
    // A small cloud far off: round lobes lit from above on a flat silver base, set off the
    // cell's middle so a row of them does not line up.
    CloudLobes(t, {{{20, 20, 7, 4}}, {{30, 17, 9, 6}}, {{40, 20, 7, 4}}, {{46, 22, 5, 3}}});
    t.HLine(14, 50, 24, silver);
    t.HLine(17, 47, 25, silver);
    for (int x = 19; x <= 45; x += 2) t.P(x, 26, silver);
}

void SkyFarCloudLong(Tile& t) {
    // A long low cloud far off, its highest lobe right of its middle.
    CloudLobes(t, {{{12, 22, 6, 3}},
                   {{22, 20, 8, 4}},
                   {{35, 17, 10, 6}},
                   {{47, 20, 8, 4}},
                   {{55, 22, 5, 3}}});
    t.HLine(7, 59, 24, silver);
    for (int x = 10; x <= 56; x += 2) t.P(x, 25, silver);
}

void SkyFarCloudTall(Tile& t) {
    // A tall heaped cloud far off: lobes piled up to a round head left of its middle, over a
    // flat foot in shade.
    CloudLobes(t, {{{16, 27, 8, 5}},
                   {{26, 20, 10, 8}},
                   {{35, 13, 9, 8}},
                   {{44, 21, 9, 7}},
                   {{52, 27, 6, 4}}});
    t.HLine(9, 57, 31, silver);
    t.HLine(12, 54, 32, silver);
    for (int x = 14; x <= 52; x += 2) t.P(x, 33, silver);
}

void SkySun(Tile& t) {
    // The sun, drawn wider than tall so that it shows round, with short rays.
    for (int a = 0; a < 12; ++a) {
        const double angle = a * 3.14159265 / 6;
        const int x0 = 32 + static_cast<int>(std::lround(std::cos(angle) * 15));
        const int y0 = 20 + static_cast<int>(std::lround(std::sin(angle) * 11));
        const int x1 = 32 + static_cast<int>(std::lround(std::cos(angle) * 19));
        const int y1 = 20 + static_cast<int>(std::lround(std::sin(angle) * 14));
        t.Line(x0, y0, x1, y1, yellow);
    }
    t.Ellipse(32, 20, 12, 9, yellow);
    t.Ellipse(30, 18, 8, 6, white);
    t.Ellipse(32, 20, 8, 6, yellow);
    t.P(28, 16, white);
    t.P(29, 16, white);
}

void SkyFaint(Tile& t) {
    FarCloudBank(t);
}

void SkyHaze(Tile& t) {
    // A bank of cloud further off than the grey one: puffs of uneven sizes along a broken top,
    // white flecks on their crowns, light grey under them thinning out in scattered flecks down
    // to a foot that fades into the sky. A second row of smaller puffs inside the bank shows
    // its lumps. Its puffs run on across the cells' seams; the sky round it is colour 3, the
    // sky's own, and nothing of it is black, so a stunned creature's cut-out shows on it.
    // Puffs {centre x, top y, half width}; the first sits on the seam.
    static constexpr std::array<std::array<int, 3>, 6> puffs = {
        {{0, 9, 7}, {11, 14, 5}, {22, 5, 9}, {36, 11, 6}, {47, 7, 8}, {58, 13, 5}}};
    static constexpr std::array<std::array<int, 3>, 4> inner = {
        {{6, 21, 7}, {29, 19, 8}, {42, 23, 6}, {54, 20, 6}}};
    auto rimOf = [](const auto& lumps, int x) {
        int rim = 40;
        for (const auto& [cx, top, half] : lumps)
            for (const int wrap : {-64, 0, 64}) {
                const int dx = std::abs(x - cx - wrap), ry = Tile::RoundDown(half);
                if (dx > half) continue;
                const double d = static_cast<double>(dx) / half;
                rim = std::min(rim,
                               top + ry - static_cast<int>(std::lround(ry * std::sqrt(1 - d * d))));
            }
        return rim;
    };
    t.Rect(0, 0, 63, 39, teal);
    for (int x = 0; x < 64; ++x) {
        const int rim = rimOf(puffs, x), innerRim = rimOf(inner, x);
        // the foot wanders, so the bank does not end on a ruled line
        const int foot = 31 + t.Rand(x / 5, 5);
        for (int y = rim; y < 40; ++y) {
            const int d = y - rim, i = y * 64 + x;
            const bool odd = ((x + y) & 1) != 0;
            Colour c = teal;
            if (y == innerRim || d == 0)
                c = odd ? white : silver;
            else if (d < 3)
                c = odd || t.Rand(i, 4) == 0 ? silver : teal;
            else if (t.Rand(i, 16) < std::min(10, (foot - y) / 2 + 2))
                c = silver; // thinning out from the puffs' crowns down to the foot
            t.P(x, y, c);
        }
    }
}

void SkyFaintLeft(Tile& t) {
    FarCloudBank(t, 1);
}

void SkyFaintRight(Tile& t) {
    FarCloudBank(t, 2);
}

void SkyRainbow(Tile& t) {
    static constexpr Colour bands[] = {red, yellow, lime, blue, violet};
    for (int b = 0; b < 5; ++b)
        for (int x = 0; x < 64; ++x) {
            const int d = x - 32;
            const int rr = 36 - b * 3;
            if (d * d <= rr * rr) {
                const int y = 44 - static_cast<int>(std::sqrt(rr * rr - d * d));
                if (y > 31) continue; // hidden in the clouds at its feet
                t.VLine(x, y, y + 2, bands[b]);
            }
        }
    // its feet sink into two small clouds, so the arc does not stop short at the cell's sides
    CloudPuff(t, 7, 31, 8);
    CloudPuff(t, 56, 31, 8);
}

void SkySignpost(Tile& t) {
    // It stands in front of the far bank of cloud that runs along the floor of room 44.
    FarCloudBank(t);
    t.Rect(30, 10, 33, 39, brown);
    t.VLine(30, 10, 39, yellow);
    t.Box(10, 8, 53, 20, yellow, brown, maroon);
    // pointing back the way to the castle, on the left
    for (int y = 8; y <= 20; ++y) t.HLine(4 + std::abs(y - 14), 10, y, brown);
    t.Line(10, 8, 4, 14, yellow);
    t.Line(10, 20, 4, 14, maroon);
    // "CASTLE" in letters three pixels wide, five high.
    static constexpr const char* glyphs[6][5] = {
        {"###", "#..", "#..", "#..", "###"}, {".#.", "#.#", "###", "#.#", "#.#"},
        {"###", "#..", "###", "..#", "###"}, {"###", ".#.", ".#.", ".#.", ".#."},
        {"#..", "#..", "#..", "#..", "###"}, {"###", "#..", "##.", "#..", "###"}};
    for (int g = 0; g < 6; ++g)
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                if (glyphs[g][y][x] == '#') t.P(20 + g * 4 + x, 12 + y, ink);
}

void SkyShrubs(Tile& t) {
    // Stock for sale: a clipped box hedge in a wooden trough, a price card stuck in front. Mid
    // tones and no black outline, so it stays unlike the round, dark shrubbery a hero can take.
    FarCloudBank(t);
    t.Rect(5, 31, 58, 39, brown);
    t.HLine(4, 59, 31, yellow);
    for (int x = 12; x < 58; x += 12) t.VLine(x, 33, 39, maroon);
    t.HLine(5, 58, 39, maroon);
    t.Rect(8, 11, 55, 30, green);
    t.HLine(9, 54, 10, green);
    t.Dither(9, 11, 54, 13, lime, green); // the clipped top in the sun
    t.Dither(8, 12, 9, 29, lime, green);
    t.Dither(52, 14, 55, 30, green, navy); // the side away from the light
    for (int i = 0; i < 24; ++i) t.P(11 + t.Rand(i, 40), 15 + t.Rand(i + 24, 14), lime);
    t.HLine(8, 55, 30, navy);
    // the price card on its stick
    t.VLine(44, 26, 33, brown);
    t.Rect(38, 20, 50, 27, white);
    t.HLine(38, 50, 27, silver);
    t.VLine(50, 20, 27, silver);
    t.HLine(40, 43, 22, red);
    t.HLine(40, 48, 24, maroon);
}

} // namespace tilegen
