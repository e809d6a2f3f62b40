// The image record: planes packed high plane first, and nothing read or written outside it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>

#include "common/image_record.h"

namespace {

// A 10x2 record by hand: row 0 holds colours 0..9, row 1 colour 9 (plane 3 and plane 0) at x 8.
TEST(ImageRecordTest, PacksPlanesHighPlaneFirstLeftmostPixelHigh) {
    std::array<std::uint8_t, 10 * 2> colours{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    colours[18] = 9;
    std::array<std::uint8_t, ImageRecordBytes(10, 2)> rec{};
    ASSERT_EQ(rec.size(), 6u + 4 * 2 * 2);
    ASSERT_TRUE(PackImage(rec, 10, 2, colours));
    const std::array<std::uint8_t, 22> expected = {
        9,    0,    1,    0,                            // width - 1, height - 1
        0x00, 0xC0, 0x0F, 0x00, 0x33, 0x00, 0x55, 0x40, // row 0: planes 3, 2, 1, 0
        0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, // row 1
        0,    0};
    EXPECT_EQ(rec, expected);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(ImagePixel(rec, x, 0), x) << x;
    EXPECT_EQ(ImagePixel(rec, 8, 1), 9);
    EXPECT_EQ(ImagePixel(rec, 7, 1), 0);
}

TEST(ImageRecordTest, ReadsAndWritesNothingOutsideThePictureOrTheRecord) {
    std::array<std::uint8_t, ImageRecordBytes(9, 3)> rec{};
    ASSERT_TRUE(WriteImageHeader(rec, 9, 3));
    SetImagePixel(rec, 8, 2, 15);
    EXPECT_EQ(ImagePixel(rec, 8, 2), 15);
    SetImagePixel(rec, 8, 2, 6);
    EXPECT_EQ(ImagePixel(rec, 8, 2), 6);
    const auto before = rec;
    for (const auto& [x, y] : {std::pair{-1, 0}, {9, 0}, {0, -1}, {0, 3}, {1 << 20, 1}}) {
        SetImagePixel(rec, x, y, 15);
        EXPECT_EQ(ImagePixel(rec, x, y), -1) << x << "," << y;
    }
    EXPECT_EQ(rec, before);
    // A record cut short reads as -1 where its bytes are missing, a headerless one as empty.
    const ImageRecord cut(rec.data(), imageHeaderBytes + 4 * 2 + 1);
    EXPECT_EQ(ImagePixel(cut, 0, 0), 0);
    EXPECT_EQ(ImagePixel(cut, 0, 1), -1);
    EXPECT_EQ(ImageWidth(ImageRecord(rec.data(), 3)), 0);
    // Sizes that do not fit are refused and leave the buffer alone.
    std::array<std::uint8_t, 4> small{};
    EXPECT_FALSE(WriteImageHeader(small, 9, 3));
    EXPECT_FALSE(PackImage(rec, 9, 3, std::array<std::uint8_t, 26>{}));
    EXPECT_FALSE(PackImage(rec, 0, 3, {}));
    EXPECT_EQ(rec, before);
}

} // namespace
