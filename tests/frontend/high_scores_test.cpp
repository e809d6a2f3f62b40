// The high-score table: defaults, ranking, reading and writing its file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frontend/high_scores.h"
#include "tests/support/files.h"
#include "tests/support/scratch_test.h"

namespace {
// A detached copy of one table entry, held in std::string so that names with NUL or LF bytes
// compare in full.
struct Row {
    std::string name;
    std::string scoreText;
    std::int32_t score;
};

// Snapshots the global table that the calls under test change. Rows are counted from 1, so index 0
// is never read here.
std::vector<Row> TableRows() {
    std::vector<Row> rows;
    for (int i = 1; i <= highScoreRows; ++i) {
        const HighScoreEntry& e = highScores[static_cast<std::size_t>(i)];
        rows.push_back({std::string(e.name.View()), std::string(e.scoreText.View()), e.score});
    }
    return rows;
}

// Lets EXPECT_EQ compare whole vectors of rows; the shown text and the number are checked
// separately because they may disagree.
bool operator==(const Row& a, const Row& b) {
    return a.name == b.name && a.scoreText == b.scoreText && a.score == b.score;
}
// GoogleTest finds this by argument lookup and uses it to print rows when a comparison fails.
void PrintTo(const Row& r, std::ostream* os) {
    *os << "{\"" << r.name << "\", \"" << r.scoreText << "\", " << r.score << "}";
}

const std::vector<Row> defaults = {
    {"Morven", "100", 100}, {"Ilk", "80", 80},  {"Jos", "60", 60},
    {"Pello", "40", 40},    {"Rudd", "20", 20},
};

const std::string defaultFile = "Morven\r\n100\r\nIlk\r\n80\r\nJos\r\n60\r\nPello\r\n40\r\n"
                                "Rudd\r\n20\r\n";

// Exit predicate for EXPECT_EXIT. WIFEXITED is tested first because WEXITSTATUS has meaning only
// after a normal exit, so death by a signal does not count.
bool FailedWithCode(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}
} // namespace

