// Scan-code bytes from window keys, the interrupt slot, and the BIOS-like typed-key buffer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/gamepad.h"
#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/key_events.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "platform/retrace.h"
#include "platform/startup.h"
#include "platform/window.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace {

// Feeds keys in through SendKeyEvent, HandleWindowKey, HandleGamepadEvent or a parsed script and
// checks what comes out at two places: the raw bytes at the port and the characters from ReadKey.
// Spy stands in the keyboard vector in front of the handler that was there, notes the byte in seen
// and passes the interrupt on, so the typed-key buffer still fills. seen, saved and the keyboard's
// own state outlive a test; the fixture's SetUp renews them before the next one.
std::vector<int> seen;
// The handler Spy passes interrupts on to. It is null until the first SetUp, so Spy must not be
// installed before that.
KeyboardHandler saved = nullptr;

void Spy() {
    seen.push_back(ReadKeyboardPort());
    CallKeyboardHandler(saved);
}

class Keyboard : public ::testing::Test {
  protected:
    void SetUp() override {
        SetHeadless(true);
        ClearInputScript();
        ResetKeyboard();
        seen.clear();
        // Has to come after ResetKeyboard. SetUp also runs again in the middle of a test, with Spy
        // still installed; if saved then picked up Spy itself, Spy would call itself without end.
        saved = GetKeyboardVector();
        SetKeyboardVector(Spy);
    }
    void TearDown() override { ResetKeyboard(); }
};

// Presses "A+B+C" in order and releases in the reverse order.
void Chord(const std::string& keys) {
    std::vector<const KeyRow*> held;
    std::size_t start = 0;
    // The loop includes start == keys.size(), and the last round steps past it. For "LShift+a" (8
    // characters) the names start at 0 and 7; the second finds no plus, so plus becomes 8, start
    // becomes 9 and the loop ends.
    while (start <= keys.size()) {
        std::size_t plus = keys.find('+', start);
        if (plus == std::string::npos) plus = keys.size();
        const KeyRow* k = FindKey(keys.substr(start, plus - start));
        // A failed ASSERT returns from Chord alone, not from the test that called it; keys pressed
        // before the unknown name then stay down.
        ASSERT_NE(k, nullptr) << keys;
        SendKeyEvent(k->code, k->extended, true);
        held.push_back(k);
        start = plus + 1;
    }
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        SendKeyEvent((*it)->code, (*it)->extended, false);
}

// Empties the typed-key buffer. KeyPressed is asked first because ReadKey on an empty buffer would
// wait. A key without a character comes out as two numbers, 0 and then a code, so F1 adds 0 and
// 59.
std::vector<int> Typed() {
    std::vector<int> out;
    while (KeyPressed()) out.push_back(ReadKey());
    return out;
}

