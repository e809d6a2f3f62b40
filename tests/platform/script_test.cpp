// Input scripts: parsing, delivery at their retraces, and scripted runs of a small program.
#include <gtest/gtest.h>

#include <malloc.h>
#include <png.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/random.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/key_events.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/retrace.h"
#include "platform/startup.h"
#include "tests/sanitizer.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(ScriptParser, FaultsNameTheirLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The time limit applies to the sum of relative times: 999999999999 and +999999999999 are each
    // below 1000000000000, but together make 1999999999998.
    const Case cases[] = {
        {"x press a", "line 1: 'x' is not a retrace count (like 120 or +30)"},
        {"10 tap a\n\n# note\n12 jump a",
         "line 4: unknown action 'jump' (press, release, tap, type, shot or close)"},
        {"10 press Foo", "line 1: unknown key 'Foo'"},
        {"1 tap a\n2 release", "line 2: release needs a key name"},
        {"10 tap a b", "line 1: unexpected 'b' after the key"},
        {"20 tap a\n10 tap b", "line 2: time 10 is before the previous line's time 20"},
        {"10 shot picture.bmp", "line 1: shot needs a file name ending in .png"},
        {"10 type", "line 1: type needs the text to type"},
        {"5 tap a\n10 type caf\xc3\xa9", "line 2: no key types the character '\\xc3'"},
        // Control bytes from the script are shown escaped, never sent raw to the terminal.
        {"10 press \x1b[2J", "line 1: unknown key '\\x1b[2J'"},
        {"10 tap a \x07\x7f", "line 1: unexpected '\\x07\\x7f' after the key"},
        {"1\x01 tap a", "line 1: '1\\x01' is not a retrace count (like 120 or +30)"},
        {"10 type a\tb", "line 1: no key types the character '\\x09'"},
        {"999999999999 tap a\n+999999999999 tap b",
         "line 2: time 1999999999998 is past the last retrace a script names (1000000000000)"},
        {"10", "line 1: an action (press, release, tap, type, shot, close) must follow the time"},
        {"10 close now", "line 1: unexpected 'now' after close"},
        {"+-3 tap a", "line 1: '+-3' is not a retrace count (like 120 or +30)"},
        {"99999999999999999999 tap a",
         "line 1: '99999999999999999999' is not a retrace count (like 120 or +30)"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.script, error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
}

TEST(ScriptParser, SizeLinesAndEventsHaveBounds) {
    std::string full;
    // Eight bytes a line give 16777216 / 8 = 2097152 comment lines, exactly the allowed size
    // without a single event. One more line is then number 2097153.
    for (std::size_t i = 0; i < maxScriptBytes / 8; ++i) full += "#234567\n";
    std::string manyEvents;
    const std::string typed = "0 type " + std::string(4000, 'A') + "\n"; // four events each
    // A line makes 4 * 4000 = 16000 events, so 262 lines make 4192000, under the limit of 4194304,
    // and 263 make 4208000, over it.
    for (int i = 0; i < 263; ++i) manyEvents += typed;
    struct Case {
        std::string script;
        const char* error; // nullptr: taken
    };
    // The part before the typed text takes 7 bytes, so subtracting 7 gives a line of exactly 4096
    // bytes and subtracting 6 gives 4097. The run of zero bytes breaks two limits at once, and the
    // message shows that the line limit is the one reported.
    const Case cases[] = {
        {"1 type " + std::string(maxScriptLineBytes - 7, 'a'), nullptr},
        {"1 tap a\n1 type " + std::string(maxScriptLineBytes - 6, 'a') + "\n2 tap b",
         "line 2: the line is longer than 4096 bytes"},
        {"# " + std::string(maxScriptLineBytes, '#'), "line 1: the line is longer than 4096 bytes"},
        {full, nullptr},
        {full + "1 tap a", "line 2097153: the script is longer than 16777216 bytes"},
        {std::string(maxScriptBytes + 1, '\0'), "line 1: the line is longer than 4096 bytes"},
        {manyEvents.substr(0, typed.size() * 262), nullptr},
        {manyEvents, "line 263: the script makes more than 4194304 key events"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.substr(0, 20));
        std::string error;
        EXPECT_EQ(ParseInputScript(c.script, error), c.error == nullptr);
        EXPECT_EQ(error, c.error != nullptr ? c.error : "");
        // A script that was taken stays loaded after parsing, so it is dropped before the next
        // case.
        ClearInputScript();
    }
}

TEST(ScriptParser, EventsTakeAFewBytesEach) {
    std::string script;
    for (int i = 0; i < 250; ++i) script += "+0 type " + std::string(4000, 'A') + "\n";
    const std::size_t before = mallinfo2().uordblks;
    std::string error;
    ASSERT_TRUE(ParseInputScript(script, error)) << error;
    // Taken while the events are still held. The limit of 48 MiB for 4000000 events allows about
    // 12.6 bytes each.
    const std::size_t after = mallinfo2().uordblks;
    ClearInputScript();
    // 4,000,000 events: a shift press and release around each capital's press and release.
    EXPECT_LE(after - std::min(after, before), std::size_t{48} << 20);
}

// The largest seed is 4294967295, 2 to the 32nd minus 1; one more is refused, not wrapped round to
// 0.
TEST(SeedSetting, OnlyWholeNumbersThatFitAreTaken) {
    struct Case {
        const char* text;
        bool ok;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {"0", true, 0},           {"12345", true, 12345},
        {"007", true, 7},         {"4294967295", true, 4294967295u},
        {"", false, 0},           {"abc", false, 0},
        {"4294967296", false, 0}, {"-1", false, 0},
        {"+1", false, 0},         {" 1", false, 0},
        {"1 ", false, 0},         {"0x10", false, 0},
        {"1e3", false, 0},        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects 99, so finding it afterwards shows that a refused text left the caller's
        // seed alone.
        std::uint32_t seed = 99;
        EXPECT_EQ(ParseSeed(c.text, seed), c.ok) << c.text;
        EXPECT_EQ(seed, c.ok ? c.seed : 99u) << c.text;
    }
}

TEST(SeedSetting, TheStartDecidesTheSeedOfAHeadlessRun) {
    ::setenv("TRAID_SEED", "777", 1);
    char name[] = "test";
    char* argv[] = {name, nullptr};
    PlatformStart(1, argv); // headless, as every test here
    ::unsetenv("TRAID_SEED");
    // The variable is already gone, so the seed has to come from what PlatformStart took in.
    // Removing it also keeps it out of the programs that later tests start.
    Randomize();
    const std::int32_t a = Random(1000000);
    SetRandomSeed(777);
    EXPECT_EQ(Random(1000000), a);
}

// A volatile store has to happen, so the compiler may not drop an allocation whose result nobody
// uses.
char* volatile keptAllocation = nullptr;

[[noreturn]] void StartAndAskTooMuch() {
    char name[] = "test";
    char* argv[] = {name, nullptr};
    PlatformStart(1, argv);
    volatile std::size_t huge = std::size_t{1} << 46;
    keptAllocation = new char[huge];
    std::exit(0);
}

TEST(StartUp, AnAllocationThatFailsIsTheRunTimesHeapError) {
    if (addressSanitizer) GTEST_SKIP() << "the address sanitizer stops failed allocations";
    // The threadsafe style starts the test binary afresh for the child, so PlatformStart runs
    // there without the state that earlier tests left behind.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartAndAskTooMuch(), testing::ExitedWithCode(203), "Runtime error 203");
}

std::vector<std::pair<std::uint64_t, int>> delivered;
KeyboardHandler bios = nullptr;

// Notes the byte and passes the call on, so that the keyboard buffer still fills and the test can
// read keys as well. bios must be set before this is installed.
void Spy() {
    delivered.emplace_back(RetraceCount(), ReadKeyboardPort());
    CallKeyboardHandler(bios);
}

TEST(ScriptDelivery, EventsArriveAtTheirRetraces) {
    SetHeadless(true);
    ResetKeyboard();
    std::string error;
    ASSERT_TRUE(
        ParseInputScript("# keys\n\n5 tap a\n+3 press GreyLeft # held\n+0 release GreyLeft\r\n"
                         "20 type Hi!\n21 press Esc\n",
                         error))
        << error;
    SetRetraceCount(0);
    delivered.clear();
    bios = GetKeyboardVector();
    SetKeyboardVector(Spy);
    for (int i = 0; i < 30; ++i) WaitVerticalRetrace();
    // A release byte is the press byte plus 128, as in 30 and 158, and the grey key sends 224
    // before each of its bytes. Typing gives each character two retraces: H at 20 and 21, i at 22
    // and 23. Shift goes down before its key and up after it.
    const std::vector<std::pair<std::uint64_t, int>> expected = {
        {5, 30},  {6, 158},                        // tap a
        {8, 224}, {8, 75},   {8, 224},  {8, 203},  // grey left
        {20, 42}, {20, 35},  {21, 163}, {21, 170}, // H with Shift
        {21, 1},                                   // Esc, sorted among the typing
        {22, 23}, {23, 151},                       // i
        {24, 42}, {24, 2},   {25, 130}, {25, 170}, // ! with Shift
    };
    EXPECT_EQ(delivered, expected);
    std::vector<int> typed;
    while (KeyPressed()) typed.push_back(ReadKey());
    // Releases and Shift itself yield no key. Grey left reads as two values, 0 and then 75, and
    // Esc comes before i because its press arrives at 21.
    EXPECT_EQ(typed, (std::vector<int>{'a', 0, 75, 'H', 27, 'i', '!'}));
    ClearInputScript();
    ResetKeyboard();
}

// Runs the demo program with the given environment; returns its exit code.
struct DemoRun {
    // Holds -1 when the shell did not exit normally, such as after a signal.
    int code;
    std::string out, err;
};

class ScriptedRun : public ::testing::Test {
  protected:
    void Write(const std::string& name, const std::string& text) const {
        WriteFile(dir / name, text);
    }
    std::string Read(const std::string& name) const { return ReadFile(dir / name); }
    // The command goes through the shell, so special characters in env need quotes. env stands
    // after TRAID_VIDEO=headless and the last assignment wins, so a caller can replace that
    // setting too.
    DemoRun Demo(const std::string& mode, const std::string& env) {
        const std::string cmd = "cd '" + dir.string() + "' && env TRAID_VIDEO=headless " + env +
                                " '" + REPLAY_DEMO + "' " + mode + " >out.txt 2>err.txt";
        const int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("out.txt"), Read("err.txt")};
    }
    ScratchFolder scratch{"script", ScratchFolder::stayOutside};
    // Taken from scratch, so it must be declared after it: members are initialised in order of
    // declaration.
    fs::path dir = scratch.Path();
};

