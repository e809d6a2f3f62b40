// The programs meeting broken surroundings: a kill in the middle of saving the table, a folder
// the game cannot write its hand-off into, data files of the wrong size, a huge table line.
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/data_file_layout.h"
#include "staged_run.h"

namespace {

// The front end saving its table (or another program writing another file) with the write
// broken as the variable says.
RunPlan Broken(RunPlan plan, const std::string& variable, const std::string& value) {
    return Shimmed(std::move(plan), {{variable, value}});
}

RunPlan BrokenSave(const std::string& variable, const std::string& value) {
    return Broken(Plan("frontend", startScript), variable, value);
}

// The parentheses matter: Bytes(3, 'A') is "AAA", while braces would ask for a list of characters
// holding n and c.
std::string Bytes(std::size_t n, char c) {
    return std::string(n, c);
}

} // namespace

using TableSave = StagedRun;

// Each round puts the kill one write later, until a run gets past its last write and saves. That
// covers every write of the save without the test having to know how many there are.
TEST_F(TableSave, AKillAtAnyPointOfTheSaveLeavesThePreviousTableWhole) {
    const std::string table = (folder / "ZUNKGTAB.DAT").string();
    int kills = 0;
    // The bound ends the loop even if every run is killed.
    for (int write = 1; write <= 40; ++write) {
        SCOPED_TRACE("killed at write " + std::to_string(write));
        // A killed round must be judged against a known table, so the old one is put back before
        // each run.
        WriteFile(table, editedTable);
        const RunOutcome o = Run(BrokenSave("KILL_AT_WRITE", std::to_string(write)));
        // Counts the writes that a kill can hit: if the run with 13 is the first to get through,
        // kills is 12.
        if (o.signal == SIGKILL) {
            ++kills;
            EXPECT_EQ(ReadFile(table), editedTable);
            continue;
        }
        // Past the last write: the save went through.
        EXPECT_EQ(o.exitCode, 0) << o.err;
        EXPECT_EQ(ReadFile(table), savedTable);
        break;
    }
    // Without this the test could pass on nothing: a kill that never came would let the first run
    // through and leave the loop with kills at 0.
    EXPECT_GE(kills, 10) << "the table is written in ten lines, each one a write at least";

    // The loop ended with a saved table, so the old one goes back first. This kill comes at the
    // rename, the step after the writes, and even there the table must still be the old one.
    WriteFile(table, editedTable);
    EXPECT_EQ(Run(BrokenSave("KILL_AT_RENAME", "1")).signal, SIGKILL);
    EXPECT_EQ(ReadFile(table), editedTable);

    // The next run after a kill reads the old table and saves over what the kill left.
    const RunOutcome next = Run(Plan("frontend", startScript));
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(ReadFile(table), savedTable);
    // The table must be alone in the folder: whatever the killed runs left beside it has to be
    // gone after one good save.
    EXPECT_EQ(Names(), std::vector<std::string>{"ZUNKGTAB.DAT"});
}

TEST_F(TableSave, AFullDiskStopsTheSaveWithErrorAndKeepsThePreviousTable) {
    const std::string table = (folder / "ZUNKGTAB.DAT").string();
    // An early, a middle and a late failure. Expecting 101 for 20 also demands that the save makes
    // at least 20 writes, since a failure that is never reached would end with 0.
    for (int write : {1, 6, 20}) {
        SCOPED_TRACE("write " + std::to_string(write) + " fails");
        WriteFile(table, editedTable);
        const RunOutcome o = Run(BrokenSave("FAIL_AT_WRITE", std::to_string(write)));
        EXPECT_EQ(o.exitCode, 101) << o.err;
        EXPECT_NE(o.err.find("Runtime error 101"), std::string::npos) << o.err;
        EXPECT_EQ(ReadFile(table), editedTable);
    }
}

using HandOffWrite = StagedRun;

TEST_F(HandOffWrite, AKillWhileTheGameWritesItsScoreLeavesNoHandOffAndTheFrontEndOffersZero) {
    CopyDataFiles();
    // The fifth row of this table is below 0, so an offered 0 gets in and can be seen in the file.
    WriteFile((folder / "ZUNKGTAB.DAT").string(), fiveRowTable);
    for (const char* variable : {"KILL_AT_WRITE", "KILL_AT_RENAME"}) {
        SCOPED_TRACE(variable);
        RunPlan game = Broken(Plan("game", EscapeScript()), variable, "1");
        // Points the shim at the hand-off; BrokenSave leaves this unset.
        game.environment.push_back({"SHIM_FILE", "ZUNKTMP.DAT"});
        EXPECT_EQ(Run(game).signal, SIGKILL);
        EXPECT_FALSE(std::filesystem::exists(folder / "ZUNKTMP.DAT"));
    }
    // With no hand-off in the folder, NEXT must still run to its end and count the missing score
    // as 0.
    const RunOutcome front = Run(Plan("frontend", nextScript, "NEXT"));
    EXPECT_EQ(front.exitCode, 0) << front.err;
    EXPECT_EQ(ReadFile((folder / "ZUNKGTAB.DAT").string()), tableWithZero);
}

