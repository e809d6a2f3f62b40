// Controller buttons and sticks as held keys.
#include "platform/pad_keys.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/key_events.h"
#include "platform/key_table.h"

namespace {

struct PadScanCode {
    std::uint8_t code;
    bool extended;
};

constexpr std::array<PadScanCode, padKeys> padScanCodes = [] {
    constexpr std::array<std::string_view, padKeys> names = {
        "GreyLeft", "GreyRight", "GreyUp", "GreyDown", "Ctrl", "Alt", "Space", "Enter", "Esc"};
    std::array<PadScanCode, padKeys> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeyRow& k = KeyNamed(names[i]);
        keys[i] = {k.code, k.extended};
    }
    return keys;
}();

// How many buttons and stick directions hold each key.
std::array<int, padKeys> holders{};
// Stick directions now held, by their key (padLeft to padDown).
std::array<bool, padDown + 1> stickHeld{};
constexpr int stickPress = 16000;
constexpr int stickRelease = 8000;

} // namespace

void HoldPadKey(int key, bool down) {
    if (key < 0 || key >= padKeys) return;
    int& n = holders[static_cast<std::size_t>(key)];
    const PadScanCode& k = padScanCodes[static_cast<std::size_t>(key)];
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
    update(stickHeld[posIndex], false, value < stickRelease, positive);
    update(stickHeld[negIndex], value < -stickPress, false, negative);
    update(stickHeld[posIndex], value > stickPress, false, positive);
}

void ReleasePadKeys() {
    for (int key = 0; key < padKeys; ++key)
        while (holders[static_cast<std::size_t>(key)] > 0) HoldPadKey(key, false);
    stickHeld.fill(false);
}
