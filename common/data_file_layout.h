// The layout of the two data files: ZUNK4DAT.GFX holds the 216 tile pictures (64x40 image
// records) in an interleaved order, ZUNK42.DAT the fifty room maps of 10 x 6 tile codes.
#pragma once

#include <cstddef>

#include "common/image_record.h"

constexpr int tileWidth = 64, tileHeight = 40;
constexpr int tileCount = 216;
constexpr std::size_t tileRecordBytes = ImageRecordBytes(tileWidth, tileHeight); // 1286
constexpr std::size_t tileFileBytes = tileRecordBytes * tileCount;               // 277,776

constexpr int mapRooms = 50, mapColumns = 10, mapRows = 6;
constexpr std::size_t mapFileBytes = mapRooms * mapColumns * mapRows; // 3000

// Record k of the tile file holds tile code (k mod 3) * 72 + (k div 3) + 1.
constexpr int TileCodeOfRecord(int k) {
    return (k % 3) * 72 + k / 3 + 1;
}
// Offset in the map file of room 1..50, column 1..10, row 1..6: room by room, column by column.
constexpr int MapOffset(int room, int column, int row) {
    return (room - 1) * mapColumns * mapRows + (column - 1) * mapRows + (row - 1);
}