// Before, the hand-off of an earlier game survived a failed write and its score was offered again.
TEST_F(HandOffWrite, AFullDiskLeavesNoHandOffNotEvenAnEarlierOne) {
    CopyDataFiles();
    WriteFile((folder / "ZUNKGTAB.DAT").string(), fiveRowTable);
    // A score of 70 from an earlier game, which would show up in the table below if it outlived
    // the failed write.
    WriteFile((folder / "ZUNKTMP.DAT").string(), "70\r\n");
    RunPlan game = Broken(Plan("game", EscapeScript()), "FAIL_AT_WRITE", "1");
    game.environment.push_back({"SHIM_FILE", "ZUNKTMP.DAT"});
    const RunOutcome o = Run(game);
    EXPECT_EQ(o.exitCode, 101) << o.err;
    EXPECT_NE(o.err.find("Runtime error 101"), std::string::npos) << o.err;
    // The opposite of the rule for the table: a failed save keeps the old table, but a failed
    // hand-off must take the old score with it, or 70 would be credited to the wrong game.
    EXPECT_FALSE(std::filesystem::exists(folder / "ZUNKTMP.DAT"));
    const RunOutcome front = Run(Plan("frontend", nextScript, "NEXT"));
    EXPECT_EQ(front.exitCode, 0) << front.err;
    EXPECT_EQ(ReadFile((folder / "ZUNKGTAB.DAT").string()), tableWithZero);
}

using ReadOnlyFolder = StagedRun;

TEST_F(ReadOnlyFolder, WritesFailWithRunTimeErrorsTheNextFrontEndOffersZeroNothingIsLost) {
    // Permission bits do not hold root back, so the programs under test have to run as another
    // user.
    if (!CanRunAsNobody())
        GTEST_SKIP() << "run as root without setpriv: a read-only folder cannot be made";
    CopyDataFiles();
    // Row 5 below 0, so that the score 0 takes its place and shows that 0 was offered.
    WriteFile((folder / "ZUNKGTAB.DAT").string(), fiveRowTable);
    const std::vector<std::string> before = Names();

    // Without the write bit on the folder, no name in it can be created, renamed or removed.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    RunPlan asNobody = Plan("game", EscapeScript());
    asNobody.asNobody = true;
    const RunOutcome game = Run(asNobody);
    // The mode goes back before the outcome is checked, so that the later steps can write here
    // again.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(game.exitCode, 5) << game.err;
    EXPECT_NE(game.err.find("Runtime error 5"), std::string::npos) << game.err;
    // Neither a hand-off nor a half-written new file may appear.
    EXPECT_EQ(Names(), before);

    const RunOutcome front = Run(Plan("frontend", nextScript, "NEXT"));
    EXPECT_EQ(front.exitCode, 0) << front.err;
    EXPECT_EQ(ReadFile((folder / "ZUNKGTAB.DAT").string()), tableWithZero);
    EXPECT_EQ(Names(), before);
    for (const char* name : {"ZUNK4DAT.GFX", "ZUNK42.DAT"})
        EXPECT_EQ(ReadFile((folder / name).string()),
                  ReadFile(std::string(TRAID_STAGE_DIR) + "/" + name))
            << name;
    // Saving the table in a read-only folder fails the same way and keeps the old file.
    const std::string saved = ReadFile((folder / "ZUNKGTAB.DAT").string());
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    RunPlan save = Plan("frontend", startScript);
    save.asNobody = true;
    const RunOutcome failed = Run(save);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(failed.exitCode, 5) << failed.err;
    EXPECT_NE(failed.err.find("Runtime error 5"), std::string::npos) << failed.err;
    EXPECT_EQ(ReadFile((folder / "ZUNKGTAB.DAT").string()), saved);
    EXPECT_EQ(Names(), before);

    // A table that cannot be saved stops the front end once the name is typed; the hand-off
    // stays for the next front end to offer again.
    WriteFile((folder / "ZUNKTMP.DAT").string(), "70\r\n");
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    RunPlan next = Plan("frontend", nextScript, "NEXT");
    next.asNobody = true;
    const RunOutcome stuck = Run(next);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(stuck.exitCode, 5) << stuck.err;
    // This front end has already read the 70. Removing it before the table is saved would lose the
    // score for good.
    EXPECT_EQ(ReadFile((folder / "ZUNKTMP.DAT").string()), "70\r\n");
    EXPECT_EQ(ReadFile((folder / "ZUNKGTAB.DAT").string()), saved);
}

using DataFileSizes = StagedRun;

