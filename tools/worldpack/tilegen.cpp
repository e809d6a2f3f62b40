// Draws the tile sheet from the tile list: tilegen <tiles.txt> <out.png>
// Every tile is drawn by the recipe its list line names, in the colours of its set, with the
// light from the top left (light top and left edges, dark bottom and right edges, checker
// dither for texture). The code seeds the small variations, so no two tiles are alike.
// The recipes live in one file per tile set (tiles_*.cpp); tile_paint.h is their kit.
#include <cstdio>
#include <sstream>
#include <string>

#include "tools/artkit/png_io.h"
#include "tools/worldpack/tile_paint.h"
#include "tools/worldpack/world_format.h"

namespace {

using namespace tilegen;

RecipeBook Recipes() {
    RecipeBook r;
    AddStructureRecipes(r);
    AddDungeonRecipes(r);
    AddMachineRecipes(r);
    AddCryptRecipes(r);
    AddMineRecipes(r);
    AddVolcanoRecipes(r);
    AddCastleRecipes(r);
    AddOutdoorRecipes(r);
    AddGraveyardRecipes(r);
    AddSkyRecipes(r);
    AddCellarRecipes(r);
    AddSetRecipes(r);
    // Ledges and furniture in front of the patterned walls behind a patrolling creature.
    auto over = [](const Recipe& back, const Recipe& front) {
        return [back, front](Tile& t) {
            back(t);
            front(t);
        };
    };
    r["ledge+masonry"] = over(r.at("backwall"), r.at("ledge"));
    r["ledge+arras"] = over(r.at("wainscot"), r.at("ledge"));
    r["tablebg+arras"] = over(r.at("wainscot"), r.at("tablebg"));
    r["chair+arras"] = over(r.at("wainscot"), r.at("chair"));
    r["top+bank"] = over(r.at("sky/faint"), r.at("cloud/top"));
    return r;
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
    const auto recipes = Recipes();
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
        auto recipe = recipes.find(set + "/" + kind);
        if (recipe == recipes.end()) recipe = recipes.find(kind);
        if (recipe == recipes.end()) {
            std::fprintf(stderr, "%s line %d: no drawing called %s\n", argv[1], lineNo,
                         kind.c_str());
            ++failures;
            continue;
        }
        Tile tile{sheet, world::SheetX(code), world::SheetY(code), code, SetMaterial(set)};
        // Castle furnishings hang on the hall's wall, not on the open sky of colour 0; the
        // broken stairs stand out in the hall, where a flaw would float beside them.
        if (set == "castle" && attribute != 1 && kind != "shattered" && kind != "castledoorop" &&
            kind != "rubblebg")
            CastleWall(tile);
        recipe->second(tile);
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