TEST_F(Keyboard, WindowKeysArriveAsSetOneBytesInOrder) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> events; // SDL scancode, down
        std::vector<int> bytes;
    };
    // A release is the press byte plus 128: left is 75 down and 75 + 128 = 203 up. Grey keys,
    // right Ctrl and right Alt put 224 before both bytes, which is all that tells grey left from
    // keypad left. A repeated press sends the press byte again with no release between.
    const Case cases[] = {
        {"grey left", {{SDL_SCANCODE_LEFT, true}, {SDL_SCANCODE_LEFT, false}}, {224, 75, 224, 203}},
        {"grey up, down, right",
         {{SDL_SCANCODE_UP, true}, {SDL_SCANCODE_DOWN, true}, {SDL_SCANCODE_RIGHT, true}},
         {224, 72, 224, 80, 224, 77}},
        {"keypad left", {{SDL_SCANCODE_KP_4, true}, {SDL_SCANCODE_KP_4, false}}, {75, 203}},
        {"right ctrl and alt",
         {{SDL_SCANCODE_RCTRL, true},
          {SDL_SCANCODE_RALT, true},
          {SDL_SCANCODE_RALT, false},
          {SDL_SCANCODE_RCTRL, false}},
         {224, 29, 224, 56, 224, 184, 224, 157}},
        {"left ctrl and alt", {{SDL_SCANCODE_LCTRL, true}, {SDL_SCANCODE_LALT, true}}, {29, 56}},
        {"both shifts, one released",
         {{SDL_SCANCODE_LSHIFT, true}, {SDL_SCANCODE_RSHIFT, true}, {SDL_SCANCODE_RSHIFT, false}},
         {42, 54, 182}},
        {"auto-repeat",
         {{SDL_SCANCODE_A, true},
          {SDL_SCANCODE_A, true},
          {SDL_SCANCODE_A, true},
          {SDL_SCANCODE_A, false}},
         {30, 30, 30, 158}},
        {"q, space, esc, enter",
         {{SDL_SCANCODE_Q, true},
          {SDL_SCANCODE_SPACE, true},
          {SDL_SCANCODE_ESCAPE, true},
          {SDL_SCANCODE_RETURN, true}},
         {16, 57, 1, 28}},
        {"F1, F10, F11, F12",
         {{SDL_SCANCODE_F1, true},
          {SDL_SCANCODE_F10, true},
          {SDL_SCANCODE_F11, true},
          {SDL_SCANCODE_F12, true}},
         {59, 68, 87, 88}},
    };
    for (const Case& c : cases) {
        // Run by hand for each row, since several rows leave keys down and seen must start empty.
        SetUp();
        for (auto [scancode, down] : c.events) HandleWindowKey(scancode, down);
        EXPECT_EQ(seen, c.bytes) << c.what;
    }
}

TEST_F(Keyboard, TypedKeysFollowTheBiosTable) {
    struct Case {
        const char* keys;
        std::vector<int> typed;
    };
    // "Left" is the keypad key, so Shift turns it into '4', while "GreyLeft" keeps giving 0, 75
    // under Shift. Alt with a grey arrow adds 80 to its scan code: up is 72 + 80 = 152. Modifiers
    // and CapsLock alone type nothing.
    const Case cases[] = {
        {"a", {'a'}},
        {"LShift+a", {'A'}},
        {"RShift+1", {'!'}},
        {"Ctrl+a", {1}},
        {"Alt+a", {0, 30}},
        {"Enter", {13}},
        {"Esc", {27}},
        {"Backspace", {8}},
        {"Tab", {9}},
        {"LShift+Tab", {0, 15}},
        {"Space", {' '}},
        {"LShift+Quote", {'"'}},
        {"Left", {0, 75}},
        {"Right", {0, 77}},
        {"Up", {0, 72}},
        {"Down", {0, 80}},
        {"GreyLeft", {0, 75}},
        {"GreyRight", {0, 77}},
        {"GreyUp", {0, 72}},
        {"GreyDown", {0, 80}},
        {"F1", {0, 59}},
        {"F10", {0, 68}},
        {"F11", {0, 133}},
        {"F12", {0, 134}},
        {"LShift+F1", {0, 84}},
        {"Ctrl+F1", {0, 94}},
        {"Alt+F1", {0, 104}},
        {"RAlt+F1", {0, 104}},
        {"Ctrl+Left", {0, 115}},
        {"RCtrl+GreyLeft", {0, 115}},
        {"Ctrl+Right", {0, 116}},
        {"Home", {0, 71}},
        {"GreyDelete", {0, 83}},
        {"LShift+Left", {'4'}},
        {"LShift+GreyLeft", {0, 75}},
        {"Alt+GreyUp", {0, 152}},
        {"Alt+1", {0, 120}},
        {"PadSlash", {'/'}},
        {"PadEnter", {13}},
        {"LShift", {}},
        {"CapsLock", {}},
        {"Ctrl+Alt", {}},
    };
    for (const Case& c : cases) {
        // Drops lock states and leftovers of the row before. It also takes Spy out of the vector,
        // which does no harm here because the rows look at the buffer and not at seen.
        ResetKeyboard();
        Chord(c.keys);
        EXPECT_EQ(Typed(), c.typed) << c.keys;
    }
}

