// The game program: the score hand-off, start-up checks and how a game ends.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/hand_off.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Checks the game from outside and in. The hand-off tests call WriteHandOff inside the test
// process and read back ZUNKTMP.DAT. The start-up and program tests start the staged executable
// through RunGame, then judge it by exit code, printed text and the hand-off file it leaves or
// does not leave. They share one fixture, whose scratch folder must be the working folder, because
// the game, its data files and its key script are found there by relative name.
const fs::path stage = TRAID_STAGE_DIR;

// A fresh working folder per test, left again afterwards.
class Folder : public ::testing::Test {
  protected:
    struct Run {
        int exitCode;
        std::string output;
    };
    // Runs the staged game in this folder, headless, stdin not a terminal.
    Run RunGame(const std::string& arguments, const std::string& script = "") {
        // The settings stand before the command, so the shell gives them to the game alone and the
        // test process keeps its own environment.
        std::string command = "TRAID_VIDEO=headless ";
        if (!script.empty()) {
            WriteFile(dir / "keys.txt", script);
            command += "TRAID_INPUT=keys.txt ";
        }
        // The quotes keep a stage path with blanks in one piece. The arguments stay bare so that a
        // case can bring its own quotes, as 'BEGIN ' does to keep its trailing blank. Standard
        // error joins standard output because popen reads only the latter.
        command += "'" + (stage / "game").string() + "' " + arguments + " </dev/null 2>&1";
        // The -1 stays if the pipe cannot be opened, and no test expects that exit code.
        Run run{-1, {}};
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return run;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
        int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    void CopyDataFiles() {
        for (const char* name : {"ZUNK4DAT.GFX", "ZUNK42.DAT"})
            fs::copy_file(stage / name, dir / name);
    }

    // Must stay above dir: members are initialised in the order they are declared, and dir takes
    // its value from this one.
    ScratchFolder scratch{"core", ScratchFolder::enter};
    fs::path dir = scratch.Path();
};

using HandOff = Folder;

TEST_F(HandOff, WritesTheScoreAndCrLfAndNothingElse) {
    struct Case {
        std::int32_t score;
        const char* line;
    };
    // Zero, both signs and the two ends of the 32-bit range, the longest being eleven characters
    // before the line end.
    for (const Case& c : {Case{0, "0\r\n"}, Case{12345, "12345\r\n"}, Case{-7, "-7\r\n"},
                          Case{INT32_MAX, "2147483647\r\n"}, Case{INT32_MIN, "-2147483648\r\n"}}) {
        WriteHandOff(c.score);
        EXPECT_EQ(ReadFile(dir / "ZUNKTMP.DAT"), c.line);
    }
    // One entry after five writes: each write replaced the file before it and left nothing else
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(HandOff, FailedWriteEndsWithARuntimeErrorAndLeavesNoFile) {
    fs::create_directory(dir / "ZUNKTMP.DAT"); // a folder where the file belongs: access denied
    // The call runs in a child process, so its exit does not end the test, and the text is looked
    // for on the child's standard error.
    EXPECT_EXIT(WriteHandOff(42), ::testing::ExitedWithCode(5), "Runtime error 5");
    EXPECT_TRUE(fs::is_directory(dir / "ZUNKTMP.DAT")); // no half-written hand-off in its place
}

// One bad start: tiles and maps tell which data files are put in the folder beforehand, message
// what the report has to contain.
struct FatalCase {
    const char* name;
    const char* arguments;
    bool tiles, maps;
    const char* message;
};
void PrintTo(const FatalCase& c, std::ostream* os) {
    *os << c.name;
}

class StartUpChecks : public Folder, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(StartUpChecks, StopWithTheFirstFailedCheck) {
    const FatalCase& c = GetParam();
    // An empty file is enough here. MapsMissing shows why: with an empty tile file the report is
    // still about the missing map file, so both are looked for before the tiles are read.
    if (c.tiles) WriteFile(dir / "ZUNK4DAT.GFX", "");
    if (c.maps) WriteFile(dir / "ZUNK42.DAT", "");
    Run run = RunGame(c.arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("*** ERROR ***"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    // Only the first failed check may report. For BothMissing the tile message is the expected one
    // and is skipped, while the wrong-start and map messages must be absent.
    for (const char* other : {"You must start", "ZUNK4DAT.GFX not found", "ZUNK42.DAT not found"})
        if (std::string(c.message).find(other) == std::string::npos) {
            EXPECT_EQ(run.output.find(other), std::string::npos) << run.output;
        }
    EXPECT_FALSE(fs::exists(dir / "ZUNKTMP.DAT"));
}

const char* const wrongStart = "You must start Thicket Raid by typing TRAID";

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpChecks,
    ::testing::Values(
        FatalCase{"LowerCase", "begin", true, true, wrongStart},
        FatalCase{"NoParameter", "", false, false, wrongStart},
        FatalCase{"Next", "NEXT", true, true, wrongStart},
        FatalCase{"TrailingBlank", "'BEGIN '", true, true, wrongStart},
        FatalCase{"BothMissing", "BEGIN", false, false, "File ZUNK4DAT.GFX not found"},
        FatalCase{"TilesMissing", "BEGIN", false, true, "File ZUNK4DAT.GFX not found"},
        FatalCase{"MapsMissing", "BEGIN", true, false, "File ZUNK42.DAT not found"}),
    [](const auto& p) { return std::string(p.param.name); });

using Program = Folder;

TEST_F(Program, ShortOrFolderDataFilesEndWithARuntimeError) {
    // The tiles are whole, so the error can only come from the map file.
    fs::copy_file(stage / "ZUNK4DAT.GFX", dir / "ZUNK4DAT.GFX");
    fs::create_directory(dir / "ZUNK42.DAT");
    Run folder = RunGame("BEGIN");
    EXPECT_NE(folder.output.find("Runtime error"), std::string::npos) << folder.output;
    EXPECT_NE(folder.exitCode, 0);
    // 1 is the exit code of the start-up checks; a folder passes those and fails later, when it is
    // read.
    EXPECT_NE(folder.exitCode, 1);

    fs::remove(dir / "ZUNK42.DAT");
    // One byte short of the 3000 the game reads.
    WriteFile(dir / "ZUNK42.DAT", std::string(2999, '\0'));
    Run shortFile = RunGame("BEGIN");
    EXPECT_EQ(shortFile.exitCode, 100) << shortFile.output;
    EXPECT_FALSE(fs::exists(dir / "ZUNKTMP.DAT"));
}

TEST_F(Program, EscapeAtOnceHandsOverNoPoints) {
    CopyDataFiles();
    // Two keys for the story pages (each page drops the keys of its first moments), then Escape
    // in play.
    Run run = RunGame("BEGIN", "30 tap Esc\n+60 tap Esc\n+60 tap Esc\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadFile(dir / "ZUNKTMP.DAT"), "0\r\n");
}

TEST_F(Program, ClosingTheWindowEndsTheGameLikeEscape) {
    CopyDataFiles();
    // Closed while the first story page waits for its key.
    Run run = RunGame("BEGIN", "30 close\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadFile(dir / "ZUNKTMP.DAT"), "0\r\n");
}

} // namespace