TEST_F(ScriptedRun, AMalformedScriptIsRefusedBeforeTheProgramStarts) {
    Write("bad.txt", "10 tap a\n12 press Foo\n");
    const DemoRun r = Demo("echo", "TRAID_INPUT=bad.txt");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "TRAID_INPUT line 2: unknown key 'Foo'\n");
    EXPECT_EQ(r.out, "");
}

TEST_F(ScriptedRun, ABadSeedIsRefusedBeforeTheProgramStarts) {
    // Set but empty counts as a bad seed, unlike a variable that is not set.
    for (const char* seed : {"abc", "", "4294967296", "-1"}) {
        const DemoRun r = Demo("echo", std::string("TRAID_SEED='") + seed + "'");
        EXPECT_EQ(r.code, 3) << seed;
        EXPECT_EQ(r.err, std::string("TRAID_SEED=") + seed +
                             ": use a whole number from 0 to 4294967295\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(ScriptedRun, ARecordingThatCannotBeWrittenStopsTheRun) {
    Write("keys.txt", "10 type " + std::string(200, 'a') + "\n+10 tap Esc\n");
    // /dev/full is a device, so it is refused for its type before a write to it could fail.
    DemoRun r = Demo("echo", "TRAID_INPUT=keys.txt TRAID_RECORD=/dev/full");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "TRAID_RECORD: cannot create /dev/full: not a regular file\n");
    EXPECT_EQ(r.out, "");

    // The disk fills during the run: files may grow to 512 bytes.
    const std::string cmd = "cd '" + dir.string() +
                            "' && trap '' XFSZ && ulimit -f 1 && env TRAID_VIDEO=headless "
                            "TRAID_INPUT=keys.txt TRAID_RECORD=rec.txt '" +
                            REPLAY_DEMO + "' echo >/dev/null 2>err.txt";
    // The demo inherits the ignored XFSZ signal, so a write past the limit fails with an error it
    // can report and does not kill it. The log goes to /dev/null because the limit would apply to
    // a log file too.
    const int status = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 3);
    EXPECT_EQ(Read("err.txt"), "TRAID_RECORD: cannot write rec.txt: File too large\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "rec.txt")); // no broken recording left behind
}

// Before, a FIFO named by a setting hung the program for ever in its open, and frame times lost
// to a full disk ended as a normal quit with an empty file.
TEST_F(ScriptedRun, SettingFilesThatAreNoRegularFileOrFillTheDiskStopTheRunWithAMessage) {
    Write("keys.txt", "10 type " + std::string(200, 'a') + "\n+10 tap Esc\n");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct Case {
        const char* settings;
        const char* err;
    };
    const Case cases[] = {
        {"TRAID_INPUT=fifo", "TRAID_INPUT: cannot read fifo: not a regular file\n"},
        {"TRAID_INPUT=keys.txt TRAID_RECORD=fifo",
         "TRAID_RECORD: cannot create fifo: not a regular file\n"},
        {"TRAID_INPUT=keys.txt TRAID_FRAME_TIMES=fifo",
         "TRAID_FRAME_TIMES: cannot create fifo: not a regular file\n"},
        {"TRAID_INPUT=keys.txt TRAID_FRAME_TIMES=/dev/full",
         "TRAID_FRAME_TIMES: cannot create /dev/full: not a regular file\n"},
    };
    for (const Case& c : cases) {
        const DemoRun r = Demo("frames", c.settings);
        EXPECT_EQ(r.code, 3) << c.settings;
        EXPECT_EQ(r.err, c.err) << c.settings;
    }
    // The disk fills while the frame times are written: files may grow to 512 bytes, a thousand
    // frames write more.
    Write("keys.txt", "10 tap a\n+1000 tap Esc\n");
    // +1000 counts from retrace 10, so Esc comes at 1010 and would end the run with code 0 if the
    // lost writes went unnoticed.
    const std::string cmd = "cd '" + dir.string() +
                            "' && trap '' XFSZ && ulimit -f 1 && env TRAID_VIDEO=headless "
                            "TRAID_INPUT=keys.txt TRAID_FRAME_TIMES=times.txt '" +
                            REPLAY_DEMO + "' frames >/dev/null 2>err.txt";
    const int status = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 3);
    EXPECT_EQ(Read("err.txt"), "TRAID_FRAME_TIMES: cannot write times.txt: File too large\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "times.txt"));
}

TEST_F(ScriptedRun, ARunStopsWhenTheScriptIsExhausted) {
    Write("keys.txt", "5 tap a\n");
    // The demo takes the key at retrace 5. Delay(50) is 3.5 retraces, of which 3 pass now and half
    // is carried over, then come 3 waits: 5 + 3 + 3 = 11. No key can come after that, so the next
    // ReadKey stops the run.
    DemoRun r = Demo("echo", "TRAID_INPUT=keys.txt");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err,
              "input script exhausted at retrace 11\n"); // the key, Delay 3.5, three retraces
    r = Demo("spin", "TRAID_INPUT=keys.txt");
    EXPECT_EQ(r.code, 3);
    // spin never asks for a key, so a count stops it instead: the script's last event is the
    // release at retrace 6, and 100000 more retraces pass before the run is given up.
    EXPECT_EQ(r.err, "input script exhausted at retrace 100006\n");
    // Without a script a headless run has no source of keys, so the first ReadKey ends it at once.
    r = Demo("echo", "");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "input script exhausted at retrace 0\n");
}

