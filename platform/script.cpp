// The input script (TRAID_INPUT) and the recording of key events (TRAID_RECORD).
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/key_events.h"
#include "platform/key_map.h"
#include "platform/key_table.h"
#include "platform/script_text.h"
#include "platform/startup.h"
#include "platform/surface.h"

namespace {

// Turns script text into a list of timed events, hands them out as the retrace count reaches them,
// and writes a run's key events in the same language. ParseInputScript fills events and shotFiles,
// sorted by time; DeliverDueEvents then walks them once through nextEvent. Recording goes the
// other way: StartRecording writes a first line with version and seed, and RecordKeyEvent and
// RecordClose add lines that ParseInputScript can read back. A failed write during a recording
// ends the program.
enum class ScriptAction : std::uint8_t { press, release, shot, close };

// One event in eight bytes: a type line makes four per character, so scripts stay small in memory.
struct ScriptEvent {
    // The widths add up to 64 bits. Two bits hold exactly the four actions, so a fifth would need
    // a wider field and room taken from another.
    std::uint64_t time : 40;
    std::uint64_t action : 2;
    std::uint64_t extended : 1;
    std::uint64_t value : 21; // the key's make code, or the shot's place in shotFiles
};
static_assert(sizeof(ScriptEvent) == 8);

constexpr std::uint64_t maxTime = 1'000'000'000'000ull;
// A type line runs on for two retraces a character, so its last events may lie past maxTime. 2^40
// is about 1.0995e12, which leaves room above maxTime for the longest line.
static_assert(maxTime + 2 * maxScriptLineBytes < (std::uint64_t{1} << 40));
// The shortest shot line, "0 shot a.png", takes 13 bytes: every shot of a script has its number.
static_assert(maxScriptBytes / 13 < (std::size_t{1} << 21));

// Filled once at start-up, read during the run.
std::vector<ScriptEvent> events;
std::vector<std::string> shotFiles;
// Events before this index have been delivered; equal to events.size() when the script is spent.
std::size_t nextEvent = 0;
std::FILE* recordFile = nullptr;
std::string recordPath;
bool recordCreated = false;  // the recording's file was made by this run
bool scriptRecorded = false; // the script starts with a recording's line
std::uint32_t scriptSeed = 0;

constexpr std::string_view recordingMark = "# Thicket Raid recording ";

ScriptAction ActionOf(const ScriptEvent& e) {
    return static_cast<ScriptAction>(e.action);
}

// The next blank-separated word of s, removed from s.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    std::size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    std::string_view word = s.substr(0, end);
    // The blank after the word stays in s. From "type a b" this leaves " a b", and the type action
    // relies on it to drop exactly one separating blank.
    s.remove_prefix(end);
    return word;
}

// A comment starts with # at the start of the line or after a blank.
std::string_view StripComment(std::string_view s) {
    // A # inside a word stays: "shot a#b.png" is kept whole, while "shot a.png #b" loses its end.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
    return s;
}

// The key of the main block that types character c on a US keyboard, unshifted if one does,
// else with Shift; false when no key types it.
bool KeyOfCharacter(char c, std::uint8_t& code, bool& shift) {
    const auto ch = static_cast<unsigned char>(c);
    if (ch < ' ' || ch > '~') return false;
    // The range up to scanSpace takes in the keypad's star too, so that key is left out by its
    // code.
    constexpr std::uint8_t padStar = KeyNamed("PadStar").code;
    auto typing = [](const KeyRow& k) {
        return !k.extended && k.code <= scanSpace && k.code != padStar;
    };
    // The whole table is searched for unshifted keys before any shifted one, so a character that
    // two keys can make gets the one without Shift. Within a pass the first matching row wins.
    for (bool shifted : {false, true})
        for (const KeyRow& k : keyTable)
            if (typing(k) && (shifted ? k.shift : k.normal) == ch) {
                code = k.code;
                shift = shifted;
                return true;
            }
    return false;
}

// Appends an event unless the script already holds maxScriptEvents.
bool Add(std::vector<ScriptEvent>& out, std::uint64_t time, ScriptAction action,
         std::uint32_t value, bool extended = false) {
    if (out.size() >= maxScriptEvents) return false;
    // The masks below repeat the widths of the bit fields; a change to a field in ScriptEvent
    // needs the same change here.
    ScriptEvent e{};
    e.time = time & ((std::uint64_t{1} << 40) - 1); // times stay within maxTime
    e.action = static_cast<std::uint8_t>(action) & 3u;
    e.extended = extended ? 1 : 0;
    e.value = value & ((1u << 21) - 1);
    out.push_back(e);
    return true;
}

