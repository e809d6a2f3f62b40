// A scratch folder per test and shell commands run in it.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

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

class ScratchFolder : public ::testing::Test {
  public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ecosystem-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = fs::canonical(pattern);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Runs a command with sh, stdin empty, in the scratch folder.
    Outcome Shell(const std::string& command) const {
        const fs::path out = root / ".out", err = root / ".err";
        const std::string line = "cd " + Quoted(root.string()) + " && { " + command +
                                 "; } </dev/null >" + Quoted(out.string()) + " 2>" +
                                 Quoted(err.string());
        const int raw = std::system(line.c_str());
        Outcome r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadText(out);
        r.err = ReadText(err);
        return r;
    }

    // The launcher through a whole headless cycle from the root folder, keys from keys.txt
    // (title, "s", a game closed at once, the score's title closed), the player's folder under
    // data/.
    Outcome PlayHeadlessCycle(const fs::path& launcher) const {
        WriteText(root / "keys.txt", "30 tap s\n200 close\n");
        return Shell("cd / && env -u TRAID_FULLSCREEN -u TRAID_SCALE -u TRAID_RECORD "
                     "XDG_DATA_HOME=" +
                     Quoted((root / "data").string()) + " TRAID_VIDEO=headless TRAID_INPUT=" +
                     Quoted((root / "keys.txt").string()) + " " + Quoted(launcher.string()));
    }

    fs::path root;
};
