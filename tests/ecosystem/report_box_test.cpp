// When a report also goes into a message box, and what the box says.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/report_box.h"
#include "platform/startup.h"

namespace {

// Keeps and restores the display variables and the headless setting.
class ReportBox : public ::testing::Test {
  protected:
    // A variable that is unset and one that is set but empty both end up with an empty value, so
    // had keeps them apart for TearDown. getenv returns null for an unset name, and a std::string
    // must not be built from null.
    void SetUp() override {
        for (auto& [name, value, had] : saved) {
            const char* v = std::getenv(name);
            had = v != nullptr;
            value = had ? v : "";
        }
    }
    void TearDown() override {
        for (const auto& [name, value, had] : saved)
            had ? setenv(name, value.c_str(), 1) : unsetenv(name);
        // Headless mode and the noted lines outlast the fixture object, so they are put back here
        // for whichever test runs next in this process.
        SetHeadless(true);
        ClearReportLines();
    }
    struct Saved {
        const char* name;
        std::string value;
        bool had;
    };
    Saved saved[2] = {{"DISPLAY", "", false}, {"WAYLAND_DISPLAY", "", false}};
};

TEST_F(ReportBox, WantedOnlyWithoutATerminalWithADisplayAndAWindow) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // O_NOCTTY keeps the new terminal from becoming the test process's controlling terminal. The
    // other side can be opened only after grantpt and unlockpt.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const int side = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(side, 0);
    struct Case {
        const char* name;
        bool headless;
        bool toTerminal;
        const char* display;
        const char* wayland;
        bool wanted;
    };
    // The first two rows show that either display variable is enough. Each later row takes away
    // one condition, and a variable set to an empty string counts as no display.
    const Case cases[] = {
        {"desktop start under X", false, false, ":0", nullptr, true},
        {"desktop start under Wayland", false, false, nullptr, "wayland-0", true},
        {"terminal shows it", false, true, ":0", nullptr, false},
        {"no display", false, false, nullptr, nullptr, false},
        {"empty display", false, false, "", "", false},
        {"headless run", true, false, ":0", "wayland-0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHeadless(c.headless);
        c.display ? setenv("DISPLAY", c.display, 1) : unsetenv("DISPLAY");
        c.wayland ? setenv("WAYLAND_DISPLAY", c.wayland, 1) : unsetenv("WAYLAND_DISPLAY");
        // The pipe's write end plays an output that is no terminal; the pseudo-terminal's side
        // plays one that is.
        EXPECT_EQ(ReportBoxWanted(c.toTerminal ? side : pipeEnds[1]), c.wanted);
    }
    for (int fd : {pipeEnds[0], pipeEnds[1], side, terminal}) close(fd);
}

TEST_F(ReportBox, KeepsTheTextScreensLinesUpToAScreenful) {
    ClearReportLines();
    NoteReportLine("Thicket Raid");
    NoteReportLine("*** ERROR ***");
    EXPECT_EQ(ReportLines(), "Thicket Raid\n*** ERROR ***\n");
    ClearReportLines();
    EXPECT_EQ(ReportLines(), "");
    // With its newline each line takes 201 characters, so 100 of them come to 20100, far over the
    // limit. The 2048 kept hold ten whole lines (2010) and 38 characters of the eleventh. Had the
    // end been kept instead, the text would begin partway through a line and the last check would
    // fail.
    const std::string line(200, 'x');
    for (int i = 0; i < 100; ++i) NoteReportLine(line);
    EXPECT_EQ(ReportLines().size(), 2048u);
    EXPECT_EQ(ReportLines().substr(0, 201), line + "\n");
}

TEST_F(ReportBox, RunErrorSaysWhatFailedAndWhere) {
    const std::string folder = std::filesystem::current_path().string();
    struct Case {
        int code;
        const char* meaning;
    };
    // 42 is expected to get the general wording, while the named codes each have their own.
    const Case cases[] = {{fileNotFound, "file not found"},
                          {accessDenied, "access denied"},
                          {diskWriteError, "disk write error"},
                          {invalidNumericFormat, "invalid numeric format"},
                          {42, "input or output failed"}};
    for (const Case& c : cases) {
        const std::string text(RunErrorReport(c.code));
        // rfind from position 0 can match only at the very start, so the runtime error line has to
        // come first in the report.
        EXPECT_EQ(
            text.rfind("Runtime error " + std::to_string(c.code) + " (" + c.meaning + ")\n", 0), 0u)
            << text;
        EXPECT_NE(text.find(folder), std::string::npos) << text;
    }
}

} // namespace
