// The data files: loading, drawing the loaded tiles, and broken files.
#include <algorithm>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/game_state.h"
#include "game/presentation/data_files.h"
#include "game/presentation/pages.h"
#include "platform/graphics.h"
#include "support.h"
#include "tests/support/cells.h"

namespace {

// Longer files load: what follows the 216th record and the 3000th byte is left alone.
TEST(DataFiles, LoadFillsTilesAndMapsAndSelectsPageZero) {
    const ScratchFolder folder("presentation", ScratchFolder::enter);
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
                ASSERT_EQ(MapCell(room, column, row), TestMapByte(MapOffset(room, column, row)))
                    << room << "/" << column << "/" << row;
}

// Loaded tiles draw from their unpacked pixels exactly as their records draw, wherever they
// fall; a record with another size, or one put in the table since, draws from the record.
TEST(DataFiles, TilesDrawAsTheirRecords) {
    const ScratchFolder folder("presentation", ScratchFolder::enter);
    std::vector<std::uint8_t> tiles;
    std::uint32_t seed = 3;
    for (int k = 0; k < tileCount; ++k) {
        std::vector<std::uint8_t> record(tileRecordBytes);
        for (auto& b : record)
            b = static_cast<std::uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24);
        record[0] = 63;
        record[1] = 0;
        record[2] = 39;
        record[3] = 0;
        if (k == 7) record[0] = record[2] = 9; // a 10 x 10 picture in a tile's record
        tiles.insert(tiles.end(), record.begin(), record.end());
    }
    WriteFile("ZUNK4DAT.GFX", tiles);
    WriteFile("ZUNK42.DAT", std::vector<std::uint8_t>(mapFileBytes, 0));
    LoadDataFiles();
    auto fill = [](int page) {
        std::uint32_t noise = 11;
        for (auto& p : PagePixels(page))
            p = static_cast<std::uint8_t>(((noise = noise * 1664525u + 1013904223u) >> 24) & 15);
    };
    for (const int code : {1, 2, 73, 145, TileCodeOfRecord(7), 200, tileCount})
        for (const auto [x, y] : {std::array{0, 0}, std::array{64, 200}, std::array{-30, -7},
                                  std::array{600, 330}, std::array{13, 341}, std::array{-64, 0}}) {
            fill(0);
            fill(1);
            SetActivePage(0);
            PutImage(x, y, tilePictures[static_cast<std::size_t>(code)], copyPut);
            SetActivePage(1);
            DrawTile(x, y, code);
            ASSERT_TRUE(std::ranges::equal(PagePixels(0), PagePixels(1)))
                << "tile " << code << " at " << x << "," << y;
        }
    const ImageRecord loaded = tilePictures[5];
    const std::array<std::uint8_t, ImageRecordBytes(8, 2)> small{7, 0,    1, 0, 0xFF, 0, 0,
                                                                 0, 0xFF, 0, 0, 0,    0, 0};
    tilePictures[5] = small;
    SetActivePage(0);
    ClearDevice();
    DrawTile(100, 100, 5);
    EXPECT_EQ(GetPixel(100, 100), 8);
    EXPECT_EQ(GetPixel(100, 102), 0); // the record's two rows, not the loaded tile's forty
    tilePictures[5] = loaded;
    DrawTile(0, 0, 0); // no such tile: nothing
    DrawTile(0, 0, tileCount + 1);
    EXPECT_EQ(GetPixel(0, 0), 0);
    WriteTestDataFiles(); // back to the tiles the other tests know
    LoadDataFiles();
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
        const ScratchFolder folder("presentation", ScratchFolder::enter);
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
