// Files by bare name without regard to case, and the checked I/O's run-time errors.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/files.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// These tests drive the checked file calls by bare name inside a scratch folder that starts with
// two entries, Data.BIN and SubDir, so the entry counts further down build on 2. ReadAll and Saved
// go through the calls under test, while WriteFile and ReadFile set up and inspect what lies on
// disk. Failures end the process, so they run in the child process of EXPECT_EXIT, which works in
// the same folder; what it leaves behind can be checked afterwards.
class Files : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir / "SubDir");
        WriteFile("Data.BIN", "hello");
    }
    // It must stay above dir: members are initialised in the order they are declared, and dir is
    // filled from it.
    ScratchFolder scratch{"files", ScratchFolder::enter};
    fs::path dir = scratch.Path();
};

// One ReadSome call into 64 bytes is all that is read, so this suits only the short contents used
// here; a longer file would come back cut off.
std::string ReadAll(std::string_view name) {
    CheckedFile f = OpenRead(name);
    std::array<std::uint8_t, 64> buf{};
    const std::size_t n = ReadSome(f, buf);
    Close(f);
    // Only the n bytes read are returned; for "hello" that is 5, and the 59 zeros behind them stay
    // out of the comparison.
    return {buf.begin(), buf.begin() + static_cast<long>(n)};
}

