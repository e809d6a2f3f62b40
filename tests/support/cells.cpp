// Cells of the room maps, looked up with their bounds checked.
#include "tests/support/cells.h"

#include <cstddef>

// A negative index turns into a huge size_t, so at() throws for it as well. Index 0 passes the
// check, though no cell lies there.
std::uint8_t& CellOf(RoomCells& maps, int room, int column, int row) {
    return maps.at(static_cast<std::size_t>(room))
        .at(static_cast<std::size_t>(column))
        .at(static_cast<std::size_t>(row));
}

std::uint8_t CellOf(const RoomCells& maps, int room, int column, int row) {
    return maps.at(static_cast<std::size_t>(room))
        .at(static_cast<std::size_t>(column))
        .at(static_cast<std::size_t>(row));
}

// Counts from 1, so the unused entries at index 0 keep their value.
void FillRoom(RoomCells& maps, int room, std::uint8_t code) {
    for (int column = 1; column <= mapColumns; ++column)
        for (int row = 1; row <= mapRows; ++row) CellOf(maps, room, column, row) = code;
}
