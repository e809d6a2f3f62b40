// The player's keys file: pressed keys and pad buttons mapped to the keys the programs see.
#include "platform/key_map.h"

#include <array>
#include <cctype>
#include <cstddef>

#include "platform/input_script.h"
#include "platform/key_events.h"
#include "platform/key_table.h"
#include "platform/pad_keys.h"
#include "platform/script_text.h"

namespace {

// By pressed key: the code 0..127, and 128 more for the keys sent after 224.
constexpr std::size_t mapSlots = 256;
// Read only while mapChanged is set; ParseKeyMap replaces it whole, never slot by slot.
std::array<MappedKey, mapSlots> keyMap{};
bool mapChanged = false; // any line of a keys file taken: else every key is itself

// Left (0x4B) goes to slot 75 and GreyLeft (0x4B after 224) to 128 + 75 = 203. The mask keeps the
// index below mapSlots for any code.
std::size_t SlotOf(std::uint8_t code, bool extended) {
    return (extended ? 128u : 0u) + (code & 127u);
}

constexpr std::string_view padPrefix = "pad.";

// What one side names: a key of the table, a pad button (pad.a), or nothing (none).
struct Side {
    const KeyRow* key = nullptr;
    // -1 stands for no pad button, since 0 is a valid button index.
    int pad = -1;
    bool none = false;
};

// A bare "pad." fails the strict size test and is then looked up, and refused, as a key name.
bool StartsWithPad(std::string_view s) {
    return s.size() > padPrefix.size() && SameWordAnyCase(s.substr(0, padPrefix.size()), padPrefix);
}

} // namespace

// Works on local copies and touches the shared map and the pad only after the last line has
// passed, so a fault anywhere leaves the earlier mapping in force. Example: "x = Ctrl" puts {0x1D,
// false, false} in slot 0x2D.
bool ParseKeyMap(std::string_view text, std::string& error) {
    std::array<MappedKey, mapSlots> keys{};
    // Start from every key as itself, so keys the file doesn't mention keep their meaning.
    for (std::size_t slot = 0; slot < mapSlots; ++slot)
        keys[slot] = {static_cast<std::uint8_t>(slot & 127u), slot >= 128, false};
    std::array<MappedKey, padKeys> pad{};
    for (int i = 0; i < padKeys; ++i) pad[static_cast<std::size_t>(i)] = PlayPadKeyBuilt(i);
    // The line that mapped each key or button, 0 for not yet; line numbers start at 1, so 0 is
    // free.
    std::array<int, mapSlots> keyLine{};
    std::array<int, padKeys> padLine{};
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // The last line may lack a newline: npos + 1 would wrap to 0, remove nothing and loop
        // forever.
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        // Counted before blank and comment lines are skipped, so a fault names the line as an
        // editor shows it.
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        // Splits at the first '='; a second one stays in the right side and makes it an unknown
        // key. The '=' key itself is written Equals.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return LineFault(error, lineNumber,
                             Quoted(line) +
                                 " is no mapping (like x = Ctrl: pressed key = key seen)");
        const std::string_view left = Trim(line.substr(0, equals));
        const std::string_view right = Trim(line.substr(equals + 1));
        if (left.empty() || right.empty())
            return LineFault(error, lineNumber,
                             "a mapping needs a key on both sides of '=' (like x = Ctrl)");
        Side pressed;
        if (StartsWithPad(left)) {
            pressed.pad = PadKeyNamed(left.substr(padPrefix.size()));
            if (pressed.pad < 0)
                return LineFault(error, lineNumber,
                                 "unknown pad button " + Quoted(left) +
                                     " (pad.left pad.right pad.up pad.down pad.a pad.b pad.x pad.y "
                                     "pad.back pad.start)");
        } else {
            pressed.key = FindKey(left);
            if (pressed.key == nullptr)
                return LineFault(error, lineNumber,
                                 "unknown key " + Quoted(left) + " (traid --keys-help lists them)");
            // Only the pressed side is barred; F11 or F12 may still stand on the right as the key
            // seen.
            if (pressed.key->code == KeyNamed("F11").code ||
                pressed.key->code == KeyNamed("F12").code)
                return LineFault(error, lineNumber,
                                 "F11 and F12 belong to the window (full screen, screenshot)");
        }
        MappedKey seen{0, false, true};
        if (!SameWordAnyCase(right, "none")) {
            const KeyRow* key = FindKey(right);
            if (key == nullptr)
                return LineFault(error, lineNumber,
                                 "unknown key " + Quoted(right) +
                                     " (traid --keys-help lists them; none for nothing)");
            seen = {key->code, key->extended, false};
        }
        // Exactly one of key and pad is set by now. The reference lets the same slot be tested and
        // then marked.
        int& earlier = pressed.key != nullptr
                           ? keyLine[SlotOf(pressed.key->code, pressed.key->extended)]
                           : padLine[static_cast<std::size_t>(pressed.pad)];
        // Duplicates are found by slot, not spelling: "x = Ctrl" followed by "X = Alt" is refused.
        if (earlier != 0)
            return LineFault(error, lineNumber,
                             Quoted(left) + " is mapped already on line " +
                                 std::to_string(earlier));
        earlier = lineNumber;
        if (pressed.key != nullptr)
            keys[SlotOf(pressed.key->code, pressed.key->extended)] = seen;
        else
            pad[static_cast<std::size_t>(pressed.pad)] = seen;
    }
    keyMap = keys;
    // Set even when the text held no mappings; the map is then the identity and changes nothing.
    mapChanged = true;
    for (int i = 0; i < padKeys; ++i) SetPlayPadKey(i, pad[static_cast<std::size_t>(i)]);
    return true;
}

