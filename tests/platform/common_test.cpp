// Length-prefixed strings, rounding and the random generator.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "common/pstring.h"
#include "common/random.h"
#include "common/rounding.h"

namespace {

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
    EXPECT_TRUE((PString<6>("abc") == PString<10>("abc")));
}

TEST(RoundingTest, HalvesGoAwayFromZero) {
    struct Case {
        double value;
        std::int32_t rounded;
    };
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
    for (int i = 0; i < 16000; ++i) {
        const std::int32_t r = Random(16);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 16);
        ++counts[static_cast<std::size_t>(r)];
    }
    for (int c : counts) EXPECT_NEAR(c, 1000, 150);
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
    EXPECT_EQ(Random(1000000), a);
    SetRepeatSeed(std::nullopt);
    ::unsetenv("TRAID_SEED");
}

} // namespace
