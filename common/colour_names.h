// Names of the sixteen colours, for the code that draws pictures and tiles. Colour 11 shows
// black during play and colour 0 the room's background.
#pragma once

#include <cstdint>

namespace colours {

inline constexpr std::uint8_t black0 = 0, navy = 1, green = 2, teal = 3, maroon = 4, purple = 5,
                              brown = 6, silver = 7, grey = 8, blue = 9, lime = 10, ink = 11,
                              red = 12, violet = 13, yellow = 14, white = 15;

} // namespace colours
