// Runs a program headless on a generated input script and checks it as it goes.
#include "soak_run.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/key_events.h"
#include "platform/keyboard.h"
#include "platform/retrace.h"

namespace {

// Builds random input scripts, plays them through the platform and turns one marker event per
// retrace into a call of the caller's check. A script goes to StartScriptedRun, which loads it and
// installs MarkerHandler; each marker byte then raises a counter and runs the check inside the
// keyboard handler. The label set for a run is what gets reported when a check fails, the program
// exits in mid-run or the watchdog thread sees the counter stand still. ParseSoakOptions comes
// first, since it sets the report folder and registers the exit report.
constexpr std::string_view markerLine = " release F12";
constexpr std::uint8_t markerByte = 0x58 | 0x80; // the break code of F12

void (*retraceCheck)() = nullptr;
// Atomic because the watchdog thread reads it while the run raises it. Relaxed order is enough:
// only the count itself is compared. It runs on from one run to the next.
std::atomic<std::uint64_t> markers{0};
// True when the last byte was the prefix 224 (0xE0); a following 0xD8 then belongs to an extended
// key and is no marker.
bool afterPrefix = false;

// Guards label and labelSet, which the running program, the exit report and the watchdog thread
// share. It is not recursive, so nothing called under it may take it again.
std::mutex labelLock;
RunLabel label;
bool labelSet = false;
std::string folder = ".";

// Ahead of the BIOS handler: a marker runs the checks, every byte goes on.
void MarkerHandler() {
    const std::uint8_t byte = ReadKeyboardPort();
    const bool marker = byte == markerByte && !afterPrefix;
    afterPrefix = byte == 224;
    BiosKeyboardHandler();
    // The BIOS handler has already run here, so the check sees the state after this byte.
    if (!marker) return;
    markers.fetch_add(1, std::memory_order_relaxed);
    if (retraceCheck != nullptr) retraceCheck();
}

// Spaces become dashes: "seed 3 game 7" gives soak-seed-3-game-7.txt. Two runs with the same label
// share a file, and the later one replaces it.
std::string FileNameOf(const std::string& where, std::string_view what) {
    std::string name = "soak-";
    for (char c : what) name += c == ' ' ? '-' : c;
    return where + "/" + name + ".txt";
}

// Writes the replay script and names it; the caller holds labelLock.
void ReportLocked(const std::string& message) {
    std::fprintf(stderr, "soak: %s, retrace %llu: %s\n", label.what.c_str(),
                 static_cast<unsigned long long>(RetraceCount()), message.c_str());
    const std::string path = FileNameOf(folder, label.what);
    WriteTextFile(path, WithoutMarkers(label.script));
    if (!label.companionName.empty()) {
        const std::string companion = path + "." + label.companionName;
        WriteTextFile(companion, label.companion);
        std::fprintf(stderr, "  %s at the start: %s\n", label.companionName.c_str(),
                     companion.c_str());
    }
    std::fprintf(stderr, "  replay script: %s\n  %s\n", path.c_str(), label.replayHint.c_str());
    std::fflush(stderr);
}

// Runs from atexit. A label still set at that point means the program called exit before the run
// was over.
void ReportExitInsideRun() {
    const std::lock_guard lock(labelLock);
    if (labelSet) ReportLocked("the program ended in the middle of the run");
}

// Draws n below the sum of the weights and walks the list, taking each weight off. Weights 3, 1, 2
// with n = 4: 4-3 = 1, 1-1 = 0, and 0 < 2 picks the third. The weights must not be negative and
// must sum to at least 1. The result refers into the caller's list, which GenerateScript relies
// on.
const WeightedKey& Pick(std::span<const WeightedKey> keys, std::mt19937& random) {
    int total = 0;
    for (const WeightedKey& k : keys) total += k.weight;
    int n = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (const WeightedKey& k : keys) {
        if (n < k.weight) return k;
        n -= k.weight;
    }
    return keys.back();
}

void AppendEvent(std::string& out, std::uint64_t time, std::string_view action,
                 std::string_view key) {
    out += std::to_string(time);
    out += ' ';
    out += action;
    out += ' ';
    out += key;
    out += '\n';
}

// Compares only the end of the line, after dropping a carriage return. The line must be longer
// than the marker text, so that a time stands before it.
bool IsMarker(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line.size() > markerLine.size() &&
           line.substr(line.size() - markerLine.size()) == markerLine;
}

} // namespace

