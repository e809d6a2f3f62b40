// Draws the tile sheet from the tile list: tilegen <tiles.txt> <out.png>
// Every tile is drawn by the recipe its list line names, in the colours of its set, with the
// light from the top left (light top and left edges, dark bottom and right edges, checker
// dither for texture). The code seeds the small variations, so no two tiles are alike.
// The recipes are named functions, one file per tile set (tiles_*.cpp), listed by their
// drawing's name in the one table below; tile_paint.h is their kit.
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "tools/artkit/png_io.h"
#include "tools/worldpack/tile_paint.h"
#include "tools/worldpack/world_format.h"

namespace tilegen {

// Ledges and furniture in front of the patterned walls behind a patrolling creature.
// The crypt's ledge, its board and iron knees in front of the crypt wall, so the wall runs on
// under it.
void LedgeCrypt(Tile& t) {
    CryptWall(t);
    Ledge(t);
}
// The ledge stands off the wainscot: its black shadow falls on the panels between its corbels.
void LedgeArras(Tile& t) {
    WainscotLower(t);
    t.HLine(0, 63, 7, ink);
    t.Dither(0, 8, 63, 8, maroon, ink);
    Ledge(t);
}
void TableBgArras(Tile& t) {
    WainscotLower(t);
    TableBg(t);
}
void ChairArras(Tile& t) {
    WainscotLower(t);
    Chair(t);
}
void TopBank(Tile& t) {
    SkyFaint(t);
    CloudTop(t);
}

} // namespace tilegen

