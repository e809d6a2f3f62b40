// The launcher's display choices and the window's own keys, on SDL's offscreen video driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/sanitizer.h"

#if defined(TRAID_ADDRESS_SANITIZER) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
// Defined only where the header that declares the leak checker's calls was found, so Open compiles
// without them elsewhere.
#define TRAID_LEAK_CHECKS 1
#endif

#include "platform/display_choices.h"
#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/key_events.h"
#include "platform/keyboard.h"
#include "platform/startup.h"
#include "platform/window.h"
#include "shell.h"

namespace {

TEST(DisplayChoices, ReadFromTheEnvironment) {
    struct Case {
        const char* fullScreen;
        const char* scale;
        bool ok;
        DisplayChoices expected;
        const char* error; // part of the message
    };
    // An empty value counts as unset, and an unset scale reads as 0, which is itself refused when
    // written out. The malformed rows cover both ends of the range, trailing text, a leading space
    // that strtol would skip, and a number too big for 64 bits.
    const Case cases[] = {
        {nullptr, nullptr, true, {false, 0}, ""},
        {"", "", true, {false, 0}, ""},
        {"1", nullptr, true, {true, 0}, ""},
        {"0", "1", true, {false, 1}, ""},
        {"1", "8", true, {true, 8}, ""},
        {"yes", nullptr, false, {}, "TRAID_FULLSCREEN=yes: use 1"},
        {"2", nullptr, false, {}, "TRAID_FULLSCREEN=2"},
        {nullptr, "0", false, {}, "TRAID_SCALE=0: use a whole number from 1 to 8"},
        {nullptr, "9", false, {}, "TRAID_SCALE=9"},
        {nullptr, "-2", false, {}, "TRAID_SCALE=-2"},
        {nullptr, "3x", false, {}, "TRAID_SCALE=3x"},
        {nullptr, " 3", false, {}, "TRAID_SCALE= 3"},
        {nullptr, "99999999999999999999", false, {}, "TRAID_SCALE=9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fullScreen ? c.fullScreen : "unset") + " / " +
                     (c.scale ? c.scale : "unset"));
        // No row expects a scale of 5, so a parser that leaves the scale unwritten on success, or
        // writes it on a fault, is noticed.
        DisplayChoices got{true, 5}; // untouched on a fault
        std::string error;
        EXPECT_EQ(ParseDisplayChoices(c.fullScreen, c.scale, got, error), c.ok);
        if (c.ok) {
            EXPECT_EQ(got.fullScreen, c.expected.fullScreen);
            EXPECT_EQ(got.scale, c.expected.scale);
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_TRUE(got.fullScreen);
            EXPECT_EQ(got.scale, 5);
        }
    }
}

TEST(DisplayChoices, AProgramRefusesAMalformedChoiceAtStart) {
    const std::string frontend = FRONTEND_PROGRAM;
    // Each string serves twice: as the assignment in front of the command and as the text the
    // program's output must begin with.
    for (const char* env : {"TRAID_SCALE=12", "TRAID_FULLSCREEN=on"}) {
        SCOPED_TRACE(env);
        const std::string command = std::string("TRAID_VIDEO=headless ") + env + " " +
                                    Quoted(frontend) + " BEGIN </dev/null 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        // The output is read to its end before pclose, so the program is never cut off while
        // writing. ch is an int so that EOF differs from the byte 0xFF.
        for (int ch; (ch = std::fgetc(pipe)) != EOF;) out += static_cast<char>(ch);
        const int raw = pclose(pipe);
        ASSERT_TRUE(WIFEXITED(raw));
        EXPECT_EQ(WEXITSTATUS(raw), 3);
        EXPECT_EQ(out.rfind(env, 0), 0u) << out;
    }
}

// Spy is a plain function without an object, so its record and the handler it passes on to live
// outside the fixture.
std::vector<int> seen;
KeyboardHandler saved = nullptr;
// Notes the byte at the keyboard port, then hands over to the earlier handler, so KeyPressed and
// ReadKey still see the key.
void Spy() {
    seen.push_back(ReadKeyboardPort());
    CallKeyboardHandler(saved);
}

// A window on the offscreen driver, in a scratch folder, with the given display choices.
class Window : public ShellTest {
  protected:
    void SetUp() override {
        bool offscreen = false;
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
            offscreen = offscreen || std::string_view(SDL_GetVideoDriver(i)) == "offscreen";
        if (!offscreen) GTEST_SKIP() << "this SDL has no offscreen video driver";
        ShellTest::SetUp();
        previous = fs::current_path();
        fs::current_path(root);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SetHeadless(false);
        ClearInputScript();
        ResetKeyboard();
        seen.clear();
        // The old handler must be fetched before Spy goes in; the other way round, Spy would call
        // itself without end.
        saved = GetKeyboardVector();
        SetKeyboardVector(Spy);
    }
    void TearDown() override {
        if (root.empty()) return; // skipped
        CloseGraph();
        ResetKeyboard();
        SetHeadless(true);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("TRAID_FULLSCREEN");
        unsetenv("TRAID_SCALE");
        unsetenv("TRAID_DISPLAY_STATE");
        std::string error;
        // Runs after the variables are removed, so the choices of this test are replaced by the
        // defaults.
        ReadDisplayChoices(error);
        fs::current_path(previous);
        ShellTest::TearDown();
    }
    // A null argument leaves its variable as it is. The choices are read before InitGraph so that
    // the window opens with them.
    void Open(const char* fullScreen, const char* scale) {
        if (fullScreen) setenv("TRAID_FULLSCREEN", fullScreen, 1);
        if (scale) setenv("TRAID_SCALE", scale, 1);
        std::string error;
        ASSERT_TRUE(ReadDisplayChoices(error)) << error;
        // The video driver's GL libraries keep what they allocate at start; not ours to check.
#ifdef TRAID_LEAK_CHECKS
        __lsan_disable();
#endif
        InitGraph();
#ifdef TRAID_LEAK_CHECKS
        __lsan_enable();
#endif
        ASSERT_TRUE(WindowOpen());
        // SDL numbers windows upwards and does not start again at 1 for a second window in the
        // same process, so the next ids are tried as well.
        window = SDL_GetWindowFromID(1);
        for (Uint32 id = 2; window == nullptr && id < 16; ++id) window = SDL_GetWindowFromID(id);
        ASSERT_NE(window, nullptr);
    }
    bool FullScreen() const {
        // SDL's desktop full-screen flag is made of more than one bit and shares one with ordinary
        // full screen, so the whole mask is compared.
        return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
               SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    static void Key(SDL_Scancode s, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = s;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    // Both events are queued first and handled together by the one pump, so the effect of the key
    // can be checked as soon as this returns.
    static void Tap(SDL_Scancode s) {
        Key(s, true);
        Key(s, false);
        PumpWindowEvents();
    }

    fs::path previous;
    SDL_Window* window = nullptr;
};

TEST_F(Window, ScaleChoosesTheWindowSize) {
    Open(nullptr, "2");
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // For scale 2 this is 128000 / 94 = 1361 in whole numbers, and the height is 1361 * 3 / 4 =
    // 1020. Multiplying first matters, as 100 / 94 alone would give 1.
    EXPECT_EQ(w, 640 * 2 * 100 / 94);
    EXPECT_EQ(h, w * 3 / 4);
    EXPECT_FALSE(FullScreen());
}

TEST_F(Window, F11SwitchesFullScreenAndNeverReachesTheGame) {
    Open("1", nullptr);
    EXPECT_TRUE(FullScreen());
    Tap(SDL_SCANCODE_F11);
    EXPECT_FALSE(FullScreen());
    Tap(SDL_SCANCODE_F11);
    EXPECT_TRUE(FullScreen());
    Tap(SDL_SCANCODE_A); // an ordinary key still arrives
    // 0x1E is the press of A and 0x9E its release, the same code with the top bit set. An exact
    // match also proves that the four F11 events before it left nothing.
    EXPECT_EQ(seen, (std::vector<int>{0x1E, 0x9E}));
    ASSERT_TRUE(KeyPressed());
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_FALSE(KeyPressed());
}

// The launcher's session file holds the latest switch; a named file that is missing is not made.
TEST_F(Window, F11WritesTheChoiceToTheLaunchersSessionFile) {
    // The file has to exist beforehand, since a switch writes to an existing file but does not
    // create one.
    WriteFile(root / "session", "");
    setenv("TRAID_DISPLAY_STATE", (root / "session").c_str(), 1);
    Open(nullptr, nullptr);
    Tap(SDL_SCANCODE_F11);
    EXPECT_EQ(ReadFile(root / "session"), "1\n");
    Tap(SDL_SCANCODE_F11);
    EXPECT_EQ(ReadFile(root / "session"), "0\n");
    CloseGraph();
    setenv("TRAID_DISPLAY_STATE", (root / "missing").c_str(), 1);
    Open(nullptr, nullptr);
    Tap(SDL_SCANCODE_F11);
    // The switch itself still works when its state cannot be recorded.
    EXPECT_TRUE(FullScreen());
    EXPECT_FALSE(fs::exists(root / "missing"));
}

TEST_F(Window, F12SavesTheShownPageInTheFolderAndNeverReachesTheGame) {
    Open(nullptr, nullptr);
    Tap(SDL_SCANCODE_F12);
    // The second tap must take the next number and leave the first picture in place.
    Tap(SDL_SCANCODE_F12);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(KeyPressed());
    for (const char* name : {"thicket-raid-001.png", "thicket-raid-002.png"}) {
        const std::string png = ReadFile(root / name);
        // 24 bytes reach just past the width and height in a PNG's first chunk: 8 of signature, 4
        // of length, 4 of type, then two 4-byte numbers.
        ASSERT_GE(png.size(), 24u) << name;
        EXPECT_EQ(png.substr(1, 3), "PNG");
        // PNG numbers have their high byte first, so bytes 18 and 19 are the low half of the
        // width, and 22 and 23 that of the height. The casts matter where char is signed: a width
        // of 640 is 0x02 0x80, and 0x80 would turn negative.
        EXPECT_EQ(static_cast<std::uint8_t>(png[18]) << 8 | static_cast<std::uint8_t>(png[19]),
                  screenWidth);
        EXPECT_EQ(static_cast<std::uint8_t>(png[22]) << 8 | static_cast<std::uint8_t>(png[23]),
                  screenHeight);
    }
}

} // namespace
