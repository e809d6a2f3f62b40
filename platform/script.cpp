// The input script (TRAID_INPUT) and the recording of key events (TRAID_RECORD).
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/internal.h"

namespace {

// Filled once at start-up, read during the run.
std::vector<ScriptEvent> events;
std::size_t nextEvent = 0;
std::FILE* recordFile = nullptr;

constexpr std::uint64_t maxTime = 1'000'000'000'000ull;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The next blank-separated word of s, removed from s.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    std::size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    std::string_view word = s.substr(0, end);
    s.remove_prefix(end);
    return word;
}

// A comment starts with # at the start of the line or after a blank.
std::string_view StripComment(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
    return s;
}

// The key and Shift that type character c on a US keyboard; false when no key types it.
bool KeyOfCharacter(char c, std::uint8_t& code, bool& shift) {
    static constexpr std::string_view plain = "1234567890-=qwertyuiop[]asdfghjkl;'`\\zxcvbnm,./ ";
    static constexpr std::string_view shifted = "!@#$%^&*()_+QWERTYUIOP{}ASDFGHJKL:\"~|ZXCVBNM<>? ";
    static constexpr std::array<std::uint8_t, 48> codes = {
        0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,
        0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B,
        0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29,
        0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x39};
    static_assert(plain.size() == codes.size() && shifted.size() == codes.size());
    if (std::size_t i = plain.find(c); i != std::string_view::npos) {
        code = codes[i];
        shift = false;
        return true;
    }
    if (std::size_t i = shifted.find(c); i != std::string_view::npos) {
        code = codes[i];
        shift = true;
        return true;
    }
    return false;
}

bool Fail(std::string& error, int line, const std::string& what) {
    error = "line " + std::to_string(line) + ": " + what;
    return false;
}

void AddKey(std::vector<ScriptEvent>& out, std::uint64_t time, ScriptAction action,
            std::uint8_t code, bool extended) {
    ScriptEvent e;
    e.time = time;
    e.action = action;
    e.code = code;
    e.extended = extended;
    out.push_back(std::move(e));
}

} // namespace

bool ParseInputScript(std::string_view text, std::string& error) {
    std::vector<ScriptEvent> parsed;
    std::uint64_t previous = 0;
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++lineNumber;
        std::string_view rest = line;
        if (Trim(StripComment(rest)).empty()) {
            if (text.empty()) break;
            continue;
        }
        // Time: absolute, or +N after the previous line's time.
        const std::string_view timeWord = NextWord(rest);
        const bool relative = timeWord.front() == '+';
        const std::string_view digits = relative ? timeWord.substr(1) : timeWord;
        std::uint64_t value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
            value > maxTime)
            return Fail(error, lineNumber,
                        "'" + std::string(timeWord) + "' is not a retrace count (like 120 or +30)");
        const std::uint64_t time = relative ? previous + value : value;
        if (time < previous)
            return Fail(error, lineNumber,
                        "time " + std::to_string(time) + " is before the previous line's time " +
                            std::to_string(previous));
        previous = time;

        const std::string_view action = NextWord(rest);
        if (action == "type") {
            // The rest of the line is the text, after one separating blank.
            std::string_view typed = rest;
            if (!typed.empty()) typed.remove_prefix(1);
            while (!typed.empty() && typed.back() == '\r') typed.remove_suffix(1);
            if (typed.empty()) return Fail(error, lineNumber, "type needs the text to type");
            std::uint64_t t = time;
            for (char c : typed) {
                std::uint8_t code = 0;
                bool shift = false;
                if (!KeyOfCharacter(c, code, shift))
                    return Fail(error, lineNumber,
                                "no key types the character '" + std::string(1, c) + "'");
                if (shift) AddKey(parsed, t, ScriptAction::press, 0x2A, false);
                AddKey(parsed, t, ScriptAction::press, code, false);
                AddKey(parsed, t + 1, ScriptAction::release, code, false);
                if (shift) AddKey(parsed, t + 1, ScriptAction::release, 0x2A, false);
                t += 2;
            }
            continue;
        }
        rest = StripComment(rest);
        if (action == "press" || action == "release" || action == "tap") {
            const std::string_view name = NextWord(rest);
            if (name.empty())
                return Fail(error, lineNumber, std::string(action) + " needs a key name");
            const KeyName* key = FindKey(name);
            if (key == nullptr)
                return Fail(error, lineNumber, "unknown key '" + std::string(name) + "'");
            if (!Trim(rest).empty())
                return Fail(error, lineNumber,
                            "unexpected '" + std::string(Trim(rest)) + "' after the key");
            if (action != "release")
                AddKey(parsed, time, ScriptAction::press, key->code, key->extended);
            if (action != "press")
                AddKey(parsed, action == "tap" ? time + 1 : time, ScriptAction::release, key->code,
                       key->extended);
        } else if (action == "shot") {
            const std::string_view file = NextWord(rest);
            if (file.size() < 5 || file.substr(file.size() - 4) != ".png")
                return Fail(error, lineNumber, "shot needs a file name ending in .png");
            if (!Trim(rest).empty())
                return Fail(error, lineNumber,
                            "unexpected '" + std::string(Trim(rest)) + "' after the file name");
            ScriptEvent e;
            e.time = time;
            e.action = ScriptAction::shot;
            e.file = std::string(file);
            parsed.push_back(std::move(e));
        } else if (action == "close") {
            if (!Trim(rest).empty())
                return Fail(error, lineNumber,
                            "unexpected '" + std::string(Trim(rest)) + "' after close");
            ScriptEvent e;
            e.time = time;
            e.action = ScriptAction::close;
            parsed.push_back(std::move(e));
        } else if (action.empty()) {
            return Fail(error, lineNumber,
                        "an action (press, release, tap, type, shot, close) must follow the time");
        } else {
            return Fail(error, lineNumber,
                        "unknown action '" + std::string(action) +
                            "' (press, release, tap, type, shot or close)");
        }
    }
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    events = std::move(parsed);
    nextEvent = 0;
    return true;
}

