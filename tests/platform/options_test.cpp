// The player's options: the keys file, recordings' first line, speed, timer and the clock's holds.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/key_events.h"
#include "platform/key_map.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "platform/pad_keys.h"
#include "platform/retrace.h"
#include "platform/startup.h"
#include "platform/window.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// Checks how a player's settings reach the keyboard and the clock. The KeyMap tests parse mapping
// text, send keys by window, pad and script, and compare the scan codes that Spy gathers in bytes.
// Plain tests cover a recording's first line, the option values and the clock's rate and holds,
// while OptionRun starts the demo program through a shell and judges its exit code and output.
// Map, script, retrace count and options belong to the whole process, so tests put back what they
// change.
std::vector<int> bytes;
// The handler that stood in the vector before Spy; Spy calls it so that keys are still handled as
// usual.
KeyboardHandler chained = nullptr;
void Spy() {
    bytes.push_back(ReadKeyboardPort());
    CallKeyboardHandler(chained);
}

class KeyMap : public ::testing::Test {
  protected:
    void SetUp() override {
        SetHeadless(true);
        ClearInputScript();
        ClearKeyMap();
        // The pad checks count on this layout: unmapped, padJump sends Ctrl (0x1D) and padFire
        // sends Alt (0x38).
        SetPadLayout(PadLayout::play);
        ResetKeyboard();
        bytes.clear();
        // Read after ResetKeyboard and before Spy goes in, so that chained never holds Spy itself.
        chained = GetKeyboardVector();
        SetKeyboardVector(Spy);
    }
    // Clears the map and script as well as the keyboard, since a mapping left behind would change
    // the keys of later tests in this process.
    void TearDown() override {
        ClearKeyMap();
        ClearInputScript();
        ResetKeyboard();
    }
};

TEST_F(KeyMap, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"x Ctrl", "line 1: 'x Ctrl' is no mapping (like x = Ctrl: pressed key = key seen)"},
        {"# keys\n\nx =", "line 3: a mapping needs a key on both sides of '=' (like x = Ctrl)"},
        {"Foo = Ctrl", "line 1: unknown key 'Foo' (traid --keys-help lists them)"},
        {"x = Jump", "line 1: unknown key 'Jump' (traid --keys-help lists them; none for nothing)"},
        {"pad.z = Ctrl", "line 1: unknown pad button 'pad.z' (pad.left pad.right pad.up pad.down "
                         "pad.a pad.b pad.x pad.y pad.back pad.start)"},
        {"F11 = x", "line 1: F11 and F12 belong to the window (full screen, screenshot)"},
        {"x = Ctrl\r\nX = Alt", "line 2: 'X' is mapped already on line 1"},
        {"pad.a = Alt\npad.A = Ctrl", "line 2: 'pad.A' is mapped already on line 1"},
        {"x = \x1b[2J", "line 1: unknown key '\\x1b[2J' (traid --keys-help lists them; none for "
                        "nothing)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseKeyMap(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    // A refused file leaves every key itself.
    const MappedKey x = MapPressedKey(KeyNamed("x").code, false);
    // One of the texts above opens with a valid "x = Ctrl" and fails on its second line. That x is
    // still x shows that lines before a fault are not kept either.
    EXPECT_EQ(x.code, KeyNamed("x").code);
    EXPECT_FALSE(x.none);
}

