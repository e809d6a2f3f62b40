// The tile tables: what each tile code is to movement, what it shows once its room is solved, how
// it animates. The build writes them from the tile catalogue, content/world/tiles.txt.
#pragma once

#include <array>
#include <cstdint>

// Every byte a map cell can hold; codes past the last tile have no picture.
constexpr int tileTableSize = 256;

// 0 empty, 1 solid, 2 platform, 3 hazard; 9 for the codes that have no tile.
extern const std::array<std::uint8_t, tileTableSize> tileAttributes;

// The code a cell of a solved room shows: the code itself where solving changes nothing.
extern const std::array<std::uint8_t, tileTableSize> solvedTiles;

// The pictures of the animation's second and third phase; both 0 for a tile that is not animated.
struct TileFrames {
    std::uint8_t phase2 = 0, phase3 = 0;
};
extern const std::array<TileFrames, tileTableSize> tileFrames;

// The code a cell of the machine room shows once the machine is stopped: the animations stand on
// their first picture, the lever up.
extern const std::array<std::uint8_t, tileTableSize> stoppedTiles;
