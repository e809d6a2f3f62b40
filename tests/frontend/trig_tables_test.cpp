// The front end's sine and cosine tables and their indexing.
#include <gtest/gtest.h>

#include <numbers>

#include "frontend/trig_tables.h"

TEST(TrigTables, KnownEntries) {
    BuildTrigTables();
    struct Case {
        int index;
        int sine, cosine;
    };
    const Case cases[] = {
        {0, 0, 32767}, {1, 403, 32765}, {128, 32767, -101}, {256, -201, -32766}, {511, 0, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(sineTable[static_cast<std::size_t>(c.index)], c.sine);
        EXPECT_EQ(cosineTable[static_cast<std::size_t>(c.index)], c.cosine);
    }
}

TEST(TrigTables, AnglesToIndices) {
    constexpr double pi = std::numbers::pi;
    EXPECT_EQ(TableIndex(0), 0);
    EXPECT_EQ(TableIndex(2 * pi), 511);
    EXPECT_EQ(TableIndex(pi), 256); // 255.5 rounds away from zero
    EXPECT_EQ(TableIndex(pi / 2), 128);
    // Out of range and not-a-number angles stay inside the table.
    EXPECT_EQ(TableIndex(-1), 0);
    EXPECT_EQ(TableIndex(100), 511);
    EXPECT_EQ(TableIndex(std::numeric_limits<double>::quiet_NaN()), 0);

    BuildTrigTables();
    EXPECT_DOUBLE_EQ(CosineLookup(0), CosineLookup(2 * pi));
    EXPECT_DOUBLE_EQ(CosineLookup(0), 1.0);
    EXPECT_DOUBLE_EQ(SineLookup(pi / 2), 1.0);
}