SoakOptions ParseSoakOptions(int argc, char** argv, std::string_view usage) {
    SoakOptions o;
    auto fail = [&](const std::string& what) {
        std::fprintf(stderr, "%s\nusage: %.*s\n", what.c_str(), static_cast<int>(usage.size()),
                     usage.data());
        std::exit(2);
    };
    // The whole text must be a number that fits the target: "12x", an empty text and an overflow
    // all end in the usage message.
    auto number = [&](std::string_view text, auto& value) {
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty())
            fail("not a number: " + std::string(text));
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--random-maps") {
            o.randomMaps = true;
            continue;
        }
        if (i + 1 >= argc) fail("missing value after " + std::string(arg));
        const std::string_view value = argv[++i];
        if (arg == "--seeds") {
            // "3-7" gives seeds 3 to 7; a plain "5" has no dash and gives 5 to 5.
            const std::size_t dash = value.find('-');
            number(value.substr(0, dash), o.firstSeed);
            o.lastSeed = o.firstSeed;
            if (dash != std::string_view::npos) number(value.substr(dash + 1), o.lastSeed);
            if (o.lastSeed < o.firstSeed) fail("--seeds: the last seed comes before the first");
        } else if (arg == "--retraces") {
            number(value, o.retraces);
        } else if (arg == "--replay") {
            o.replay = value;
        } else if (arg == "--keep") {
            o.failureFolder = value;
        } else if (arg == "--dump") {
            o.dumpFolder = value;
        } else if (arg == "--data") {
            o.dataFolder = std::filesystem::absolute(value).string();
        } else {
            fail("unknown option " + std::string(arg));
        }
    }
    // Absolute, since a run may work in a folder of its own.
    o.failureFolder = std::filesystem::absolute(o.failureFolder).string();
    if (!o.dumpFolder.empty()) o.dumpFolder = std::filesystem::absolute(o.dumpFolder).string();
    if (!o.replay.empty()) o.replay = std::filesystem::absolute(o.replay).string();
    folder = o.failureFolder;
    // Registered only after parsing, and quiet until a run label is set.
    std::atexit(ReportExitInsideRun);
    return o;
}

// The order of the random draws is part of what a seed means: one draw more or less changes the
// rest of the script.
std::string GenerateScript(const ScriptRecipe& recipe, std::mt19937& random, std::uint64_t length) {
    std::string out;
    out.reserve(static_cast<std::size_t>(length) * 18);
    std::vector<bool> held(recipe.heldKeys.size(), false);
    std::uniform_int_distribution<int> gap(1, recipe.maxGap);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uint64_t next = static_cast<std::uint64_t>(gap(random));
    for (std::uint64_t t = 1; t <= length; ++t) {
        // Each gap is at least 1, so next moves past t after one event. The last retrace gets no
        // new events, only releases.
        while (next == t && t < length) {
            if (percent(random) < recipe.holdShare) {
                const WeightedKey& key = Pick(recipe.heldKeys, random);
                // Pick returned an element of heldKeys itself, so the distance from the start of
                // the list is its index in held.
                const auto i = static_cast<std::size_t>(&key - recipe.heldKeys.data());
                // Toggling keeps presses and releases in turn for each held key.
                held[i] = !held[i];
                AppendEvent(out, t, held[i] ? "press" : "release", key.name);
            } else if (const WeightedKey& key = Pick(recipe.tappedKeys, random);
                       key.name == closeRequest) {
                out += std::to_string(t) + " close\n";
            } else {
                AppendEvent(out, t, "tap", key.name);
            }
            next = t + static_cast<std::uint64_t>(gap(random));
        }
        // Releases what is still down, so a script appended after this one starts with no held
        // key.
        if (t == length)
            for (std::size_t i = 0; i < held.size(); ++i)
                if (held[i]) AppendEvent(out, t, "release", recipe.heldKeys[i].name);
        // The marker comes after the events of its retrace, so they stand ahead of the check in
        // the script.
        out += std::to_string(t);
        out += markerLine;
        out += '\n';
    }
    return out;
}

// Shifts each time by offset: "5 tap X" with offset 1000 becomes "1005 tap X". Each line must be
// an absolute time, a blank and the rest, as GenerateScript writes it; comments and empty lines
// are not accepted.
void AppendLater(std::string& script, std::string_view later, std::uint64_t offset) {
    while (!later.empty()) {
        const std::size_t nl = later.find('\n');
        const std::string_view line = later.substr(0, nl);
        later.remove_prefix(nl == std::string_view::npos ? later.size() : nl + 1);
        const std::size_t blank = line.find(' ');
        std::uint64_t time = 0;
        std::from_chars(line.data(), line.data() + blank, time);
        script += std::to_string(offset + time);
        script += line.substr(blank);
        script += '\n';
    }
}

