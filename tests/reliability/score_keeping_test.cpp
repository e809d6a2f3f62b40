// A score handed over by the game is never lost between the hand-off and the table: whatever
// stops the front end, the player finds the score in the saved table or still in the hand-off,
// and the table is the old one or the new one. Shared tables keep their owner's group, two
// folders sharing one table keep both scores, and a table rewritten in place is never shortened.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "staged_run.h"

namespace fs = std::filesystem;

namespace {

// The name "Zed" for the new row, a key to leave the table, "s" on the title.
const std::string zedScript = "40 type Zed\n45 tap Enter\n100 tap Space\n200 tap s\n260 tap s\n";
// fiveRowTable with 70 by Zed on top.
const std::string tableWithZed = "Zed\r\n70\r\nAnn\r\n50\r\nBo\r\n40\r\nCy\r\n30\r\nDi\r\n20\r\n";
const std::string handOff70 = "70\r\n";

class ScoreKept : public StagedRun {
  protected:
    bool Exists(const std::string& name) const { return fs::exists(fs::symlink_status(At(name))); }
    // Waits until the file exists (a shot the script takes at a known moment).
    static bool AppearsWithin(const fs::path& path, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!fs::exists(path) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return fs::exists(path);
    }
};

} // namespace

// Before, the hand-off was deleted when the front end started, so any failure of the table
// before the player quit lost the score, often after the name was typed.
TEST_F(ScoreKept, EveryFailureOfTheTableLeavesTheHandOffForTheNextFrontEnd) {
    struct Case {
        const char* what;
        bool asNobody;
        int exitCode;
        std::function<void()> spoil;
        std::vector<std::pair<std::string, std::string>> shim;
    };
    const std::string table = At("ZUNKGTAB.DAT");
    const Case cases[] = {
        {"a table the player may read but not write",
         true,
         5,
         [&] {
             WriteFile(table, fiveRowTable);
             ::chown(table.c_str(), 0, 0);
             ::chmod(table.c_str(), 0644);
         },
         {}},
        {"a table of mode 000",
         true,
         5,
         [&] {
             WriteFile(table, fiveRowTable);
             ::chown(table.c_str(), nobodyId, nobodyId);
             ::chmod(table.c_str(), 0);
         },
         {}},
        {"a FIFO in its place", false, 5, [&] { ::mkfifo(table.c_str(), 0644); }, {}},
        {"a folder in its place", false, 5, [&] { fs::create_directory(table); }, {}},
        {"a save that fails",
         false,
         101,
         [&] { WriteFile(table, fiveRowTable); },
         {{"FAIL_AT_WRITE", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.asNobody && (!CanRunAsNobody() || ::geteuid() != 0)) continue; // needs chown
        fs::remove_all(table);
        WriteFile(At("ZUNKTMP.DAT"), handOff70);
        if (c.asNobody) {
            ::chown(folder.c_str(), nobodyId, nobodyId);
            ::chown(At("ZUNKTMP.DAT").c_str(), nobodyId, nobodyId);
        }
        c.spoil();
        RunPlan plan = Plan("frontend", zedScript, "NEXT");
        if (!c.shim.empty()) plan = Shimmed(plan, c.shim);
        plan.asNobody = c.asNobody;
        const RunOutcome failed = Run(plan);
        EXPECT_EQ(failed.exitCode, c.exitCode) << failed.err;
        EXPECT_NE(failed.err.find("ZUNKGTAB.DAT"), std::string::npos) << failed.err;
        EXPECT_EQ(ReadFile(At("ZUNKTMP.DAT")), handOff70);

        // Mended, the next front end offers the same score again.
        fs::remove_all(table);
        WriteFile(table, fiveRowTable);
        if (c.asNobody) ::chown(table.c_str(), nobodyId, nobodyId);
        RunPlan again = Plan("frontend", zedScript, "NEXT");
        again.asNobody = c.asNobody;
        const RunOutcome kept = Run(again);
        EXPECT_EQ(kept.exitCode, 0) << kept.err;
        EXPECT_EQ(ReadFile(table), tableWithZed);
        EXPECT_FALSE(Exists("ZUNKTMP.DAT"));
    }
}

// A logout (SIGTERM), a closed terminal (SIGHUP) or Ctrl-C (SIGINT) ends the front end as a quit
// does: the table is saved with the name typed so far, and the exit status is the signal's.
TEST_F(ScoreKept, SignalsEndTheFrontEndAsAQuitWithTheTableSaved) {
    struct Moment {
        const char* what;
        std::string script;
        const char* shot;
        std::string table;
    };
    const std::string far = "10000000 tap s\n";
    const Moment moments[] = {
        {"while the name is typed", "40 type Ze\n45 shot typing.png\n" + far, "typing.png",
         "Ze\r\n70\r\nAnn\r\n50\r\nBo\r\n40\r\nCy\r\n30\r\nDi\r\n20\r\n"},
        {"on the title", "40 type Zed\n45 tap Enter\n100 tap Space\n300 shot title.png\n" + far,
         "title.png", tableWithZed},
    };
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        for (const Moment& m : moments) {
            SCOPED_TRACE(std::string(strsignal(signal)) + ", " + m.what);
            fs::remove(At(m.shot));
            WriteFile(At("ZUNKGTAB.DAT"), fiveRowTable);
            WriteFile(At("ZUNKTMP.DAT"), handOff70);
            const StartedRun run = Start(Plan("frontend", m.script, "NEXT"));
            ASSERT_TRUE(AppearsWithin(At(m.shot), std::chrono::seconds(60)));
            ::kill(run.pid, signal);
            const RunOutcome o = Finish(run);
            EXPECT_EQ(o.signal, signal) << o.err;
            EXPECT_EQ(ReadFile(At("ZUNKGTAB.DAT")), m.table);
            EXPECT_FALSE(Exists("ZUNKTMP.DAT"));
        }
    }
}

// Before, 182 of 400 kills lost the score. Killed at any moment, with a slow disk so that many
// kills fall into the save, the front end leaves the old table and the hand-off, or the new
// table (and perhaps the hand-off still, offered twice then rather than lost).
TEST_F(ScoreKept, AKillAtAnyMomentLeavesTheScoreInTheTableOrTheHandOff) {
    const auto plan = [] {
        return Shimmed(Plan("frontend", zedScript, "NEXT"), {{"SLOW_WRITE_MS", "2"}});
    };
    WriteFile(At("ZUNKGTAB.DAT"), fiveRowTable);
    WriteFile(At("ZUNKTMP.DAT"), handOff70);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Run(plan()).exitCode, 0);
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);

    std::mt19937 random(20261230);
    std::uniform_int_distribution<long> when(0, whole.count() * 6 / 5);
    int beforeSave = 0, afterSave = 0;
    constexpr int kills = 60;
    for (int i = 0; i < kills; ++i) {
        SCOPED_TRACE("kill " + std::to_string(i));
        WriteFile(At("ZUNKGTAB.DAT"), fiveRowTable);
        WriteFile(At("ZUNKTMP.DAT"), handOff70);
        const StartedRun run = Start(plan());
        std::this_thread::sleep_for(std::chrono::microseconds(when(random)));
        ::kill(run.pid, SIGKILL);
        Finish(run);
        const std::string table = ReadFile(At("ZUNKGTAB.DAT"));
        if (table == fiveRowTable) {
            ++beforeSave;
            EXPECT_EQ(ReadFile(At("ZUNKTMP.DAT")), handOff70);
        } else {
            ++afterSave;
            EXPECT_EQ(table, tableWithZed);
        }
    }
    RecordProperty("killed before the save", beforeSave);
    RecordProperty("killed after it", afterSave);
    // The next front end clears what a killed save left and keeps the score.
    WriteFile(At("ZUNKGTAB.DAT"), fiveRowTable);
    WriteFile(At("ZUNKTMP.DAT"), handOff70);
    EXPECT_EQ(Run(plan()).exitCode, 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"ZUNKGTAB.DAT"});
}

