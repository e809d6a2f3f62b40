// The table of the five best scores, its defaults and its file ZUNKGTAB.DAT.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/pstring.h"

constexpr std::size_t nameChars = 6, scoreTextChars = 10;

struct HighScoreEntry {
    PString<nameChars> name;
    PString<scoreTextChars> scoreText; // shown and written as it stands
    std::int32_t score = 0;            // compared with new scores (0 when scoreText is no number)
};

constexpr int highScoreRows = 5;
constexpr std::string_view highScoreFile = "ZUNKGTAB.DAT";

// Rows 1 to 5, row 1 the best; entry 0 is unused.
extern std::array<HighScoreEntry, highScoreRows + 1> highScores;

void SetDefaultScores();
void LoadHighScores();
// Writes a new file beside the table file and renames it over the old one once it is complete.
// When another front end saved the file since this run last read or wrote it (a table shared
// through links), its rows are read again first and a new row not yet saved goes among them.
void SaveHighScores();

// Puts row into the first row it beats, moving the rows below down; returns that row, or 0
// (table unchanged) when it beats none.
int PlaceRow(const HighScoreEntry& row);
// PlaceRow of a row of score with an empty name.
int PlaceNewScore(std::int32_t score);
// The score scene, the new row and the name typed for it; false when the score beat no row
// (no name was asked for).
bool InsertNewScore(std::int32_t score);
