// Files by bare name without regard to case, and the checked I/O's run-time errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("traid_files_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "SubDir");
        old = fs::current_path();
        fs::current_path(dir);
        Write("Data.BIN", "hello");
    }
    void TearDown() override {
        fs::current_path(old);
        fs::remove_all(dir);
    }
    static void Write(const std::string& name, const std::string& text) {
        std::ofstream(name, std::ios::binary) << text;
    }
    static std::string Contents(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir, old;
};

std::string ReadAll(std::string_view name) {
    CheckedFile f = OpenRead(name);
    std::array<std::uint8_t, 64> buf{};
    const std::size_t n = ReadSome(f, buf);
    Close(f);
    return {buf.begin(), buf.begin() + static_cast<long>(n)};
}

TEST_F(Files, NamesMatchWithoutRegardToCaseAndFoldersCount) {
    EXPECT_TRUE(FileExists("Data.BIN"));
    EXPECT_TRUE(FileExists("DATA.BIN"));
    EXPECT_TRUE(FileExists("data.bin"));
    EXPECT_TRUE(FileExists("subdir"));
    EXPECT_TRUE(FileExists("SUBDIR"));
    EXPECT_FALSE(FileExists("data.bi"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_EQ(ReadAll("dAtA.bIn"), "hello");
}

TEST_F(Files, WritesReuseTheNameOnDiskOfAnotherCase) {
    CheckedFile f = Create("DATA.bin");
    WriteText(f, "new");
    Close(f);
    EXPECT_EQ(Contents("Data.BIN"), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2); // Data.BIN and SubDir

    Erase("data.BIN");
    EXPECT_FALSE(FileExists("Data.BIN"));
}

TEST_F(Files, AnAtomicCreateReplacesTheFileOnlyWhenClosed) {
    Write("SCORES.DAT", "old");
    CheckedFile f = CreateAtomic("scores.dat");
    WriteText(f, "brand new");
    EXPECT_EQ(Contents("SCORES.DAT"), "old");
    Close(f);
    EXPECT_EQ(Contents("SCORES.DAT"), "brand new");
    EXPECT_FALSE(FileExists("scores.dat.new"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 3);
}

TEST_F(Files, AFailedAtomicCreateLeavesOnlyTheOldFile) {
    fs::create_directory(dir / "TABLE.DAT"); // the rename over a folder fails
    EXPECT_EXIT(
        {
            CheckedFile f = CreateAtomic("table.dat");
            WriteText(f, "rows");
            Close(f);
        },
        ::testing::ExitedWithCode(101), "Runtime error 101");
    EXPECT_FALSE(FileExists("table.dat.new"));
    EXPECT_TRUE(fs::is_directory(dir / "TABLE.DAT"));
}

TEST_F(Files, FailuresEndTheProgramWithTheRunTimeErrorNumber) {
    struct Case {
        const char* what;
        std::function<void()> run;
        int code;
    };
    const Case cases[] = {
        {"open a missing file", [] { OpenRead("missing.dat"); }, 2},
        {"open in a missing folder", [] { OpenRead("nowhere/x.dat"); }, 3},
        {"create in a missing folder", [] { Create("nowhere/x.dat"); }, 3},
        {"open a folder", [] { OpenRead("SUBDIR"); }, 5},
        {"create over a folder", [] { Create("subdir"); }, 5},
        {"read past the end",
         [] {
             CheckedFile f = OpenRead("data.bin");
             std::array<std::uint8_t, 6> buf{};
             ReadBytes(f, buf);
         },
         100},
        {"write to a full disk",
         [] {
             CheckedFile f = Create("/dev/full");
             WriteText(f, "x");
         },
         101},
        {"write to a file open for reading",
         [] {
             CheckedFile f = OpenRead("data.bin");
             WriteText(f, "x");
         },
         101},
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
        {"erase a missing file", [] { Erase("missing.dat"); }, 2},
        {"numeric format", [] { RunError(invalidNumericFormat); }, 106},
    };
    for (const Case& c : cases)
        EXPECT_EXIT(c.run(), ::testing::ExitedWithCode(c.code),
                    "^Runtime error " + std::to_string(c.code) + "\n$")
            << c.what;
}

} // namespace
