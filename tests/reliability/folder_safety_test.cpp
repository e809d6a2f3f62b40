// The programs in a folder set up by a hostile or unlucky user: links planted at the names of
// new files, FIFOs and devices in the place of files, two runs at once, no display, a table
// reached through a link or kept read-only.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "staged_run.h"

namespace fs = std::filesystem;

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class Folder : public StagedRun {
  protected:
    // Whether runs as an unprivileged user are possible, and the folder and its files theirs.
    bool GiveToNobody() const {
        if (!CanRunAsNobody()) return false;
        if (::geteuid() != 0) return true;
        EXPECT_EQ(::chown(folder.c_str(), nobodyId, nobodyId), 0) << folder;
        for (const auto& e : fs::directory_iterator(folder))
            EXPECT_EQ(::lchown(e.path().c_str(), nobodyId, nobodyId), 0) << e.path();
        return true;
    }
};

using PlantedLinks = Folder;

// Before, a link at the fixed name of the new file led the write anywhere on the disk.
TEST_F(PlantedLinks, ALinkAtTheNameOfANewFileIsNeitherFollowedNorInTheWay) {
    CopyDataFiles();
    WriteFile(At("ZUNKGTAB.DAT"), fiveRowTable);
    WriteFile(Outside("victim").string(), "precious\n");
    for (const char* name : {"ZUNKGTAB.DAT.new", "ZUNKTMP.DAT.new"})
        fs::create_symlink(Outside("victim"), folder / name);
    fs::create_directory(folder / "ZUNKTMP.DAT.tmp");

    const RunOutcome game = Run(Plan("game", EscapeScript()));
    EXPECT_EQ(game.exitCode, 0) << game.err;
    EXPECT_EQ(ReadFile(At("ZUNKTMP.DAT")), "0\r\n");
    const RunOutcome front = Run(Plan("frontend", nextScript, "NEXT"));
    EXPECT_EQ(front.exitCode, 0) << front.err;
    EXPECT_EQ(ReadFile(At("ZUNKGTAB.DAT")), tableWithZero);

    EXPECT_EQ(ReadFile(Outside("victim").string()), "precious\n");
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"ZUNK42.DAT", "ZUNK4DAT.GFX", "ZUNKGTAB.DAT",
                                        "ZUNKGTAB.DAT.new", "ZUNKTMP.DAT.new", "ZUNKTMP.DAT.tmp"}));
}

using OddFiles = Folder;

// A FIFO blocked the open for ever and /dev/zero never ended; both are error 5 at once now, and
// nothing in the folder changes.
TEST_F(OddFiles, AFifoOrADeviceInPlaceOfAnyFileIsAccessDenied) {
    struct Case {
        const char* file;
        const char* program;
        const char* word;
    };
    const Case cases[] = {
        {"ZUNK4DAT.GFX", "game", "BEGIN"},
        {"ZUNK42.DAT", "game", "BEGIN"},
        {"ZUNKGTAB.DAT", "frontend", "BEGIN"},
        {"ZUNKTMP.DAT", "frontend", "NEXT"},
    };
    for (const Case& c : cases)
        for (const bool fifo : {true, false}) {
            SCOPED_TRACE(std::string(c.file) + (fifo ? " as a FIFO" : " as a link to /dev/zero"));
            for (const auto& e : fs::directory_iterator(folder)) fs::remove(e.path());
            CopyDataFiles();
            fs::remove(folder / c.file);
            if (fifo)
                ASSERT_EQ(::mkfifo(At(c.file).c_str(), 0644), 0);
            else
                fs::create_symlink("/dev/zero", folder / c.file);
            const std::vector<std::string> before = Names();
            RunPlan plan = Plan(c.program, EscapeScript(), c.word);
            plan.timeoutSeconds = 30;
            const RunOutcome o = Run(plan);
            EXPECT_EQ(o.signal, 0) << "still running after 30 s";
            EXPECT_EQ(o.exitCode, 5) << o.err;
            EXPECT_TRUE(Contains(o.err, "Runtime error 5")) << o.err;
            EXPECT_EQ(Names(), before);
            EXPECT_EQ(fifo ? fs::is_fifo(folder / c.file) : fs::is_symlink(folder / c.file), true);
        }
}

using TwoRuns = Folder;

