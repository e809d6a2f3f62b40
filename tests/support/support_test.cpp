// The test support itself: scratch folders go when done, files round-trip, cells are checked.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "tests/support/cells.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// The inner braces matter: the folder is removed and the old current folder restored when the
// ScratchFolder is destroyed, so the checks after the block see the result of that cleanup. Both
// entry modes go through the same steps.
TEST(ScratchFolder, IsFreshEnteredOnlyWhenAskedAndGoneWithItsContents) {
    const fs::path before = fs::current_path();
    for (const ScratchFolder::Entry entry : {ScratchFolder::stayOutside, ScratchFolder::enter}) {
        fs::path made;
        {
            const ScratchFolder scratch("support", entry);
            made = scratch.Path();
            EXPECT_TRUE(fs::is_empty(made)) << made;
            EXPECT_EQ(fs::current_path(), entry == ScratchFolder::enter ? made : before);
            WriteFile(made / "deeper/file.txt", "kept until the end");
            // Without write permission on the folder, an ordinary user cannot delete "deeper" from
            // it, so cleanup has to cope with a folder that a test left read-only.
            fs::permissions(made, fs::perms::owner_read | fs::perms::owner_exec,
                            fs::perm_options::replace); // as a test of a read-only folder
        }
        EXPECT_FALSE(fs::exists(made)) << made;
        EXPECT_EQ(fs::current_path(), before);
    }
    // Both folders exist at once under the same name, so their paths must differ by something
    // other than that name.
    const ScratchFolder a("support", ScratchFolder::stayOutside);
    const ScratchFolder b("support", ScratchFolder::stayOutside);
    EXPECT_NE(a.Path(), b.Path());
}

TEST(Files, WhatIsWrittenReadsBackByteForByte) {
    const ScratchFolder scratch("support", ScratchFolder::stayOutside);
    // The explicit length of 5 keeps the zero byte and the 0xff after it; built from the bare
    // literal, the string would end at the zero.
    const std::string bytes("a\r\n\0\xff", 5);
    WriteFile(scratch.Path() / "one/two/bytes.dat", bytes);
    EXPECT_EQ(ReadFile(scratch.Path() / "one/two/bytes.dat"), bytes);
    // Three bytes over the earlier five: any leftover tail would show in the comparison. 13 is \r
    // and 200 is \xc8.
    const std::array<std::uint8_t, 3> raw = {0, 13, 200};
    WriteFile(scratch.Path() / "one/two/bytes.dat", raw); // replaces the whole file
    EXPECT_EQ(ReadFile(scratch.Path() / "one/two/bytes.dat"), std::string("\0\r\xc8", 3));
    // A missing file and a folder both read as empty text without an exception, so a caller cannot
    // tell them from an empty file by the result.
    EXPECT_EQ(ReadFile(scratch.Path() / "missing.dat"), "");
    EXPECT_EQ(ReadFile(scratch.Path() / "one"), ""); // a folder
    // Writing does throw, here for a target that is a folder and for a path that would need a
    // regular file as its parent folder.
    EXPECT_THROW(WriteFile(scratch.Path() / "one", "x"), std::runtime_error);
    EXPECT_THROW(WriteFile(scratch.Path() / "one/two/bytes.dat/x", "x"), std::runtime_error);
}

TEST(Cells, LookupsAreCheckedAndFillingKeepsToItsRoom) {
    // The braces zero every cell, which the later checks for 0 rely on.
    RoomCells maps{};
    CellOf(maps, 50, 10, 6) = 216;
    EXPECT_EQ(maps[50][10][6], 216);
    FillRoom(maps, 3, 7);
    for (int column = 1; column <= mapColumns; ++column)
        for (int row = 1; row <= mapRows; ++row) EXPECT_EQ(CellOf(maps, 3, column, row), 7);
    // Columns and rows count from 1, yet index 0 exists and CellOf accepts it.
    EXPECT_EQ(CellOf(maps, 3, 0, 0), 0); // entry 0 is left alone
    EXPECT_EQ(CellOf(maps, 4, 1, 1), 0); // and so are the other rooms
    EXPECT_EQ(CellOf(maps, 50, 10, 6), 216);
    // Each case has a single index out of range: room 51, column 11, row 7 and room -1.
    for (const auto [room, column, row] :
         {std::array{51, 1, 1}, std::array{1, 11, 1}, std::array{1, 1, 7}, std::array{-1, 1, 1}})
        EXPECT_THROW(CellOf(maps, room, column, row), std::out_of_range);
}

TEST(Cells, PixelsAndCellsMatchTheTileSize) {
    struct Case {
        int x, y, column, row;
    };
    // Cells are 64 by 40 pixels and count from 1: x 63 gives 63 / 64 + 1 = 1, x 64 gives 2, and y
    // 156 gives 156 / 40 + 1 = 4.
    for (const Case c : {Case{0, 0, 1, 1}, Case{63, 39, 1, 1}, Case{64, 40, 2, 2},
                         Case{639, 239, 10, 6}, Case{320, 156, 6, 4}}) {
        EXPECT_EQ(ColumnAt(c.x), c.column) << c.x;
        EXPECT_EQ(RowAt(c.y), c.row) << c.y;
        // The pixel must lie at or after its own cell's edge and before the next one's. For column
        // 10 this also asks CellLeft for column 11, one past the last.
        EXPECT_LE(CellLeft(c.column), c.x);
        EXPECT_GT(CellLeft(c.column + 1), c.x);
        EXPECT_LE(CellTop(c.row), c.y);
        EXPECT_GT(CellTop(c.row + 1), c.y);
    }
}

} // namespace
