// Number parsing and decimal score text.
#include <gtest/gtest.h>

#include "frontend/number_text.h"

// Checks both directions between text and 32-bit numbers: ParseNumber reads decimal or $
// hexadecimal text and gives no value for anything else, and NumberText writes decimal.
TEST(ParseNumber, Forms) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // The whole text must be the number, so a blank on either side is refused; callers have to
    // strip blanks first. A sign goes before the $, not after it. Hexadecimal may fill all 32
    // bits, so $FFFFFFFF is -1, while decimal 2147483648 is already too large.
    const Case cases[] = {
        {"0", 0},
        {"60", 60},
        {"+60", 60},
        {"-17", -17},
        {"007", 7},
        {"$1F", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"12a", std::nullopt},
        {"1F", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"--5", std::nullopt},
        {"$-5", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseNumber(c.text), c.value);
    }
}

TEST(NumberText, Decimal) {
    struct Case {
        std::int32_t value;
        const char* text;
    };
    const Case cases[] = {{0, "0"},
                          {7, "7"},
                          {1200, "1200"},
                          {-45, "-45"},
                          {2147483647, "2147483647"},
                          {-2147483647 - 1, "-2147483648"}};
    // The temporary text lives until the comparison is done, so its view is still valid there.
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value).View(), c.text);
}
