// Text mode, checked line output, the console key wait and delays.
#include "platform/console.h"

#include <array>
#include <cerrno>

#include <termios.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/report_box.h"

namespace {

std::uint64_t delayRemainder = 0; // milliseconds x 70 not yet a whole retrace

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
    termios saved{};
    const bool raw = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (raw) {
        termios t = saved;
        t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        t.c_cc[VMIN] = 1;
        t.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &t);
    }
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) < 0 && errno == EINTR) {
    }
    if (raw) {
        // The rest of a multi-byte key (cursor and function keys) goes too, not to the shell.
        termios t{};
        ::tcgetattr(STDIN_FILENO, &t);
        t.c_cc[VMIN] = 0;
        t.c_cc[VTIME] = 1;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &t);
        std::array<char, 16> rest{};
        while (::read(STDIN_FILENO, rest.data(), rest.size()) > 0) {
        }
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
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
