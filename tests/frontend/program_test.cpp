// Whole headless runs of the front end, driven by key scripts.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/files.h"
#include "tests/support/scratch_test.h"

namespace {
// Starts the built front end as a separate process and checks what it leaves behind: exit code,
// output, the score table ZUNKGTAB.DAT and the hand-off ZUNKTMP.DAT. A test puts its files in the
// scratch folder, calls Run with a start word and a key script, and then compares the files byte
// for byte. Run removes its own script and output files again, so the program's files stay for the
// checks and for the next run. In these cases exit code 0 means that a game is to start, 1 that
// the player quit, 2 a wrong start word, and 5 or 106 a run-time error.
const std::string banner = "Thicket Raid by Bramblewood Software 1993-1994";
// Five rows, best first, each a name line and a score line. A score that enters the table pushes
// the last row, Rudd with 20, out.
const std::string defaultFile = "Morven\r\n100\r\nIlk\r\n80\r\nJos\r\n60\r\nPello\r\n40\r\n"
                                "Rudd\r\n20\r\n";

struct Outcome {
    // Stays -1 when the program did not exit normally, for example after a signal; no real exit
    // code has this value.
    int exitCode = -1;
    std::string out;
    std::string err;
};
} // namespace

class FrontendRun : public InScratchFolder {
  protected:
    Outcome Run(const std::string& word, const std::string& script) {
        WriteFile("keys.txt", script);
        // The word goes into the command without quotes, so an empty word passes no argument at
        // all, not an empty one. The two variables hold for this one command only.
        const std::string command = "TRAID_VIDEO=headless TRAID_INPUT=keys.txt '" FRONTEND_PROGRAM
                                    "' " +
                                    word + " >out.txt 2>err.txt </dev/null";
        const int status = std::system(command.c_str());
        Outcome o;
        if (WIFEXITED(status)) o.exitCode = WEXITSTATUS(status);
        o.out = ReadFile("out.txt");
        o.err = ReadFile("err.txt");
        std::filesystem::remove("keys.txt");
        std::filesystem::remove("out.txt");
        std::filesystem::remove("err.txt");
        return o;
    }
};

TEST_F(FrontendRun, EscOnTheTitleQuitsWithTheBannerAndSavesTheDefaults) {
    const Outcome o = Run("BEGIN", "30 tap Esc\n");
    EXPECT_EQ(o.exitCode, 1) << o.err;
    EXPECT_EQ(o.out, banner + "\n");
    EXPECT_EQ(ReadFile("ZUNKGTAB.DAT"), defaultFile);
}

