// A virtual game controller plugged in through SDL while the program runs: its buttons and left
// stick arrive as the scan codes and typed keys the keyboard's keys would send.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/gamepad.h"
#include "platform/input_script.h"
#include "platform/key_events.h"
#include "platform/keyboard.h"
#include "platform/pad_keys.h"
#include "platform/startup.h"

namespace {

// Raw scan code bytes in the order they arrived, gathered by Spy. SetUp clears it after the
// plug-in events, and a test that checks several steps apart clears it itself.
std::vector<int> seen;
KeyboardHandler saved = nullptr;

// Notes the byte, then hands on to the handler that was there before, so the normal keyboard
// processing still runs behind the spy and Typed has keys to read.
void Spy() {
    seen.push_back(ReadKeyboardPort());
    CallKeyboardHandler(saved);
}

// Empties the key buffer. A cursor key takes two entries, 0 and then its scan code, so d-pad up
// reads as 0, 72.
std::vector<int> Typed() {
    std::vector<int> out;
    while (KeyPressed()) out.push_back(ReadKey());
    return out;
}

class Gamepad : public ::testing::Test {
  protected:
    // The old handler has to be fetched before Spy is installed: were saved to hold Spy itself,
    // the first key would recurse without end.
    void SetUp() override {
        SetHeadless(true);
        ClearInputScript();
        ResetKeyboard();
        saved = GetKeyboardVector();
        SetKeyboardVector(Spy);
        // SDL looks at this hint when it starts up, so it has to be set before the controllers are
        // opened.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        OpenGamepads();
        ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << SDL_GetError();
        // Plugged in after the program opened its controllers.
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        // The test needs a joystick handle of its own, because the virtual buttons and axes are
        // set through it and not through the device index.
        stick = SDL_JoystickOpen(index);
        ASSERT_NE(stick, nullptr) << SDL_GetError();
        // Delivers the plug-in event to the code under test. Whatever that sends is then dropped,
        // so each test starts with an empty list.
        Pump();
        seen.clear();
    }
    // Runs even when an ASSERT in SetUp failed, hence the guards on stick and index. The removal
    // is pumped through before CloseGamepads, and the layout goes back to play because it outlasts
    // a single test.
    void TearDown() override {
        if (stick != nullptr) SDL_JoystickClose(stick);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        Pump();
        CloseGamepads();
        SetPadLayout(PadLayout::play);
        ResetKeyboard();
    }

    // What the window's event loop does with SDL's events.
    static void Pump() {
        // A virtual button or axis only stores its new state; the update turns the difference into
        // events. The loop then drains the queue, so nothing is left over for the next step.
        SDL_JoystickUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) HandleGamepadEvent(e);
    }
    void Button(SDL_GameControllerButton b, bool down) const {
        SDL_JoystickSetVirtualButton(stick, b, down ? 1 : 0);
        Pump();
    }
    void Axis(SDL_GameControllerAxis a, int value) const {
        SDL_JoystickSetVirtualAxis(stick, a, static_cast<Sint16>(value));
        Pump();
    }

    // -1 and a null stick mean "not plugged in". A test that unplugs the controller itself must
    // set both back, or TearDown would close and detach it a second time.
    int index = -1;
    SDL_Joystick* stick = nullptr;
};