TEST_F(Files, NamesMatchWithoutRegardToCaseAndFoldersCount) {
    EXPECT_TRUE(FileExists("Data.BIN"));
    EXPECT_TRUE(FileExists("DATA.BIN"));
    EXPECT_TRUE(FileExists("data.bin"));
    EXPECT_TRUE(FileExists("subdir"));
    EXPECT_TRUE(FileExists("SUBDIR"));
    // One letter short: a name has to match in full, not just as a prefix.
    EXPECT_FALSE(FileExists("data.bi"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_EQ(ReadAll("dAtA.bIn"), "hello");
}

TEST_F(Files, WritesReuseTheNameOnDiskOfAnotherCase) {
    CheckedFile f = Create("DATA.bin");
    WriteText(f, "new");
    Close(f);
    EXPECT_EQ(ReadFile("Data.BIN"), "new");
    // On a file system that tells case apart, a separate DATA.bin would make this 3.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2); // Data.BIN and SubDir

    Erase("data.BIN");
    EXPECT_FALSE(FileExists("Data.BIN"));
}

TEST_F(Files, AnAtomicCreateReplacesTheFileOnlyWhenClosed) {
    WriteFile("SCORES.DAT", "old");
    CheckedFile f = CreateAtomic("scores.dat");
    WriteText(f, "brand new");
    // The write has already been made, yet the name still leads to the old contents until Close
    // puts the new file in place.
    EXPECT_EQ(ReadFile("SCORES.DAT"), "old");
    Close(f);
    EXPECT_EQ(ReadFile("SCORES.DAT"), "brand new");
    // Data.BIN, SubDir and SCORES.DAT; a working file left over from the atomic write would make
    // it 4.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 3);
}

TEST_F(Files, AFolderWhereTheFileBelongsIsAccessDeniedAndStays) {
    fs::create_directory(dir / "TABLE.DAT");
    // Both treatments of the old file must refuse a folder, including the one that removes what
    // was there.
    for (OldFile onFailure : {OldFile::kept, OldFile::removed})
        EXPECT_EXIT(
            {
                CheckedFile f = CreateAtomic("table.dat", onFailure);
                WriteText(f, "rows");
                Close(f);
            },
            ::testing::ExitedWithCode(5), "Runtime error 5");
    EXPECT_TRUE(fs::is_directory(dir / "TABLE.DAT"));
    // The failed children may leave nothing of their own, so TABLE.DAT is the only addition to the
    // two entries of SetUp.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 3);
}

// Makes the whole atomic round trip under one name and returns what a fresh open finds there, up
// to the 64 bytes ReadAll takes.
std::string Saved(std::string_view name, std::string_view text) {
    CheckedFile f = CreateAtomic(name);
    WriteText(f, text);
    Close(f);
    return ReadAll(name);
}

// Something planted at a name the new file might take never receives the write, and never
// blocks it; the file written keeps its own name.
TEST_F(Files, ThingsPlantedAtNewFileNamesAreNeitherFollowedNorInTheWay) {
    // The victim lies beside the scratch folder rather than in it, so the test removes it itself
    // at the end. The checks in between are EXPECTs, which let the test run on to that removal.
    WriteFile(dir.string() + "/../traid_files_victim", "precious");
    const fs::path victim = fs::canonical(dir / ".." / "traid_files_victim");
    fs::create_symlink(victim, dir / "TABLE.DAT.new");
    fs::create_directory(dir / "table.dat.tmp");
    // Plants 26 more links, with tails from AAAAAA to ZZZZZZ, all leading to the victim.
    for (const char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        const std::string tail(6, c);
        fs::create_symlink(victim, dir / ("TABLE.DAT.new-" + tail));
    }
    WriteFile("TABLE.DAT", "old");
    EXPECT_EQ(Saved("TABLE.DAT", "rows"), "rows");
    // Had the write gone through any planted link, "rows" would stand here instead.
    EXPECT_EQ(ReadFile(victim.string()), "precious");
    EXPECT_TRUE(fs::is_symlink(dir / "TABLE.DAT.new"));
    fs::remove(victim);
}

TEST_F(Files, AFileReachedThroughALinkIsReplacedBesideItsTargetAndTheLinkStays) {
    fs::create_directories(dir / "keep/deeper");
    WriteFile("keep/deeper/real.dat", "old");
    // The mode is set outright so that the later check does not depend on the umask of whoever
    // runs the tests.
    fs::permissions("keep/deeper/real.dat", fs::perms(0640), fs::perm_options::replace);
    // A relative target counts from the folder of the link, here keep, so it leads to
    // keep/deeper/real.dat. Resolving it from the current folder would look for deeper/real.dat
    // and miss.
    fs::create_symlink("deeper/real.dat", dir / "keep/hop"); // relative, in another folder
    fs::create_symlink("keep/hop", dir / "TABLE.DAT");       // a chain of two
    EXPECT_EQ(Saved("table.dat", "rows"), "rows");
    EXPECT_TRUE(fs::is_symlink(dir / "TABLE.DAT"));
    EXPECT_TRUE(fs::is_symlink(dir / "keep/hop"));
    EXPECT_EQ(ReadFile("keep/deeper/real.dat"), "rows");
    EXPECT_EQ(fs::status("keep/deeper/real.dat").permissions(), fs::perms(0640));
    // Only real.dat may remain; a working file made beside the target has to be gone after Close.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "keep/deeper"), {}), 1);

    // A link to nothing yet: the file is made where it leads.
    fs::create_symlink("keep/deeper/later.dat", dir / "LATER.DAT");
    EXPECT_EQ(Saved("LATER.DAT", "first"), "first");
    EXPECT_TRUE(fs::is_symlink(dir / "LATER.DAT"));
    EXPECT_TRUE(fs::is_regular_file(dir / "keep/deeper/later.dat"));
    // A link to a folder that is missing.
    fs::create_symlink("nowhere/x.dat", dir / "LOST.DAT");
    // The name LOST.DAT itself exists, but its target's folder does not, so the code is 3 for the
    // folder and not 2 for a file.
    EXPECT_EXIT(Saved("LOST.DAT", "x"), ::testing::ExitedWithCode(3), "Runtime error 3");
}

TEST_F(Files, TheReplacedFileKeepsItsPermissionsANewOneFollowsTheUmask) {
    // 0664 and 0755 carry bits that common umasks take away, so a replacement made with default
    // permissions would show.
    for (const int mode : {0600, 0640, 0604, 0664, 0755}) {
        // The trace prints the mode in decimal: 0640 appears as 416.
        SCOPED_TRACE(mode);
        WriteFile("MODE.DAT", "old");
        fs::permissions("MODE.DAT", fs::perms(mode), fs::perm_options::replace);
        EXPECT_EQ(Saved("MODE.DAT", "new"), "new");
        EXPECT_EQ(static_cast<int>(fs::status("MODE.DAT").permissions()), mode);
    }
    // The mask belongs to the whole process, so the old one is put back before the results are
    // checked. With 027 in force, 0666 comes down to 0640.
    const mode_t mask = ::umask(027);
    EXPECT_EQ(Saved("FRESH.DAT", "new"), "new");
    CheckedFile made = Create("MADE.DAT");
    Close(made);
    ::umask(mask);
    EXPECT_EQ(fs::status("FRESH.DAT").permissions(), fs::perms(0640));
    EXPECT_EQ(fs::status("MADE.DAT").permissions(), fs::perms(0640));
}

TEST_F(Files, AnOldFileToBeRemovedGoesBeforeTheNewOneIsWritten) {
    WriteFile("HAND.DAT", "70\r\n");
    CheckedFile f = CreateAtomic("hand.dat", OldFile::removed);
    // With OldFile::removed the old file is gone as soon as CreateAtomic returns, so between here
    // and Close no file has this name.
    EXPECT_FALSE(FileExists("HAND.DAT"));
    WriteText(f, "5\r\n");
    Close(f);
    EXPECT_EQ(ReadFile("HAND.DAT"), "5\r\n");
}

// Anything but a regular file in a file's place fails at once with error 5: a FIFO would block
// the open forever and a device would never end.
TEST_F(Files, OnlyRegularFilesAreReadOrWritten) {
    // An ASSERT, since the cases below mean nothing without the FIFO.
    ASSERT_EQ(::mkfifo("PIPE.DAT", 0644), 0);
    fs::create_symlink("/dev/zero", dir / "ZERO.DAT");
    fs::create_symlink("/dev/null", dir / "NULL.DAT");
    fs::create_symlink("Data.BIN", dir / "LINKED.DAT");
    EXPECT_EQ(ReadAll("LINKED.DAT"), "hello"); // a link to a regular file is fine
    for (const char* name : {"PIPE.DAT", "ZERO.DAT", "NULL.DAT"}) {
        SCOPED_TRACE(name);
        const std::string file = name;
        // A hang would show as the alarm's signal instead of the exit code.
        EXPECT_EXIT((::alarm(5), ReadAll(file)), ::testing::ExitedWithCode(5), "Runtime error 5");
        // The alarm is set within the child's statement, so it can end only the child and not the
        // test program.
        EXPECT_EXIT((::alarm(5), Saved(file, "x")), ::testing::ExitedWithCode(5),
                    "Runtime error 5");
        EXPECT_EXIT((::alarm(5), Create(file)), ::testing::ExitedWithCode(5), "Runtime error 5");
        // symlink_status looks at the link itself, so this shows that the refused calls did not
        // remove the entry.
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir / name)));
    }
    EXPECT_TRUE(fs::is_fifo(dir / "PIPE.DAT"));
}