// Two launchers in one folder: the second front end stops at once with a code of its own and
// touches nothing, while the first saves its table whole. Before, both wrote the same new file.
TEST_F(TwoRuns, ASecondFrontEndInTheFolderStopsAndTheFirstSavesItsTable) {
    WriteFile(At("ZUNKGTAB.DAT"), editedTable);
    WriteFile(At("ZUNKTMP.DAT"), "70\r\n");
    const StartedRun first =
        Start(Shimmed(Plan("frontend", startScript), {{"SLOW_WRITE_MS", "150"}}));
    // The first is saving (a new file of the table's name exists) when the second starts.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto saving = [&] {
        for (const std::string& name : Names())
            if (name.starts_with("ZUNKGTAB.DAT.")) return true;
        return false;
    };
    while (!saving() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(saving());
    for (const char* word : {"BEGIN", "NEXT"}) {
        SCOPED_TRACE(word);
        const RunOutcome second = Run(Plan("frontend", startScript, word));
        EXPECT_EQ(second.exitCode, 75) << second.err;
        EXPECT_TRUE(Contains(second.err, "already running in this folder")) << second.err;
        EXPECT_EQ(ReadFile(At("ZUNKTMP.DAT")), "70\r\n");
    }
    const RunOutcome done = Finish(first);
    EXPECT_EQ(done.exitCode, 0) << done.err;
    EXPECT_EQ(ReadFile(At("ZUNKGTAB.DAT")), savedTable);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ZUNKGTAB.DAT", "ZUNKTMP.DAT"}));
}

// A game ending while a front end holds the folder waits for it before it hands over its score,
// says what it waits for, and waits only so long: Ctrl-C or the end of the wait hand the score
// over at once (the front end holding the folder removes only the hand-off it read itself).
TEST_F(TwoRuns, TheGameHandsOverItsScoreWhenTheFolderIsFreeOrItsWaitEnds) {
    enum class Then { release, interrupt, keep };
    struct Case {
        const char* what;
        Then then;
        int exitCode, signal;
        const char* said;
    };
    const Case cases[] = {
        {"the holder ends", Then::release, 0, 0, nullptr},
        {"Ctrl-C", Then::interrupt, -1, SIGINT, nullptr},
        {"the holder never ends", Then::keep, 0, 0, "handed over without waiting longer"},
    };
    CopyDataFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(At("ZUNKTMP.DAT"), "70\r\n");
        const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(lock, 0);
        ASSERT_EQ(::flock(lock, LOCK_EX), 0);
        const StartedRun game = Start(Plan("game", EscapeScript()));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::string err;
        while (!Contains(err, "holds this folder") && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            err = ReadFile(game.err);
        }
        EXPECT_TRUE(Contains(err, "(process " + std::to_string(::getpid()) +
                                      ") holds this folder; the score 0 is handed over when it "
                                      "ends, or in 20 s at the latest"))
            << err;
        EXPECT_EQ(ReadFile(At("ZUNKTMP.DAT")), "70\r\n");
        if (c.then == Then::release) ::close(lock);
        if (c.then == Then::interrupt) ::kill(game.pid, SIGINT);
        const RunOutcome o = Finish(game);
        if (c.then != Then::release) ::close(lock);
        EXPECT_EQ(o.exitCode, c.exitCode) << o.err;
        EXPECT_EQ(o.signal, c.signal) << o.err;
        if (c.said != nullptr) {
            EXPECT_TRUE(Contains(o.err, c.said)) << o.err;
        }
        EXPECT_EQ(ReadFile(At("ZUNKTMP.DAT")), "0\r\n");
    }
}

using NoDisplay = Folder;

