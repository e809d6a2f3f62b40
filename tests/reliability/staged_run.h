// Runs of the staged programs in a fresh folder: headless, keys from a script, the outcome kept.
#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

class StagedRun : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    RunOutcome Run(const RunPlan& plan);
    StartedRun Start(const RunPlan& plan);
    static RunOutcome Finish(const StartedRun& run);
    void CopyDataFiles();

    static void WriteFile(const std::string& name, std::string_view bytes);
    static std::string ReadFile(const std::string& name);
    std::vector<std::string> Names() const; // the folder's entries, sorted

    std::filesystem::path folder;
};

// A script that taps Esc every few retraces for a while: it dismisses texts, gives the game up
// and ends its screens.
std::string EscapeScript();
