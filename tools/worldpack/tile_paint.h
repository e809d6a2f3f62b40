// The painting kit of the tile sheet: palette colours, set materials, the tile being drawn,
// shared building blocks, and the recipes of the tile sets.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "common/colour_names.h"
#include "tools/artkit/image.h"

namespace tilegen {

using Colour = std::uint8_t;

// The colours by their shared names.
using namespace colours;

struct Material {
    Colour light, base, dark, deep;
};

// The tile being drawn: 64x40 pixels at (ox, oy) of the sheet.
struct Tile {
    art::Image& sheet;
    int ox, oy, code;
    Material m;

    void P(int x, int y, Colour c) {
        if (x >= 0 && x < 64 && y >= 0 && y < 40) sheet.Set(ox + x, oy + y, c);
    }
    void Rect(int x0, int y0, int x1, int y1, Colour c) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) P(x, y, c);
    }
    void Dither(int x0, int y0, int x1, int y1, Colour a, Colour b) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) P(x, y, ((x + y) & 1) ? a : b);
    }
    void HLine(int x0, int x1, int y, Colour c) { Rect(x0, y, x1, y, c); }
    void VLine(int x, int y0, int y1, Colour c) { Rect(x, y0, x, y1, c); }
    void Line(int x0, int y0, int x1, int y1, Colour c) {
        const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            P(x0, y0, c);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    void Disc(int cx, int cy, int r, Colour c) {
        for (int y = -r; y <= r; ++y)
            for (int x = -r; x <= r; ++x)
                if (x * x + y * y <= r * r + r / 2) P(cx + x, cy + y, c);
    }
    void Ellipse(int cx, int cy, int rx, int ry, Colour c) {
        for (int y = -ry; y <= ry; ++y)
            for (int x = -rx; x <= rx; ++x)
                if (x * x * ry * ry + y * y * rx * rx <= rx * rx * ry * ry) P(cx + x, cy + y, c);
    }
    // A disc that shows round on the 4:3 screen, where a pixel is 1.37 times taller than wide:
    // r pixels across, r / 1.37 down.
    void Round(int cx, int cy, int r, Colour c) { Ellipse(cx, cy, r, RoundDown(r), c); }
    static int RoundDown(int r) { return (r * 100 + 68) / 137; }
    // A raised box: base fill, light top and left edges, dark bottom and right edges.
    void Box(int x0, int y0, int x1, int y1, Colour light, Colour base, Colour dark) {
        Rect(x0, y0, x1, y1, base);
        HLine(x0, x1, y0, light);
        VLine(x0, y0, y1, light);
        HLine(x0, x1, y1, dark);
        VLine(x1, y0, y1, dark);
    }
    // Small repeatable variation from the code.
    int Rand(int i, int n) const {
        unsigned h = static_cast<unsigned>(code) * 2654435761u ^ static_cast<unsigned>(i) * 40503u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return n > 0 ? static_cast<int>(h % static_cast<unsigned>(n)) : 0;
    }
};

Material SetMaterial(const std::string& set);

// ---- Building blocks shared by many recipes ----

// Courses of blocks, each course offset by half a block; seamless on all four sides.
void Courses(Tile& t, int blockW, int blockH, Colour light, Colour base, Colour dark,
             Colour mortar);

// The dungeon's back wall in the room's own colour, variant 0 or 1, and the same wall with
// damp risen up its lower courses behind a patrolling creature (top: thinning out upwards).
void DungeonWall(Tile& t, int variant);
void DampWall(Tile& t, bool top);

// A grass top down to row depth over columns x0 to x1, an ink line under it.
void GrassTop(Tile& t, int depth, int x0 = 0, int x1 = 63);

void Earth(Tile& t, int y0, Colour light, Colour base, Colour dark);

void Planks(Tile& t, int y0, int y1, int plankH, bool vertical = false);

// The thick board of a one-way ledge, rows 0 to 6, lit along its top, without its brackets.
void LedgeBoard(Tile& t);

// Five tongues of fire rising from row baseY, the tallest tallest pixels high; seed shifts their
// heights and places, so fires of different tiles differ.
void Flame(Tile& t, int phase, int baseY, int tallest = 29, int seed = 0);

void Water(Tile& t, int phase, Colour deep, Colour mid, Colour light);

void Lava(Tile& t, int phase);

void Bracket(Tile& t, int x, int y);

void TorchFire(Tile& t, int x, int y);

void CloudPuff(Tile& t, int cx, int cy, int r);
// A far cloud seen through an opening: lobes {cx, cy, rx, ry}, each silver with white up and left.
void CloudLobes(Tile& t, std::initializer_list<std::array<int, 4>> lobes);

void Star(Tile& t, int x, int y, Colour c);

void Bars(Tile& t, int x0, int x1, int y0, int y1, int gap, Colour c, Colour shade);

void Door(Tile& t, bool top, bool castle);