std::string TooManyEvents() {
    return "the script makes more than " + std::to_string(maxScriptEvents) + " key events";
}

// A recording's first line, "# Thicket Raid recording FORMAT: version VERSION, seed SEED": false
// with the reason when it is of another format or version, or malformed.
bool ParseRecordingLine(std::string_view line, std::uint32_t& seed, std::string& error) {
    // The caller trims the line, so the mark's own last blank may be gone.
    std::string_view rest = Trim(line.substr(std::min(line.size(), recordingMark.size())));
    // The words keep their punctuation. In "1: version 2.0, seed 42" they are "1:", "version",
    // "2.0,", "seed" and "42"; the colon is checked below and the comma is taken off the version.
    const std::string_view format = NextWord(rest);
    const std::string_view versionWord = NextWord(rest);
    std::string_view version = NextWord(rest);
    const std::string_view seedWord = NextWord(rest);
    const std::string_view seedText = NextWord(rest);
    if (!version.empty() && version.back() == ',') version.remove_suffix(1);
    std::uint32_t value = 0;
    // from_chars reports a number too large for 32 bits as an error, so a seed of 4294967296 is
    // refused instead of wrapping to 0.
    const auto [end, ec] =
        std::from_chars(seedText.data(), seedText.data() + seedText.size(), value);
    // The shape is checked before format and version, so the later messages can quote words known
    // to be there. The empty test must come before back(). Comparing end with the end of the word
    // refuses a seed like "42x".
    if (format.empty() || format.back() != ':' || versionWord != "version" || version.empty() ||
        seedWord != "seed" || seedText.empty() || ec != std::errc() ||
        end != seedText.data() + seedText.size() || !Trim(rest).empty())
        return LineFault(error, 1,
                         "a recording's first line reads '" + RecordingLine(0) +
                             "' with its own version and seed, not " + Quoted(line));
    if (format != std::to_string(recordingFormat) + ":")
        return LineFault(error, 1,
                         "the recording is of format " +
                             Printable(format.substr(0, format.size() - 1)) +
                             "; this version reads " + std::to_string(recordingFormat));
    // The version must match as text, character for character; a newer one is refused just as an
    // older one is.
    if (version != ProjectVersion())
        return LineFault(error, 1,
                         "the recording was made by Thicket Raid " + Printable(version) +
                             "; this is Thicket Raid " + std::string(ProjectVersion()) +
                             ", and a recording replays only on the version that made it");
    // Written only once the whole line is accepted; after a fault the caller's seed is as it was.
    seed = value;
    return true;
}

} // namespace

std::string_view ProjectVersion() {
    return TRAID_VERSION_TEXT;
}

// ParseRecordingLine takes this line apart word by word and ParseInputScript knows it by
// recordingMark, so a change of wording must be made on both sides. The parser also calls it with
// seed 0 to show a sample line in its message.
std::string RecordingLine(std::uint32_t seed) {
    return std::string(recordingMark) + std::to_string(recordingFormat) + ": version " +
           std::string(ProjectVersion()) + ", seed " + std::to_string(seed);
}

// The seed is written in either case; it is 0 when the script is no recording.
bool ScriptIsRecording(std::uint32_t& seed) {
    seed = scriptSeed;
    return scriptRecorded;
}

