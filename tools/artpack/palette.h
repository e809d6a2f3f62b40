// The sixteen colours of the pictures (6-bit levels) and their 8-bit form in PNG sources.
#pragma once

#include <array>
#include <cstdint>

#include "common/game_palette.h"

namespace art {

constexpr int transparent = 16; // the extra palette index of the sources

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr Rgb ColourRgb(int colour) {
    const PaletteEntry& l = gamePalette[static_cast<std::size_t>(colour & 15)];
    return {Level8(l.red), Level8(l.green), Level8(l.blue)};
}

// How the game shows the colours during play: 11 is black, 0 the room's background.
constexpr Rgb PlayRgb(int colour, bool cyanRoom) {
    if (colour == 11) return {0, 0, 0};
    if (colour == 0)
        return cyanRoom ? Rgb{0, Level8(40), Level8(40)} : Rgb{Level8(20), Level8(20), Level8(20)};
    return ColourRgb(colour);
}

} // namespace art