// With CapsLock on, a gives 'A', Shift turns it back to 'a', and 1 stays '1'. NumLock makes keypad
// left type '4', and Shift then brings back the arrow, 0 and 75.
TEST_F(Keyboard, CapsLockShiftsLettersOnlyAndNumLockTheKeypad) {
    Chord("CapsLock");
    Chord("a");
    Chord("LShift+a");
    Chord("1");
    Chord("CapsLock");
    Chord("a");
    Chord("NumLock");
    Chord("Left");
    Chord("LShift+Left");
    EXPECT_EQ(Typed(), (std::vector<int>{'A', 'a', '1', 'a', '4', 0, 75}));
}

TEST_F(Keyboard, ShiftStaysHeldWhileEitherShiftKeyIsDown) {
    const KeyRow* l = FindKey("LShift");
    const KeyRow* r = FindKey("RShift");
    SendKeyEvent(l->code, false, true);
    SendKeyEvent(r->code, false, true);
    // The right Shift goes up while the left is still down, so the next b must be 'B'. A single
    // shared flag, cleared by either release, would give 'b'.
    SendKeyEvent(r->code, false, false);
    Chord("b");
    SendKeyEvent(l->code, false, false);
    Chord("b");
    EXPECT_EQ(Typed(), (std::vector<int>{'B', 'b'}));
}

// Seventeen keys are pressed and fifteen fit: F1 and the fourteen letters a to n. The letters o
// and p are lost, and the older keys stay. Were F1's two numbers to take two slots, n would be
// missing too.
TEST_F(Keyboard, AFullBufferDropsNewKeysAndAnExtendedKeyTakesOneSlot) {
    Chord("F1");
    for (const char* k :
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p"})
        Chord(k);
    std::vector<int> expected = {0, 59};
    for (char c = 'a'; c <= 'n'; ++c) expected.push_back(c);
    EXPECT_EQ(Typed(), expected);
}

TEST_F(Keyboard, AHandlerThatDoesNotChainKeepsTheBufferEmpty) {
    // The byte still reaches the port, but the typed-key buffer is filled by the handler in saved,
    // which this one leaves out. The lambda can stand as a handler because seen is global and
    // needs no capture.
    SetKeyboardVector([] { seen.push_back(ReadKeyboardPort()); });
    Chord("a");
    EXPECT_EQ(seen, (std::vector<int>{30, 158}));
    EXPECT_FALSE(KeyPressed());
    SetKeyboardVector(saved);
    Chord("a");
    EXPECT_EQ(Typed(), std::vector<int>{'a'});
}

TEST_F(Keyboard, ReadKeyReturnsZeroOnceAQuitIsRequested) {
    Chord("x");
    RequestQuit();
    EXPECT_TRUE(QuitRequested());
    // A key typed before the quit is still handed out; the 0 comes once the buffer is empty, where
    // ReadKey would otherwise wait.
    EXPECT_EQ(ReadKey(), 'x');
    EXPECT_EQ(ReadKey(), 0);
    WaitKey(); // returns at once
}

TEST_F(Keyboard, HeadlessKeyWaitsJumpToTheNextScriptedEvent) {
    std::string error;
    ASSERT_TRUE(ParseInputScript("40 tap z\n90 close\n", error)) << error;
    // Script times are compared with this count, so it starts at 0 to keep the events at 40 and 90
    // ahead.
    SetRetraceCount(0);
    EXPECT_EQ(ReadKey(), 'z');
    EXPECT_EQ(RetraceCount(), 40u);
    EXPECT_EQ(ReadKey(), 0); // the release at 41 types nothing; the close at 90 ends the wait
    EXPECT_EQ(RetraceCount(), 90u);
    EXPECT_TRUE(QuitRequested());
}

TEST_F(Keyboard, EveryWindowKeyIsRecordedByNameAndReplaysToTheSameBytes) {
    const ScratchFolder scratch("keys", ScratchFolder::stayOutside);
    const std::string path = (scratch.Path() / "keys.txt").string();
    std::string error;
    ASSERT_TRUE(StartRecording(path, 12345, error)) << error;
    // Nothing in the loop moves the count, so the recorded events carry time 7 and are due
    // together in the replay below.
    SetRetraceCount(7);
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        HandleWindowKey(scancode, true);
        HandleWindowKey(scancode, false);
    }
    StopRecording();
    const std::vector<int> live = seen;
    // Keeps the comparison below from passing on two empty or nearly empty lists.
    EXPECT_GT(live.size(), 2u * 100);

    const std::string script = ReadFile(path);
    ASSERT_TRUE(ParseInputScript(script, error)) << error;
    ResetKeyboard();
    // ResetKeyboard took Spy out, so it goes back in before the replay; otherwise seen would stay
    // empty.
    SetKeyboardVector(Spy);
    seen.clear();
    DeliverDueEvents();
    EXPECT_EQ(seen, live);
    EXPECT_FALSE(ScriptEventsPending());
    ClearInputScript();
}

