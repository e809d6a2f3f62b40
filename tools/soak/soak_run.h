// The random-input soak: a program runs headless on a generated input script, and checks run at
// every retrace. A marker event ("release F12", a key no screen uses) is due at every retrace and
// calls the checks from the keyboard chain; the script without the markers replays the same run
// with TRAID_INPUT.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

struct SoakOptions {
    std::uint32_t firstSeed = 1;
    std::uint32_t lastSeed = 4;
    std::uint64_t retraces = 1'000'000; // per seed
    std::string replay;                 // a script to run once instead of the seeds
    std::string failureFolder = ".";    // where a failing run's script is written
    std::string dumpFolder;             // when set, every run's replay script is written there
    std::string dataFolder;             // the game's data files, when not the staged ones
    bool randomMaps = false;            // each seed plays on a map file of random bytes
};

// Parses --seeds A-B (or A), --retraces N, --replay FILE, --keep FOLDER, --dump FOLDER, --data
// FOLDER; exits with a usage message on anything else.
SoakOptions ParseSoakOptions(int argc, char** argv, std::string_view usage);

// Keys a generated script uses, with their weights.
struct WeightedKey {
    std::string_view name;
    int weight;
};

// Among the tapped keys: the window's close request instead of a key.
constexpr std::string_view closeRequest = "close";

struct ScriptRecipe {
    std::span<const WeightedKey> heldKeys;   // pressed and later released
    std::span<const WeightedKey> tappedKeys; // pressed and released a retrace later
    int holdShare;                           // percent of events that change a held key
    int maxGap;                              // retraces between events, 1..maxGap
};

// A script of random events over retraces 1..length, with a marker at every retrace.
std::string GenerateScript(const ScriptRecipe& recipe, std::mt19937& random, std::uint64_t length);

// Appends a generated script whose times count from offset.
void AppendLater(std::string& script, std::string_view later, std::uint64_t offset);

// The script without its markers: what TRAID_INPUT replays.
std::string WithoutMarkers(std::string_view script);
// The script with a marker added at every retrace from 1 to its last event time plus tail.
std::string WithMarkers(std::string_view script, std::uint64_t tail);

// Loads the script into the platform and routes every retrace's marker to check.
void StartScriptedRun(const std::string& script, void (*check)());
// The number of markers seen so far (one per retrace).
std::uint64_t MarkersSeen();

// What the failure report names: the run and the script that replays it.
struct RunLabel {
    std::string what; // e.g. "seed 3 game 7"
    std::string script;
    std::string replayHint; // how to replay the written file with the real program
    // A file the run started from (the table file, a generated map file), written beside the
    // script under the name <script>.<companionName>.
    std::string companionName;
    std::string companion;
};
void SetRunLabel(RunLabel label);
void ClearRunLabel();

// Writes the replay script of the current run to the dump folder (when one is set), the first
// line a comment with note.
void DumpRun(const SoakOptions& options, const std::string& note);

// Reports a broken invariant of the current run, writes its replay script, exits with 1.
[[noreturn]] void SoakFailure(const std::string& message);

// A watchdog: reports a hang when no retrace has come for a long time.
void StartWatchdog(const SoakOptions& options);

std::string ReadTextFile(const std::string& path);
void WriteTextFile(const std::string& path, std::string_view text);
