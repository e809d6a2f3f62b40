// The whole puzzle chain explored with the game's movement code.
#include <gtest/gtest.h>

#include "tools/worldcheck/chain.h"

namespace {

TEST(WorldCheck, EveryGateHoldsUntilSolvedAndNothingStrandsTheHero) {
    const explore::CheckResult result = explore::RunWorldCheck(true);
    for (const auto& failure : result.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(result.report.size(), 17u);
}

} // namespace
