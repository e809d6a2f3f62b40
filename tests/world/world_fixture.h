// The staged data files, loaded once into the game as it loads them at start-up.
#pragma once

#include <string>
#include <vector>

#include "tools/worldpack/world_format.h"

// The packed room maps and tile file from the stage folder, and the sources they came from.
struct World {
    std::vector<std::uint8_t> gfx, dat;
    world::RoomMaps maps{}; // as parsed from rooms.txt
    world::IndexedImage sheet;
};
const World& TheWorld();

// Tile code of a cell of the parsed maps.
int Cell(int room, int column, int row);
int AttributeOfCode(int code);