// A light's glow on the wall round (cx, cy): colour in two dithered steps, one pixel in
// innerEvery (2, 4 or 8) inside the inner ellipse and one in outerEvery out to the outer one.
struct GlowShape {
    int outerX, outerY, innerX, innerY, innerEvery, outerEvery;
};
void Glow(Tile& t, int cx, int cy, const GlowShape& shape, Colour colour);

// A far bank of cloud one cell high, its foot thinning out into the sky. end 1 rounds the bank
// off at the cell's left side (it runs on to the right), 2 at its right side.
void FarCloudBank(Tile& t, int end = 0);

// The castle's hall wall behind the hero: plaster in the room's own colour, a few flaws.
void CastleWall(Tile& t);

// ---- The recipes, one per drawing of the tile list (tiles_<set>.cpp) ----

// tiles_structure.cpp: Walls, floors, doors and ledges shared by several sets.
void Blocks(Tile& t);
void Ashlar(Tile& t);
void AshlarDark(Tile& t);
void Gatehouse(Tile& t);
void Floor(Tile& t);
void Ceiling(Tile& t);
void DoorTop(Tile& t);
void DoorBottom(Tile& t);
void CastleDoor(Tile& t);
void CastleDoorOpen(Tile& t);
void Doorway(Tile& t);
void Ledge(Tile& t);
void Step(Tile& t);
void Landing(Tile& t);

// tiles_dungeon.cpp: The dungeon's masonry and its backgrounds.
void Masonry(Tile& t, int w, int h, int y0, int xEnd);
void DungeonBlocks(Tile& t);
void DungeonFloor(Tile& t);
void BaySideWall(Tile& t);
void DampNicheLeft(Tile& t);
void WallFirst(Tile& t);
void WallSecond(Tile& t);
void Damp(Tile& t);
void DampTop(Tile& t);
void NicheLintel(Tile& t);
void DampLintel(Tile& t);
void NicheLeft(Tile& t);
void NicheRight(Tile& t);
void DungeonShelf(Tile& t);
void DampShelf(Tile& t);
void DungeonBunk(Tile& t);
void Chains(Tile& t);
void Torch(Tile& t);
void TorchLit(Tile& t);
void Grate(Tile& t);
void Brazier(Tile& t);
void TallyWall(Tile& t);
void FjordMap(Tile& t);
void PortcullisRaised(Tile& t);
void Rope(Tile& t);
void Arch(Tile& t);
void Charred(Tile& t);
void FloorHole(Tile& t);
void Beam(Tile& t);
void Flame1(Tile& t);
void Flame2(Tile& t);
void Flame3(Tile& t);
void Water1(Tile& t);
void Water2(Tile& t);
void Water3(Tile& t);
void Lava1(Tile& t);
void Lava2(Tile& t);
void Lava3(Tile& t);
void Dials1(Tile& t);
void Dials2(Tile& t);
void Dials3(Tile& t);
void Piston1(Tile& t);
void Piston2(Tile& t);
void Piston3(Tile& t);
void EntranceArch(Tile& t);
void TelescopeAlcove(Tile& t);

// tiles_machine.cpp: The machine of room 11 and the lift.
void Casing(Tile& t);
void CasingGauge(Tile& t);
void Pipes(Tile& t);
void Tray(Tile& t);
void LeverDown(Tile& t);
void LeverUp(Tile& t);
void ShaftWall(Tile& t);
void PlatformLeft(Tile& t);
void PlatformRight(Tile& t);
void ColumnLeft(Tile& t);
void ColumnRight(Tile& t);
void LiftFoot(Tile& t);
void Winch(Tile& t);
void Wheel(Tile& t);
void LiftChain(Tile& t);

// tiles_crypt.cpp: The crypt.
void BlocksShort(Tile& t);
void Coffin(Tile& t);
void Plug(Tile& t);
void CryptWall(Tile& t);
void UrnNiche(Tile& t);
void CryptLintel(Tile& t);
void CryptPier(Tile& t);
void Sconce(Tile& t);
void Poster(Tile& t);

// tiles_mine.cpp: Earth and rock of the mines.
void MineBackwall(Tile& t);
void MineRough(Tile& t);
void MineCeiling(Tile& t);
void MineOverhang(Tile& t);
void NicheBeam(Tile& t);
void NicheJambs(Tile& t);
void Rock(Tile& t);
void MineFloor(Tile& t);
void Shored(Tile& t);
void Rocks(Tile& t);
void Boulder(Tile& t);
void Lantern(Tile& t);
void Prop(Tile& t);
void MineScaffold(Tile& t);
void Spikes(Tile& t);

// tiles_volcano.cpp: The volcano.
void MountainPeak(Tile& t);
void MountainSlope(Tile& t);
void MountainLeft(Tile& t);
void MountainRight(Tile& t);
void MountainLedge(Tile& t);
void MountainGlow(Tile& t);

