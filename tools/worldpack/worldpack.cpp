// Builds the data files: worldpack <tile sheet .png> <room text> <output folder>
// and the game's tile tables: worldpack --tables <tile catalogue> <output .cpp>
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/worldpack/world_format.h"

namespace {

// Returns the exit status that main passes on: 0 once the source is written, 1 after a message on
// stderr. The output path is first touched after the whole catalogue has parsed, so a bad
// catalogue leaves an earlier output file as it was.
int WriteTileTables(const std::string& cataloguePath, const std::string& outPath) {
    std::string text;
    if (!world::ReadFile(cataloguePath, text)) {
        std::fprintf(stderr, "worldpack: cannot read %s\n", cataloguePath.c_str());
        return 1;
    }
    world::TileCatalogue tiles;
    std::vector<std::string> errors;
    if (!world::ParseTiles(text, tiles, errors)) {
        for (const auto& e : errors)
            std::fprintf(stderr, "%s %s\n", cataloguePath.c_str(), e.c_str());
        return 1;
    }
    const std::string source = world::TileTablesSource(tiles);
    // WriteFile takes bytes, so the generated text is copied character by character into a vector.
    if (!world::WriteFile(outPath, std::vector<std::uint8_t>(source.begin(), source.end()))) {
        std::fprintf(stderr, "worldpack: cannot write %s\n", outPath.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Both forms have argc 4 (the program name and three arguments), so the flag must be tested
    // before the count; a tile sheet named "--tables" would be taken for it.
    if (argc == 4 && std::string_view(argv[1]) == "--tables")
        return WriteTileTables(argv[2], argv[3]);
    if (argc != 4) {
        std::fprintf(stderr, "usage: worldpack <tiles.png> <rooms.txt> <output folder>\n"
                             "       worldpack --tables <tiles.txt> <output .cpp>\n");
        // Status 2 marks a wrong command line, 1 a failed read, check or write.
        return 2;
    }
    const std::string sheetPath = argv[1], roomsPath = argv[2], outDir = argv[3];
    world::IndexedImage sheet;
    std::string error;
    if (!world::ReadIndexedPng(sheetPath, sheet, error)) {
        std::fprintf(stderr, "worldpack: %s\n", error.c_str());
        return 1;
    }
    // With 64x40 tiles, 12 columns and 18 rows make 768x720. EncodeTile reads colour 0 outside the
    // image, so without this check a smaller sheet would be packed with blank areas instead of
    // being refused.
    if (sheet.width != world::sheetWidth || sheet.height != world::sheetHeight) {
        std::fprintf(stderr, "worldpack: %s is %dx%d, the tile sheet must be %dx%d\n",
                     sheetPath.c_str(), sheet.width, sheet.height, world::sheetWidth,
                     world::sheetHeight);
        return 1;
    }
    std::string text;
    if (!world::ReadFile(roomsPath, text)) {
        std::fprintf(stderr, "worldpack: cannot read %s\n", roomsPath.c_str());
        return 1;
    }
    world::RoomMaps maps;
    std::vector<std::string> errors;
    if (!world::ParseRooms(text, maps, errors)) {
        for (const auto& e : errors) std::fprintf(stderr, "%s %s\n", roomsPath.c_str(), e.c_str());
        return 1;
    }
    // Both inputs have passed their checks by now, so an error in the room text also keeps the
    // graphics file from being replaced.
    const std::string gfx = outDir + "/ZUNK4DAT.GFX", dat = outDir + "/ZUNK42.DAT";
    if (!world::WriteFile(gfx, world::PackTiles(sheet))) {
        std::fprintf(stderr, "worldpack: cannot write %s\n", gfx.c_str());
        return 1;
    }
    if (!world::WriteFile(dat, world::PackMaps(maps))) {
        std::fprintf(stderr, "worldpack: cannot write %s\n", dat.c_str());
        return 1;
    }
    // Reached only when both files have been written.
    return 0;
}