// The same mapping holds for the window's keys, a key script's and the pad's buttons; a
// recording holds the keys the programs saw and is not mapped again.
TEST_F(KeyMap, WindowScriptAndPadKeysPassThroughTheMap) {
    std::string error;
    ASSERT_TRUE(ParseKeyMap("# mine\nx = Ctrl   # jump on x\nF1 = none\npad.a = Alt\n"
                            "pad.x = none\nGreyUp = Up\n",
                            error))
        << error;
    HandleWindowKey(KeyNamed("x").windowKey, true);
    HandleWindowKey(KeyNamed("x").windowKey, false);
    HandleWindowKey(KeyNamed("F1").windowKey, true);
    HandleWindowKey(KeyNamed("GreyUp").windowKey, true);
    // x arrives as Ctrl, 0x1D down and 0x1D + 0x80 = 0x9D up. F1 is mapped to none and adds
    // nothing. GreyUp becomes keypad Up, so 0x48 comes without the 0xE0 prefix.
    EXPECT_EQ(bytes, (std::vector<int>{0x1D, 0x9D, 0x48}));

    bytes.clear();
    HoldPadKey(padJump, true);
    HoldPadKey(padJump, false);
    HoldPadKey(padMenu, true);
    HoldPadKey(padFire, true); // unmapped: as built
    // padJump now sends Alt down and up, padMenu is mapped to none and is silent, and the last
    // 0x38 is padFire.
    EXPECT_EQ(bytes, (std::vector<int>{0x38, 0xB8, 0x38}));
    // padFire is still down. Letting it go before bytes is cleared keeps its release out of the
    // script check below.
    ReleasePadKeys();

    bytes.clear();
    ASSERT_TRUE(ParseInputScript("1 tap x\n3 tap F1\n", error)) << error;
    // A tap releases one retrace after its press, so the last event falls at 4; at 5 the whole
    // script is due and one delivery sends it.
    SetRetraceCount(5);
    DeliverDueEvents();
    EXPECT_EQ(bytes, (std::vector<int>{0x1D, 0x9D}));

    bytes.clear();
    // The same tap, but under a recording's first line: x stays 0x2D down and 0x2D + 0x80 = 0xAD
    // up, although the map from above is still in force.
    ASSERT_TRUE(ParseInputScript(RecordingLine(defaultRunSeed) + "\n1 tap x\n", error)) << error;
    SetRetraceCount(5);
    DeliverDueEvents();
    EXPECT_EQ(bytes, (std::vector<int>{0x2D, 0xAD}));
    SetRetraceCount(0);
}

// The printed default map is a keys file that changes nothing.
TEST_F(KeyMap, TheDefaultMapIsAKeysFileOfEveryKeyItself) {
    const std::string text = DefaultKeyMapText();
    EXPECT_NE(text.find("\npad.a = Ctrl\n"), std::string::npos);
    // The newline in front matters: without it, "GreyLeft = Left" would match as well.
    EXPECT_NE(text.find("\nLeft = Left\n"), std::string::npos);
    // ParseKeyMap refuses F11 and F12 on the left side, so a default map that listed them could
    // not be read back.
    EXPECT_EQ(text.find("F12"), std::string::npos);
    std::string error;
    ASSERT_TRUE(ParseKeyMap(text, error)) << error;
    // Covers the whole key table, with F11 and F12 too: keys the text doesn't name must also come
    // out as themselves.
    for (const KeyRow& k : keyTable) {
        const MappedKey m = MapPressedKey(k.code, k.extended);
        EXPECT_TRUE(m.code == k.code && m.extended == k.extended && !m.none) << k.name;
    }
    HoldPadKey(padJump, true);
    HoldPadKey(padJump, false);
    EXPECT_EQ(bytes, (std::vector<int>{0x1D, 0x9D}));
}

