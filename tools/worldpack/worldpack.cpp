// Builds the data files: worldpack <tile sheet .png> <room text> <output folder>
#include <cstdio>
#include <string>

#include "tools/worldpack/world_format.h"

// Converts a tile sheet and a room text into two data files in the output folder. Both inputs are
// read and checked in full before anything is written, so bad input leaves existing output
// untouched. It returns 2 for a wrong argument count, 1 for a failure and 0 once both writes
// report success.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: worldpack <tiles.png> <rooms.txt> <output folder>\n");
        return 2;
    }
    const std::string sheetPath = argv[1], roomsPath = argv[2], outDir = argv[3];
    world::IndexedImage sheet;
    std::string error;
    if (!world::ReadIndexedPng(sheetPath, sheet, error)) {
        std::fprintf(stderr, "worldpack: %s\n", error.c_str());
        return 1;
    }
    // The sheet must be 768x720, from 12 columns of 64 and 18 rows of 40; PackTiles would fill
    // missing cells with colour 0 without complaint.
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
    const std::string gfx = outDir + "/ZUNK4DAT.GFX", dat = outDir + "/ZUNK42.DAT";
    if (!world::WriteFile(gfx, world::PackTiles(sheet))) {
        std::fprintf(stderr, "worldpack: cannot write %s\n", gfx.c_str());
        return 1;
    }
    // If this write fails, the tile file already written stays in place.
    if (!world::WriteFile(dat, world::PackMaps(maps))) {
        std::fprintf(stderr, "worldpack: cannot write %s\n", dat.c_str());
        return 1;
    }
    return 0;
}