// Before, the front end read and deleted the hand-off, then stopped with 1, the player's quit.
TEST_F(NoDisplay, ANextRunThatCannotOpenItsWindowTouchesNoFileAndSaysWhy) {
    WriteFile(At("ZUNKGTAB.DAT"), fiveRowTable);
    WriteFile(At("ZUNKTMP.DAT"), "70\r\n");
    for (const char* word : {"NEXT", "BEGIN"}) {
        SCOPED_TRACE(word);
        RunPlan plan = Plan("frontend", startScript, word);
        plan.unset = {"TRAID_VIDEO", "DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        const RunOutcome o = Run(plan);
        EXPECT_EQ(o.exitCode, 3) << o.err;
        EXPECT_TRUE(Contains(o.err, "Thicket Raid cannot open its window")) << o.err;
        EXPECT_TRUE(Contains(o.err, "set TRAID_VIDEO=headless")) << o.err;
        EXPECT_EQ(ReadFile(At("ZUNKTMP.DAT")), "70\r\n");
        EXPECT_EQ(ReadFile(At("ZUNKGTAB.DAT")), fiveRowTable);
        EXPECT_EQ(Names(), (std::vector<std::string>{"ZUNKGTAB.DAT", "ZUNKTMP.DAT"}));
    }
}

using UsersTable = Folder;

// The save does for the user's file what "create or truncate" did: through a link to wherever it
// is kept, with its mode, refused when the file is read-only, in place when only the folder is.
TEST_F(UsersTable, LinkedReadOnlyAndInAReadOnlyFolder) {
    fs::create_directories(Outside("elsewhere"));
    const fs::path kept = Outside("elsewhere") / "scores.dat";
    struct Case {
        const char* what;
        bool link;      // ZUNKGTAB.DAT a link to kept
        int fileMode;   // of the table
        int folderMode; // of the folder
        bool asNobody;  // the folder and its files are nobody's
        int exitCode;
        bool saved; // the table holds the new row afterwards
    };
    const Case cases[] = {
        {"through a link", true, 0640, 0755, false, 0, true},
        {"its own mode kept", false, 0600, 0755, true, 0, true},
        {"read-only table", false, 0444, 0755, true, 5, false},
        {"read-only folder, writable table", false, 0644, 0555, true, 0, true},
        {"read-only folder and table", false, 0444, 0555, true, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(folder.c_str(), 0755);
        for (const auto& e : fs::directory_iterator(folder)) fs::remove(e.path());
        const std::string file = c.link ? kept.string() : At("ZUNKGTAB.DAT");
        WriteFile(file, fiveRowTable);
        ::chmod(file.c_str(), static_cast<mode_t>(c.fileMode));
        if (c.link) fs::create_symlink(kept, folder / "ZUNKGTAB.DAT");
        if (c.asNobody && !GiveToNobody()) GTEST_SKIP() << "root without setpriv";
        const std::vector<std::string> before = Names();
        ::chmod(folder.c_str(), static_cast<mode_t>(c.folderMode));
        RunPlan plan = Plan("frontend", nextScript, "NEXT");
        plan.asNobody = c.asNobody;
        const RunOutcome o = Run(plan);
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(o.exitCode, c.exitCode) << o.err;
        EXPECT_EQ(ReadFile(file), c.saved ? tableWithZero : fiveRowTable);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(static_cast<int>(st.st_mode & 07777), c.fileMode);
        EXPECT_EQ(Names(), before);
        if (c.link) {
            EXPECT_TRUE(fs::is_symlink(folder / "ZUNKGTAB.DAT"));
            EXPECT_EQ(std::distance(fs::directory_iterator(Outside("elsewhere")), {}), 1);
        }
    }
}

// The same rules for the hand-off: through a link, and in place in a read-only folder.
TEST_F(UsersTable, TheHandOffIsWrittenThroughALinkAndInPlace) {
    CopyDataFiles();
    fs::create_directories(Outside("elsewhere"));
    const fs::path kept = Outside("elsewhere") / "score.txt";
    WriteFile(kept.string(), "70\r\n");
    fs::create_symlink(kept, folder / "ZUNKTMP.DAT");
    const RunOutcome linked = Run(Plan("game", EscapeScript()));
    EXPECT_EQ(linked.exitCode, 0) << linked.err;
    EXPECT_TRUE(fs::is_symlink(folder / "ZUNKTMP.DAT"));
    EXPECT_EQ(ReadFile(kept.string()), "0\r\n");

    fs::remove(folder / "ZUNKTMP.DAT");
    WriteFile(At("ZUNKTMP.DAT"), "70\r\n");
    if (!GiveToNobody()) GTEST_SKIP() << "root without setpriv";
    ::chmod(folder.c_str(), 0555);
    RunPlan plan = Plan("game", EscapeScript());
    plan.asNobody = true;
    const RunOutcome inPlace = Run(plan);
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(inPlace.exitCode, 0) << inPlace.err;
    EXPECT_EQ(ReadFile(At("ZUNKTMP.DAT")), "0\r\n");
}

} // namespace