TEST_F(Gamepad, ButtonsAreTheKeysOfThePlay) {
    struct Case {
        const char* name;
        SDL_GameControllerButton button;
        std::vector<int> bytes; // make and break
        std::vector<int> typed;
    };
    // The break byte is the make byte plus 0x80, as 0x1D and 0x9D for Ctrl. The cursor keys send
    // 224 before both. Ctrl and Alt type nothing on their own, so their last list is empty.
    const Case cases[] = {
        {"A jumps (Ctrl)", SDL_CONTROLLER_BUTTON_A, {0x1D, 0x9D}, {}},
        {"B fires (Alt)", SDL_CONTROLLER_BUTTON_B, {0x38, 0xB8}, {}},
        {"X is Space", SDL_CONTROLLER_BUTTON_X, {0x39, 0xB9}, {' '}},
        {"Back is Esc", SDL_CONTROLLER_BUTTON_BACK, {0x01, 0x81}, {27}},
        {"Start is Enter", SDL_CONTROLLER_BUTTON_START, {0x1C, 0x9C}, {13}},
        {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, {224, 0x48, 224, 0xC8}, {0, 72}},
        {"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, {224, 0x50, 224, 0xD0}, {0, 80}},
        {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, {224, 0x4B, 224, 0xCB}, {0, 75}},
        {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {224, 0x4D, 224, 0xCD}, {0, 77}},
        {"shoulder: nothing", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {}, {}},
        {"guide: nothing", SDL_CONTROLLER_BUTTON_GUIDE, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        ClearKeyBuffer();
        Button(c.button, true);
        Button(c.button, false);
        EXPECT_EQ(seen, c.bytes);
        EXPECT_EQ(Typed(), c.typed);
    }
}

// On the front end's screens the pad starts a game, shows the scores and quits as the title's
// keys do; in name entry its d-pad picks letters from a row.
TEST_F(Gamepad, TheFrontEndsScreensAndNameEntryByPad) {
    using B = SDL_GameControllerButton;
    // A 8 in typed is a backspace: changing the letter in place takes it back and types the next
    // one. Up, up therefore gives 'A', 8, 'B', while right and A keep the letter and type nothing.
    struct Case {
        const char* name;
        PadLayout layout;
        std::vector<B> presses;
        std::vector<int> typed;
    };
    constexpr B a = SDL_CONTROLLER_BUTTON_A, b = SDL_CONTROLLER_BUTTON_B;
    constexpr B y = SDL_CONTROLLER_BUTTON_Y, start = SDL_CONTROLLER_BUTTON_START;
    constexpr B back = SDL_CONTROLLER_BUTTON_BACK, up = SDL_CONTROLLER_BUTTON_DPAD_UP;
    constexpr B down = SDL_CONTROLLER_BUTTON_DPAD_DOWN, left = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    constexpr B right = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    const Case cases[] = {
        {"title: A and Start start (S)", PadLayout::titles, {a, start}, {'s', 's'}},
        {"title: Y shows the scores (H), Back quits", PadLayout::titles, {y, back}, {'h', 27}},
        {"naming: up shows A, up again B", PadLayout::naming, {up, up}, {'A', 8, 'B'}},
        {"naming: down from A wraps to the blank", PadLayout::naming, {down, down}, {'A', 8, ' '}},
        {"naming: right keeps it, the next starts there",
         PadLayout::naming,
         {up, up, right, up},
         {'A', 8, 'B', 'B'}},
        {"naming: left and B take one back", PadLayout::naming, {up, a, left, b}, {'A', 8, 8}},
        {"naming: Start and Y end the name", PadLayout::naming, {start, y}, {13, 13}},
        {"naming: six letters at most",
         PadLayout::naming,
         {up, a, up, a, up, a, up, a, up, a, up, a, up},
         {'A', 'A', 'A', 'A', 'A', 'A'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPadLayout(c.layout);
        ClearKeyBuffer();
        // Collected over all presses of the case, since Typed empties the buffer after each one.
        std::vector<int> typed;
        for (const B button : c.presses) {
            Button(button, true);
            Button(button, false);
            for (const int k : Typed()) typed.push_back(k);
        }
        EXPECT_EQ(typed, c.typed);
    }
}

TEST_F(Gamepad, LeftStickIsTheCursorKeysAndTheRightOneNothing) {
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    // Sends nothing: the key went down at -30000 and is let go at 0, so the first four bytes are
    // one make and one break of the left key.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -12000); // still held while near the middle's edge
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000); // straight across: right up, left down
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, -30000);
    Axis(SDL_CONTROLLER_AXIS_RIGHTY, 30000);
    EXPECT_EQ(seen, (std::vector<int>{224, 0x4B, 224, 0xCB, 224, 0x4D, 224, 0xCD, 224, 0x4B, 224,
                                      0xCB, 224, 0x50, 224, 0xD0}));
}

// Two sources hold one key. The second press adds no make, and letting go of the d-pad sends no
// break while the stick still points down; the break comes when the last source lets go.
TEST_F(Gamepad, DpadAndStickTogetherPressTheKeyOnce) {
    Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_EQ(seen, (std::vector<int>{224, 0x50}));
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(seen, (std::vector<int>{224, 0x50, 224, 0xD0}));
}

TEST_F(Gamepad, UnpluggingLetsGoOfTheHeldKeys) {
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Button(SDL_CONTROLLER_BUTTON_A, true);
    SDL_JoystickClose(stick);
    stick = nullptr;
    SDL_JoystickDetachVirtual(index);
    index = -1;
    Pump();
    // The two presses took three bytes, 224 0x4B for left and 0x1D for A, which are skipped. The
    // rest is sorted because the order in which held keys are released is left open.
    std::vector<int> breaks(seen.begin() + 3, seen.end());
    std::sort(breaks.begin(), breaks.end());
    EXPECT_EQ(breaks, (std::vector<int>{0x9D, 0xCB, 224}));
}

} // namespace