// Bytes outside printable ASCII become \x and two digits: a tab gives \x09. A backslash in the
// text stays as it is, so the result is for reading, not for turning back.
std::string Printable(std::string_view text) {
    static constexpr std::string_view hex = "0123456789abcdef";
    std::string out;
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative and its shift would index
        // before the start of hex.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

// Works on local lists and stops at the first fault, with its line number in error, so a script
// taken earlier stays in force when this one is refused.
bool ParseInputScript(std::string_view text, std::string& error) {
    std::vector<ScriptEvent> parsed;
    std::vector<std::string> shots;
    // A recording holds the keys the programs saw: the keys file is not applied again.
    std::uint32_t seed = 0;
    // The mark counts only at the very first byte; on a later line it is an ordinary comment. The
    // loop below reads a recording's first line again and passes over it as a comment.
    const bool recorded = text.substr(0, recordingMark.size()) == recordingMark;
    if (recorded && !ParseRecordingLine(Trim(text.substr(0, text.find('\n'))), seed, error))
        return false;
    std::uint64_t previous = 0;
    int lineNumber = 0;
    std::size_t consumed = 0; // bytes before the current line
    // An empty text goes through once as a single blank line and makes a valid script without
    // events.
    while (!text.empty() || lineNumber == 0) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        const std::size_t taken = nl == std::string_view::npos ? text.size() : nl + 1;
        text.remove_prefix(taken);
        ++lineNumber;
        if (line.size() > maxScriptLineBytes)
            return LineFault(error, lineNumber,
                             "the line is longer than " + std::to_string(maxScriptLineBytes) +
                                 " bytes");
        // consumed includes the line breaks of earlier lines, which the bound on the number of
        // shots above counts on with its 13 bytes a line.
        if (consumed + line.size() > maxScriptBytes)
            return LineFault(error, lineNumber,
                             "the script is longer than " + std::to_string(maxScriptBytes) +
                                 " bytes");
        consumed += taken;
        std::string_view rest = line;
        // The comment is stripped only for this test. rest keeps it, because a type line may type
        // a #: "5 type a #1" types "a #1".
        if (Trim(StripComment(rest)).empty()) {
            if (text.empty()) break;
            continue;
        }
        // Time: absolute, or +N after the previous line's time.
        const std::string_view timeWord = NextWord(rest);
        // The line is not blank here, so timeWord has at least one character and front() is valid.
        const bool relative = timeWord.front() == '+';
        const std::string_view digits = relative ? timeWord.substr(1) : timeWord;
        std::uint64_t value = 0;
        // from_chars takes no plus sign, which is why it was cut off first; "++5" and "-5" are
        // refused here.
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
            value > maxTime)
            return LineFault(error, lineNumber,
                             Quoted(timeWord) + " is not a retrace count (like 120 or +30)");
        // Both terms are at most maxTime, so the sum cannot overflow 64 bits, and the next test
        // catches one that is too large. After a line at 100, "+30" gives 130.
        const std::uint64_t time = relative ? previous + value : value;
        if (time > maxTime)
            return LineFault(error, lineNumber,
                             "time " + std::to_string(time) +
                                 " is past the last retrace a script names (" +
                                 std::to_string(maxTime) + ")");
        // An equal time is allowed, and such events keep the order of their lines.
        if (time < previous)
            return LineFault(error, lineNumber,
                             "time " + std::to_string(time) +
                                 " is before the previous line's time " + std::to_string(previous));
        // For a type line this is the time of its first character. After "120 type ab", a line
        // with "+1" means 121, in the middle of the typing.
        previous = time;

        const std::string_view action = NextWord(rest);
        if (action == "type") {
            // The rest of the line is the text, after one separating blank.
            std::string_view typed = rest;
            // Just one blank goes; further ones are part of the text, so two blanks after type
            // make the first typed character a space.
            if (!typed.empty()) typed.remove_prefix(1);
            while (!typed.empty() && typed.back() == '\r') typed.remove_suffix(1);
            if (typed.empty()) return LineFault(error, lineNumber, "type needs the text to type");
            std::uint64_t t = time;
            for (char c : typed) {
                std::uint8_t code = 0;
                bool shift = false;
                if (!KeyOfCharacter(c, code, shift))
                    return LineFault(error, lineNumber,
                                     "no key types the character " +
                                         Quoted(std::string_view(&c, 1)));
                // Shift goes down before its key and comes up after it. A capital A at 10 gives
                // Shift and key pressed at 10, key and Shift released at 11, and the next
                // character starts at 12. The chain stops at the first event that does not fit.
                const bool added =
                    (!shift || Add(parsed, t, ScriptAction::press, scanLShift)) &&
                    Add(parsed, t, ScriptAction::press, code) &&
                    Add(parsed, t + 1, ScriptAction::release, code) &&
                    (!shift || Add(parsed, t + 1, ScriptAction::release, scanLShift));
                if (!added) return LineFault(error, lineNumber, TooManyEvents());
                t += 2;
            }
            continue;
        }
        rest = StripComment(rest);
        if (action == "press" || action == "release" || action == "tap") {
            const std::string_view name = NextWord(rest);
            if (name.empty())
                return LineFault(error, lineNumber, std::string(action) + " needs a key name");
            const KeyRow* key = FindKey(name);
            if (key == nullptr) return LineFault(error, lineNumber, "unknown key " + Quoted(name));
            if (!Trim(rest).empty())
                return LineFault(error, lineNumber,
                                 "unexpected " + Quoted(Trim(rest)) + " after the key");
            // Outside a recording the key may be mapped to another, or to none.
            const MappedKey seen = recorded ? MappedKey{key->code, key->extended, false}
                                            : MapPressedKey(key->code, key->extended);
            // A key mapped to none makes no event, but the line has been checked and its time
            // still counts for a following "+N".
            if (seen.none) continue;
            if (action != "release" &&
                !Add(parsed, time, ScriptAction::press, seen.code, seen.extended))
                return LineFault(error, lineNumber, TooManyEvents());
            // A tap is a press at its time and a release one retrace later; press and release each
            // make one event.
            if (action != "press" && !Add(parsed, action == "tap" ? time + 1 : time,
                                          ScriptAction::release, seen.code, seen.extended))
                return LineFault(error, lineNumber, TooManyEvents());
        } else if (action == "shot") {
            const std::string_view file = NextWord(rest);
            // Five characters means at least one before ".png", and the size test keeps the substr
            // start from wrapping below zero.
            if (file.size() < 5 || file.substr(file.size() - 4) != ".png")
                return LineFault(error, lineNumber, "shot needs a file name ending in .png");
            if (!Trim(rest).empty())
                return LineFault(error, lineNumber,
                                 "unexpected " + Quoted(Trim(rest)) + " after the file name");
            // The event holds the place its file name is about to take, so it must be added before
            // the name is stored.
            if (!Add(parsed, time, ScriptAction::shot, static_cast<std::uint32_t>(shots.size())))
                return LineFault(error, lineNumber, TooManyEvents());
            shots.emplace_back(file);
        } else if (action == "close") {
            if (!Trim(rest).empty())
                return LineFault(error, lineNumber,
                                 "unexpected " + Quoted(Trim(rest)) + " after close");
            if (!Add(parsed, time, ScriptAction::close, 0))
                return LineFault(error, lineNumber, TooManyEvents());
        } else if (action.empty()) {
            return LineFault(
                error, lineNumber,
                "an action (press, release, tap, type, shot, close) must follow the time");
        } else {
            return LineFault(error, lineNumber,
                             "unknown action " + Quoted(action) +
                                 " (press, release, tap, type, shot or close)");
        }
    }
    // Lines can overlap a type line, so the events may be out of order. Delivery stops at the
    // first event not yet due and LastScriptEventTime reads the last one, so both need rising
    // times. The sort must be stable, or Shift and its key at the same retrace could change
    // places.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    // No fault can be reported from here on, so events, file names, position and seed change
    // together.
    events = std::move(parsed);
    shotFiles = std::move(shots);
    nextEvent = 0;
    scriptRecorded = recorded;
    scriptSeed = seed;
    return true;
}