using SharedTable = ScoreKept;

// Before, two folders whose tables link to one file both saved, and the later save dropped the
// earlier score while both reported success.
TEST_F(SharedTable, TwoFoldersLinkedToOneTableKeepBothScores) {
    const fs::path shared = Outside("shared"), other = Outside("other");
    fs::create_directories(shared);
    fs::create_directories(other);
    const std::string real = (shared / "ZUNKGTAB.DAT").string();
    WriteFile(real, fiveRowTable);
    fs::create_symlink(real, At("ZUNKGTAB.DAT"));
    fs::create_symlink(real, other / "ZUNKGTAB.DAT");
    WriteFile(At("ZUNKTMP.DAT"), handOff70);
    WriteFile((other / "ZUNKTMP.DAT").string(), "60\r\n");

    // The first saves slowly; the second reads the table before that save is done.
    const StartedRun first =
        Start(Shimmed(Plan("frontend", zedScript, "NEXT"), {{"SLOW_WRITE_MS", "60"}}));
    const auto saving = [&] {
        for (const auto& e : fs::directory_iterator(shared))
            if (e.path().filename().string().starts_with("ZUNKGTAB.DAT.")) return true;
        return false;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!saving() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(saving());
    RunPlan second = Plan(
        "frontend", "40 type Amy\n45 tap Enter\n100 tap Space\n200 tap s\n260 tap s\n", "NEXT");
    second.in = other.string();
    const RunOutcome o2 = Run(second);
    const RunOutcome o1 = Finish(first);
    EXPECT_EQ(o1.exitCode, 0) << o1.err;
    EXPECT_EQ(o2.exitCode, 0) << o2.err;
    EXPECT_EQ(ReadFile(real), "Zed\r\n70\r\nAmy\r\n60\r\nAnn\r\n50\r\nBo\r\n40\r\nCy\r\n30\r\n");
    EXPECT_TRUE(fs::is_symlink(At("ZUNKGTAB.DAT")));
    EXPECT_TRUE(fs::is_symlink(other / "ZUNKGTAB.DAT"));
}

// Before, saving another player's table in a group folder gave it the saver's group, which
// locked the group's other players out of it.
TEST_F(SharedTable, AnotherPlayersTableKeepsItsGroupOrIsRewrittenInPlace) {
    if (::geteuid() != 0 || !CanRunAsNobody()) GTEST_SKIP() << "needs root to make the owners";
    constexpr uid_t owner = 4242;
    constexpr gid_t group = 4343;
    struct Case {
        const char* what;
        std::vector<gid_t> saverGroups;
        mode_t mode;
        uid_t ownerAfter; // the saver's own on a new file; the old owner when written in place
    };
    const Case cases[] = {
        {"a member of the group: the group is kept", {group}, 0664, nobodyId},
        {"not a member: written in place", {}, 0666, owner},
    };
    const std::string table = At("ZUNKGTAB.DAT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(folder.c_str(), 0777);
        fs::remove(table);
        WriteFile(table, fiveRowTable);
        ASSERT_EQ(::chown(table.c_str(), owner, group), 0);
        ASSERT_EQ(::chmod(table.c_str(), c.mode), 0);
        WriteFile(At("ZUNKTMP.DAT"), handOff70);
        RunPlan plan = Plan("frontend", zedScript, "NEXT");
        plan.asNobody = true;
        plan.groups = c.saverGroups;
        const RunOutcome o = Run(plan);
        EXPECT_EQ(o.exitCode, 0) << o.err;
        EXPECT_EQ(ReadFile(table), tableWithZed);
        struct stat after {};
        ASSERT_EQ(::stat(table.c_str(), &after), 0);
        EXPECT_EQ(after.st_gid, group);
        EXPECT_EQ(after.st_uid, c.ownerAfter);
        EXPECT_EQ(after.st_mode & 07777, c.mode);
    }
}

// Before, a table rewritten in place (its folder takes no new file) was emptied first, so a failed
// write left nothing of it.
TEST_F(SharedTable, AFailedRewriteInPlaceLeavesTheOldTableWhole) {
    if (!CanRunAsNobody()) GTEST_SKIP() << "run as root without setpriv";
    const std::string table = At("ZUNKGTAB.DAT");
    WriteFile(table, editedTable);
    if (::geteuid() == 0) ::chown(table.c_str(), nobodyId, nobodyId);
    for (const int failAt : {1, 4, 20}) {
        SCOPED_TRACE("the write that fails: " + std::to_string(failAt));
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
        RunPlan plan =
            Shimmed(Plan("frontend", startScript), {{"FAIL_AT_WRITE", std::to_string(failAt)}});
        plan.asNobody = true;
        const RunOutcome o = Run(plan);
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
        EXPECT_EQ(o.exitCode, 101) << o.err;
        EXPECT_EQ(ReadFile(table), editedTable);
    }
    // And a rewrite that succeeds is cut to its new, shorter length.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    RunPlan plan = Plan("frontend", startScript);
    plan.asNobody = true;
    const RunOutcome o = Run(plan);
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(ReadFile(table), savedTable);
}