TEST(PlaceNewScore, IntoTheDefaults) {
    struct Case {
        std::int32_t score;
        int place;
        std::vector<std::string> names; // rows 1 to 5 afterwards
    };
    // A score takes the first row it strictly beats: 60 passes 100, 80 and the equal 60, then
    // beats 40, so it lands in row 4, Pello moves to row 5 and Rudd drops out. Place 0 means no
    // row was beaten and the table is unchanged.
    const Case cases[] = {
        {60, 4, {"Morven", "Ilk", "Jos", "", "Pello"}},
        {101, 1, {"", "Morven", "Ilk", "Jos", "Pello"}},
        {100, 2, {"Morven", "", "Ilk", "Jos", "Pello"}}, // equal goes below
        {21, 5, {"Morven", "Ilk", "Jos", "Pello", ""}},
        {20, 0, {"Morven", "Ilk", "Jos", "Pello", "Rudd"}},
        {0, 0, {"Morven", "Ilk", "Jos", "Pello", "Rudd"}},
        {-5, 0, {"Morven", "Ilk", "Jos", "Pello", "Rudd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // Placing a score shifts the shared table, so each case needs a fresh one.
        SetDefaultScores();
        EXPECT_EQ(PlaceNewScore(c.score), c.place);
        std::vector<std::string> names;
        for (const Row& r : TableRows()) names.push_back(r.name);
        EXPECT_EQ(names, c.names);
        if (c.place > 0) {
            const HighScoreEntry& e = highScores[static_cast<std::size_t>(c.place)];
            EXPECT_EQ(e.score, c.score);
            EXPECT_EQ(e.scoreText.View(), std::to_string(c.score));
        }
    }
}

TEST(PlaceNewScore, MovedRowsKeepAllFields) {
    SetDefaultScores();
    highScores[2].scoreText.Assign("eighty"); // shown as read, compared as 80
    ASSERT_EQ(PlaceNewScore(90), 2);
    EXPECT_EQ(TableRows(), (std::vector<Row>{{"Morven", "100", 100},
                                             {"", "90", 90},
                                             {"Ilk", "eighty", 80},
                                             {"Jos", "60", 60},
                                             {"Pello", "40", 40}}));
}

TEST(PlaceNewScore, FirstRowBeatenWinsInAnUnsortedTable) {
    SetDefaultScores();
    // With 10 in row 1, a score of 50 stops there although rows 2 and 3 hold 80 and 60; the search
    // runs from the top and does not rely on sorted rows.
    highScores[1].score = 10;
    EXPECT_EQ(PlaceNewScore(50), 1);
}

TEST(PlaceNewScore, LongestNegativeTextIsCut) {
    SetDefaultScores();
    // Every row gets the lowest 32-bit value, so that even -2147483647 beats row 1. It is spelled
    // as a subtraction because 2147483648 does not fit an int.
    for (int i = 1; i <= highScoreRows; ++i)
        highScores[static_cast<std::size_t>(i)].score = -2147483647 - 1;
    ASSERT_EQ(PlaceNewScore(-2147483647), 1);
    // The full text has 11 characters and the field keeps 10, so the last digit is lost.
    EXPECT_EQ(highScores[1].scoreText.View(), "-214748364");
}

using HighScoreFile = InScratchFolder;

TEST_F(HighScoreFile, ReadAsTheRunTimeReadsIt) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Row> rows;
    };
    const Row empty{"", "", 0};
    // Only CR ends a line, and an LF right after it is swallowed. The LF-only file is therefore
    // one long line, cut to the six characters "Morven", with nothing left for a score. Names keep
    // 6 characters and score texts 10; text that is no number, including one with a trailing
    // blank, scores 0 but is still shown.
    const Case cases[] = {
        {"ten lines", defaultFile, defaults},
        {"four lines",
         "Ann\r\n90\r\nBo\r\n70\r\n",
         {{"Ann", "90", 90}, {"Bo", "70", 70}, empty, empty, empty}},
        {"no line end at the end", "Ann\r\n90", {{"Ann", "90", 90}, empty, empty, empty, empty}},
        {"LF-only line ends",
         "Morven\n100\nIlk\n80\n",
         {{"Morven", "", 0}, empty, empty, empty, empty}},
        {"LF inside the name", "a\nb\r\n5\r\n", {{"a\nb", "5", 5}, empty, empty, empty, empty}},
        {"over-long lines cut",
         "Bartholomew\r\n12345678901234\r\nX\r\n$1F\r\n",
         {{"Bartho", "1234567890", 1234567890}, {"X", "$1F", 31}, empty, empty, empty}},
        {"letters for a score",
         "Ann\r\nlots\r\n",
         {{"Ann", "lots", 0}, empty, empty, empty, empty}},
        {"blanks around a score",
         "A\r\n  42\r\nB\r\n42 \r\n",
         {{"A", "  42", 42}, {"B", "42 ", 0}, empty, empty, empty}},
        {"CR alone ends a line", "A\r7\rB\r", {{"A", "7", 7}, {"B", "", 0}, empty, empty, empty}},
        {"Ctrl-Z ends the text",
         "Ann\r\n9\x1A"
         "0\r\nBo\r\n70\r\n",
         {{"Ann", "9", 9}, empty, empty, empty, empty}},
        {"binary bytes",
         std::string("\x00\xFF\x01\xC8\x7F\r\n\x80\x90\r\n", 11),
         {{std::string("\x00\xFF\x01\xC8\x7F", 5), "\x80\x90", 0}, empty, empty, empty, empty}},
        {"empty file", "", {empty, empty, empty, empty, empty}},
        {"lines past the tenth", defaultFile + "Extra\r\n999\r\n", defaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("ZUNKGTAB.DAT", c.bytes);
        // Starting from the defaults shows that rows the file does not reach are blanked rather
        // than left as they were.
        SetDefaultScores();
        LoadHighScores();
        EXPECT_EQ(TableRows(), c.rows);
    }
}

TEST_F(HighScoreFile, FoundWhateverTheLetterCase) {
    WriteFile("zunkgtab.dat", "Ann\r\n90\r\n");
    LoadHighScores();
    EXPECT_EQ(highScores[1].name.View(), "Ann");
}

TEST_F(HighScoreFile, DefaultsWrittenByteForByte) {
    SetDefaultScores();
    SaveHighScores();
    EXPECT_EQ(ReadFile("ZUNKGTAB.DAT"), defaultFile);
    // Nothing else is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(HighScoreFile, CutFieldsAndEmptyNamesWrittenBack) {
    WriteFile("ZUNKGTAB.DAT", "Bartholomew\r\n 0077\r\n\r\nabc\r\n");
    LoadHighScores();
    SaveHighScores();
    // The score text is written back as read, " 0077" and not 77. The three rows without data give
    // the six empty lines at the end.
    EXPECT_EQ(ReadFile("ZUNKGTAB.DAT"), "Bartho\r\n 0077\r\n\r\nabc\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(HighScoreFile, SaveReplacesTheOldFile) {
    // Longer than the default table, so any old bytes left after the save would show up in the
    // comparison.
    WriteFile("ZUNKGTAB.DAT", std::string(5000, 'x'));
    LoadHighScores();
    SetDefaultScores();
    SaveHighScores();
    EXPECT_EQ(ReadFile("ZUNKGTAB.DAT"), defaultFile);
}

TEST_F(HighScoreFile, SaveOntoAFolderIsARunTimeError) {
    std::filesystem::create_directory("ZUNKGTAB.DAT");
    SetDefaultScores();
    // EXPECT_EXIT runs the save in a child process, so its exit does not end the test run, and
    // matches the message against the child's stderr.
    EXPECT_EXIT(SaveHighScores(), FailedWithCode, "Runtime error");
    EXPECT_TRUE(std::filesystem::is_directory("ZUNKGTAB.DAT"));
}
