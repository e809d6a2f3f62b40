// What each cell shows and what each pixel is to movement.
#pragma once

#include <array>
#include <cstdint>

extern const std::array<std::uint8_t, 256> tileAttributes;
extern bool tileChanged;

std::uint8_t TileAt(int room, int column, int row, bool skipStateRules);
std::uint8_t TileAttributeAt(int room, int x, int y);