TEST_F(Keyboard, TheKeyTableGivesEachPhysicalKeyOneRowAndEachNameOneKey) {
    std::vector<int> rowOfWindowKey(SDL_NUM_SCANCODES, -1);
    for (std::size_t i = 0; i < keyTable.size(); ++i) {
        const KeyRow& k = keyTable[i];
        // These two checks stop the test before a bad window key is used as an index into
        // rowOfWindowKey.
        ASSERT_GT(k.windowKey, 0) << k.name;
        ASSERT_LT(k.windowKey, SDL_NUM_SCANCODES) << k.name;
        int& row = rowOfWindowKey[static_cast<std::size_t>(k.windowKey)];
        // -1 means no row has claimed this key yet. The message reads keyTable[row] only when the
        // check fails, so never with row at -1.
        EXPECT_EQ(row, -1) << k.name << " shares its physical key with " << keyTable[row].name;
        row = static_cast<int>(i);
        // If two rows shared a name, the lookup for one of them would return the other row, and
        // its code or extended flag would differ.
        const KeyRow* named = FindKey(k.name);
        ASSERT_NE(named, nullptr) << k.name;
        EXPECT_EQ(named->code, k.code) << k.name;
        EXPECT_EQ(named->extended, k.extended) << k.name;
        if (k.extended) {
            EXPECT_EQ(k.normal | k.shift | k.ctrl | k.alt, 0)
                << k.name << " types by the grey rule";
        }
    }
}

SDL_Event Button(int button, bool down) {
    // The zeroed event leaves the controller's id at 0, so the events built here and in Axis come
    // from one controller.
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

// SDL's axis values run from -32768 to 32767, with left and up negative; the cast would wrap a
// value outside that range.
SDL_Event Axis(int axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
}

TEST_F(Keyboard, ControllersPressKeysOnceHoweverManyHoldThem) {
    const SDL_Event events[] = {
        Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
        Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000), // also left: no second make
        Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false),
        Axis(SDL_CONTROLLER_AXIS_LEFTX, -12000), // inside the play: still held
        Axis(SDL_CONTROLLER_AXIS_LEFTX, 0),      // released
        Button(SDL_CONTROLLER_BUTTON_A, true),
        Button(SDL_CONTROLLER_BUTTON_A, false),
        Button(SDL_CONTROLLER_BUTTON_B, true),
        Axis(SDL_CONTROLLER_AXIS_LEFTY, 20000),
        Button(SDL_CONTROLLER_BUTTON_START, true),
    };
    for (const SDL_Event& e : events) EXPECT_TRUE(HandleGamepadEvent(e));
    // Left goes down with the pad button and up only when the stick is back at 0, as the stick
    // still holds it after the button is let go. A gives Ctrl down and up (29, 157), B gives Alt
    // (56), the stick gives grey down and Start gives Enter (28).
    EXPECT_EQ(seen, (std::vector<int>{224, 75, 224, 203, 29, 157, 56, 224, 80, 28}));
    // Alt is still down for the last two keys, so grey down types 0 and 80 + 80 = 160, and Enter
    // types 0, 28 instead of 13.
    EXPECT_EQ(Typed(), (std::vector<int>{0, 75, 0, 160, 0, 28})); // B holds Alt
    CloseGamepads();
}

} // namespace
