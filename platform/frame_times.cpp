// The working time of each frame, for measurement: from the return of one retrace wait to the
// start of the next, in microseconds, one a line, into the file TRAID_FRAME_TIMES names.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "platform/frame_times.h"
#include "platform/input_script.h"
#include "platform/startup.h"

namespace {

using Clock = std::chrono::steady_clock;

std::FILE* timesFile = nullptr;
std::string timesPath;
bool timesCreated = false;
bool frameOpen = false;
Clock::time_point frameStart;

// Lost frame times are reported as a lost recording is, and their file goes if this run made it.
[[noreturn]] void FrameTimesFailed(int reason) {
    std::fprintf(stderr, "TRAID_FRAME_TIMES: cannot write %s: %s\n", Printable(timesPath).c_str(),
                 std::strerror(reason));
    if (timesCreated) ::unlink(timesPath.c_str());
    std::fflush(nullptr);
    std::_Exit(startFailureExit); // also from the handler at exit, where exit may not be called
}

void CloseFrameTimes() {
    if (timesFile == nullptr) return;
    std::FILE* file = timesFile;
    timesFile = nullptr;
    if (std::fflush(file) != 0 || std::ferror(file) != 0) FrameTimesFailed(errno);
    if (std::fclose(file) != 0) FrameTimesFailed(errno);
}

} // namespace

bool StartFrameTimes(const char* path, std::string& error) {
    std::string why;
    const int fd = OpenSettingFile(path, true, timesCreated, why);
    timesFile = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (timesFile == nullptr) {
        error = "cannot create " + Printable(path) + ": " + (fd >= 0 ? std::strerror(errno) : why);
        if (fd >= 0) ::close(fd);
        return false;
    }
    timesPath = path;
    std::atexit(CloseFrameTimes);
    return true;
}

void FrameEnds() {
    if (timesFile == nullptr || !frameOpen) return;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - frameStart);
    if (std::fprintf(timesFile, "%.3f\n", static_cast<double>(ns.count()) / 1000.0) < 0)
        FrameTimesFailed(errno);
    frameOpen = false;
}

void FrameBegins() {
    if (timesFile == nullptr) return;
    frameOpen = true;
    frameStart = Clock::now();
}
