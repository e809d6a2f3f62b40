// Rounding: halves go away from zero, for values and for quotients.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/rounding.h"

namespace {

TEST(RoundingTest, HalvesGoAwayFromZero) {
    struct Case {
        double value;
        std::int32_t rounded;
    };
    // 0.49999999999999994 is the largest double below one half. Adding 0.5 to it rounds up to 1.0,
    // so rounding by "add a half and cut" would give 1 here instead of 0.
    for (const Case& c :
         {Case{2.5, 3}, Case{-2.5, -3}, Case{2.4999, 2}, Case{-2.4999, -2}, Case{0.5, 1},
          Case{-0.5, -1}, Case{0.49999999999999994, 0}, Case{-0.49999999999999994, 0},
          Case{39.6, 40}, Case{-0.2, 0}, Case{7.0, 7}})
        EXPECT_EQ(RoundHalfAway(c.value), c.rounded) << c.value;
    // 45 / 2 is 22.5, a half, and moves away from zero on either side.
    EXPECT_EQ(RoundDiv(45, 2), 23);
    EXPECT_EQ(RoundDiv(-45, 2), -23);
    EXPECT_EQ(RoundDiv(44, 2), 22);
}

} // namespace