TEST_F(FrontendRun, SOnTheTitleStartsQuietlyAndSaves) {
    WriteFile("ZUNKGTAB.DAT", "Ann\r\n900\r\n");
    const Outcome o = Run("BEGIN", "30 tap s\n");
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(o.out, "");
    // The saved table has ten lines for its five rows: Ann and 900 fill two, and the other eight
    // are written empty.
    EXPECT_EQ(ReadFile("ZUNKGTAB.DAT"), "Ann\r\n900\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

TEST_F(FrontendRun, TitleKeys) {
    struct Case {
        const char* what;
        const char* script;
        int exitCode;
    };
    // Where a key must do nothing, a later Esc ends the run with 1, while a start would have given
    // 0. In the "h" case it is the other way round: Esc on the score screen must only lead back,
    // since quitting there would give 1 before the s is reached.
    const Case cases[] = {
        {"capital S does nothing", "30 press LShift\n+2 tap s\n+2 release LShift\n+30 tap Esc\n",
         1},
        {"key waiting at the start is stale", "0 tap s\n40 tap Esc\n", 1},
        {"h, any key, back on the title", "30 tap h\n+60 tap Esc\n+60 tap s\n", 0},
        {"Ctrl with cursor left starts", "30 press Ctrl\n+2 tap Left\n+2 release Ctrl\n", 0},
        {"window closed", "30 close\n", 1},
        {"window closed on the score screen", "30 tap h\n+30 close\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = Run("BEGIN", c.script);
        EXPECT_EQ(o.exitCode, c.exitCode) << o.err;
        // The first case writes this file from the defaults; the later ones find it in the folder
        // and must write it back unchanged.
        EXPECT_EQ(ReadFile("ZUNKGTAB.DAT"), defaultFile);
    }
}

TEST_F(FrontendRun, WrongWordIsTheFatalReport) {
    // A waiting hand-off shows that a wrong word stops the run before that file is released or a
    // table is saved.
    WriteFile("ZUNKTMP.DAT", "60\r\n");
    for (const char* word : {"begin", "", "START"}) {
        SCOPED_TRACE(word);
        const Outcome o = Run(word, "");
        EXPECT_EQ(o.exitCode, 2);
        EXPECT_EQ(o.out, banner + "\n*** ERROR ***\nYou must start Thicket Raid by typing TRAID\n");
        EXPECT_FALSE(std::filesystem::exists("ZUNKGTAB.DAT"));
        EXPECT_EQ(ReadFile("ZUNKTMP.DAT"), "60\r\n");
    }
}

TEST_F(FrontendRun, BeginLeavesTheHandOffFile) {
    // 500 would lead the table if BEGIN took it in, so the unchanged defaults show that it was not
    // used.
    WriteFile("ZUNKTMP.DAT", "500\r\n");
    const Outcome o = Run("BEGIN", "30 tap Esc\n");
    EXPECT_EQ(o.exitCode, 1) << o.err;
    EXPECT_EQ(ReadFile("ZUNKTMP.DAT"), "500\r\n");
    EXPECT_EQ(ReadFile("ZUNKGTAB.DAT"), defaultFile);
}

TEST_F(FrontendRun, NextAsksForTheNameOfAQualifyingScore) {
    WriteFile("ZUNKTMP.DAT", "60\r\n");
    const Outcome o = Run("NEXT", "20 type Zed\n+20 tap Enter\n+30 tap Space\n+30 tap Esc\n");
    EXPECT_EQ(o.exitCode, 1) << o.err;
    EXPECT_FALSE(std::filesystem::exists("ZUNKTMP.DAT"));
    // Zed's 60 equals Jos's and goes below it: the older entry keeps its place on a tie.
    EXPECT_EQ(ReadFile("ZUNKGTAB.DAT"), "Morven\r\n100\r\nIlk\r\n80\r\nJos\r\n60\r\nZed\r\n60\r\n"
                                        "Pello\r\n40\r\n");
}

TEST_F(FrontendRun, NextWithoutAQualifyingScoreAsksNothing) {
    struct Case {
        const char* what;
        const char* handOff; // nullptr: no file
    };
    // 20 only equals the last row and so does not qualify; an empty file counts as 0.
    const Case cases[] = {{"no hand-off file", nullptr}, {"20", "20\r\n"}, {"empty", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.handOff != nullptr) WriteFile("ZUNKTMP.DAT", c.handOff);
        // Were a name asked for, "Space" would go into it and Esc would never reach the title.
        const Outcome o = Run("NEXT", "30 tap Space\n+30 tap Esc\n");
        EXPECT_EQ(o.exitCode, 1) << o.err;
        EXPECT_FALSE(std::filesystem::exists("ZUNKTMP.DAT"));
        EXPECT_EQ(ReadFile("ZUNKGTAB.DAT"), defaultFile);
    }
}

TEST_F(FrontendRun, ClosingDuringNameEntryKeepsTheNameAndQuits) {
    WriteFile("ZUNKTMP.DAT", "150\r\n");
    // The name is never confirmed with Enter, yet "ab" is kept. Its 150 beats Morven's 100 and
    // takes the first row.
    const Outcome o = Run("NEXT", "20 type ab\n+20 close\n");
    EXPECT_EQ(o.exitCode, 1) << o.err;
    EXPECT_EQ(o.out, banner + "\n");
    EXPECT_EQ(ReadFile("ZUNKGTAB.DAT"), "ab\r\n150\r\nMorven\r\n100\r\nIlk\r\n80\r\nJos\r\n60\r\n"
                                        "Pello\r\n40\r\n");
}

TEST_F(FrontendRun, FaultyHandOffStopsTheRunAndKeepsTheTable) {
    struct Case {
        const char* what;
        const char* handOff; // nullptr: a folder of that name
        int exitCode;
    };
    const Case cases[] = {{"no number", "lots\r\n", 106},
                          {"number and letters", "60pts\r\n", 106},
                          {"a folder", nullptr, 5}};
    // A table of one row would come back from a save with empty lines added, so finding the same
    // bytes proves that nothing was saved.
    const std::string table = "Ann\r\n5\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("ZUNKGTAB.DAT", table);
        if (c.handOff != nullptr)
            WriteFile("ZUNKTMP.DAT", c.handOff);
        else
            std::filesystem::create_directory("ZUNKTMP.DAT");
        const Outcome o = Run("NEXT", "30 tap Esc\n");
        EXPECT_EQ(o.exitCode, c.exitCode);
        EXPECT_NE(o.err.find("Runtime error " + std::to_string(c.exitCode)), std::string::npos)
            << o.err;
        EXPECT_EQ(ReadFile("ZUNKGTAB.DAT"), table);
        // remove_all takes away a file as well as a folder, so the next case can put its own in
        // place.
        std::filesystem::remove_all("ZUNKTMP.DAT");
    }
}

// The folder passes the existence test, so the load already fails (the save would too).
TEST_F(FrontendRun, TableFolderIsARunTimeError) {
    std::filesystem::create_directory("ZUNKGTAB.DAT");
    const Outcome o = Run("BEGIN", "30 tap Esc\n");
    // The exact code is left open: it must be neither a start nor a quit, and the message below
    // rules out an end without a report.
    EXPECT_NE(o.exitCode, 0);
    EXPECT_NE(o.exitCode, 1);
    EXPECT_NE(o.err.find("Runtime error"), std::string::npos) << o.err;
    EXPECT_TRUE(std::filesystem::is_directory("ZUNKGTAB.DAT"));
}

TEST_F(FrontendRun, OddTableFileIsShownAndWrittenBackCut) {
    std::string bytes;
    for (int row = 0; row < 5; ++row) {
        for (int i = 0; i < 40; ++i) {
            // Carriage return (13) and Ctrl-Z (26) are left out, so that each line ends only at
            // the "\r\n" added after it.
            const int b = (row * 40 + i * 7) % 256;
            if (b != 13 && b != 26) bytes += static_cast<char>(b);
        }
        bytes += "\r\n";
    }
    WriteFile("ZUNKGTAB.DAT", bytes);
    const Outcome o = Run("BEGIN", "30 tap h\n+60 shot odd.png\n+5 tap Space\n+30 tap Esc\n");
    EXPECT_EQ(o.exitCode, 1) << o.err;
    EXPECT_TRUE(std::filesystem::exists("odd.png"));
    // Each line gave a name of six characters (lines alternate as name and score text), the
    // file ended after the fifth line.
    std::string expected;
    std::size_t start = 0;
    for (int line = 0; line < 10; ++line) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            expected += "\r\n";
            continue;
        }
        std::string text = bytes.substr(start, end - start);
        text = text.substr(0, line % 2 == 0 ? 6 : 10);
        expected += text + "\r\n";
        start = end + 2;
    }
    EXPECT_EQ(ReadFile("ZUNKGTAB.DAT"), expected);
}
