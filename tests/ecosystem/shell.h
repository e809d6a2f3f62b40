// A scratch folder per test and shell commands run in it.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

inline void MakeExecutable(const fs::path& path) {
    fs::permissions(path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec,
                    fs::perm_options::replace);
}

// Quotes a word for the shell.
inline std::string Quoted(const std::string& word) {
    std::string q = "'";
    for (char c : word) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct Outcome {
    int status = -1; // exit code; -1 when killed
    std::string out, err;
};

// A test with a scratch folder of its own, root, and a shell that runs commands in it.
class ShellTest : public ::testing::Test {
  public:
    // Runs a command with sh, stdin empty, in the scratch folder.
    Outcome Shell(const std::string& command) const {
        const fs::path out = root / ".out", err = root / ".err";
        const std::string line = "cd " + Quoted(root.string()) + " && { " + command +
                                 "; } </dev/null >" + Quoted(out.string()) + " 2>" +
                                 Quoted(err.string());
        const int raw = std::system(line.c_str());
        Outcome r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadFile(out);
        r.err = ReadFile(err);
        return r;
    }

    // The launcher through a whole headless cycle from the root folder, keys from keys.txt
    // (title, "s", a game closed at once, the score's title closed), the player's folder under
    // data/.
    Outcome PlayHeadlessCycle(const fs::path& launcher) const {
        WriteFile(root / "keys.txt", "30 tap s\n200 close\n");
        return Shell("cd / && env -u TRAID_FULLSCREEN -u TRAID_SCALE -u TRAID_RECORD "
                     "XDG_DATA_HOME=" +
                     Quoted((root / "data").string()) + " TRAID_VIDEO=headless TRAID_INPUT=" +
                     Quoted((root / "keys.txt").string()) + " " + Quoted(launcher.string()));
    }

    ScratchFolder scratch{"ecosystem", ScratchFolder::stayOutside};
    fs::path root = scratch.Path();
};
