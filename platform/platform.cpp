// Start of every program: the video setting, the input script, the recording, the seed and the
// shape of shots.
#include "platform/platform.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>

#include "common/random.h"
#include "platform/display_choices.h"
#include "platform/files.h"
#include "platform/frame_times.h"
#include "platform/input_script.h"
#include "platform/startup.h"

namespace {
constexpr std::uint32_t defaultSeed = 12345;
bool headlessKnown = false;
bool headless = false;
bool scripted = false; // an input script or a recording: the run must repeat
std::uint32_t runSeed = defaultSeed;
ShotShape shotShape = ShotShape::page;

[[noreturn]] void StartFailure(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(startFailureExit);
}

// No allocation failure ends a program as a crash: it is the run-time's error stop.
void OutOfMemory() {
    std::set_new_handler(nullptr); // a failure while reporting throws instead of looping
    RunError(heapOverflow);
}

// Headless, scripted and recorded runs repeat exactly: Randomize takes the run's seed.
void DecideRepeat() {
    SetRepeatSeed(headless || scripted ? std::optional<std::uint32_t>(runSeed) : std::nullopt);
}

bool Set(const char* value) {
    return value != nullptr && *value != '\0';
}

// The whole script, or its first maxScriptBytes + 1 bytes for the parser to refuse.
std::string ReadScript(const char* path) {
    const std::string name = "TRAID_INPUT: cannot read " + Printable(path);
    bool created = false;
    std::string why;
    const int fd = OpenSettingFile(path, false, created, why);
    if (fd < 0) StartFailure(name + ": " + why);
    std::FILE* in = ::fdopen(fd, "rb");
    if (in == nullptr) StartFailure(name + ": " + std::strerror(errno));
    std::string text;
    std::array<char, 65536> chunk{};
    while (text.size() <= maxScriptBytes) {
        const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), in);
        text.append(chunk.data(), n);
        if (n < chunk.size()) break;
    }
    const bool failed = std::ferror(in) != 0;
    const int reason = errno;
    std::fclose(in);
    if (failed) StartFailure(name + ": " + std::strerror(reason));
    if (text.size() > maxScriptBytes + 1) text.resize(maxScriptBytes + 1);
    return text;
}
} // namespace

bool ParseSeed(std::string_view text, std::uint32_t& seed) {
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    seed = value;
    return true;
}

bool Headless() {
    if (!headlessKnown) {
        const char* video = std::getenv("TRAID_VIDEO");
        headless = video != nullptr && std::string_view(video) == "headless";
        headlessKnown = true;
    }
    return headless;
}

void SetHeadless(bool on) {
    headless = on;
    headlessKnown = true;
    DecideRepeat();
}

bool ScriptedRun() {
    return scripted;
}

ShotShape ChosenShotShape() {
    return shotShape;
}

void PlatformStart(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::set_new_handler(OutOfMemory);
    const char* video = std::getenv("TRAID_VIDEO");
    if (Set(video) && std::string_view(video) != "headless" && std::string_view(video) != "window")
        StartFailure("TRAID_VIDEO=" + Printable(video) + ": use headless (no window) or window");
    headlessKnown = false;
    Headless();
    if (std::string error; !ReadDisplayChoices(error)) StartFailure(error);

    runSeed = defaultSeed;
    if (const char* seed = std::getenv("TRAID_SEED"); seed != nullptr && !ParseSeed(seed, runSeed))
        StartFailure("TRAID_SEED=" + Printable(seed) + ": use a whole number from 0 to 4294967295");

    shotShape = ShotShape::page;
    if (const char* shape = std::getenv("TRAID_SHOT_ASPECT"); Set(shape)) {
        const std::string_view v = shape;
        if (v == "4:3")
            shotShape = ShotShape::sharp;
        else if (v == "4:3-smooth")
            shotShape = ShotShape::smooth;
        else if (v != "page")
            StartFailure("TRAID_SHOT_ASPECT=" + Printable(shape) +
                         ": use page (640x350), 4:3 or 4:3-smooth (640x480)");
    }

    const char* input = std::getenv("TRAID_INPUT");
    if (Set(input)) {
        const std::string text = ReadScript(input);
        std::string error;
        if (!ParseInputScript(text, error)) StartFailure("TRAID_INPUT " + error);
    }
    const char* record = std::getenv("TRAID_RECORD");
    if (Set(record)) {
        std::string error;
        if (!StartRecording(record, error)) StartFailure("TRAID_RECORD: " + error);
    }
    scripted = Set(input) || Set(record);
    DecideRepeat();
    if (const char* times = std::getenv("TRAID_FRAME_TIMES"); Set(times)) {
        std::string error;
        if (!StartFrameTimes(times, error)) StartFailure("TRAID_FRAME_TIMES: " + error);
    }
}
