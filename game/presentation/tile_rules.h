// What each cell shows and what each pixel is to movement.
#pragma once

#include <cstdint>

// The left halves of the lift's two tile pairs, its platform and the column under it; the right
// halves follow them.
constexpr int liftPlatformTile = 163, liftColumnTile = 169;

#include "content/tile_tables.h"

extern bool tileChanged;

std::uint8_t TileAt(int room, int column, int row, bool skipStateRules);
std::uint8_t TileAttributeAt(int room, int x, int y);
