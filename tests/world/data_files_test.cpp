// The packed data files against their sources and against the game's loader.
#include <set>

#include <gtest/gtest.h>

#include "game/core/game_state.h"
#include "game/presentation/data_files.h"
#include "game/presentation/tile_rules.h"
#include "tests/world/world_fixture.h"

namespace {

// The sizes are asserted first because the loop takes pointers straight into the file's bytes.
// Each header holds two 16-bit numbers, low byte first, that are one less than the size: 63 and 39
// for a tile of 64 by 40.
TEST(DataFiles, HaveTheirSizesAndTileHeaders) {
    const World& w = TheWorld();
    ASSERT_EQ(w.gfx.size(), tileFileBytes);
    ASSERT_EQ(w.dat.size(), mapFileBytes);
    for (std::size_t k = 0; k < tileCount; ++k) {
        const std::uint8_t* rec = &w.gfx[k * tileRecordBytes];
        EXPECT_EQ(rec[0] | rec[1] << 8, 63) << "record " << k;
        EXPECT_EQ(rec[2] | rec[3] << 8, 39) << "record " << k;
    }
}

// Record k is the sheet's tile of code TileCodeOfRecord(k), and the game loads it as that code.
TEST(DataFiles, EveryRecordHoldsTheSheetTileOfItsCode) {
    const World& w = TheWorld();
    ASSERT_EQ(w.sheet.width, world::sheetWidth);
    ASSERT_EQ(w.gfx.size(), tileFileBytes);
    for (int k = 0; k < tileCount; ++k) {
        const int code = TileCodeOfRecord(k);
        const std::uint8_t* rec = &w.gfx[static_cast<std::size_t>(k) * tileRecordBytes];
        // Differing pixels are counted so that a bad tile gives one failure instead of up to 64 *
        // 40 = 2560.
        int wrong = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 64; ++x)
                wrong += ImagePixel(ImageRecord(rec, tileRecordBytes), x, y) !=
                         w.sheet.At(world::SheetX(code) + x, world::SheetY(code) + y);
        EXPECT_EQ(wrong, 0) << "record " << k << " (tile " << code << ")";
        // The loaded pictures are indexed by tile code, not by record number. The size is asserted
        // before std::equal, which would read as many bytes from rec as loaded holds.
        const ImageRecord loaded = tilePictures[static_cast<std::size_t>(code)];
        ASSERT_EQ(loaded.size(), tileRecordBytes);
        EXPECT_TRUE(std::equal(loaded.begin(), loaded.end(), rec)) << "tile " << code;
    }
}

// Each cell is compared three ways: the byte in the file, the room text through Cell, and the
// game's loaded map, which is indexed from 1 like the rooms, columns and rows.
TEST(DataFiles, MapFileIsTheRoomTextAsTheGameReadsIt) {
    const World& w = TheWorld();
    ASSERT_EQ(w.dat.size(), mapFileBytes);
    for (int room = 1; room <= 50; ++room)
        for (int column = 1; column <= 10; ++column)
            for (int row = 1; row <= 6; ++row) {
                const int stored = w.dat[static_cast<std::size_t>(MapOffset(room, column, row))];
                ASSERT_EQ(stored, Cell(room, column, row)) << room << "/" << column << "/" << row;
                ASSERT_EQ(
                    gameState.roomMap[static_cast<std::size_t>(room)][static_cast<std::size_t>(
                        column)][static_cast<std::size_t>(row)],
                    stored);
            }
}

// Planes 3..0 in that order, leftmost pixel in the high bit, for every colour.
TEST(DataFiles, TileRecordsPackPlanesHighBitFirst) {
    world::IndexedImage img = world::MakeImage(64, 40, 0);
    // Row 0 runs through all sixteen colours four times, so each plane gets both set and clear
    // bits.
    for (int x = 0; x < 64; ++x) img.Set(x, 0, static_cast<std::uint8_t>(x % 16));
    img.Set(0, 1, 8); // plane 3 only, leftmost pixel
    img.Set(9, 1, 1); // plane 0 only, second byte, second bit
    const auto rec = world::EncodeTile(img, 0, 0);
    for (int x = 0; x < 64; ++x) EXPECT_EQ(ImagePixel(rec, x, 0), x % 16) << x;
    // Row 1 starts after the 4 header bytes and one row of 4 planes at 64 / 8 = 8 bytes each, at
    // byte 36.
    const std::size_t row1 = 4 + 32;
    EXPECT_EQ(rec[row1 + 0], 0x80);         // plane 3, byte 0
    // Plane 0 comes last, 3 * 8 bytes into the row. Pixel 9 is in its byte 1, second bit from the
    // left: 0x80 >> 1 = 0x40.
    EXPECT_EQ(rec[row1 + 3 * 8 + 1], 0x40); // plane 0, byte 1
    EXPECT_EQ(rec[row1 + 8], 0);            // plane 2 empty
}

TEST(TileCatalogue, NoTwoTilePicturesAreAlike) {
    const World& w = TheWorld();
    ASSERT_EQ(w.gfx.size(), tileFileBytes);
    std::set<std::vector<std::uint8_t>> pictures;
    for (std::size_t k = 0; k < tileCount; ++k) {
        // The 4 header bytes are skipped; the 1280 that follow are the pixels, 40 rows of 32
        // bytes. emplace reports false in second when an equal picture is already in the set.
        const auto first = w.gfx.begin() + static_cast<std::ptrdiff_t>(k * tileRecordBytes + 4);
        EXPECT_TRUE(pictures.emplace(first, first + 1280).second)
            << "tile " << TileCodeOfRecord(static_cast<int>(k)) << " repeats another";
    }
}

} // namespace
