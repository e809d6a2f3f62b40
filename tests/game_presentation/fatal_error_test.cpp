// Fatal start-up reports and the banner.
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "game/presentation/fatal_error.h"
#include "support.h"

namespace {

// Runs FatalError with standard output going to a file and no terminal on standard input.
[[noreturn]] void ReportInto(const char* path, std::string_view message, int exitCode) {
    // Text still waiting in the stdio buffer would otherwise be written after the switch and land
    // in the report.
    std::fflush(stdout);
    const int out = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = open("/dev/null", O_RDONLY);
    // Replaces the descriptor itself, so all later output to standard output goes to the file,
    // however it is written. Standard error is left alone.
    dup2(out, 1);
    dup2(in, 0);
    // Leaves the exit code out on purpose: the case expecting 1 thereby checks the default
    // argument.
    if (exitCode == 1) FatalError(message);
    FatalError(message, exitCode);
}

TEST(FatalErrorDeathTest, ReportsInThreeLinesAndExits) {
    struct Case {
        std::string_view message;
        int exitCode;
    };
    // Longer than the 255 characters a report keeps, so the expected text below is cut there.
    const std::string longMessage(300, 'x');
    for (const Case c :
         {Case{"File ZUNK42.DAT not found", 1},
          Case{"You must start Thicket Raid by typing TRAID", 2}, Case{longMessage, 1}}) {
        const ScratchFolder folder("presentation", ScratchFolder::enter);
        const std::string path = (folder.Path() / "report.txt").string();
        EXPECT_EXIT(ReportInto(path.c_str(), c.message, c.exitCode),
                    ::testing::ExitedWithCode(c.exitCode), "");
        // The three lines must follow each other directly, but other output may stand around them.
        const std::string expected = std::string(bannerLine) + "\n*** ERROR ***\n" +
                                     std::string(c.message.substr(0, 255)) + "\n";
        EXPECT_NE(ReadFile(path).find(expected), std::string::npos) << ReadFile(path);
    }
}

TEST(FatalError, BannerNamesTheGameItsMakersAndYears) {
    EXPECT_NE(bannerLine.find("Thicket Raid"), std::string_view::npos);
    EXPECT_NE(bannerLine.find("Bramblewood Software"), std::string_view::npos);
    EXPECT_NE(bannerLine.find("199"), std::string_view::npos);
    EXPECT_LE(bannerLine.size(), 80u);
}

} // namespace
