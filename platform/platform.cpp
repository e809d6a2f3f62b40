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
#include "platform/key_map.h"
#include "platform/startup.h"

namespace {
// False until TRAID_VIDEO has been looked up or SetHeadless has decided; until then the value in
// headless is no answer yet.
bool headlessKnown = false;
bool headless = false;
bool scripted = false; // an input script or a recording: the run must repeat
// Passed to SetRepeatSeed and to StartRecording. TRAID_SEED replaces the default, and a replayed
// recording replaces it with its own seed.
std::uint32_t runSeed = defaultRunSeed;
PlayerOptions options;
ShotShape shotShape = ShotShape::page;

// Being noreturn, it lets callers go straight on to use a value they have just checked, with no
// return path of their own.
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
    // The optional carries a copy of the seed, so this has to run again after a change to
    // headless, scripted or runSeed.
    SetRepeatSeed(headless || scripted ? std::optional<std::uint32_t>(runSeed) : std::nullopt);
}

// A variable set to the empty string counts as not set.
bool Set(const char* value) {
    return value != nullptr && *value != '\0';
}

// The whole file a setting names, or its first maxScriptBytes + 1 bytes for the parser to refuse.
std::string ReadScript(const char* setting, const char* path) {
    const std::string name = std::string(setting) + ": cannot read " + Printable(path);
    bool created = false;
    std::string why;
    const int fd = OpenSettingFile(path, false, created, why);
    if (fd < 0) StartFailure(name + ": " + why);
    std::FILE* in = ::fdopen(fd, "rb");
    if (in == nullptr) StartFailure(name + ": " + std::strerror(errno));
    std::string text;
    std::array<char, 65536> chunk{};
    // Reads until the text passes the limit, so an endless source cannot fill memory. A short read
    // means end of file or an error, told apart by ferror below. The last chunk can overshoot the
    // limit by up to 65536 bytes.
    while (text.size() <= maxScriptBytes) {
        const std::size_t n = std::fread(chunk.data(), 1, chunk.size(), in);
        text.append(chunk.data(), n);
        if (n < chunk.size()) break;
    }
    const bool failed = std::ferror(in) != 0;
    // Saved before fclose, which may change errno itself.
    const int reason = errno;
    std::fclose(in);
    if (failed) StartFailure(name + ": " + std::strerror(reason));
    // The one byte kept beyond the limit is what shows the parser that the file was too long.
    if (text.size() > maxScriptBytes + 1) text.resize(maxScriptBytes + 1);
    return text;
}

// A switch: 1 on, 0 off.
bool ParseSwitch(const char* name, const char* value, bool& out, std::string& error) {
    // Not set is a success that leaves out as it was, so the caller's default stands.
    if (!Set(value)) return true;
    const std::string_view v = value;
    if (v != "0" && v != "1") {
        error = std::string(name) + "=" + Printable(v) + ": use 1 (on) or 0 (off)";
        return false;
    }
    out = v == "1";
    return true;
}
} // namespace

// Works on a fresh PlayerOptions and copies it to out only when every setting has parsed: a
// failure leaves out untouched, and an unset variable gives the default, not what out held before.
bool ParsePlayerOptions(const char* speed, const char* timer, const char* focus, const char* replay,
                        PlayerOptions& out, std::string& error) {
    PlayerOptions o;
    if (Set(speed)) {
        const std::string_view v = speed;
        int n = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // The end check refuses trailing text: "50%" parses as 50 but stops at the percent sign. A
        // number too large for int is caught by ec.
        if (ec != std::errc{} || end != v.data() + v.size() || n < slowestSpeed || n > 100) {
            error = "TRAID_SPEED=" + Printable(v) + ": use a whole number from " +
                    std::to_string(slowestSpeed) + " to 100 (percent of the game's speed)";
            return false;
        }
        o.speed = n;
    }
    if (!ParseSwitch("TRAID_TIMER", timer, o.timer, error) ||
        !ParseSwitch("TRAID_PAUSE_ON_FOCUS_LOSS", focus, o.pauseOnFocusLoss, error) ||
        !ParseSwitch("TRAID_REPLAY", replay, o.replayControls, error))
        return false;
    out = o;
    return true;
}

const PlayerOptions& ChosenOptions() {
    return options;
}

