// Text mode, checked line output, the console key wait and delays.
#include "platform/console.h"

#include <array>
#include <cerrno>
#include <csignal>

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "platform/report_box.h"
#include "platform/retrace.h"

namespace {

std::uint64_t delayRemainder = 0; // milliseconds x 70 not yet a whole retrace

// The terminal's mode while the key wait has changed it.
termios terminalMode{};
volatile std::sig_atomic_t terminalChanged = 0;
constexpr std::array<int, 4> endingSignals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

termios keyWaitMode{};

void RestoreTerminalAndEnd(int signal) {
    if (terminalChanged != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &terminalMode);
    ::raise(signal); // the default action again, once this handler returns
}

// Ctrl-Z: the shell gets its terminal mode back while the program is stopped, and the key wait
// takes its own again when it goes on.
void RestoreTerminalAndStop(int /*signal*/) {
    const int savedErrno = errno;
    if (terminalChanged != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &terminalMode);
    struct sigaction plain {
    }, previous{};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(SIGTSTP, &plain, &previous);
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(SIGTSTP); // stopped here until SIGCONT
    ::sigprocmask(SIG_BLOCK, &only, nullptr);
    ::sigaction(SIGTSTP, &previous, nullptr);
    if (terminalChanged != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &keyWaitMode);
    errno = savedErrno;
}

void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) RunError(diskWriteError);
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace

void TextMode() {
    if (GraphicsOpen()) CloseGraph();
    ClearReportLines();
    if (::isatty(STDOUT_FILENO)) WriteAll(STDOUT_FILENO, "\x1b[2J\x1b[H");
}

void WriteLine(std::string_view line) {
    WriteAll(STDOUT_FILENO, line);
    WriteAll(STDOUT_FILENO, "\n");
    NoteReportLine(line);
}

void WaitConsoleKey() {
    // Started without a terminal (from the desktop), the report waiting for a key goes in a box.
    ShowReportBox(STDOUT_FILENO, ReportLines());
    if (Headless() || !::isatty(STDIN_FILENO)) return;
    const bool keyMode = ::tcgetattr(STDIN_FILENO, &terminalMode) == 0;
    std::array<struct sigaction, endingSignals.size()> previous{};
    struct sigaction previousStop {};
    if (keyMode) {
        // A key without Enter, not echoed; Ctrl-C and the like put the mode back before ending.
        struct sigaction restore {};
        restore.sa_handler = RestoreTerminalAndEnd;
        restore.sa_flags = SA_RESETHAND;
        sigemptyset(&restore.sa_mask);
        for (std::size_t i = 0; i < endingSignals.size(); ++i)
            ::sigaction(endingSignals[i], &restore, &previous[i]);
        struct sigaction stop {};
        stop.sa_handler = RestoreTerminalAndStop;
        sigemptyset(&stop.sa_mask);
        ::sigaction(SIGTSTP, &stop, &previousStop);
        keyWaitMode = terminalMode;
        keyWaitMode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        keyWaitMode.c_cc[VMIN] = 1;
        keyWaitMode.c_cc[VTIME] = 0;
        terminalChanged = ::tcsetattr(STDIN_FILENO, TCSANOW, &keyWaitMode) == 0 ? 1 : 0;
    }
    // The key is not read: it stays in the terminal's input for whatever reads next.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (::poll(&input, 1, -1) < 0 && errno == EINTR) {
    }
    if (keyMode) {
        if (terminalChanged != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &terminalMode);
        terminalChanged = 0;
        for (std::size_t i = 0; i < endingSignals.size(); ++i)
            ::sigaction(endingSignals[i], &previous[i], nullptr);
        ::sigaction(SIGTSTP, &previousStop, nullptr);
    }
}

// A retrace every 1/70 s: the same count of retraces in a window and headless, so recorded runs
// replay identically.
void Delay(int milliseconds) {
    if (milliseconds <= 0) return;
    delayRemainder += static_cast<std::uint64_t>(milliseconds) * 70;
    while (delayRemainder >= 1000) {
        delayRemainder -= 1000;
        AdvanceRetrace();
    }
}