// keyMap keeps its old content; with the flag down MapPressedKey doesn't look at it.
void ClearKeyMap() {
    mapChanged = false;
    for (int i = 0; i < padKeys; ++i) SetPlayPadKey(i, PlayPadKeyBuilt(i));
}

// Expects a make code: with a map in force bit 7 is dropped by SlotOf, without one the code comes
// back untouched.
MappedKey MapPressedKey(std::uint8_t code, bool extended) {
    if (!mapChanged) return {code, extended, false};
    return keyMap[SlotOf(code, extended)];
}

// Built from the same tables the parser reads, leaving out the lines ParseKeyMap would refuse.
std::string DefaultKeyMapText() {
    std::string text =
        "# Thicket Raid keys: one mapping a line, the key or pad button pressed = the key the\n"
        "# game sees (none: nothing). Names as below, in any case; # starts a comment. Save it\n"
        "# as keys.conf in the folder of the high scores (or name it: traid --keys FILE);\n"
        "# without the file every key is itself. The pad's lines are its buttons in play; on\n"
        "# the title A and Start start a game, Y shows the scores and Back quits.\n";
    for (int i = 0; i < padKeys; ++i) {
        const MappedKey k = PlayPadKeyBuilt(i);
        // A button whose key has no row is written as "none", a word the parser takes on the right
        // side.
        const KeyRow* row = NameOfKey(k.code, k.extended);
        text += std::string(padPrefix) + std::string(PadKeyName(i)) + " = " +
                std::string(row != nullptr ? row->name : "none") + "\n";
    }
    for (std::size_t i = 0; i < keyTable.size(); ++i) {
        const KeyRow& k = keyTable[i];
        // Backslash has two rows with code 0x2B; a second line for it would be refused as mapped
        // already.
        bool second = false; // a second physical key of a code
        for (std::size_t j = 0; j < i; ++j)
            second = second || (keyTable[j].code == k.code && keyTable[j].extended == k.extended);
        if (second) continue;
        if (k.code == KeyNamed("F11").code || k.code == KeyNamed("F12").code) continue;
        text += std::string(k.name) + " = " + std::string(k.name) + "\n";
    }
    return text;
}
