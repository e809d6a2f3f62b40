// ZUNK4DAT.GFX (216 tile pictures) and ZUNK42.DAT (50 room maps).
#pragma once

#include <array>
#include <cstdint>

#include "common/data_file_layout.h"
#include "common/image_record.h"

extern PictureTable<tileCount> tilePictures;

// Tile code 1..216 at (x, y), as PutImage of its record in copyPut mode draws it: the loaded
// tiles from their pixels unpacked at load, a record put in tilePictures since from the record.
void DrawTile(int x, int y, int code);

// Reads both files (checked I/O), fills tilePictures and gameState.roomMap, selects page 0.
void LoadDataFiles();
