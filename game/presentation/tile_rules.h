// What each cell shows and what each pixel is to movement.
#pragma once

#include <cstdint>

#include "content/tile_tables.h"

extern bool tileChanged;

std::uint8_t TileAt(int room, int column, int row, bool skipStateRules);
std::uint8_t TileAttributeAt(int room, int x, int y);
