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

// Colour 0 in each of the rooms' background modes: 0 none (black), 1 grey, 2 dark cyan.
inline constexpr std::array<PaletteEntry, 3> roomBackgrounds = {{
    {0, 0, 0},
    {20, 20, 20},
    {0, 40, 40},
}};

// 8-bit levels, as picture files and review sheets store them.
struct Rgb8 {
    std::uint8_t r, g, b;
};

constexpr Rgb8 Rgb8Of(const PaletteEntry& l) {
    return {Level8(l.red), Level8(l.green), Level8(l.blue)};
}

constexpr Rgb8 PaletteRgb8(int colour) {
    return Rgb8Of(gamePalette[static_cast<std::size_t>(colour & 15)]);
}

// A colour as play shows it: 11 is black, 0 the room's background (grey in rooms 1-23, dark
// cyan in rooms 24-50).
constexpr Rgb8 PlayRgb8(int colour, bool cyanRoom) {
    if (colour == 11) return {0, 0, 0};
    if (colour == 0) return Rgb8Of(roomBackgrounds[cyanRoom ? 2 : 1]);
    return PaletteRgb8(colour);
}
