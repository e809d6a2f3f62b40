// Name entry keys and the row colours of the score scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/high_scores.h"
#include "frontend/name_entry.h"
#include "frontend/score_scene.h"

// Feeds key codes to TakeNameKey and checks the name it builds in the table row chosen by editRow,
// then checks the colours RowColour gives the rows. Both functions work on globals, so each test
// sets editRow, nameLength or entryMode before it calls them. TakeNameKey returns true once Enter
// ends the entry.
TEST(TakeNameKey, Editing) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> keys; // as ReadKey gives them
        std::string name;
    };
    // Codes 32 to 125 are taken while the name has fewer than six characters; 8 removes the last
    // one. A cursor key arrives as 0 and a second code. The 0 is dropped but the second code
    // counts as a letter, so 72, 75, 77 and 80 give "HKMP", and F1's 59 gives a semicolon.
    const Case cases[] = {
        {"plain", {'A', 'n', 'n'}, "Ann"},
        {"seventh dropped", {'a', 'b', 'c', 'd', 'e', 'f', 'g'}, "abcdef"},
        {"room again after Backspace", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 8, 'z'}, "abcdez"},
        {"Backspace", {'a', 'b', 8}, "a"},
        {"Backspace on empty", {8, 8, 'x'}, "x"},
        {"cursor keys", {0, 72, 0, 75, 0, 77, 0, 80}, "HKMP"},
        {"F1", {0, 59}, ";"},
        {"Esc dropped", {27, 'q'}, "q"},
        {"blanks kept", {' ', 'a', ' ', ' '}, " a  "},
        {"range ends", {31, 32, 125, 126, 127, 200, 9}, " }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDefaultScores();
        editRow = 3;
        highScores[3].name.Assign("");
        nameLength = 0;
        for (std::uint8_t key : c.keys) EXPECT_FALSE(TakeNameKey(key));
        EXPECT_EQ(highScores[3].name.View(), c.name);
        EXPECT_EQ(nameLength, static_cast<int>(c.name.size()));
        EXPECT_EQ(highScores[2].name.View(), "Ilk"); // other rows untouched
        EXPECT_EQ(highScores[4].name.View(), "Pello");
    }
}

TEST(TakeNameKey, EnterEndsAndAddsNothing) {
    SetDefaultScores();
    editRow = 1;
    highScores[1].name.Assign("");
    nameLength = 0;
    EXPECT_FALSE(TakeNameKey('a'));
    EXPECT_TRUE(TakeNameKey(13));
    EXPECT_EQ(highScores[1].name.View(), "a");
}

TEST(RowColour, PlainAndEntryModes) {
    entryMode = false;
    // Row 1 has colour 14 and row 5 has colour 10.
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(RowColour(row), 15 - row);
    entryMode = true;
    editRow = 3;
    const int expected[] = {7, 7, 14, 7, 7};
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(RowColour(row), expected[row - 1]);
    // The mode is global, so it is put back for whatever runs next.
    entryMode = false;
}