void SetPlayerOptions(const PlayerOptions& chosen) {
    options = chosen;
}

// Decimal digits only, the whole text: an empty text, a minus sign or 4294967296 (one past the
// largest 32-bit value) fails, and seed then keeps its value.
bool ParseSeed(std::string_view text, std::uint32_t& seed) {
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    seed = value;
    return true;
}

// Looks at the environment on the first call and keeps the answer. Only the exact word headless
// turns it on.
bool Headless() {
    if (!headlessKnown) {
        const char* video = std::getenv("TRAID_VIDEO");
        headless = video != nullptr && std::string_view(video) == "headless";
        headlessKnown = true;
    }
    return headless;
}

// Marks the answer as known so that a later Headless() does not replace it from the environment,
// then decides the seed anew.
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

// Takes the settings in order and ends the program at the first bad one. The order matters: the
// seed is settled before the recording starts, and DecideRepeat runs once headless, scripted and
// runSeed are final.
void PlatformStart(int argc, char** argv) {
    (void)argc;
    (void)argv;
    // Comes first so that running out of memory while reading the settings is covered too.
    std::set_new_handler(OutOfMemory);
    const char* video = std::getenv("TRAID_VIDEO");
    if (Set(video) && std::string_view(video) != "headless" && std::string_view(video) != "window")
        StartFailure("TRAID_VIDEO=" + Printable(video) + ": use headless (no window) or window");
    // Drops any earlier answer and looks again at once, because DecideRepeat reads headless
    // directly and not through Headless().
    headlessKnown = false;
    Headless();
    if (std::string error; !ReadDisplayChoices(error)) StartFailure(error);
    if (std::string error; !ParsePlayerOptions(
            std::getenv("TRAID_SPEED"), std::getenv("TRAID_TIMER"),
            std::getenv("TRAID_PAUSE_ON_FOCUS_LOSS"), std::getenv("TRAID_REPLAY"), options, error))
        StartFailure(error);
    // Prints the built-in key map and exits with success before the keys file is opened, so the
    // help comes even when that file is faulty.
    if (const char* help = std::getenv("TRAID_KEYS_HELP"); Set(help)) {
        std::fputs(DefaultKeyMapText().c_str(), stdout);
        std::exit(0);
    }
    // The keys file comes before the script: a key script's keys pass through it.
    ClearKeyMap();
    if (const char* keys = std::getenv("TRAID_KEYS"); Set(keys)) {
        const std::string text = ReadScript("TRAID_KEYS", keys);
        std::string error;
        if (!ParseKeyMap(text, error)) StartFailure("TRAID_KEYS " + Printable(keys) + " " + error);
    }

    runSeed = defaultRunSeed;
    // Tested for null only, unlike the other settings: an empty TRAID_SEED reaches ParseSeed and
    // is refused.
    const char* seed = std::getenv("TRAID_SEED");
    if (seed != nullptr && !ParseSeed(seed, runSeed))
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
        const std::string text = ReadScript("TRAID_INPUT", input);
        std::string error;
        if (!ParseInputScript(text, error)) StartFailure("TRAID_INPUT " + error);
        // A recording replays with the seed it was made with.
        if (std::uint32_t recorded = 0; ScriptIsRecording(recorded)) {
            // A TRAID_SEED equal to the recorded seed is accepted; only a differing one stops the
            // start.
            if (seed != nullptr && recorded != runSeed)
                StartFailure("TRAID_SEED=" + Printable(seed) + ": the recording " +
                             Printable(input) + " was made with seed " + std::to_string(recorded) +
                             "; unset TRAID_SEED to replay it");
            runSeed = recorded;
        }
    }
    // Follows the input script so that recording a replay stores the seed taken from the replayed
    // recording.
    const char* record = std::getenv("TRAID_RECORD");
    if (Set(record)) {
        std::string error;
        if (!StartRecording(record, runSeed, error)) StartFailure("TRAID_RECORD: " + error);
    }
    scripted = Set(input) || Set(record);
    DecideRepeat();
    if (const char* times = std::getenv("TRAID_FRAME_TIMES"); Set(times)) {
        std::string error;
        if (!StartFrameTimes(times, error)) StartFailure("TRAID_FRAME_TIMES: " + error);
    }
}
