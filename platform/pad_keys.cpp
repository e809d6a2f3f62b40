// Controller buttons and sticks as held keys.
#include "platform/pad_keys.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/key_events.h"
#include "platform/key_table.h"

namespace {

// Turns holds on a small set of keys into key events. HoldPadKey counts the holders of a key and
// calls SendKeyEvent only when the first arrives or the last leaves. MovePadStick reduces an axis
// value to two held flags and passes their changes to HoldPadKey, so a stick and a button can
// share a key.
struct PadScanCode {
    std::uint8_t code;
    bool extended;
};

constexpr std::size_t layouts = 3;
using LayoutNames = std::array<std::string_view, padKeys>;
// The key of each pad key in each layout (naming's letter keys are handled on their own).
constexpr std::array<LayoutNames, layouts> layoutNames = {{
    {"GreyLeft", "GreyRight", "GreyUp", "GreyDown", "Ctrl", "Alt", "Space", "Enter", "Esc",
     "Enter"},
    {"GreyLeft", "GreyRight", "GreyUp", "GreyDown", "s", "Alt", "Space", "h", "Esc", "s"},
    {"GreyLeft", "GreyRight", "GreyUp", "GreyDown", "Ctrl", "Alt", "Space", "Enter", "Esc",
     "Enter"},
}};

constexpr std::array<std::array<PadScanCode, padKeys>, layouts> builtScanCodes = [] {
    std::array<std::array<PadScanCode, padKeys>, layouts> keys{};
    for (std::size_t l = 0; l < layouts; ++l)
        for (std::size_t i = 0; i < padKeys; ++i) {
            const KeyRow& k = KeyNamed(layoutNames[l][i]);
            keys[l][i] = {k.code, k.extended};
        }
    return keys;
}();
// As built, then as the keys file maps play's buttons.
std::array<std::array<PadScanCode, padKeys>, layouts> padScanCodes = builtScanCodes;
std::array<bool, padKeys> playNone{}; // mapped to nothing in play

constexpr std::array<std::string_view, padKeys> padNames = {"left", "right", "up", "down", "a",
                                                            "b",    "x",     "y",  "back", "start"};
// The title's own buttons; the others are play's.
constexpr bool TitleOwn(int key) {
    return key == padJump || key == padEnter || key == padEsc || key == padStart;
}

PadLayout layout = PadLayout::play;

// Name entry's row of letters: the place in it of the letter shown and not yet kept (-1 none),
// the last one kept, and how many letters the pad has put in the name (the name holds six).
constexpr std::string_view letterRow =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 ";
constexpr int nameLimit = 6;
int shownLetter = -1;
int lastLetter = 0;
int lettersPut = 0;

// A key that types a character of its own: the letter's key (or Space) with that character.
void TypeCharacter(char c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const char lower = static_cast<char>(letter && c <= 'Z' ? c - 'A' + 'a' : c);
    const KeyRow* k = FindKey(c == ' ' ? std::string_view("Space") : std::string_view(&lower, 1));
    if (k == nullptr) return;
    TypeNextMakeAs(static_cast<unsigned char>(c));
    SendKeyEvent(k->code, k->extended, true);
    SendKeyEvent(k->code, k->extended, false);
}
void TapKey(std::string_view name) {
    const KeyRow& k = KeyNamed(name);
    SendKeyEvent(k.code, k.extended, true);
    SendKeyEvent(k.code, k.extended, false);
}

// A press in name entry.
void NamingPress(int key) {
    const int count = static_cast<int>(letterRow.size());
    switch (key) {
    case padUp:
    case padDown: {
        if (shownLetter < 0) {
            if (lettersPut >= nameLimit) return;
            shownLetter = lastLetter;
            ++lettersPut;
        } else {
            TapKey("Backspace");
            shownLetter = (shownLetter + (key == padUp ? 1 : count - 1)) % count;
        }
        TypeCharacter(letterRow[static_cast<std::size_t>(shownLetter)]);
        break;
    }
    case padRight:
    case padJump:
        if (shownLetter >= 0) lastLetter = shownLetter;
        shownLetter = -1;
        break;
    case padLeft:
    case padFire:
        TapKey("Backspace");
        shownLetter = -1;
        if (lettersPut > 0) --lettersPut;
        break;
    case padEnter:
    case padStart:
        TapKey("Enter");
        shownLetter = -1;
        lettersPut = 0;
        break;
    default: break;
    }
}

// How many buttons and stick directions hold each key.
std::array<int, padKeys> holders{};
// Stick directions now held, by their key (padLeft to padDown).
std::array<bool, padDown + 1> stickHeld{};
// Between the two limits nothing changes: at 12000 a held direction stays held and a free one
// stays free, so a trembling stick does not repeat the key.
constexpr int stickPress = 16000;
constexpr int stickRelease = 8000;

} // namespace

