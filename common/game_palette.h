// The sixteen colours of both programs as 6-bit DAC levels.
#pragma once

#include <array>
#include <cstdint>

struct PaletteEntry {
    std::int16_t red, green, blue;
};

// A 6-bit level as an 8-bit one, rounded.
constexpr std::uint8_t Level8(int level) {
    return static_cast<std::uint8_t>((level * 255 + 31) / 63);
}

inline constexpr std::array<PaletteEntry, 16> gamePalette = {{
    {0, 0, 0},
    {0, 0, 40},
    {0, 40, 0},
    {0, 40, 40},
    {40, 7, 7},
    {40, 0, 40},
    {40, 30, 0},
    {49, 49, 49},
    {26, 26, 26},
    {0, 0, 63},
    {9, 63, 9},
    {0, 63, 63},
    {63, 10, 10},
    {44, 0, 63},
    {63, 63, 18},
    {63, 63, 63},
}};