// Afterwards nothing is pending, the event times read 0 and ScriptIsRecording says false, as
// before any script was taken.
void ClearInputScript() {
    scriptRecorded = false;
    scriptSeed = 0;
    events = {};
    shotFiles = {};
    nextEvent = 0;
}

// Takes every event up to the current count, not just those at it: when the count jumps by several
// retraces, the events between are delivered together, in order.
void DeliverDueEvents() {
    while (nextEvent < events.size() && events[nextEvent].time <= RetraceCount()) {
        // Copied and counted as delivered before it is acted on, so a call below that asks for
        // pending events no longer sees this one.
        const ScriptEvent e = events[nextEvent++];
        // Holds a key's make code for press and release. A shot's number can exceed 255, so that
        // case reads e.value itself.
        const auto code = static_cast<std::uint8_t>(e.value);
        switch (ActionOf(e)) {
        case ScriptAction::press: SendKeyEvent(code, e.extended != 0, true); break;
        case ScriptAction::release: SendKeyEvent(code, e.extended != 0, false); break;
        case ScriptAction::shot: QueuePageShot(shotFiles[e.value]); break;
        case ScriptAction::close: RequestQuit(); break;
        }
    }
}

bool ScriptEventsPending() {
    return nextEvent < events.size();
}
// Gives 0 when nothing is pending, which is also a valid time; ScriptEventsPending tells the two
// apart.
std::uint64_t NextScriptEventTime() {
    return nextEvent < events.size() ? events[nextEvent].time : 0;
}
// Covers delivered events too. AdvanceRetrace measures from here how long a headless run has gone
// on past its script.
std::uint64_t LastScriptEventTime() {
    return events.empty() ? 0 : events.back().time;
}