TEST_F(ScriptedRun, ARecordedRunReplaysIdentically) {
    for (const std::string mode : {"echo", "frames"}) {
        // Each + counts from the time of the line before, not from the end of its typing. The six
        // characters take retraces 10 to 21, so grey left at 15 falls among them.
        Write("keys.txt", "10 type Hi, Bo\n+5 tap GreyLeft\n+1 press Left\n+20 release Left\n"
                          "+1 press RShift\n+1 tap F1\n+2 release RShift\n+3 tap Esc\n+40 close\n");
        const DemoRun first = Demo(mode, "TRAID_INPUT=keys.txt TRAID_RECORD=rec.txt");
        EXPECT_EQ(first.code, 0) << first.err;
        // Makes sure the run got as far as Esc; two runs that both stopped early could otherwise
        // match.
        ASSERT_NE(first.out.find("key 27"), std::string::npos) << first.out;
        const DemoRun again = Demo(mode, "TRAID_INPUT=rec.txt TRAID_RECORD=rec2.txt");
        EXPECT_EQ(again.code, 0) << again.err;
        // The log holds retrace counts and the checksum of both pages, so this compares timing and
        // drawing as well as keys.
        EXPECT_EQ(again.out, first.out) << mode;
        EXPECT_EQ(Read("rec2.txt"), Read("rec.txt")) << mode;
    }
}

