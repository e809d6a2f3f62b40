// The world tests' main and their helpers over the built data files.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "content/world_tables.h"
#include "game/presentation/data_files.h"
#include "game/presentation/tile_rules.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "tests/support/cells.h"
#include "tests/world/world_fixture.h"

// The files are read on the first call and the same object is returned from then on. A data file
// that can't be read leaves its vector empty, and parse errors stay inside this function, so tests
// see them only as missing content.
const World& TheWorld() {
    static const World world = [] {
        World w;
        std::string text;
        const std::string stage = WORLD_STAGE_DIR, source = WORLD_SOURCE_DIR;
        std::string bytes;
        if (world::ReadFile(stage + "/ZUNK4DAT.GFX", bytes))
            w.gfx.assign(bytes.begin(), bytes.end());
        if (world::ReadFile(stage + "/ZUNK42.DAT", bytes)) w.dat.assign(bytes.begin(), bytes.end());
        std::vector<std::string> errors;
        if (world::ReadFile(source + "/rooms.txt", text)) world::ParseRooms(text, w.maps, errors);
        std::string error;
        world::ReadIndexedPng(source + "/tiles.png", w.sheet, error);
        return w;
    }();
    return world;
}

int Cell(int room, int column, int row) {
    return CellOf(TheWorld().maps, room, column, row);
}

// The code is used directly as an index, so it must lie within the attribute table.
int AttributeOfCode(int code) {
    return tileAttributes[static_cast<std::size_t>(code)];
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Set before PlatformStart so the value is already in the environment when the platform
    // starts. The last argument replaces a value the caller's shell may have set.
    setenv("TRAID_VIDEO", "headless", 1);
    PlatformStart(argc, argv);
    InitGraph();
    // The game's own loader reads the staged files from the current folder.
    std::filesystem::current_path(WORLD_STAGE_DIR);
    LoadDataFiles();
    return RUN_ALL_TESTS();
}
