// Length-prefixed strings: cut to their capacity, compared by their text.
#include <gtest/gtest.h>

#include "common/pstring.h"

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

} // namespace