TEST_F(ScriptedRun, AShotShowsThePageThroughTheRegistersAndTheDac) {
    Write("keys.txt", "3 shot pic.png\n4 tap Esc\n");
    const DemoRun r = Demo("frames", "TRAID_INPUT=keys.txt");
    EXPECT_EQ(r.code, 0) << r.err;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, (dir / "pic.png").c_str()), 0);
    EXPECT_EQ(image.width, 640u);
    EXPECT_EQ(image.height, 350u);
    // The format has to be set between the two libpng calls, since PNG_IMAGE_SIZE and the second
    // call depend on it. A row stride of 0 means packed rows, here 640 * 3 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
    // Frame 2 drew a bar in colour 2 at x 2..5 on page 0, shown since retrace 3: the
    // mode-set green (0, 42, 0).
    EXPECT_EQ(rgb[(10 * 640 + 3) * 3 + 0], 0);
    // A DAC channel has 6 bits, so full scale is 63 and 42 becomes 42 * 255 / 63 = 170.
    EXPECT_EQ(rgb[(10 * 640 + 3) * 3 + 1], 170);
    EXPECT_EQ(rgb[(10 * 640 + 3) * 3 + 2], 0);
    EXPECT_EQ(rgb[(100 * 640 + 3) * 3 + 1], 0);
}