TEST(RecordingLine, NamesFormatVersionAndSeedAndRefusesOthers) {
    const std::string line = RecordingLine(77);
    EXPECT_EQ(line,
              "# Thicket Raid recording 1: version " + std::string(ProjectVersion()) + ", seed 77");
    std::string error;
    // The line end is "\r\n" here, so a recording saved with such line ends must still be
    // recognised and give the right seed.
    ASSERT_TRUE(ParseInputScript(line + "\r\n10 tap a\n", error)) << error;
    std::uint32_t seed = 0;
    EXPECT_TRUE(ScriptIsRecording(seed));
    EXPECT_EQ(seed, 77u);
    // Starts with the same program name but lacks the word "recording", so it counts as an
    // ordinary comment and the script as a plain one.
    ASSERT_TRUE(ParseInputScript("# Thicket Raid: a key script\n10 tap a\n", error));
    EXPECT_FALSE(ScriptIsRecording(seed));

    const std::string version(ProjectVersion());
    struct Case {
        std::string text, error;
    };
    // The format number, the version and the seed are each checked, and each fault has its own
    // message. A line that cannot be read is quoted after its trailing blanks are cut, as the last
    // row shows.
    const Case cases[] = {
        {"# Thicket Raid recording 1: version 0.0.1, seed 5\n",
         "line 1: the recording was made by Thicket Raid 0.0.1; this is Thicket Raid " + version +
             ", and a recording replays only on the version that made it"},
        {"# Thicket Raid recording 2: version " + version + ", seed 5\n",
         "line 1: the recording is of format 2; this version reads 1"},
        {"# Thicket Raid recording 1: version " + version + ", seed x\n",
         "line 1: a recording's first line reads '# Thicket Raid recording 1: version " + version +
             ", seed 0' with its own version and seed, not '# Thicket Raid recording 1: version " +
             version + ", seed x'"},
        // The mark alone, its last blank trimmed away: the fuzzer found this one throwing.
        {"# Thicket Raid recording  \n",
         "line 1: a recording's first line reads '# Thicket Raid recording 1: version " + version +
             ", seed 0' with its own version and seed, not '# Thicket Raid recording'"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ParseInputScript(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    // No fixture stands behind this test, so it drops the last good script itself.
    ClearInputScript();
}

TEST(PlayerOptions, ReadFromTheEnvironment) {
    struct Case {
        // Null stands for a variable that is not set. It gives the same defaults as an empty one:
        // full speed and the three switches off.
        const char *speed, *timer, *focus, *replay;
        bool ok;
        PlayerOptions expected;
        const char* error;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, true, {100, false, false, false}, ""},
        {"", "", "", "", true, {100, false, false, false}, ""},
        {"50", "1", "1", "1", true, {50, true, true, true}, ""},
        {"100", "0", nullptr, nullptr, true, {100, false, false, false}, ""},
        {"49",
         nullptr,
         nullptr,
         nullptr,
         false,
         {},
         "TRAID_SPEED=49: use a whole number from 50 to 100 (percent of the game's speed)"},
        {"101", nullptr, nullptr, nullptr, false, {}, "TRAID_SPEED=101: use a whole number"},
        {"75%", nullptr, nullptr, nullptr, false, {}, "TRAID_SPEED=75%: use a whole number"},
        {nullptr, "yes", nullptr, nullptr, false, {}, "TRAID_TIMER=yes: use 1 (on) or 0 (off)"},
        {nullptr, nullptr, "2", nullptr, false, {}, "TRAID_PAUSE_ON_FOCUS_LOSS=2: use 1"},
        {nullptr, nullptr, nullptr, "on", false, {}, "TRAID_REPLAY=on: use 1"},
    };
    for (const Case& c : cases) {
        // Null is swapped for "-" first, because a std::string must not be built from a null
        // pointer.
        SCOPED_TRACE(std::string(c.speed ? c.speed : "-") + " " + (c.timer ? c.timer : "-"));
        // Unlike the defaults in all four fields, so a good row proves that each value was
        // written, and a bad row that speed was not.
        PlayerOptions got{60, true, true, true}; // untouched on a fault
        std::string error;
        EXPECT_EQ(ParsePlayerOptions(c.speed, c.timer, c.focus, c.replay, got, error), c.ok);
        if (c.ok) {
            EXPECT_EQ(got.speed, c.expected.speed);
            EXPECT_EQ(got.timer, c.expected.timer);
            EXPECT_EQ(got.pauseOnFocusLoss, c.expected.pauseOnFocusLoss);
            EXPECT_EQ(got.replayControls, c.expected.replayControls);
        } else {
            EXPECT_EQ(got.speed, 60);
            // rfind with position 0 can match only at the start, so this asks whether the message
            // begins with the row's text. That is why rows may give just its opening.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
}

// The window's clock runs at the chosen share of 70 Hz, times a replay's fast forward; a
// headless run counts retraces whatever the speed.
TEST(PlayerOptions, SpeedAndFastForwardSetTheWindowsClockOnly) {
    SetHeadless(true);
    SetPlayerOptions({50, false, false, false});
    // 70 Hz at 50 percent is 35, and fast forward by 4 makes it 140. The options must be set
    // first, as both factors go into the rate.
    EXPECT_DOUBLE_EQ(RetraceRate(), 35.0);
    SetFastForward(4);
    EXPECT_DOUBLE_EQ(RetraceRate(), 140.0);
    SetFastForward(3); // not offered: back to 1
    EXPECT_EQ(FastForward(), 1);
    SetRetraceCount(0);
    // Seventy waits give exactly seventy retraces even at half speed, which keeps headless runs
    // repeatable.
    for (int i = 0; i < 70; ++i) WaitVerticalRetrace();
    EXPECT_EQ(RetraceCount(), 70u);
    HoldClock(ClockHold::focus, true);
    HoldClock(ClockHold::replayPause, true);
    // The two holds are separate: lifting the focus hold must not start a clock that the replay's
    // pause still stops.
    HoldClock(ClockHold::focus, false);
    EXPECT_FALSE(ClockHeld(ClockHold::focus));
    EXPECT_TRUE(ClockHeld(ClockHold::replayPause));
    WaitVerticalRetrace(); // headless: no hold
    EXPECT_EQ(RetraceCount(), 71u);
    HoldClock(ClockHold::replayPause, false);
    // Puts the default options back, as the speed of 50 would otherwise last into later tests.
    SetPlayerOptions({});
    SetRetraceCount(0);
}

// Programs refuse a bad keys file or a recording of another version before anything happens.
class OptionRun : public ::testing::Test {
  protected:
    struct Run {
        int code;
        std::string out, err;
    };
    // env goes into the command unquoted so that the shell splits it into several NAME=value
    // words; a value with blanks or shell signs would break it. The cd lets rows name files
    // without a folder, and each run overwrites out.txt and err.txt.
    Run Demo(const std::string& env) const {
        const std::string cmd = "cd '" + dir.string() + "' && env TRAID_VIDEO=headless " + env +
                                " '" + REPLAY_DEMO + "' echo >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        // std::system returns a wait status, not an exit code, so it is unpacked first; -1 marks a
        // shell that did not end by exiting.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "out.txt"),
                ReadFile(dir / "err.txt")};
    }
    ScratchFolder scratch{"options", ScratchFolder::stayOutside};
    // Built from scratch, so it must stay declared after it: members are initialised in the order
    // they are declared.
    fs::path dir = scratch.Path();
};

TEST_F(OptionRun, BadSettingsStopTheProgramWithExitThree) {
    WriteFile(dir / "keys.conf", "x = Ctrl\n\nq = Jump\n");
    WriteFile(dir / "keys.txt", "10 tap x\n20 tap Esc\n");
    WriteFile(dir / "old.txt", "# Thicket Raid recording 1: version 0.9.0, seed 1\n10 tap Esc\n");
    struct Case {
        const char* env;
        std::string err;
    };
    // The key script in the first row is good, so the fault can come only from keys.conf. For
    // missing.conf the expected text stops at the colon, leaving the reason that follows
    // unchecked.
    const Case cases[] = {
        {"TRAID_KEYS=keys.conf TRAID_INPUT=keys.txt",
         "TRAID_KEYS keys.conf line 3: unknown key 'Jump' (traid --keys-help lists them; none "
         "for nothing)\n"},
        {"TRAID_KEYS=missing.conf", "TRAID_KEYS: cannot read missing.conf: "},
        {"TRAID_INPUT=old.txt",
         "TRAID_INPUT line 1: the recording was made by Thicket Raid 0.9.0; this is Thicket Raid " +
             std::string(ProjectVersion()) +
             ", and a recording replays only on the version "
             "that made it\n"},
        {"TRAID_SPEED=20", "TRAID_SPEED=20: use a whole number from 50 to 100"},
    };
    for (const Case& c : cases) {
        const Run r = Demo(c.env);
        EXPECT_EQ(r.code, 3) << c.env;
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
        // Empty output shows that the program stopped before the demo printed its first key.
        EXPECT_EQ(r.out, "");
    }
}

// A key script proves a mapping: x arrives as Ctrl; recorded, it replays as Ctrl without the map,
// with the recording's seed.
TEST_F(OptionRun, AMappedKeyScriptIsRecordedAsTheKeysSeen) {
    WriteFile(dir / "keys.conf", "x = Ctrl\n");
    WriteFile(dir / "keys.txt", "10 tap x\n20 tap Esc\n");
    const Run mapped = Demo("TRAID_KEYS=keys.conf TRAID_INPUT=keys.txt TRAID_SEED=9 "
                            "TRAID_RECORD=rec.txt");
    ASSERT_EQ(mapped.code, 0) << mapped.err;
    // 29 is Ctrl's press byte and 29 + 128 = 157 its release, at the times of the x in the script.
    EXPECT_NE(mapped.out.find("10 scan 29\n11 scan 157\n"), std::string::npos) << mapped.out;
    const std::string recording = ReadFile(dir / "rec.txt");
    EXPECT_EQ(recording.rfind(RecordingLine(9) + "\n", 0), 0u) << recording;
    EXPECT_NE(recording.find("10 press Ctrl\n11 release Ctrl\n"), std::string::npos);

    // The map is set again here, and TRAID_SEED is left out. The output must still match, as
    // rec.txt already holds Ctrl and brings its own seed.
    const Run replayed = Demo("TRAID_KEYS=keys.conf TRAID_INPUT=rec.txt");
    EXPECT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(replayed.out, mapped.out);
    // A seed that contradicts the one in the recording is refused with exit code 3 and is not
    // quietly replaced.
    const Run otherSeed = Demo("TRAID_INPUT=rec.txt TRAID_SEED=10");
    EXPECT_EQ(otherSeed.code, 3);
    EXPECT_NE(otherSeed.err.find("was made with seed 9"), std::string::npos) << otherSeed.err;
}

} // namespace