// tiles_castle.cpp: The castle.
void BayHead(Tile& t);
void CastleCeiling(Tile& t);
void CeilingEndLeft(Tile& t);
void CeilingEndRight(Tile& t);
void HallWall(Tile& t);
void JambLeft(Tile& t);
void JambRight(Tile& t);
void AshlarLintel(Tile& t);
void CastleLedge(Tile& t);
void Rubble(Tile& t);
void Boards(Tile& t);
void Panel(Tile& t);
void Wainscot(Tile& t);
void BanquetArras(Tile& t);
void Shaft(Tile& t);
void FriezeLintel(Tile& t);
void FriezeLintelEnd(Tile& t);
void PlasterFrieze(Tile& t);
void PlasterPanel(Tile& t);
void WainscotLower(Tile& t);
void Portcullis(Tile& t);
void Tapestry(Tile& t);
void Window(Tile& t);
void PortraitLeft(Tile& t);
void PortraitRight(Tile& t);
void Banner(Tile& t);
void BackDoorSign(Tile& t);
void DadoBay(Tile& t);
void Candelabra(Tile& t);
void StairBg(Tile& t);
void TableBg(Tile& t);
void Chair(Tile& t);
void Fireplace(Tile& t);
void OutsideDoorway(Tile& t);
void Bookshelf(Tile& t);
void Blackboard(Tile& t);
void Curtain(Tile& t);
void WindowFrame(Tile& t);
void Glass(Tile& t);
void StagHead(Tile& t);
void Shattered(Tile& t);
void Tiles(Tile& t);
void Chimney(Tile& t);

// tiles_outdoor.cpp: Outdoors.
// The far layer on the horizon behind a prop standing in the row over the ground.
void FarBand(Tile& t);
void FarHills(Tile& t);
void FarTreeline(Tile& t);
void Grass(Tile& t);
void TreeFoot(Tile& t);
void Bank(Tile& t);
void BigTreeLeft(Tile& t);
void BigTreeFoot(Tile& t);
void Outcrop(Tile& t);
void Distant(Tile& t);
void DistantRight(Tile& t);
void Trees(Tile& t);
void Bushes(Tile& t);
void Flowers(Tile& t);
void Reeds(Tile& t);
void Hedge(Tile& t);
void HedgeTop(Tile& t);
void HedgeLeftEnd(Tile& t);
void HedgeRightEnd(Tile& t);
void HedgeTopLeftEnd(Tile& t);
void HedgeTopRightEnd(Tile& t);
void Fence(Tile& t);
void Canopy(Tile& t);
void CanopyOther(Tile& t);
void CanopyLeftEnd(Tile& t);
void CanopyRightEnd(Tile& t);
void TrunkBough(Tile& t);
void Battlements(Tile& t);
void GatePassage(Tile& t);
void Branch(Tile& t);

// tiles_graveyard.cpp: The graveyard.
void Wall(Tile& t);
void Ground(Tile& t);
void Gate(Tile& t);
void GateOpen(Tile& t);
void Tombstone(Tile& t);
void Cross(Tile& t);
void DeadTree(Tile& t);
void Railing(Tile& t);
void MausoleumDoor(Tile& t);
void MausoleumRoof(Tile& t);

// tiles_sky.cpp: Clouds and sky.
void CloudBank(Tile& t);
void CloudEdgeRight(Tile& t);
void CloudTop(Tile& t);
void CloudHouseWall(Tile& t);
void CloudHouseRoof(Tile& t);
void CloudRoofLeft(Tile& t);
void CloudRoofRight(Tile& t);
void CloudHouseDoor(Tile& t);
void CloudHouseDoorTop(Tile& t);
void CloudHouseWindow(Tile& t);
void CloudBarrier1(Tile& t);
void CloudBarrier3(Tile& t);
void SkyFarClouds(Tile& t);
void SkyFarCloudLong(Tile& t);
void SkyFarCloudTall(Tile& t);
void SkySun(Tile& t);
void SkyFaint(Tile& t);
void SkyHaze(Tile& t);
void SkyFaintLeft(Tile& t);
void SkyFaintRight(Tile& t);
void SkyRainbow(Tile& t);
void SkySignpost(Tile& t);
void SkyShrubs(Tile& t);

// tiles_cellar.cpp: The wine cellar.
void Barrels(Tile& t);
void BarrelRack(Tile& t);
void CellarFloor(Tile& t);
void Bottles(Tile& t);

// tiles_bysets.cpp: Recipes whose look depends on the set.
void OutdoorPit(Tile& t);
void VolcanoFloor(Tile& t);

// Ledges and furniture in front of the patterned walls behind a patrolling creature
// (tilegen.cpp).
void LedgeArras(Tile& t);
void TableBgArras(Tile& t);
void ChairArras(Tile& t);
void TopBank(Tile& t);

} // namespace tilegen
