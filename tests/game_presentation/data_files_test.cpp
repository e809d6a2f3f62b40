#include <filesystem>

#include <gtest/gtest.h>

#include "game/core/game_state.h"
#include "game/presentation/data_files.h"
#include "game/presentation/pages.h"
#include "platform/graphics.h"
#include "support.h"

namespace {

TEST(DataFiles, RecordOrderGivesTileCodes) {
    struct Case {
        int record, code;
    };
    for (const Case c : {Case{0, 1}, Case{1, 73}, Case{2, 145}, Case{3, 2}, Case{4, 74},
                         Case{213, 72}, Case{214, 144}, Case{215, 216}})
        EXPECT_EQ(TileCodeOfRecord(c.record), c.code) << "record " << c.record;
    std::array<int, tileCount + 1> seen{};
    for (int k = 0; k < tileCount; ++k) ++seen[static_cast<std::size_t>(TileCodeOfRecord(k))];
    for (int code = 1; code <= tileCount; ++code)
        EXPECT_EQ(seen[static_cast<std::size_t>(code)], 1);
}

TEST(DataFiles, MapOffsetsRunColumnByColumn) {
    struct Case {
        int room, column, row, offset;
    };
    for (const Case c : {Case{1, 1, 1, 0}, Case{1, 1, 6, 5}, Case{1, 2, 1, 6}, Case{2, 1, 1, 60},
                         Case{50, 10, 6, 2999}})
        EXPECT_EQ(MapOffset(c.room, c.column, c.row), c.offset)
            << c.room << "/" << c.column << "/" << c.row;
}

// Longer files load: what follows the 216th record and the 3000th byte is left alone.
TEST(DataFiles, LoadFillsTilesAndMapsAndSelectsPageZero) {
    ScratchFolder folder;
    WriteTestDataFiles(5000);
    gameState.activePage = 1;
    ShowPages(1);
    LoadDataFiles();
    EXPECT_EQ(gameState.activePage, 0);
    EXPECT_EQ(GetActivePage(), 0);
    EXPECT_EQ(GetVisualPage(), 1);
    EXPECT_TRUE(tilePictures[0].empty());
    for (int k = 0; k < tileCount; ++k) {
        const ImageRecord tile = tilePictures[static_cast<std::size_t>(TileCodeOfRecord(k))];
        ASSERT_EQ(tile.size(), tileRecordBytes);
        EXPECT_EQ(ImageWidth(tile), 64);
        EXPECT_EQ(ImageHeight(tile), 40);
        EXPECT_EQ(tile[1284] | (tile[1285] << 8), k) << "record " << k;
    }
    for (int room = 1; room <= roomCount; ++room)
        for (int column = 1; column <= 10; ++column)
            for (int row = 1; row <= 6; ++row)
                ASSERT_EQ(
                    gameState.roomMap[static_cast<std::size_t>(room)][static_cast<std::size_t>(
                        column)][static_cast<std::size_t>(row)],
                    TestMapByte(MapOffset(room, column, row)))
                    << room << "/" << column << "/" << row;
}

// Broken data files end the program with the run-time's error report, never a crash or hang.
TEST(DataFilesDeathTest, BrokenFilesEndWithARuntimeError) {
    enum Breakage { shortTiles, shortMap, folderTiles, folderMap, emptyTiles };
    struct Case {
        Breakage breakage;
        int code;
    };
    for (const Case c : {Case{shortTiles, 100}, Case{shortMap, 100}, Case{emptyTiles, 100},
                         Case{folderTiles, 5}, Case{folderMap, 5}}) {
        ScratchFolder folder;
        WriteTestDataFiles();
        switch (c.breakage) {
        case shortTiles: std::filesystem::resize_file("ZUNK4DAT.GFX", tileFileBytes - 1); break;
        case shortMap: std::filesystem::resize_file("ZUNK42.DAT", mapFileBytes - 1); break;
        case emptyTiles: std::filesystem::resize_file("ZUNK4DAT.GFX", 0); break;
        case folderTiles:
            std::filesystem::remove("ZUNK4DAT.GFX");
            std::filesystem::create_directory("ZUNK4DAT.GFX");
            break;
        case folderMap:
            std::filesystem::remove("ZUNK42.DAT");
            std::filesystem::create_directory("ZUNK42.DAT");
            break;
        }
        const std::string message = "Runtime error " + std::to_string(c.code);
        EXPECT_EXIT(LoadDataFiles(), ::testing::ExitedWithCode(c.code), message)
            << "breakage " << c.breakage;
    }
}

} // namespace
