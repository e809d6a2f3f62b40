// The score hand-off to the front end: ZUNKTMP.DAT, one line of decimal digits and CR LF.
#pragma once

#include <cstdint>
#include <string_view>

constexpr std::string_view handOffFileName = "ZUNKTMP.DAT";

// How long the score waits for a front end of another launcher that holds the folder.
constexpr int handOffWaitSeconds = 20;

// Writes the file whole or not at all, under the folder's lock when it comes within
// handOffWaitSeconds; an I/O failure ends the program with its run-time error and leaves no
// hand-off file, not even an earlier one.
void WriteHandOff(std::int32_t score);