// Shots are written after their frame, more of them than wait at once, each showing the page of
// its own retrace; one that cannot be written is reported.
TEST_F(ScriptedRun, ShotsWrittenLaterShowTheirOwnRetrace) {
    std::string script;
    for (int t = 3; t <= 10; ++t)
        script += std::to_string(t) + " shot s" + std::to_string(t) + ".png\n";
    // Falls on the same retrace as s10.png, which must still be written. The failed shot is only
    // reported; the run goes on to Esc and ends with code 0.
    script += "10 shot no-such-folder/x.png\n11 tap Esc\n";
    Write("keys.txt", script);
    const DemoRun r = Demo("frames", "TRAID_INPUT=keys.txt");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "shot: cannot write no-such-folder/x.png\n");
    // The mode-set colours 2 to 9 of the bars frames 2 to 9 drew at x 2..5 to 9..12.
    const std::array<std::array<int, 3>, 8> bars = {{{0, 170, 0},
                                                     {0, 170, 170},
                                                     {170, 0, 0},
                                                     {170, 0, 170},
                                                     {170, 85, 0},
                                                     {170, 170, 170},
                                                     {85, 85, 85},
                                                     {85, 85, 255}}};
    for (int t = 3; t <= 10; ++t) {
        SCOPED_TRACE(t);
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        const std::string name = "s" + std::to_string(t) + ".png";
        ASSERT_NE(png_image_begin_read_from_file(&image, (dir / name).c_str()), 0);
        image.format = PNG_FORMAT_RGB;
        std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
        ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
        // Shot t shows frame t-1, whose bar covers x t-1 to t+2. The bar before it on this page,
        // from frame t-3, ends at x t, and the next one, from frame t+1, would paint over t+2, so
        // a page read too late would show the wrong colour.
        const std::size_t at = (10 * 640 + static_cast<std::size_t>(t) + 2) * 3; // bar t-1 only
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_EQ(rgb[at + c], bars[static_cast<std::size_t>(t - 3)][c]) << c;
    }
}

