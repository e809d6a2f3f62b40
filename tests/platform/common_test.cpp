// Length-prefixed strings, rounding, the random generator and the image record.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "common/image_record.h"
#include "common/pstring.h"
#include "common/random.h"
#include "common/rounding.h"

namespace {

// Assign replaces the text, while Append fills only the room that is left: "Ilk" plus "-and-more"
// stops at six characters, "Ilk-an". Truncate can shorten but not lengthen, so 50 leaves the
// length at 2.
TEST(PStringTest, TextIsCutToTheCapacity) {
    PString<6> name("Bodwin the Brave");
    EXPECT_EQ(name.View(), "Bodwin");
    name.Assign("Ilk");
    name.Append("-and-more");
    EXPECT_EQ(name.View(), "Ilk-an");
    name.Truncate(2);
    EXPECT_EQ(name.View(), "Il");
    name.Truncate(50);
    EXPECT_EQ(name.length, 2);
    EXPECT_TRUE(PString<3>("").Empty());
    // Equality looks at the text and ignores the capacity.
    EXPECT_TRUE((PString<6>("abc") == PString<10>("abc")));
}

TEST(RoundingTest, HalvesGoAwayFromZero) {
    struct Case {
        double value;
        std::int32_t rounded;
    };
    // 0.49999999999999994 is the largest double below one half. Adding 0.5 to it gives exactly 1.0
    // in floating point, so rounding by adding a half and cutting off would wrongly return 1.
    for (const Case& c :
         {Case{2.5, 3}, Case{-2.5, -3}, Case{2.4999, 2}, Case{-2.4999, -2}, Case{0.5, 1},
          Case{-0.5, -1}, Case{0.49999999999999994, 0}, Case{-0.49999999999999994, 0},
          Case{39.6, 40}, Case{-0.2, 0}, Case{7.0, 7}})
        EXPECT_EQ(RoundHalfAway(c.value), c.rounded) << c.value;
    EXPECT_EQ(RoundDiv(45, 2), 23);
    EXPECT_EQ(RoundDiv(-45, 2), -23);
    EXPECT_EQ(RoundDiv(44, 2), 22);
}

TEST(RandomTest, StartsFromAFixedStateAndStaysInRange) {
    SetRandomSeed(0);
    std::array<std::int32_t, 8> first{};
    for (auto& v : first) v = Random(640);
    SetRandomSeed(0);
    for (auto v : first) EXPECT_EQ(Random(640), v);

    std::array<int, 16> counts{};
    // An even spread puts 1000 draws in each of the 16 counters. The seed is fixed, so the counts
    // repeat from run to run and the tolerance cannot fail by chance.
    for (int i = 0; i < 16000; ++i) {
        const std::int32_t r = Random(16);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 16);
        ++counts[static_cast<std::size_t>(r)];
    }
    for (int c : counts) EXPECT_NEAR(c, 1000, 150);
    // A range of zero or less gives 0 and does not divide by it.
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST(RandomTest, RandomizeTakesTheRepeatSeedWhenOneIsSet) {
    ::setenv("TRAID_SEED", "5", 1); // the environment is the platform's business, not this
    SetRepeatSeed(777);
    Randomize();
    const std::int32_t a = Random(1000000);
    SetRandomSeed(777);
    // Matching the sequence of seed 777 shows that Randomize did not take the 5 from the
    // environment.
    EXPECT_EQ(Random(1000000), a);
    // The repeat seed outlives the test unless it is cleared.
    SetRepeatSeed(std::nullopt);
    ::unsetenv("TRAID_SEED");
}

} // namespace

namespace {

// A 10x2 record by hand: row 0 holds colours 0..9, row 1 colour 9 (plane 3 and plane 0) at x 8.
TEST(ImageRecordTest, PacksPlanesHighPlaneFirstLeftmostPixelHigh) {
    std::array<std::uint8_t, 10 * 2> colours{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Index 18 is row 1 times 10 plus x 8.
    colours[18] = 9;
    std::array<std::uint8_t, ImageRecordBytes(10, 2)> rec{};
    // Ten pixels need two bytes per plane, so two rows of four planes take 16 bytes, with 6 more
    // for the header and trailer.
    ASSERT_EQ(rec.size(), 6u + 4 * 2 * 2);
    ASSERT_TRUE(PackImage(rec, 10, 2, colours));
    // In row 0, colours 8 and 9 set plane 3 at x 8 and 9, giving 0x00 0xC0. Colours 4 to 7 set
    // plane 2, giving 0x0F, and the odd colours set plane 0, giving 0x55 0x40.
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
    // Going from 15 to 6 must clear bits as well as set them.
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
    // The cut record holds the header, the 8 bytes of row 0 and one byte of row 1. Pixel (0, 1)
    // has only its plane 3 byte, so it cannot be read.
    EXPECT_EQ(ImagePixel(cut, 0, 0), 0);
    EXPECT_EQ(ImagePixel(cut, 0, 1), -1);
    EXPECT_EQ(ImageWidth(ImageRecord(rec.data(), 3)), 0);
    // Sizes that do not fit are refused and leave the buffer alone.
    std::array<std::uint8_t, 4> small{};
    EXPECT_FALSE(WriteImageHeader(small, 9, 3));
    // A 9 by 3 picture needs 27 colours, one more than given here.
    EXPECT_FALSE(PackImage(rec, 9, 3, std::array<std::uint8_t, 26>{}));
    EXPECT_FALSE(PackImage(rec, 0, 3, {}));
    EXPECT_EQ(rec, before);
}

} // namespace