namespace {

// A recording that lost events is worth nothing: say so and stop, like a spent script.
// A file this run made for it goes too, so no empty or broken recording is left behind.
[[noreturn]] void RecordingFailed(int reason) {
    std::fprintf(stderr, "TRAID_RECORD: cannot write %s: %s\n", Printable(recordPath).c_str(),
                 std::strerror(reason));
    if (recordCreated) ::unlink(recordPath.c_str());
    std::exit(startFailureExit);
}

// Writes the first n characters of line to the recording and sends them to the file at once.
void RecordLine(std::span<const char> line, int n) {
    // n comes from snprintf, which may report more than it stored, or a negative number on
    // failure. For a 64-byte buffer, 70 becomes 63, leaving out the zero byte, and -1 becomes 0.
    const std::size_t size = std::min(static_cast<std::size_t>(std::max(n, 0)), line.size() - 1);
    if (std::fwrite(line.data(), 1, size, recordFile) == size && std::fflush(recordFile) == 0)
        return;
    // Saved first, as fclose may change errno.
    const int reason = errno;
    std::fclose(recordFile);
    recordFile = nullptr;
    RecordingFailed(reason);
}

} // namespace

bool StartRecording(const std::string& path, std::uint32_t seed, std::string& error) {
    // An earlier recording must be closed before recordCreated and recordPath are overwritten: if
    // closing it fails, RecordingFailed still names and removes the right file.
    StopRecording();
    std::string why;
    const int fd = OpenSettingFile(path, true, recordCreated, why);
    recordFile = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (recordFile == nullptr) {
        // With a valid descriptor it was fdopen that failed and errno has the reason; otherwise
        // why does.
        error = "cannot create " + Printable(path) + ": " + (fd >= 0 ? std::strerror(errno) : why);
        // A stream would own the descriptor and close it in fclose; without one it has to be
        // closed here.
        if (fd >= 0) ::close(fd);
        if (fd >= 0 && recordCreated) ::unlink(path.c_str());
        return false;
    }
    const std::string head =
        RecordingLine(seed) + "\n# the keys the programs saw: retrace, action, key\n";
    // Flushing now brings out a write error at the start, where it can be returned to the caller,
    // instead of at the first key. The head's second line is a comment to the parser.
    if (std::fputs(head.c_str(), recordFile) < 0 || std::fflush(recordFile) != 0) {
        error = "cannot write " + Printable(path) + ": " + std::strerror(errno);
        std::fclose(recordFile);
        recordFile = nullptr;
        if (recordCreated) ::unlink(path.c_str());
        return false;
    }
    recordPath = path;
    return true;
}

void StopRecording() {
    if (recordFile == nullptr) return;
    // The stream is gone after fclose even when that fails, so recordFile is cleared before the
    // result is looked at. Without a recording the call does nothing and may be repeated.
    const bool closed = std::fclose(recordFile) == 0;
    recordFile = nullptr;
    if (!closed) RecordingFailed(errno);
}

void RecordKeyEvent(std::uint8_t code, bool extended, bool down) {
    if (recordFile == nullptr) return;
    const KeyRow* key = NameOfKey(code, extended);
    // A key without a name is left out, as a script line has no other way to name it.
    if (key == nullptr) return;
    std::array<char, 64> line{};
    // The name is printed by length because a string_view need not end in a zero byte. The line
    // reads like "120 press NAME"; a tap is recorded as a press and a release.
    const int n = std::snprintf(
        line.data(), line.size(), "%llu %s %.*s\n", static_cast<unsigned long long>(RetraceCount()),
        down ? "press" : "release", static_cast<int>(key->name.size()), key->name.data());
    RecordLine(line, n);
}

void RecordClose() {
    if (recordFile == nullptr) return;
    // The longest line, 20 digits and " close" with its break, takes 27 bytes and the zero byte,
    // so it fits.
    std::array<char, 32> line{};
    const int n = std::snprintf(line.data(), line.size(), "%llu close\n",
                                static_cast<unsigned long long>(RetraceCount()));
    RecordLine(line, n);
}

// Does not return. AdvanceRetrace calls it in headless runs with nothing pending: with a last
// event at 500, at retrace 100500.
void ScriptExhausted() {
    std::fprintf(stderr, "input script exhausted at retrace %llu\n",
                 static_cast<unsigned long long>(RetraceCount()));
    std::exit(startFailureExit);
}
