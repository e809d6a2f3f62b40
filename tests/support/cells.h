// Cells of the room maps for tests: a cell's tile code by room, column and row, and where a cell
// lies on the page.
#pragma once

#include <array>
#include <cstdint>

#include "common/data_file_layout.h"
#include "game/core/game_state.h"

// The fifty maps as the game (gameState.roomMap) and the world build (world::RoomMaps) hold
// them: [room 1..50][column 1..10][row 1..6], entry 0 unused.
using RoomCells =
    std::array<std::array<std::array<std::uint8_t, mapRows + 1>, mapColumns + 1>, mapRooms + 1>;

// The tile code of a cell; out of the maps is an std::out_of_range.
std::uint8_t& CellOf(RoomCells& maps, int room, int column, int row);
std::uint8_t CellOf(const RoomCells& maps, int room, int column, int row);
// Every cell of a room holds code.
void FillRoom(RoomCells& maps, int room, std::uint8_t code);

// A cell of the game's own maps, for the tests that link the game.
inline std::uint8_t& MapCell(int room, int column, int row) {
    return CellOf(gameState.roomMap, room, column, row);
}

// The page's pixel at the top-left corner of a cell, and the cell of a pixel of the play area.
constexpr int CellLeft(int column) {
    return (column - 1) * tileWidth;
}
constexpr int CellTop(int row) {
    return (row - 1) * tileHeight;
}
constexpr int ColumnAt(int x) {
    return x / tileWidth + 1;
}
constexpr int RowAt(int y) {
    return y / tileHeight + 1;
}