TEST_F(DataFileSizes, ShortFilesStopTheGameWithReadErrorsLongOnesAreReadAsFarAsNeeded) {
    const std::string tiles = ReadFile(std::string(TRAID_STAGE_DIR) + "/ZUNK4DAT.GFX");
    const std::string maps = ReadFile(std::string(TRAID_STAGE_DIR) + "/ZUNK42.DAT");
    // The cases cut these files by their size, so "one byte short" is true only if the staged
    // files have exactly the length of the layout.
    ASSERT_EQ(tiles.size(), tileFileBytes);
    ASSERT_EQ(maps.size(), mapFileBytes);
    struct Case {
        const char* what;
        std::string tiles, maps;
        int exitCode;
        const char* error; // on standard error, "" for none
    };
    // All but the last case spoil one file and keep the other whole, so the error can be laid to
    // that file. The single tile record checks that a good first record does not hide the missing
    // rest.
    const Case cases[] = {
        {"tile file one byte short", tiles.substr(0, tiles.size() - 1), maps, 100,
         "Runtime error 100"},
        {"empty tile file", "", maps, 100, "Runtime error 100"},
        {"tile file of one record", tiles.substr(0, tileRecordBytes), maps, 100,
         "Runtime error 100"},
        {"map file one byte short", tiles, maps.substr(0, mapFileBytes - 1), 100,
         "Runtime error 100"},
        {"empty map file", tiles, "", 100, "Runtime error 100"},
        {"both files longer", tiles + Bytes(5000, '\xff'), maps + Bytes(77, '\xd9'), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile((folder / "ZUNK4DAT.GFX").string(), c.tiles);
        WriteFile((folder / "ZUNK42.DAT").string(), c.maps);
        // A hand-off left by another case would spoil the check that a failed game writes none.
        std::filesystem::remove(folder / "ZUNKTMP.DAT");
        const RunOutcome o = Run(Plan("game", EscapeScript()));
        EXPECT_EQ(o.exitCode, c.exitCode) << o.err;
        if (*c.error != '\0') {
            EXPECT_NE(o.err.find(c.error), std::string::npos) << o.err;
            EXPECT_FALSE(std::filesystem::exists(folder / "ZUNKTMP.DAT"));
        } else {
            // Bytes past the needed length change nothing: the game ends normally and hands over
            // its 0.
            EXPECT_EQ(ReadFile((folder / "ZUNKTMP.DAT").string()), "0\r\n");
        }
    }

    // A folder of the map file's name passes the start-up check and fails on reading.
    std::filesystem::remove(folder / "ZUNK42.DAT");
    // The last case ended well and left a hand-off, which would make the final check fail.
    std::filesystem::remove(folder / "ZUNKTMP.DAT");
    // ZUNK42.DAT itself is gone, so this lower-case directory is all that the map's name can
    // match. The tile file is still the overlong one, which the game has just read without error.
    std::filesystem::create_directory(folder / "zunk42.dat");
    const RunOutcome o = Run(Plan("game", EscapeScript()));
    EXPECT_EQ(o.exitCode, 5) << o.err;
    EXPECT_NE(o.err.find("Runtime error 5"), std::string::npos) << o.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "ZUNKTMP.DAT"));
}

using HugeTableLine = StagedRun;

TEST_F(HugeTableLine, AMegabyteLineIsCutToItsFieldAndTheRestOfTheTableIsRead) {
    struct Case {
        const char* what;
        std::string file, saved;
    };
    // Eight empty lines, the name and score of rows 2 to 5; with the two lines of row 1 the saved
    // table has its ten lines.
    const std::string empty = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    // Each huge line has 1048576 bytes. A name keeps 6 characters and a score 10, and the rest of
    // the line is dropped: after the nines the next score is 77, not more nines. A line feed alone
    // does not end a line, so the last case is one name made of six of them.
    const Case cases[] = {
        {"one line without an end", Bytes(1 << 20, 'A'), "AAAAAA\r\n\r\n" + empty},
        {"a huge name line, then rows", Bytes(1 << 20, '9') + "\r\n77\r\nBo\r\n5\r\n",
         "999999\r\n77\r\nBo\r\n5\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
        {"a huge score line", "Ann\r\n" + Bytes(1 << 20, '1') + "\r\nBo\r\n5\r\n",
         "Ann\r\n1111111111\r\nBo\r\n5\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
        {"a huge line of line feeds", Bytes(1 << 20, '\n'), "\n\n\n\n\n\n\r\n\r\n" + empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile((folder / "ZUNKGTAB.DAT").string(), c.file);
        const RunOutcome o = Run(Plan("frontend", startScript));
        EXPECT_EQ(o.exitCode, 0) << o.err;
        // An exact comparison, so a leftover piece of a huge line taken for the next field would
        // show as shifted rows.
        EXPECT_EQ(ReadFile((folder / "ZUNKGTAB.DAT").string()), c.saved);
    }
}
