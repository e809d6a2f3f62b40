// The launcher's display choices, read once from the environment.
#include "platform/display_choices.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/input_script.h"

namespace {
DisplayChoices chosen;
std::string statePath; // the launcher's session file, or empty
} // namespace

bool ParseDisplayChoices(const char* fullScreen, const char* scale, DisplayChoices& out,
                         std::string& error) {
    // Filled locally and copied to out only once both values pass, so a bad scale after a good
    // full-screen value leaves out untouched.
    DisplayChoices c;
    if (fullScreen != nullptr && *fullScreen != '\0') {
        const std::string_view v = fullScreen;
        if (v != "0" && v != "1") {
            error = "TRAID_FULLSCREEN=" + Printable(v) + ": use 1 (full screen) or 0 (a window)";
            return false;
        }
        c.fullScreen = v == "1";
    }
    if (scale != nullptr && *scale != '\0') {
        const std::string_view v = scale;
        int n = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // from_chars stops at the first character that is no digit: "4x" yields 4 with end short
        // of the text's end, so end is compared too. "9" parses whole but exceeds largestScale.
        if (ec != std::errc{} || end != v.data() + v.size() || n < 1 || n > largestScale) {
            error = "TRAID_SCALE=" + Printable(v) + ": use a whole number from 1 to " +
                    std::to_string(largestScale);
            return false;
        }
        c.scale = n;
    }
    out = c;
    return true;
}

bool ReadDisplayChoices(std::string& error) {
    const char* state = std::getenv("TRAID_DISPLAY_STATE");
    // A null pointer must not reach std::string, so an unset variable becomes the empty path that
    // turns RememberFullScreen into a no-op.
    statePath = state != nullptr ? state : "";
    return ParseDisplayChoices(std::getenv("TRAID_FULLSCREEN"), std::getenv("TRAID_SCALE"), chosen,
                               error);
}

const DisplayChoices& ChosenDisplay() {
    return chosen;
}

void RememberFullScreen(bool fullScreen) {
    if (statePath.empty()) return;
    // O_NOFOLLOW refuses a symbolic link as the last path component; O_NONBLOCK keeps a FIFO
    // without a reader from stalling the game.
    const int fd = ::open(statePath.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    // The type is checked on the open descriptor, before anything is truncated.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) == 0) {
        const char* text = fullScreen ? "1\n" : "0\n";
        [[maybe_unused]] const ssize_t written = ::write(fd, text, 2);
    }
    ::close(fd);
}
