// The launcher's sequence, with stand-in programs beside it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/files.h"
#include "tests/support/scratch_test.h"

namespace fs = std::filesystem;

// Runs the real launcher script against two small shell programs and checks the order of the
// calls, the word each one gets and the final exit code. The set-up puts all three in bin, while
// the test starts the script from work, so programs must be found beside the script and files must
// land in the current directory. The lines of codes.txt steer the loop: 0 from the front end leads
// to the game and then to the front end with NEXT, 1 ends with exit code 0, and 2 and 106 are
// passed on.
class Launcher : public InScratchFolder {
  protected:
    void SetUp() override {
        InScratchFolder::SetUp();
        fs::create_directory("bin");
        fs::create_directory("work");
        fs::copy_file(LAUNCHER_SCRIPT, "bin/traid");
        // Each stand-in notes its name and word in the current directory; the front end exits
        // with the next code of codes.txt, the game ends well.
        WriteFile("bin/frontend", "#!/bin/sh\necho \"frontend $*\" >> log.txt\n"
                                  "code=$(head -n 1 codes.txt)\nsed -i 1d codes.txt\n"
                                  "exit \"$code\"\n");
        WriteFile("bin/game", "#!/bin/sh\necho \"game $*\" >> log.txt\nexit 0\n");
        for (const char* p : {"bin/traid", "bin/frontend", "bin/game"})
            fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace);
    }
};

TEST_F(Launcher, RunsTheProgramsInTurnUntilTheFrontEndSaysStop) {
    struct Case {
        const char* codes;
        const char* log;
        int exitCode;
    };
    const Case cases[] = {
        {"1\n", "frontend BEGIN\n", 0},
        {"2\n", "frontend BEGIN\n", 2},
        {"0\n1\n", "frontend BEGIN\ngame BEGIN\nfrontend NEXT\n", 0},
        {"0\n0\n1\n", "frontend BEGIN\ngame BEGIN\nfrontend NEXT\ngame BEGIN\nfrontend NEXT\n", 0},
        {"0\n106\n", "frontend BEGIN\ngame BEGIN\nfrontend NEXT\n", 106},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codes);
        WriteFile("work/codes.txt", c.codes);
        fs::remove("work/log.txt");
        const int status = std::system("cd work && ../bin/traid </dev/null >/dev/null 2>&1");
        // WEXITSTATUS has a meaning only after a normal exit.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        EXPECT_EQ(ReadFile("work/log.txt"), c.log);
        EXPECT_FALSE(fs::exists("bin/log.txt"));
    }
}
