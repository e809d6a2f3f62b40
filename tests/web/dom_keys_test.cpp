// The browser's physical keys reach the game as the same scan-code bytes as the window's keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/input_script.h"
#include "platform/key_events.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "platform/startup.h"
#include "platform/web/dom_keys.h"
#include "platform/window.h"

namespace {

// Sends a key along two paths and compares the bytes that arrive at the keyboard port. WindowBytes
// passes an SDL scancode to HandleWindowKey; BrowserBytes turns a browser code into a key name,
// looks up its row and calls SendKeyEvent. Both share this list: they clear it, press and release
// the key, and return what Spy has added. Spy must be installed as the keyboard vector first,
// which SetUp does, and must have run by the time the sending calls return.
std::vector<int> seen;
void Spy() {
    seen.push_back(ReadKeyboardPort());
}

// The bytes of one key pressed and released.
std::vector<int> WindowBytes(SDL_Scancode scancode) {
    seen.clear();
    HandleWindowKey(scancode, true);
    HandleWindowKey(scancode, false);
    return seen;
}
// A code without a key name skips the lookup, and a name without a row gives null. In both cases
// nothing is sent and the result is empty.
std::vector<int> BrowserBytes(std::string_view code) {
    seen.clear();
    const std::string_view name = KeyNameOfDomCode(code);
    if (const KeyRow* key = name.empty() ? nullptr : FindKey(name); key != nullptr) {
        SendKeyEvent(key->code, key->extended, true);
        SendKeyEvent(key->code, key->extended, false);
    }
    return seen;
}

class BrowserKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        SetHeadless(true);
        ClearInputScript();
        ResetKeyboard();
        SetKeyboardVector(Spy);
    }
    void TearDown() override { ResetKeyboard(); }
};

TEST_F(BrowserKeys, EveryPcKeySendsTheWindowsBytes) {
    struct Case {
        // Owns its text, because the loops below build codes such as "KeyA" at run time and a view
        // of those temporaries would dangle.
        std::string code;
        SDL_Scancode scancode;
    };
    std::vector<Case> cases = {
        {"Escape", SDL_SCANCODE_ESCAPE},
        {"Enter", SDL_SCANCODE_RETURN},
        {"Backspace", SDL_SCANCODE_BACKSPACE},
        {"Tab", SDL_SCANCODE_TAB},
        {"Space", SDL_SCANCODE_SPACE},
        {"Minus", SDL_SCANCODE_MINUS},
        {"Equal", SDL_SCANCODE_EQUALS},
        {"BracketLeft", SDL_SCANCODE_LEFTBRACKET},
        {"BracketRight", SDL_SCANCODE_RIGHTBRACKET},
        {"Backslash", SDL_SCANCODE_BACKSLASH},
        {"IntlHash", SDL_SCANCODE_NONUSHASH},
        {"Semicolon", SDL_SCANCODE_SEMICOLON},
        {"Quote", SDL_SCANCODE_APOSTROPHE},
        {"Backquote", SDL_SCANCODE_GRAVE},
        {"Comma", SDL_SCANCODE_COMMA},
        {"Period", SDL_SCANCODE_PERIOD},
        {"Slash", SDL_SCANCODE_SLASH},
        {"IntlBackslash", SDL_SCANCODE_NONUSBACKSLASH},
        {"CapsLock", SDL_SCANCODE_CAPSLOCK},
        {"NumLock", SDL_SCANCODE_NUMLOCKCLEAR},
        {"ScrollLock", SDL_SCANCODE_SCROLLLOCK},
        {"ControlLeft", SDL_SCANCODE_LCTRL},
        {"ControlRight", SDL_SCANCODE_RCTRL},
        {"AltLeft", SDL_SCANCODE_LALT},
        {"AltRight", SDL_SCANCODE_RALT},
        {"ShiftLeft", SDL_SCANCODE_LSHIFT},
        {"ShiftRight", SDL_SCANCODE_RSHIFT},
        {"MetaLeft", SDL_SCANCODE_LGUI},
        {"MetaRight", SDL_SCANCODE_RGUI},
        {"ArrowLeft", SDL_SCANCODE_LEFT},
        {"ArrowRight", SDL_SCANCODE_RIGHT},
        {"ArrowUp", SDL_SCANCODE_UP},
        {"ArrowDown", SDL_SCANCODE_DOWN},
        {"Home", SDL_SCANCODE_HOME},
        {"End", SDL_SCANCODE_END},
        {"PageUp", SDL_SCANCODE_PAGEUP},
        {"PageDown", SDL_SCANCODE_PAGEDOWN},
        {"Insert", SDL_SCANCODE_INSERT},
        {"Delete", SDL_SCANCODE_DELETE},
        {"NumpadDecimal", SDL_SCANCODE_KP_PERIOD},
        {"NumpadDivide", SDL_SCANCODE_KP_DIVIDE},
        {"NumpadMultiply", SDL_SCANCODE_KP_MULTIPLY},
        {"NumpadSubtract", SDL_SCANCODE_KP_MINUS},
        {"NumpadAdd", SDL_SCANCODE_KP_PLUS},
        {"NumpadEnter", SDL_SCANCODE_KP_ENTER},
        {"Numpad0", SDL_SCANCODE_KP_0},
    };
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Relies on SDL numbering the letters in a row: i = 0 pairs "KeyA" with SDL_SCANCODE_A, i = 25
    // pairs "KeyZ" with SDL_SCANCODE_Z.
    for (std::size_t i = 0; i < letters.size(); ++i)
        cases.push_back(
            {"Key" + std::string(1, letters[i]), static_cast<SDL_Scancode>(SDL_SCANCODE_A + i)});
    // Digit1 adds 0 to SDL_SCANCODE_1 and Digit9 adds 8. For Digit0 the same sum would give the
    // scancode before SDL_SCANCODE_1, which is Z, so it has its own case.
    for (int d = 0; d <= 9; ++d) // SDL orders the digits 1..9, 0
        cases.push_back(
            {"Digit" + std::to_string(d),
             d == 0 ? SDL_SCANCODE_0 : static_cast<SDL_Scancode>(SDL_SCANCODE_1 + d - 1)});
    // Stops at F10; the next test expects F11 and F12 to send nothing.
    for (int f = 1; f <= 10; ++f)
        cases.push_back(
            {"F" + std::to_string(f), static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + f - 1)});
    // Numpad0 stands in the table above because SDL places it after Numpad9, outside this sum.
    for (int n = 1; n <= 9; ++n)
        cases.push_back(
            {"Numpad" + std::to_string(n), static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + n - 1)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::vector<int> window = WindowBytes(c.scancode);
        // Without this check, a key that neither path knows would pass as two equal empty lists.
        ASSERT_FALSE(window.empty());
        EXPECT_EQ(BrowserBytes(c.code), window);
    }
}

