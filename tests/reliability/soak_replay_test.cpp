// The soak's scripts replay: a game the soak played from the cell, run by the real program with
// TRAID_INPUT, ends with the soak's score.
#include <filesystem>
#include <fstream>
#include <string>

#include "staged_run.h"

using SoakReplay = StagedRun;

// Runs the soak program with a dump folder, then plays the dumped key scripts one by one through
// the staged game and compares the score file each game leaves with the score noted in its script.
TEST_F(SoakReplay, TheRealGameEndsEachCellGameOfTheSoakWithItsScore) {
    const std::filesystem::path dump = folder / "dump";
    std::filesystem::create_directory(dump);
    RunPlan soakRun = Plan(SOAK_GAME_PROGRAM, "", "--seeds");
    soakRun.arguments = {"14", "--retraces", "30000", "--dump", dump.string()};
    const RunOutcome soak = Run(soakRun);
    ASSERT_EQ(soak.exitCode, 0) << soak.err;
    CopyDataFiles();

    int replayed = 0, scored = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dump)) {
        const std::string script = ReadFile(entry.path().string());
        if (script.find("# soak start:") != std::string::npos) continue; // started elsewhere
        const std::string note = "# score ";
        ASSERT_EQ(script.compare(0, note.size(), note), 0) << entry.path();
        // A first line starting "# score 120," gives "120": the text from index 8 up to the first
        // comma.
        const std::string score = script.substr(note.size(), script.find(',') - note.size());
        SCOPED_TRACE(entry.path().filename().string() + ", score " + score);
        // A score file left by the previous game could otherwise satisfy the comparison for this
        // one.
        std::filesystem::remove(folder / "ZUNKTMP.DAT");
        const RunOutcome game = Run(Plan("game", script));
        EXPECT_EQ(game.exitCode, 0) << game.err;
        EXPECT_EQ(ReadFile((folder / "ZUNKTMP.DAT").string()), score + "\r\n");
        ++replayed;
        scored += score != "0" ? 1 : 0;
    }
    // An empty dump, or games that all ended with 0, must not pass.
    EXPECT_GE(replayed, 2);
    EXPECT_GE(scored, 1);
}
