// The score hand-off to the front end: ZUNKTMP.DAT, one line of decimal digits and CR LF.
#pragma once

#include <cstdint>
#include <string_view>

constexpr std::string_view handOffFileName = "ZUNKTMP.DAT";

// Writes the file whole or not at all, under the folder's lock; an I/O failure ends the program
// with its run-time error and leaves no hand-off file, not even an earlier one.
void WriteHandOff(std::int32_t score);
