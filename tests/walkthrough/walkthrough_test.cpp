// The committed walkthrough played on the staged game, headless, in a fresh folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/input_script.h"
#include "platform/startup.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

const fs::path stage = TRAID_STAGE_DIR;
const fs::path script = fs::path(WALKTHROUGH_DIR) / "walkthrough.txt";
const fs::path keptShots = WALKTHROUGH_SHOTS;

// A copy of the stage in a temporary folder, removed afterwards.
class StageCopy : public ::testing::Test {
  protected:
    void SetUp() override { fs::copy(stage, dir, fs::copy_options::recursive); }

    // Runs the game headless in the copy with these settings; the exit code.
    int Play(const std::string& settings) const {
        const std::string command = "cd '" + dir.string() + "' && TRAID_VIDEO=headless " +
                                    settings + " ./game BEGIN </dev/null >output.txt 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const { return ReadFile(dir / "output.txt"); }

    ScratchFolder scratch{"walkthrough", ScratchFolder::stayOutside};
    fs::path dir = scratch.Path();
};

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const fs::path& path) {
    const std::string bytes = ReadFile(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    auto word = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v * 256 + static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {word(16), word(20)};
}

// The time of the script's last shot line.
std::string LastShotTime() {
    std::ifstream in(script);
    std::string line, time;
    while (std::getline(in, line))
        if (line.find(" shot ") != std::string::npos) time = line.substr(0, line.find(' '));
    return time;
}

const char* const shotNames[] = {"walkthrough-1-room.png", "walkthrough-2-menu.png",
                                 "walkthrough-3-text.png", "walkthrough-4-lift.png",
                                 "walkthrough-5-ending.png"};

using Walkthrough = StageCopy;

TEST_F(Walkthrough, WinsTheWholeGameWith1200Points) {
    ASSERT_TRUE(fs::exists(script)) << script;
    ASSERT_EQ(Play("TRAID_INPUT='" + script.string() + "'"), 0) << Output();
    EXPECT_EQ(ReadFile(dir / "ZUNKTMP.DAT"), "1200\r\n")
        << "the walkthrough no longer wins: renew it with the build target 'walkthrough'";

    // The moments it shows are kept in the build for people to look at.
    fs::create_directories(keptShots);
    for (const char* name : shotNames) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(dir / name));
        EXPECT_EQ(PngSize(dir / name), std::make_pair(640, 350));
        fs::copy_file(dir / name, keptShots / name, fs::copy_options::overwrite_existing);
    }
}

TEST_F(Walkthrough, RecordedRunReplaysToTheSameEnd) {
    ASSERT_EQ(Play("TRAID_INPUT='" + script.string() + "' TRAID_RECORD=recorded.txt"), 0)
        << Output();
    const std::string handOff = ReadFile(dir / "ZUNKTMP.DAT");
    const std::string ending = ReadFile(dir / "walkthrough-5-ending.png");
    ASSERT_FALSE(ending.empty());
    fs::remove(dir / "ZUNKTMP.DAT");

    // The recording holds the key events only; the final shot is taken at the same moment.
    std::ofstream(dir / "recorded.txt", std::ios::app) << LastShotTime() << " shot replay.png\n";
    ASSERT_EQ(Play("TRAID_INPUT=recorded.txt"), 0) << Output();
    EXPECT_EQ(ReadFile(dir / "ZUNKTMP.DAT"), handOff);
    EXPECT_TRUE(ReadFile(dir / "replay.png") == ending) << "the final pictures differ";
}

// The walkthrough is kept as a recording of this version: a copy that names another is refused.
TEST_F(Walkthrough, IsARecordingOfThisVersionThatAnotherRefuses) {
    const std::string text = ReadFile(script);
    const std::string line = RecordingLine(defaultRunSeed);
    ASSERT_EQ(text.substr(0, text.find('\n')), line)
        << "the walkthrough's first line names another version: renew it with the build target "
           "'walkthrough'";
    const std::string version(ProjectVersion());
    WriteFile(dir / "old.txt", "# Thicket Raid recording 1: version 0.0.0, seed 12345" +
                                   text.substr(text.find('\n')));
    EXPECT_EQ(Play("TRAID_INPUT=old.txt"), 3);
    EXPECT_NE(Output().find("made by Thicket Raid 0.0.0; this is Thicket Raid " + version),
              std::string::npos)
        << Output();
}

} // namespace