TEST_F(Files, OperatingSystemErrorsMapToRunTimeErrorNumbers) {
    struct Case {
        int error;
        // The same error can give different numbers by step: ENOENT is 2 when opening or erasing
        // but 3 when creating, where only the folder can be missing, and EIO is 100 on reading and
        // 101 on writing.
        FileStep step;
        int code;
    };
    using enum FileStep;
    // Inside this function open, read and write mean the enumerators, which hide the system calls
    // of the same names.
    const Case cases[] = {
        {ENOENT, open, 2},     {ENOENT, erase, 2},   {ENOENT, create, 3},   {ENOTDIR, open, 3},
        {ENOTDIR, create, 3},  {EMFILE, open, 4},    {ENFILE, create, 4},   {EACCES, open, 5},
        {EACCES, create, 5},   {EPERM, erase, 5},    {EROFS, create, 5},    {EROFS, write, 5},
        {EISDIR, open, 5},     {EISDIR, read, 5},    {EISDIR, create, 5},   {ENXIO, open, 5},
        {ENODEV, open, 5},     {ELOOP, create, 5},   {ETXTBSY, create, 5},  {ENOSPC, write, 101},
        {ENOSPC, create, 101}, {EDQUOT, write, 101}, {EDQUOT, create, 101}, {EFBIG, write, 101},
        {EIO, write, 101},     {EIO, create, 101},   {EIO, read, 100},      {EIO, open, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunErrorFor(c.error, c.step), c.code)
            << std::strerror(c.error) << " at step " << static_cast<int>(c.step);
}

TEST_F(Files, FailuresEndTheProgramWithTheRunTimeErrorNumber) {
    struct Case {
        const char* what;
        // Called only in the child process, so a case that ends the program leaves the loop
        // running.
        std::function<void()> run;
        int code;
        const char* named = nullptr; // the second line: the file and the cause
    };
    const Case cases[] = {
        {"open a missing file", [] { OpenRead("missing.dat"); }, 2, "missing.dat: no such file"},
        {"open in a missing folder", [] { OpenRead("nowhere/x.dat"); }, 3,
         "nowhere: no such folder"},
        {"create in a missing folder", [] { Create("nowhere/x.dat"); }, 3,
         "nowhere: no such folder"},
        {"atomic create in a missing folder", [] { CreateAtomic("nowhere/x.dat"); }, 3,
         "nowhere: no such folder"},
        {"open a folder", [] { OpenRead("SUBDIR"); }, 5, "SubDir: not a regular file"},
        {"create over a folder", [] { Create("subdir"); }, 5, "SubDir: Is a directory"},
        {"read past the end",
         [] {
             CheckedFile f = OpenRead("data.bin");
             // Data.BIN holds five bytes, so asking for exactly six falls one short.
             std::array<std::uint8_t, 6> buf{};
             ReadBytes(f, buf);
         },
         100, "Data.BIN: the file ends too soon"},
        {"write to a full disk",
         [] {
             CheckedFile f;
             // The descriptor is opened directly and no name is set, so the case expects just the
             // first line of the message. Writes to /dev/full fail with ENOSPC, which maps to 101.
             f.fd = ::open("/dev/full", O_WRONLY);
             WriteText(f, "x");
         },
         101},
        {"write to a file open for reading",
         [] {
             CheckedFile f = OpenRead("data.bin");
             // The descriptor was opened for reading, so the failure comes from the system at the
             // write.
             WriteText(f, "x");
         },
         101, "Data.BIN: Bad file descriptor"},
        {"read a closed file",
         [] {
             CheckedFile f = OpenRead("data.bin");
             Close(f);
             std::array<std::uint8_t, 1> buf{};
             ReadSome(f, buf);
         },
         103},
        {"close twice",
         [] {
             CheckedFile f = Create("other.dat");
             Close(f);
             Close(f);
         },
         103},
        {"erase a missing file", [] { Erase("missing.dat"); }, 2, "missing.dat: no such file"},
        {"erase a folder", [] { Erase("subdir"); }, 5, "SubDir: Is a directory"},
        {"numeric format", [] { RunError(invalidNumericFormat); }, 106},
    };
    // The pattern is anchored at both ends, so the child's error output must be these lines and
    // nothing more, for example "Runtime error 2" and then "missing.dat: no such file".
    for (const Case& c : cases)
        EXPECT_EXIT(c.run(), ::testing::ExitedWithCode(c.code),
                    "^Runtime error " + std::to_string(c.code) + "\n" +
                        (c.named != nullptr ? std::string(c.named) + "\n" : "") + "$")
            << c.what;
}

} // namespace