namespace {

using namespace tilegen;

struct NamedRecipe {
    std::string_view name; // the drawing of the tile list, "set/drawing" where the set matters
    void (*draw)(Tile&);
};

// Every recipe by its name in the tile list.
constexpr auto recipes = std::to_array<NamedRecipe>({
    // tiles_structure.cpp
    {"blocks", Blocks},
    {"ashlar", Ashlar},
    {"ashlar+dark", AshlarDark},
    {"gatehouse", Gatehouse},
    {"floor", Floor},
    {"ceiling", Ceiling},
    {"doortop", DoorTop},
    {"doorbottom", DoorBottom},
    {"castledoor", CastleDoor},
    {"castledoorop", CastleDoorOpen},
    {"doorway", Doorway},
    {"ledge", Ledge},
    {"step", Step},
    {"landing", Landing},
    // tiles_dungeon.cpp
    {"mine/backwall", MineBackwall},
    {"mine/rough", MineRough},
    {"mine/ceiling", MineCeiling},
    {"mine/overhang", MineOverhang},
    {"mine/nichebeam", NicheBeam},
    {"mine/nichejambs", NicheJambs},
    {"dungeon/blocks", DungeonBlocks},
    {"dungeon/floor", DungeonFloor},
    {"bayside", BaySideWall},
    {"wall1", WallFirst},
    {"wall2", WallSecond},
    {"damp", Damp},
    {"damp+top", DampTop},
    {"nichelintel", NicheLintel},
    {"damp+lintel", DampLintel},
    {"nichel", NicheLeft},
    {"nicher", NicheRight},
    {"damp+nicher", DampNicheLeft},
    {"ledge+damp", DampShelf},
    {"ledge+wall", DungeonShelf},
    {"crypt/wall", CryptWall},
    {"crypt/urnniche", UrnNiche},
    {"crypt/lintel", CryptLintel},
    {"crypt/pier", CryptPier},
    {"crypt/sconce", Sconce},
    {"crypt/poster", Poster},
    {"dungeon/bunk", DungeonBunk},
    {"chains", Chains},
    {"torch", Torch},
    {"torchlit", TorchLit},
    {"grate", Grate},
    {"brazier", Brazier},
    {"bayside+tally", TallyWall},
    {"fjordmap", FjordMap},
    {"blocks+portcullis", PortcullisRaised},
    {"rope", Rope},
    {"arch", Arch},
    {"charred", Charred},
    {"floorhole", FloorHole},
    {"beam", Beam},
    {"flame1", Flame1},
    {"flame2", Flame2},
    {"flame3", Flame3},
    {"water1", Water1},
    {"water2", Water2},
    {"water3", Water3},
    {"lava1", Lava1},
    {"lava2", Lava2},
    {"lava3", Lava3},
    {"dials1", Dials1},
    {"dials2", Dials2},
    {"dials3", Dials3},
    {"piston1", Piston1},
    {"piston2", Piston2},
    {"piston3", Piston3},
    {"entrancearch", EntranceArch},
    {"telescope+alcove", TelescopeAlcove},
    // tiles_machine.cpp
    {"casing", Casing},
    {"casing+gauge", CasingGauge},
    {"pipes", Pipes},
    {"tray", Tray},
    {"leverdown", LeverDown},
    {"leverup", LeverUp},
    {"chain", LiftChain},
    {"shaftwall", ShaftWall},
    {"platl", PlatformLeft},
    {"platr", PlatformRight},
    {"columnl", ColumnLeft},
    {"columnr", ColumnRight},
    {"base", LiftFoot},
    {"winch", Winch},
    {"wheel", Wheel},
    // tiles_crypt.cpp
    {"blocks+short", BlocksShort},
    {"coffin", Coffin},
    {"plug", Plug},
    // tiles_mine.cpp
    {"rock", Rock},
    {"minefloor", MineFloor},
    {"shored", Shored},
    {"rocks", Rocks},
    {"boulder", Boulder},
    {"lantern", Lantern},
    {"prop", Prop},
    {"mine/scaffold", MineScaffold},
    {"spikes", Spikes},
    // tiles_volcano.cpp
    {"volcano/peak", MountainPeak},
    {"volcano/slope", MountainSlope},
    {"volcano/flankl", MountainLeft},
    {"volcano/flankr", MountainRight},
    {"volcano/ledge", MountainLedge},
    {"volcano/glow", MountainGlow},
    // tiles_castle.cpp
    {"bayhead", BayHead},
    {"castle/ceiling", CastleCeiling},
    {"ceilingendl", CeilingEndLeft},
    {"ceilingendr", CeilingEndRight},
    {"hallwall", HallWall},
    {"jambl", JambLeft},
    {"jambr", JambRight},
    {"ashlar+lintel", AshlarLintel},
    {"castle/ledge", CastleLedge},
    {"rubble", Rubble},
    {"boards", Boards},
    {"panel", Panel},
    {"wainscot", Wainscot},
    {"banquet+arras", BanquetArras},
    {"shaft", Shaft},
    {"frieze+lintel", FriezeLintel},
    {"frieze+lintelend", FriezeLintelEnd},
    {"frieze", PlasterFrieze},
    {"plasterpanel", PlasterPanel},
    {"wainscotlow", WainscotLower},
    {"portcullis", Portcullis},
    {"tapestry", Tapestry},
    {"window", Window},
    {"portraitl", PortraitLeft},
    {"portraitr", PortraitRight},
    {"banner", Banner},
    {"backsign", BackDoorSign},
    {"dadobay", DadoBay},
    {"candelabra", Candelabra},
    {"stairbg", StairBg},
    {"tablebg", TableBg},
    {"chair", Chair},
    {"fireplace", Fireplace},
    {"outsidedoor", OutsideDoorway},
    {"bookshelf", Bookshelf},
    {"blackboard", Blackboard},
    {"curtain", Curtain},
    {"wframe", WindowFrame},
    {"glass", Glass},
    {"staghead", StagHead},
    {"shattered", Shattered},
    {"tiles", Tiles},
    {"chimney", Chimney},
    // tiles_outdoor.cpp
    {"farhills", FarHills},
    {"treeline", FarTreeline},
    {"grass", Grass},
    {"treefoot", TreeFoot},
    {"bank", Bank},
    {"bigtreel", BigTreeLeft},
    {"bigtreefoot", BigTreeFoot},
    {"outcrop", Outcrop},
    {"distant", Distant},
    {"distantr", DistantRight},
    {"trees", Trees},
    {"bushes", Bushes},
    {"flowers", Flowers},
    {"reeds", Reeds},
    {"hedge", Hedge},
    {"hedgetop", HedgeTop},
    {"hedgel", HedgeLeftEnd},
    {"hedger", HedgeRightEnd},
    {"hedgetopl", HedgeTopLeftEnd},
    {"hedgetopr", HedgeTopRightEnd},
    {"fence", Fence},
    {"canopy", Canopy},
    {"canopy2", CanopyOther},
    {"canopyl", CanopyLeftEnd},
    {"canopyr", CanopyRightEnd},
    {"branch", Branch},
    {"trunkbough", TrunkBough},
    {"battlements", Battlements},
    {"gatepassage", GatePassage},
    // tiles_graveyard.cpp
    {"wall", Wall},
    {"ground", Ground},
    {"gate", Gate},
    {"gateopen", GateOpen},
    {"tombstone", Tombstone},
    {"cross", Cross},
    {"deadtree", DeadTree},
    {"railing", Railing},
    {"mausdoor", MausoleumDoor},
    {"mausroof", MausoleumRoof},
    // tiles_sky.cpp
    {"cloud/bank", CloudBank},
    {"cloud/edger", CloudEdgeRight},
    {"cloud/top", CloudTop},
    {"cloud/housewall", CloudHouseWall},
    {"cloud/houseroof", CloudHouseRoof},
    {"cloud/roofl", CloudRoofLeft},
    {"cloud/roofr", CloudRoofRight},
    {"cloud/housedoor", CloudHouseDoor},
    {"cloud/housedoortop", CloudHouseDoorTop},
    {"cloud/housewin", CloudHouseWindow},
    {"cloud/barrier1", CloudBarrier1},
    {"cloud/barrier3", CloudBarrier3},
    {"sky/farclouds", SkyFarClouds},
    {"sky/farcloudl", SkyFarCloudLong},
    {"sky/farcloudtall", SkyFarCloudTall},
    {"sky/sun", SkySun},
    {"sky/faint", SkyFaint},
    {"sky/haze", SkyHaze},
    {"sky/faintl", SkyFaintLeft},
    {"sky/faintr", SkyFaintRight},
    {"sky/rainbow", SkyRainbow},
    {"sky/signpost", SkySignpost},
    {"sky/shrubs", SkyShrubs},
    // tiles_cellar.cpp
    {"barrels", Barrels},
    {"barrelbg", BarrelRack},
    {"cellarfloor", CellarFloor},
    {"bottles", Bottles},
    // tiles_bysets.cpp
    {"outdoor/pit", OutdoorPit},
    {"volcano/floor", VolcanoFloor},
    // the combined walls above
    {"ledge+crypt", LedgeCrypt},
    {"ledge+arras", LedgeArras},
    {"tablebg+arras", TableBgArras},
    {"chair+arras", ChairArras},
    {"top+bank", TopBank},
});

constexpr bool NamesAreUnique() {
    for (std::size_t i = 0; i < recipes.size(); ++i)
        for (std::size_t j = i + 1; j < recipes.size(); ++j)
            if (recipes[i].name == recipes[j].name) return false;
    return true;
}
static_assert(NamesAreUnique(), "two recipes share a name");

// The recipe of a drawing: the set's own ("castle/beam") before the shared one ("beam").
const NamedRecipe* FindRecipe(const std::string& set, const std::string& drawing) {
    const std::string own = set + "/" + drawing;
    for (std::string_view name : {std::string_view(own), std::string_view(drawing)})
        for (const NamedRecipe& r : recipes)
            if (r.name == name) return &r;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tilegen <tiles.txt> <out.png>\n");
        return 2;
    }
    std::string text;
    if (!world::ReadFile(argv[1], text)) {
        std::fprintf(stderr, "tilegen: cannot read %s\n", argv[1]);
        return 1;
    }
    art::Image sheet(world::sheetWidth, world::sheetHeight, black0);
    std::istringstream lines(text);
    std::string line;
    std::array<bool, world::tileCodes + 1> drawn{};
    int lineNo = 0, failures = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        if (line.empty() || line[0] == ';') continue;
        std::istringstream fields(line);
        int code = 0, attribute = 0;
        std::string set, kind;
        if (!(fields >> code >> attribute >> set >> kind) || code < 1 || code > world::tileCodes) {
            std::fprintf(stderr, "%s line %d: expected \"code attribute set drawing text\"\n",
                         argv[1], lineNo);
            ++failures;
            continue;
        }
        const NamedRecipe* recipe = FindRecipe(set, kind);
        if (recipe == nullptr) {
            std::fprintf(stderr, "%s line %d: no drawing called %s\n", argv[1], lineNo,
                         kind.c_str());
            ++failures;
            continue;
        }
        Tile tile{sheet, world::SheetX(code), world::SheetY(code), code, SetMaterial(set)};
        // Castle furnishings hang on the hall's wall, not on the open sky of colour 0; a doorway
        // to the outside shows that sky, where a flaw would float in the air.
        if (set == "castle" && attribute != 1 && kind != "shattered" && kind != "castledoorop" &&
            kind != "outsidedoor")
            CastleWall(tile);
        recipe->draw(tile);
        drawn[static_cast<std::size_t>(code)] = true;
    }
    for (int code = 1; code <= world::tileCodes; ++code)
        if (!drawn[static_cast<std::size_t>(code)]) {
            std::fprintf(stderr, "%s: tile %d is not listed\n", argv[1], code);
            ++failures;
        }
    if (failures > 0) return 1;
    std::string error;
    if (!art::WriteSheet(argv[2], sheet, error)) {
        std::fprintf(stderr, "tilegen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