std::string WithoutMarkers(std::string_view script) {
    std::string out =
        "# Thicket Raid soak run; replay with TRAID_VIDEO=headless TRAID_INPUT=<this file>\n";
    while (!script.empty()) {
        const std::size_t nl = script.find('\n');
        const std::string_view line = script.substr(0, nl);
        script.remove_prefix(nl == std::string_view::npos ? script.size() : nl + 1);
        if (IsMarker(line)) continue;
        out += line;
        out += '\n';
    }
    return out;
}

// Rewrites all times as absolute, because a "+5" would otherwise count from the marker put in
// before it. Events at 10 and +5 with a tail of 3 land on 10 and 15, with markers on 1 to 18.
std::string WithMarkers(std::string_view script, std::uint64_t tail) {
    struct Timed {
        std::uint64_t time;
        std::string rest;
    };
    std::vector<Timed> lines;
    std::uint64_t previous = 0;
    while (!script.empty()) {
        const std::size_t nl = script.find('\n');
        std::string_view line = script.substr(0, nl);
        script.remove_prefix(nl == std::string_view::npos ? script.size() : nl + 1);
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos || line[start] == '#') continue;
        line.remove_prefix(start);
        const std::size_t blank = line.find_first_of(" \t");
        const std::string_view word = line.substr(0, blank);
        const bool relative = word.front() == '+';
        std::uint64_t value = 0;
        const std::string_view digits = relative ? word.substr(1) : word;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        previous = relative ? previous + value : value;
        lines.push_back(
            {previous, std::string(blank == std::string_view::npos ? std::string_view()
                                                                   : line.substr(blank))});
    }
    std::string out;
    std::size_t i = 0;
    for (std::uint64_t t = 0; t <= previous + tail; ++t) {
        // Takes lines in file order. A time smaller than the one before it is written at the
        // current t, so the output times never run backwards.
        for (; i < lines.size() && lines[i].time <= t; ++i) {
            out += std::to_string(t);
            out += lines[i].rest;
            out += '\n';
        }
        if (t == 0) continue;
        out += std::to_string(t);
        out += markerLine;
        out += '\n';
    }
    return out;
}

// Old events, key states and the retrace count are cleared before the new script is parsed, since
// its times count from zero. The check is stored before the handler that calls it is installed.
// The marker count is not reset.
void StartScriptedRun(const std::string& script, void (*check)()) {
    ClearInputScript();
    ResetKeyboard();
    SetRetraceCount(0);
    afterPrefix = false;
    std::string error;
    if (!ParseInputScript(script, error)) SoakFailure("the generated script is refused: " + error);
    retraceCheck = check;
    SetKeyboardVector(MarkerHandler);
}

std::uint64_t MarkersSeen() {
    return markers.load(std::memory_order_relaxed);
}

void SetRunLabel(RunLabel l) {
    const std::lock_guard lock(labelLock);
    label = std::move(l);
    labelSet = true;
}

void ClearRunLabel() {
    const std::lock_guard lock(labelLock);
    labelSet = false;
}

// Uses the label last set, even after ClearRunLabel. The note must be a single line, or its second
// line would not be a comment.
void DumpRun(const SoakOptions& options, const std::string& note) {
    if (options.dumpFolder.empty()) return;
    const std::lock_guard lock(labelLock);
    WriteTextFile(FileNameOf(options.dumpFolder, label.what),
                  "# " + note + "\n" + WithoutMarkers(label.script));
}

// Works with or without a run label. The caller must not hold labelLock.
void SoakFailure(const std::string& message) {
    {
        const std::lock_guard lock(labelLock);
        if (labelSet)
            ReportLocked(message);
        else
            std::fprintf(stderr, "soak: %s\n", message.c_str());
        labelSet = false;
    }
    // _Exit skips the atexit handlers, so the exit report does not run on top of this one.
    std::_Exit(1);
}

// Looks once a second and ends the process after 60 looks in a row without a new marker. Time
// between runs counts too, so long work there can also trip it.
void StartWatchdog(const SoakOptions& options) {
    (void)options;
    std::thread([] {
        constexpr int patienceSeconds = 60;
        std::uint64_t last = MarkersSeen();
        int still = 0;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const std::uint64_t now = MarkersSeen();
            still = now == last ? still + 1 : 0;
            last = now;
            if (still < patienceSeconds) continue;
            // Held until the process ends, so no other thread can begin a report of its own
            // meanwhile.
            const std::lock_guard lock(labelLock);
            if (labelSet) ReportLocked("no retrace for a minute: the program hangs");
            std::_Exit(1);
        }
    }).detach();
}

// Exits with 2 when the file cannot be opened. Binary mode keeps carriage returns, which is why
// IsMarker drops one.
std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "soak: cannot read %s\n", path.c_str());
        std::exit(2);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces an existing file. A failure only prints a message, so a report under way still reaches
// its end.
void WriteTextFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) std::fprintf(stderr, "soak: cannot write %s\n", path.c_str());
}
