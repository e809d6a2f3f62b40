// The five best scores: defaults, loading and saving ZUNKGTAB.DAT.
#include "frontend/high_scores.h"

#include <optional>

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
// The table file as this run last read or wrote it, to tell whether another front end sharing
// it through a link saved since.
FileStamp tableSeen;
// The row a name was typed for, until a save has it in the file.
std::optional<HighScoreEntry> unsavedRow;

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
        ReadField(input, entry.name);
        SkipLine(input);
        ReadField(input, entry.scoreText);
        SkipLine(input);
        entry.score = ScoreOfText(entry.scoreText);
    }
    CloseTextInput(input);
    tableSeen = StampOf(highScoreFile);
}

void SaveHighScores() {
    // Under the lock of the file itself: a front end in another folder that reaches the same
    // file through a link may have saved it since this run read it; its rows are read again and
    // the unsaved new row goes among them, so neither score is lost.
    FileLock lock = LockSharedFile(highScoreFile);
    const FileStamp now = StampOf(highScoreFile);
    if (now.exists && now != tableSeen) {
        LoadHighScores();
        if (unsavedRow) PlaceRow(*unsavedRow);
    }
    CheckedFile file = CreateAtomic(highScoreFile);
    for (int row = 1; row <= highScoreRows; ++row) {
        const HighScoreEntry& entry = highScores[static_cast<std::size_t>(row)];
        WriteText(file, entry.name);
        WriteText(file, "\r\n");
        WriteText(file, entry.scoreText);
        WriteText(file, "\r\n");
    }
    Close(file);
    tableSeen = StampOf(highScoreFile);
    unsavedRow.reset();
    Unlock(lock);
}

int PlaceRow(const HighScoreEntry& row) {
    int place = 0;
    for (int r = 1; r <= highScoreRows; ++r) {
        if (row.score > highScores[static_cast<std::size_t>(r)].score) {
            place = r;
            break;
        }
    }
    if (place == 0) return 0;
    for (int r = highScoreRows; r > place; --r)
        highScores[static_cast<std::size_t>(r)] = highScores[static_cast<std::size_t>(r - 1)];
    highScores[static_cast<std::size_t>(place)] = row;
    return place;
}

int PlaceNewScore(std::int32_t score) {
    HighScoreEntry entry;
    entry.score = score;
    entry.scoreText.Assign(NumberText(score)); // cut to the field
    return PlaceRow(entry);
}

bool InsertNewScore(std::int32_t score) {
    PrepareScoreScene();
    const int place = PlaceNewScore(score);
    if (place == 0) return false;
    editRow = place;
    EnterName();
    unsavedRow = highScores[static_cast<std::size_t>(place)];
    return true;
}
