// ZUNK4DAT.GFX (216 tile pictures) and ZUNK42.DAT (50 room maps).
#pragma once

#include <array>
#include <cstdint>

#include "common/image_record.h"

constexpr std::size_t tileRecordBytes = 1286;
constexpr int tileCount = 216;
constexpr std::size_t tileFileBytes = tileRecordBytes * tileCount; // 277,776
constexpr std::size_t mapFileBytes = 3000;

extern PictureTable<tileCount> tilePictures;

constexpr int tileWidth = 64, tileHeight = 40;
// Tile code 1..216 at (x, y), as PutImage of its record in copyPut mode draws it: the loaded
// tiles from their pixels unpacked at load, a record put in tilePictures since from the record.
void DrawTile(int x, int y, int code);

// Reads both files (checked I/O), fills tilePictures and gameState.roomMap, selects page 0.
void LoadDataFiles();
// Record k of the tile file holds tile code (k mod 3) * 72 + (k div 3) + 1.
constexpr int TileCodeOfRecord(int k) {
    return (k % 3) * 72 + k / 3 + 1;
}
// Offset in the map file of room 1..50, column 1..10, row 1..6.
constexpr int MapOffset(int room, int column, int row) {
    return (room - 1) * 60 + (column - 1) * 6 + (row - 1);
}
