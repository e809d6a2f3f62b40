// The five best scores: defaults, loading and saving ZUNKGTAB.DAT.
#include "frontend/high_scores.h"

#include "frontend/name_entry.h"
#include "frontend/number_text.h"
#include "frontend/score_scene.h"
#include "frontend/text_input.h"
#include "platform/files.h"

// Holds the ranked table and moves it to and from a text file with two lines per row, name then
// score text. Each row carries its score twice, as text to draw and save and as a number to rank
// by, so code that fills a row sets both. A new score gets a row with an empty name from
// PlaceNewScore, and EnterName then fills that name in place. The change stays in memory until one
// of the exits in launch.cpp saves it.
std::array<HighScoreEntry, highScoreRows + 1> highScores{};

namespace {
struct DefaultRow {
    std::string_view name;
    std::int32_t score;
};
constexpr std::array<DefaultRow, highScoreRows> defaultRows = {{
    {"Morven", 100},
    {"Ilk", 80},
    {"Jos", 60},
    {"Pello", 40},
    {"Rudd", 20},
}};

// ParseNumber accepts no blanks, so leading ones are dropped here: "  80" gives 80, while "80 "
// fails to parse and counts as 0.
std::int32_t ScoreOfText(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return ParseNumber(text).value_or(0);
}
} // namespace

void SetDefaultScores() {
    for (int row = 1; row <= highScoreRows; ++row) {
        const DefaultRow& d = defaultRows[static_cast<std::size_t>(row - 1)];
        HighScoreEntry& entry = highScores[static_cast<std::size_t>(row)];
        entry.name.Assign(d.name);
        entry.score = d.score;
        entry.scoreText.Assign(NumberText(d.score));
    }
}

void LoadHighScores() {
    TextInput input;
    OpenTextInput(input, highScoreFile);
    for (int row = 1; row <= highScoreRows; ++row) {
        HighScoreEntry& entry = highScores[static_cast<std::size_t>(row)];
        // ReadField stops at the field's capacity and SkipLine drops the rest, so "Morvenia" loads
        // as "Morven". When the file ends early, the remaining rows become empty with score 0
        // instead of keeping their defaults.
        ReadField(input, entry.name);
        SkipLine(input);
        ReadField(input, entry.scoreText);
        SkipLine(input);
        entry.score = ScoreOfText(entry.scoreText);
    }
    CloseTextInput(input);
}

void SaveHighScores() {
    CheckedFile file = CreateAtomic(highScoreFile);
    for (int row = 1; row <= highScoreRows; ++row) {
        const HighScoreEntry& entry = highScores[static_cast<std::size_t>(row)];
        WriteText(file, entry.name);
        WriteText(file, "\r\n");
        WriteText(file, entry.scoreText);
        WriteText(file, "\r\n");
    }
    Close(file);
}

int PlaceNewScore(std::int32_t score) {
    int place = 0;
    for (int row = 1; row <= highScoreRows; ++row) {
        // Strictly greater, so a tie ranks below the older score: against the defaults, 60 passes
        // over row 3 and takes row 4.
        if (score > highScores[static_cast<std::size_t>(row)].score) {
            place = row;
            break;
        }
    }
    if (place == 0) return 0;
    // Works from the bottom up so that no row is overwritten before it is copied; the old row 5
    // drops out.
    for (int row = highScoreRows; row > place; --row)
        highScores[static_cast<std::size_t>(row)] = highScores[static_cast<std::size_t>(row - 1)];
    HighScoreEntry& entry = highScores[static_cast<std::size_t>(place)];
    entry.score = score;
    entry.scoreText.Assign(NumberText(score)); // cut to the field
    entry.name.Assign("");
    return place;
}

void InsertNewScore(std::int32_t score) {
    // Done even when the score earns no place, because ShowNewScore goes on to show this scene.
    PrepareScoreScene();
    const int place = PlaceNewScore(score);
    if (place == 0) return;
    // TakeNameKey writes into the row editRow names, so it must be set before EnterName.
    editRow = place;
    EnterName();
}
