// Runs of the staged programs in a fresh folder: headless, keys from a script, the outcome kept.
#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

// The user and group of runs as nobody when the tests run as root.
inline constexpr uid_t nobodyId = 65534;

struct RunOutcome {
    int exitCode = -1; // -1 when killed
    int signal = 0;
    std::string err;
};

struct RunPlan {
    std::string program;        // "game" or "frontend" in the stage folder, or a whole path
    std::string word = "BEGIN"; // the first argument; more follow in arguments
    std::string script;         // TRAID_INPUT
    std::vector<std::pair<std::string, std::string>> environment;
    std::vector<std::string> unset; // environment variables taken away
    bool asNobody = false;          // as an unprivileged user, so that folder permissions count
    std::vector<gid_t> groups;      // its supplementary groups (none by default)
    std::string in;                 // the folder to run in, when not the fixture's own
    std::vector<std::string> arguments;
    int timeoutSeconds = 300; // then the run is killed (a hang shows as SIGKILL)
};

// A run under way.
struct StartedRun {
    pid_t pid = -1;
    std::string keys, err;
    int timeoutSeconds = 0;
};

RunPlan Plan(std::string program, std::string script, std::string word = "BEGIN");
// The plan with the write-breaking shim preloaded (see kill_shim.cpp) and its settings added.
RunPlan Shimmed(RunPlan plan, std::vector<std::pair<std::string, std::string>> settings);

// The table most failure tests start from, and the same table after a "NEXT" run of nextScript
// that offered 0 and took an empty name for it.
inline const std::string fiveRowTable =
    "Ann\r\n50\r\nBo\r\n40\r\nCy\r\n30\r\nDi\r\n20\r\nEd\r\n-5\r\n";
inline const std::string tableWithZero =
    "Ann\r\n50\r\nBo\r\n40\r\nCy\r\n30\r\nDi\r\n20\r\n\r\n0\r\n";
// Enter for the empty name of the new row, a key to leave the table, "s" on the title.
inline const std::string nextScript = "40 tap Enter\n100 tap Space\n200 tap s\n260 tap s\n";
// A table file as a person might have edited it: the first name is longer than six characters,
// so the front end writes it back shorter and the two files can be told apart.
inline const std::string editedTable =
    "Annabelle\r\n500\r\nBo\r\n400\r\nCy\r\n300\r\nDi\r\n200\r\nEd\r\n100\r\n";
inline const std::string savedTable =
    "Annabe\r\n500\r\nBo\r\n400\r\nCy\r\n300\r\nDi\r\n200\r\nEd\r\n100\r\n";
// "s" on the title: the front end saves the table and starts a game.
inline const std::string startScript = "30 tap s\n";

class StagedRun : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    RunOutcome Run(const RunPlan& plan);
    StartedRun Start(const RunPlan& plan);
    static RunOutcome Finish(const StartedRun& run);
    // Whether a plan's asNobody really runs unprivileged: the tests do not run as root, or root
    // has setpriv to give the run up to nobodyId.
    static bool CanRunAsNobody();
    void CopyDataFiles();

    std::vector<std::string> Names() const; // the folder's entries, sorted
    std::string At(const std::string& name) const { return (folder / name).string(); }
    // A file or folder beside the run's folder, removed with it.
    std::filesystem::path Outside(const std::string& name) const {
        return folder.parent_path() / (folder.filename().string() + "-" + name);
    }

    ScratchFolder scratch{"reliability", ScratchFolder::stayOutside};
    std::filesystem::path folder = scratch.Path();
};

// A script that taps Esc every few retraces for a while: it dismisses texts, gives the game up
// and ends its screens.
std::string EscapeScript();
