// The working time of each frame, for measurement: from the return of one retrace wait to the
// start of the next, in microseconds, one a line, into the file TRAID_FRAME_TIMES names.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/frame_times.h"
#include "platform/input_script.h"

namespace {

using Clock = std::chrono::steady_clock;

std::FILE* timesFile = nullptr;
bool frameOpen = false;
Clock::time_point frameStart;

void CloseFrameTimes() {
    if (timesFile != nullptr) std::fclose(timesFile);
    timesFile = nullptr;
}

} // namespace

bool StartFrameTimes(const char* path, std::string& error) {
    timesFile = std::fopen(path, "w");
    if (timesFile == nullptr) {
        error = Printable(path) + ": " + std::strerror(errno);
        return false;
    }
    std::atexit(CloseFrameTimes);
    return true;
}

void FrameEnds() {
    if (timesFile == nullptr || !frameOpen) return;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - frameStart);
    std::fprintf(timesFile, "%.3f\n", static_cast<double>(ns.count()) / 1000.0);
    frameOpen = false;
}

void FrameBegins() {
    if (timesFile == nullptr) return;
    frameOpen = true;
    frameStart = Clock::now();
}
