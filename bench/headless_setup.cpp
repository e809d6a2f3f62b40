// Starts the programs' code on a headless device for the benchmarks.
#include "bench/headless_setup.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "platform/retrace.h"

// Prepares the process so that game code can draw with no window, input script or recording, and
// gives the benchmarks their shared helpers. Settings travel through environment variables, so
// they are written before PlatformStart. A relative picture folder is made absolute here because
// EnterDataFolder later changes the working directory, while ShotIfAsked reads the variable afresh
// on each call.
void StartHeadless(const char* programName) {
    setenv("TRAID_VIDEO", "headless", 1);
    unsetenv("TRAID_INPUT");
    unsetenv("TRAID_RECORD");
    // Static storage keeps these arguments valid after the return; names over 63 characters are
    // cut.
    static char name[64];
    std::snprintf(name, sizeof name, "%s", programName);
    static char* argv[] = {name, nullptr};
    // The game benchmarks change folder; pictures still go where a relative path meant.
    if (const char* shots = std::getenv("TRAID_BENCH_SHOTS");
        shots != nullptr && *shots != '\0' && *shots != '/') {
        std::array<char, 4096> cwd{};
        // If getcwd fails, the setting stays relative and follows later folder changes.
        if (getcwd(cwd.data(), cwd.size()) != nullptr)
            setenv("TRAID_BENCH_SHOTS", (std::string(cwd.data()) + "/" + shots).c_str(), 1);
    }
    PlatformStart(1, argv);
    InitGraph();
    for (int i = 0; i < 16; ++i) SetPalette(i, i);
}

void RewindRetraceClock() {
    SetRetraceCount(0);
}

void EnterDataFolder() {
    const char* folder = std::getenv("TRAID_DATA_DIR");
    if (folder == nullptr || *folder == '\0') folder = TRAID_STAGE_DIR;
    // A relative folder resolves against the current one, so a second call would start from inside
    // the first.
    if (chdir(folder) != 0) {
        std::fprintf(stderr, "benchmark: cannot enter the data folder %s: %s\n", folder,
                     std::strerror(errno));
        std::exit(1);
    }
    // Bare names work only after the chdir above.
    for (const char* file : {"ZUNK4DAT.GFX", "ZUNK42.DAT"}) {
        if (!FileExists(file)) {
            std::fprintf(stderr,
                         "benchmark: %s is missing in %s (build the world_data target, or set "
                         "TRAID_DATA_DIR to a folder that has it)\n",
                         file, folder);
            std::exit(1);
        }
    }
}

void ShotIfAsked(const char* name) {
    const char* folder = std::getenv("TRAID_BENCH_SHOTS");
    if (folder == nullptr || *folder == '\0') return;
    // Started in /work with "shots", the name "sprite" gives /work/shots/sprite.png.
    const std::string path = std::string(folder) + "/" + name + ".png";
    // A failed write is only reported; the benchmark run goes on.
    if (!WritePng(path)) std::fprintf(stderr, "benchmark: cannot write %s\n", path.c_str());
}