TEST_F(BrowserKeys, BrowserOwnAndUnknownKeysSendNothing) {
    // Besides keys left to the browser, these are near misses of valid codes: a prefix with
    // nothing after it, two letters, a small letter, "escape" without its capital. The match must
    // be exact.
    for (std::string_view code : {"F11", "F12", "", "Key", "KeyAB", "Keya", "Digit", "Numpad",
                                  "AudioVolumeUp", "Fn", "escape"}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(KeyNameOfDomCode(code).empty());
        EXPECT_TRUE(BrowserBytes(code).empty());
    }
}

// A browser key types what its cap shows (the page gives the character), while its scan code,
// which the game holds, stays the key's position.
TEST(BrowserTyping, KeysTypeTheCharacterGivenAndKeepTheirScanCodes) {
    struct Case {
        std::string_view position; // the key's place, as a US cap names it
        int typed;                 // what the page says it types
        bool ctrl;                 // Ctrl held
        int ascii;                 // what reaches the typed-key buffer, -1 nothing
    };
    constexpr Case cases[] = {
        {"q", 'a', false, 'a'},  // a French layout's A, where a US Q is
        {"a", 'Q', false, 'Q'},  // Shift or Caps Lock as the page gave it
        {"2", 233, false, 233},  // a character beyond ASCII: the name entry drops it
        {"Minus", 0, false, -1}, // a dead key types nothing
        {"q", -1, false, 'q'},   // no character given: the key's own translation
        {"q", 'a', true, 17},    // Ctrl+Q stays Ctrl+Q
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        SetHeadless(true);
        ResetKeyboard();
        const KeyRow* key = FindKey(c.position);
        ASSERT_NE(key, nullptr);
        const KeyRow& ctrl = KeyNamed("Ctrl");
        if (c.ctrl) SendKeyEvent(ctrl.code, false, true);
        TypeNextMakeAs(c.typed);
        SendKeyEvent(key->code, key->extended, true);
        SendKeyEvent(key->code, key->extended, false);
        if (c.ctrl) SendKeyEvent(ctrl.code, false, false);
        if (c.ascii < 0) {
            EXPECT_FALSE(KeyPressed());
            continue;
        }
        ASSERT_TRUE(KeyPressed());
        EXPECT_EQ(ReadKey(), c.ascii);
        EXPECT_FALSE(KeyPressed());
        // Only the one press: the next types as its cap says again.
        SendKeyEvent(key->code, key->extended, true);
        ASSERT_TRUE(KeyPressed());
        EXPECT_NE(ReadKey(), 0);
    }
    ResetKeyboard();
}

} // namespace
