// The random generator: a fixed start, its range, and the repeat seed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "common/random.h"

namespace {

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
