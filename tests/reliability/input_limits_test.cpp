// The programs meeting hostile input: scripts far past their bounds, and a terminal whose key
// ends the fatal report.
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "staged_run.h"
#include "tests/sanitizer.h"

namespace {

// The game, within 2 GB of address space where that can be set (not beside the sanitizer's
// shadow memory), so that a script that would take more fails instead of taking the machine.
RunPlan BoundedGame(std::string script) {
    RunPlan plan = Plan("game", std::move(script));
    if (addressSanitizer) return plan;
    plan.program = "/usr/bin/prlimit";
    plan.word = "--as=2000000000";
    plan.arguments = {std::string(TRAID_STAGE_DIR) + "/game", "BEGIN"};
    return plan;
}

} // namespace

using InputLimits = StagedRun;

TEST_F(InputLimits, AHugeTypeLineOrAnEndlessScriptIsRefusedWithItsLine) {
    CopyDataFiles();
    struct Case {
        const char* what;
        std::string script;
        const char* input; // TRAID_INPUT instead of the script, or nullptr
        const char* err;
    };
    const Case cases[] = {
        // The size is the point: far past any line limit.
        // NOLINTNEXTLINE(bugprone-string-constructor)
        {"a 40 MB type line", "10 tap a\n20 type " + std::string(40'000'000, 'a') + "\n", nullptr,
         "TRAID_INPUT line 2: the line is longer than 4096 bytes\n"},
        // A device or a FIFO would never end (or never start): only a regular file is read.
        {"a script without end", "", "/dev/zero",
         "TRAID_INPUT: cannot read /dev/zero: not a regular file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunPlan plan = BoundedGame(c.script);
        if (c.input != nullptr) plan.environment.emplace_back("TRAID_INPUT", c.input);
        const RunOutcome o = Run(plan);
        EXPECT_EQ(o.signal, 0);
        EXPECT_EQ(o.exitCode, 3);
        EXPECT_EQ(o.err, c.err);
        EXPECT_EQ(Names(), (std::vector<std::string>{"ZUNK42.DAT", "ZUNK4DAT.GFX"}));
    }
}

namespace {

// In a child: the game without its launcher's word, on the terminal slave, in folder, with no
// setting that would make it headless or scripted.
[[noreturn]] void ExecGameInTerminal(int slave, const std::filesystem::path& folder) {
    const std::string game = std::string(TRAID_STAGE_DIR) + "/game";
    for (int fd = 0; fd < 3; ++fd) ::dup2(slave, fd);
    if (::chdir(folder.c_str()) != 0) ::_exit(120);
    for (const char* name :
         {"TRAID_VIDEO", "TRAID_INPUT", "TRAID_RECORD", "DISPLAY", "WAYLAND_DISPLAY"})
        ::unsetenv(name);
    ::execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
    ::_exit(124);
}

// The game without its launcher's word, in a terminal of its own: it shows the fatal report and
// waits for a key.
class FatalReportInTerminal : public StagedRun {
  protected:
    void SetUp() override {
        StagedRun::SetUp();
        ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setsid();
            ::ioctl(slave, TIOCSCTTY, 0);
            ::close(master);
            ExecGameInTerminal(slave, folder);
        }
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    void TearDown() override {
        if (child > 0 && !reaped) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        ::close(master);
        ::close(slave);
        StagedRun::TearDown();
    }
    termios Mode() const {
        termios t{};
        ::tcgetattr(slave, &t);
        return t;
    }
    // Until the game has put the terminal into its key mode (the report is on the screen).
    bool WaitForKeyMode() {
        for (int i = 0; i < 1000; ++i) {
            std::array<char, 256> out{};
            for (ssize_t n; (n = ::read(master, out.data(), out.size())) > 0;)
                shown.append(out.data(), static_cast<std::size_t>(n));
            if ((Mode().c_lflag & ICANON) == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    int Status() {
        int status = 0;
        ::waitpid(child, &status, 0);
        reaped = true;
        return status;
    }
    // What waits in the terminal's input for the next program.
    std::string PendingInput() const {
        termios t = Mode();
        t.c_lflag &= static_cast<tcflag_t>(~ICANON);
        t.c_cc[VMIN] = 0;
        t.c_cc[VTIME] = 0;
        ::tcsetattr(slave, TCSANOW, &t);
        std::array<char, 64> in{};
        const ssize_t n = ::read(slave, in.data(), in.size());
        return n > 0 ? std::string(in.data(), static_cast<std::size_t>(n)) : "";
    }

    int master = -1, slave = -1;
    pid_t child = -1;
    bool reaped = false;
    std::string shown;
};

} // namespace

TEST_F(FatalReportInTerminal, TheKeyThatEndsTheWaitStaysForTheShell) {
    ASSERT_TRUE(WaitForKeyMode()) << shown;
    ASSERT_EQ(::write(master, "x", 1), 1);
    const int status = Status();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const termios mode = Mode();
    EXPECT_NE(mode.c_lflag & ICANON, 0u);
    EXPECT_NE(mode.c_lflag & ECHO, 0u);
    EXPECT_EQ(PendingInput(), "x");
}

TEST_F(FatalReportInTerminal, CtrlCDuringTheWaitGivesTheTerminalItsModeBack) {
    ASSERT_TRUE(WaitForKeyMode()) << shown;
    ASSERT_EQ(::write(master, "\x03", 1), 1);
    const int status = Status();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    const termios mode = Mode();
    EXPECT_NE(mode.c_lflag & ICANON, 0u);
    EXPECT_NE(mode.c_lflag & ECHO, 0u);
}

namespace {

// The game's fatal report run by a stand-in shell with job control: the game in a process group
// of its own in the foreground of the terminal, so that Ctrl-Z really stops it (a group with
// no parent in the session, as in the fixture above, is never stopped by the terminal).
class FatalReportUnderAShell : public StagedRun {
  protected:
    void SetUp() override {
        StagedRun::SetUp();
        ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        ASSERT_EQ(::pipe(news), 0);
        shell = ::fork();
        ASSERT_GE(shell, 0);
        if (shell == 0) RunShell();
        ::close(news[1]);
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        ASSERT_EQ(::read(news[0], &gamePid, sizeof gamePid), static_cast<ssize_t>(sizeof gamePid));
    }
    void TearDown() override {
        if (gamePid > 0) ::kill(gamePid, SIGKILL);
        if (shell > 0) ::waitpid(shell, nullptr, 0);
        ::close(master);
        ::close(slave);
        ::close(news[0]);
        StagedRun::TearDown();
    }
    // The shell: starts the game, tells the test its pid, then 'S' each time it stops and 'E'
    // with its status when it ends.
    [[noreturn]] void RunShell() {
        ::setsid();
        ::ioctl(slave, TIOCSCTTY, 0);
        ::signal(SIGTTOU, SIG_IGN);
        const pid_t child = ::fork();
        if (child == 0) {
            ::setpgid(0, 0);
            ::tcsetpgrp(slave, ::getpid());
            ::signal(SIGTTOU, SIG_DFL);
            ExecGameInTerminal(slave, folder);
        }
        ::setpgid(child, child);
        ::tcsetpgrp(slave, child);
        (void)!::write(news[1], &child, sizeof child);
        for (;;) {
            int status = 0;
            if (::waitpid(child, &status, WUNTRACED) != child) ::_exit(125);
            if (WIFSTOPPED(status)) {
                (void)!::write(news[1], "S", 1);
                continue;
            }
            (void)!::write(news[1], "E", 1);
            ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
        }
    }
    termios Mode() const {
        termios t{};
        ::tcgetattr(slave, &t);
        return t;
    }
    bool KeyModeWithin(bool wanted, std::chrono::seconds limit) const {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            std::array<char, 256> out{};
            while (::read(master, out.data(), out.size()) > 0) {
            }
            if (((Mode().c_lflag & ICANON) == 0) == wanted) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    char News() const {
        char c = 0;
        return ::read(news[0], &c, 1) == 1 ? c : '?';
    }

    int master = -1, slave = -1;
    int news[2] = {-1, -1};
    pid_t shell = -1, gamePid = -1;
};

} // namespace

// Before, Ctrl-Z left the stopped program's key mode (no echo, no lines) in the shell's terminal.
TEST_F(FatalReportUnderAShell, CtrlZGivesTheTerminalBackAndTheWaitTakesItAgainOnResume) {
    ASSERT_TRUE(KeyModeWithin(true, std::chrono::seconds(10)));
    ASSERT_EQ(::write(master, "\x1a", 1), 1); // Ctrl-Z
    ASSERT_EQ(News(), 'S');
    const termios stopped = Mode();
    EXPECT_NE(stopped.c_lflag & ICANON, 0u);
    EXPECT_NE(stopped.c_lflag & ECHO, 0u);
    ::tcsetpgrp(slave, gamePid); // the shell's fg
    ::kill(gamePid, SIGCONT);
    EXPECT_TRUE(KeyModeWithin(true, std::chrono::seconds(10)));
    ASSERT_EQ(::write(master, "x", 1), 1);
    EXPECT_EQ(News(), 'E');
    EXPECT_NE(Mode().c_lflag & ICANON, 0u);
}