void SetPadLayout(PadLayout next) {
    ReleasePadKeys();
    layout = next;
    shownLetter = -1;
    lastLetter = 0;
    lettersPut = 0;
}

void HoldPadKey(int key, bool down) {
    if (key < 0 || key >= padKeys) return;
    int& n = holders[static_cast<std::size_t>(key)];
    if (layout == PadLayout::naming) {
        // Presses only: the name takes characters, not held keys.
        if (down && n++ == 0) NamingPress(key);
        if (!down && n > 0) --n;
        return;
    }
    const PadScanCode& k =
        padScanCodes[static_cast<std::size_t>(layout)][static_cast<std::size_t>(key)];
    if (playNone[static_cast<std::size_t>(key)] && (layout == PadLayout::play || !TitleOwn(key)))
        return;
    if (down) {
        if (n++ == 0) SendKeyEvent(k.code, k.extended, true);
    } else if (n > 0) {
        if (--n == 0) SendKeyEvent(k.code, k.extended, false);
    }
}

void MovePadStick(int value, int negative, int positive) {
    if (negative < 0 || positive < 0) return;
    const auto negIndex = static_cast<std::size_t>(negative);
    const auto posIndex = static_cast<std::size_t>(positive);
    if (negIndex >= stickHeld.size() || posIndex >= stickHeld.size()) return;
    const auto update = [](bool& held, bool pressNow, bool releaseNow, int key) {
        if (!held && pressNow) {
            held = true;
            HoldPadKey(key, true);
        } else if (held && releaseNow) {
            held = false;
            HoldPadKey(key, false);
        }
    };
    // Releases first: a stick swung across lets go of one side before it takes the other.
    update(stickHeld[negIndex], false, value > -stickRelease, negative);
    // From -20000 straight to 20000, the negative key goes up above and the positive one goes down
    // last.
    update(stickHeld[posIndex], false, value < stickRelease, positive);
    update(stickHeld[negIndex], value < -stickPress, false, negative);
    update(stickHeld[posIndex], value > stickPress, false, positive);
}

void ReleasePadKeys() {
    for (int key = 0; key < padKeys; ++key)
        while (holders[static_cast<std::size_t>(key)] > 0) HoldPadKey(key, false);
    // A flag left true would make the next push of that direction go unnoticed.
    stickHeld.fill(false);
}

int PadKeyNamed(std::string_view name) {
    for (std::size_t i = 0; i < padNames.size(); ++i) {
        const std::string_view n = padNames[i];
        bool same = n.size() == name.size();
        for (std::size_t c = 0; same && c < n.size(); ++c)
            same = n[c] == (name[c] >= 'A' && name[c] <= 'Z' ? name[c] - 'A' + 'a' : name[c]);
        if (same) return static_cast<int>(i);
    }
    return -1;
}

std::string_view PadKeyName(int key) {
    return key >= 0 && key < padKeys ? padNames[static_cast<std::size_t>(key)] : "";
}

MappedKey PlayPadKeyBuilt(int key) {
    if (key < 0 || key >= padKeys) return {0, false, true};
    const PadScanCode& k = builtScanCodes[0][static_cast<std::size_t>(key)];
    return {k.code, k.extended, false};
}

void SetPlayPadKey(int key, MappedKey seen) {
    if (key < 0 || key >= padKeys) return;
    ReleasePadKeys();
    const auto i = static_cast<std::size_t>(key);
    playNone[i] = seen.none;
    const PadScanCode code{seen.code, seen.extended};
    padScanCodes[static_cast<std::size_t>(PadLayout::play)][i] = code;
    padScanCodes[static_cast<std::size_t>(PadLayout::naming)][i] = code;
    if (!TitleOwn(key)) padScanCodes[static_cast<std::size_t>(PadLayout::titles)][i] = code;
}
