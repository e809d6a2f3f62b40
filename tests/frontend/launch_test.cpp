// The front end's start word and the score handed over by the game.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>

#include "frontend/launch.h"
#include "tests/support/files.h"
#include "tests/support/scratch_test.h"

// Checks how the front end judges its start word and how it takes over a score from ZUNKTMP.DAT.
// The word cases call CheckStartWord directly with hand-built argument lists. The HandOff cases
// work on a file in the scratch folder: ReadHandOff puts the number into the global handOffScore
// and leaves the file where it is, and ReleaseHandOff removes it afterwards. Text that is not a
// number must end the process, so those reads run as death tests.
TEST(CheckStartWord, FirstWordOnlyAndCaseSensitive) {
    struct Case {
        std::vector<const char*> words;
        StartWord result;
    };
    const Case cases[] = {
        {{"frontend", "BEGIN"}, StartWord::begin},
        {{"frontend", "NEXT"}, StartWord::next},
        {{"frontend", "NEXT", "more", "words"}, StartWord::next},
        {{"frontend", "begin"}, StartWord::wrong},
        {{"frontend", "NEXT "}, StartWord::wrong},
        {{"frontend", ""}, StartWord::wrong},
        {{"frontend"}, StartWord::wrong},
        {{"frontend", "GO", "BEGIN"}, StartWord::wrong},
    };
    for (const Case& c : cases) {
        // The vector has no closing null pointer as a real argv has, so the count alone bounds the
        // words.
        EXPECT_EQ(CheckStartWord(static_cast<int>(c.words.size()), c.words.data()), c.result);
    }
}

using HandOff = InScratchFolder;

TEST_F(HandOff, NumberReadFileKeptUntilReleased) {
    struct Case {
        const char* what;
        std::string bytes;
        std::int32_t score;
    };
    // Some strings are split because a \x escape takes in every hexadecimal digit that follows:
    // "\x1A99" in one piece would be a single oversized character. $1F is 1 * 16 + 15 = 31.
    const Case cases[] = {
        {"as the game writes it", "60\r\n", 60},
        {"leading blanks", "   \t 1200\r\n", 1200},
        {"after empty lines", "\r\n\r\n\n75\r\n", 75},
        {"negative", "-15\r\n", -15},
        {"plus sign", "+8", 8},
        {"hexadecimal", "$1F\r\n", 31},
        {"rest of the line ignored", "42 junk here\r\nmore\r\n", 42},
        {"empty file", "", 0},
        {"blanks only", " \r\n\t\r\n", 0},
        {"Ctrl-Z first",
         "\x1A"
         "99\r\n",
         0},
        {"Ctrl-Z ends the number",
         "77\x1A"
         "5",
         77},
        {"control characters skipped",
         "\x01\x02\x1F"
         "5\r\n",
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("ZUNKTMP.DAT", c.bytes);
        // No case expects this value, so a read that left the score untouched would fail, even
        // where 0 is expected.
        handOffScore = 12345;
        ReadHandOff();
        EXPECT_EQ(handOffScore, c.score);
        EXPECT_TRUE(std::filesystem::exists("ZUNKTMP.DAT"));
        ReleaseHandOff();
        EXPECT_FALSE(std::filesystem::exists("ZUNKTMP.DAT"));
    }
}

// A hand-off written in the place of the one read (by a game that could not wait for the
// folder) is another score: releasing the first leaves it.
TEST_F(HandOff, AFileThatCameInItsPlaceIsNotReleased) {
    WriteFile("ZUNKTMP.DAT", "60\r\n");
    ReadHandOff();
    // Removing the first file makes the second a new file under the same name, not the old one
    // with other bytes.
    std::filesystem::remove("ZUNKTMP.DAT");
    WriteFile("ZUNKTMP.DAT", "80\r\n");
    ReleaseHandOff();
    EXPECT_EQ(ReadFile("ZUNKTMP.DAT"), "80\r\n");
}

TEST_F(HandOff, NoFileLeavesTheScore) {
    handOffScore = 0;
    ReadHandOff();
    EXPECT_EQ(handOffScore, 0);
}

TEST_F(HandOff, NoNumberIsRunTimeError106) {
    // The second text holds a capital letter O, not a zero. The last two are all digits but too
    // large for a 32-bit score, even when cut to 32 digits.
    const char* bad[] = {"sixty\r\n", "6O\r\n", "-\r\n", "99999999999\r\n",
                         "123456789012345678901234567890123\r\n"};
    for (const char* bytes : bad) {
        SCOPED_TRACE(bytes);
        WriteFile("ZUNKTMP.DAT", bytes);
        // The exit happens in a child process, so the loop goes on and can check that the file was
        // left in place.
        EXPECT_EXIT(ReadHandOff(), ::testing::ExitedWithCode(106), "Runtime error 106");
        EXPECT_TRUE(std::filesystem::exists("ZUNKTMP.DAT"));
    }
}

TEST_F(HandOff, WordCutAfter32Characters) {
    // The first 32 characters are the number; the rest of the line is skipped.
    WriteFile("ZUNKTMP.DAT", std::string(31, '0') + "45\r\n");
    // The 31 zeros and the 4 fill the 32 characters, so the 5 is dropped and the score is 4, not
    // 45.
    ReadHandOff();
    EXPECT_EQ(handOffScore, 4);
}