// TRAID_SHOT_ASPECT: shots as the window shows the page, 640 x 480, for judging art at 4:3.
TEST_F(ScriptedRun, ShotsAtFourThreeStretchThePageRows) {
    Write("keys.txt", "3 shot pic.png\n4 tap Esc\n");
    for (const char* shape : {"4:3", "4:3-smooth"}) {
        SCOPED_TRACE(shape);
        const DemoRun r =
            Demo("frames", "TRAID_INPUT=keys.txt TRAID_SHOT_ASPECT=" + std::string(shape));
        EXPECT_EQ(r.code, 0) << r.err;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_NE(png_image_begin_read_from_file(&image, (dir / "pic.png").c_str()), 0);
        EXPECT_EQ(image.width, 640u);
        ASSERT_EQ(image.height, 480u);
        image.format = PNG_FORMAT_RGB;
        std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
        ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
        // Page row 10 of the green bar is picture rows 14 and 15, row 100 (black) row 137.
        EXPECT_EQ(rgb[(14 * 640 + 3) * 3 + 1], 170);
        // The middle of picture row 137 lies at 137.5 * 350 / 480 = 100.3 on the page, in row 100.
        // Both checked rows are far from the bar's lower edge at page row 20, so smoothing leaves
        // their colours alone.
        EXPECT_EQ(rgb[(137 * 640 + 3) * 3 + 1], 0);
    }
    const DemoRun bad = Demo("frames", "TRAID_INPUT=keys.txt TRAID_SHOT_ASPECT=wide");
    EXPECT_EQ(bad.code, 3);
    EXPECT_EQ(bad.err, "TRAID_SHOT_ASPECT=wide: use page (640x350), 4:3 or 4:3-smooth (640x480)\n");
}

} // namespace

namespace {

TEST(VirtualTime, RetracesAndDelaysCountAtSeventyHertz) {
    SetHeadless(true);
    ClearInputScript();
    SetRetraceCount(0);
    WaitVerticalRetrace();
    EXPECT_EQ(RetraceCount(), 1u);
    // 200 ms at 70 Hz is exactly 14 retraces, and 1 + 14 = 15.
    Delay(200);
    EXPECT_EQ(RetraceCount(), 15u);
    for (int i = 0; i < 7; ++i) Delay(10); // 4.9 retraces: the rest carries over
    EXPECT_EQ(RetraceCount(), 19u);
    // The 0.9 retrace left over plus 2 * 0.07 = 0.14 makes 1.04, so one more retrace passes.
    Delay(2);
    EXPECT_EQ(RetraceCount(), 20u);
    // Zero and negative times neither pass a retrace nor take one back.
    Delay(0);
    Delay(-50);
    EXPECT_EQ(RetraceCount(), 20u);
}

} // namespace

namespace {

TEST_F(ScriptedRun, WithoutAWindowTheProgramSaysWhyAndHowToRunHeadless) {
    // -u removes a TRAID_VIDEO that the test run itself may have been given, so the demo tries for
    // a window, and SDL has no video driver called none.
    const std::string cmd = "cd '" + dir.string() +
                            "' && env -u TRAID_VIDEO SDL_VIDEODRIVER=none '" + REPLAY_DEMO +
                            "' >out.txt 2>err.txt";
    const int status = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 3);
    EXPECT_NE(Read("err.txt").find(
                  "Thicket Raid cannot open its window: the video system did not start ("),
              std::string::npos);
    EXPECT_NE(Read("err.txt").find("set TRAID_VIDEO=headless"), std::string::npos);

    // Replaces the headless setting that Demo writes first. A misspelt value is refused, not taken
    // for one of the two modes.
    const DemoRun r = Demo("echo", "TRAID_VIDEO=headles");
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "TRAID_VIDEO=headles: use headless (no window) or window\n");
}

} // namespace