void ClearInputScript() {
    events.clear();
    nextEvent = 0;
}

void DeliverDueEvents() {
    while (nextEvent < events.size() && events[nextEvent].time <= RetraceCount()) {
        const ScriptEvent& e = events[nextEvent++];
        switch (e.action) {
        case ScriptAction::press: SendKeyEvent(e.code, e.extended, true); break;
        case ScriptAction::release: SendKeyEvent(e.code, e.extended, false); break;
        case ScriptAction::shot:
            if (!WritePng(e.file)) std::fprintf(stderr, "shot: cannot write %s\n", e.file.c_str());
            break;
        case ScriptAction::close: RequestQuit(); break;
        }
    }
}

bool ScriptEventsPending() {
    return nextEvent < events.size();
}
std::uint64_t NextScriptEventTime() {
    return nextEvent < events.size() ? events[nextEvent].time : 0;
}
std::uint64_t LastScriptEventTime() {
    return events.empty() ? 0 : events.back().time;
}

bool StartRecording(const std::string& path, std::string& error) {
    StopRecording();
    recordFile = std::fopen(path.c_str(), "w");
    if (recordFile == nullptr) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    std::fputs("# Thicket Raid key events: retrace, action, key\n", recordFile);
    std::fflush(recordFile);
    return true;
}

void StopRecording() {
    if (recordFile != nullptr) std::fclose(recordFile);
    recordFile = nullptr;
}

void RecordKeyEvent(std::uint8_t code, bool extended, bool down) {
    if (recordFile == nullptr) return;
    const KeyName* key = NameOfKey(code, extended);
    if (key == nullptr) return;
    std::fprintf(recordFile, "%llu %s %.*s\n", static_cast<unsigned long long>(RetraceCount()),
                 down ? "press" : "release", static_cast<int>(key->name.size()), key->name.data());
    std::fflush(recordFile);
}

void RecordClose() {
    if (recordFile == nullptr) return;
    std::fprintf(recordFile, "%llu close\n", static_cast<unsigned long long>(RetraceCount()));
    std::fflush(recordFile);
}

void ScriptExhausted() {
    std::fprintf(stderr, "input script exhausted at retrace %llu\n",
                 static_cast<unsigned long long>(RetraceCount()));
    std::exit(3);
}
