// The object-choice list: which line each key sequence ends on.
#include <gtest/gtest.h>

#include "game/world/menu_selector.h"
#include "platform/graphics.h"
#include "world_fixture.h"

namespace {

using ChooseObjectTest = WorldTest;

TEST_F(ChooseObjectTest, ArrowsSkipLinesNotOffered) {
    struct Case {
        std::int16_t line1, line2, line3;
        const char* keys;
        int result;
    };
    const Case cases[] = {
        // Nothing offered: the frame stays on "Quit".
        {-1, -1, -1, "E", -1},
        {-1, -1, -1, "DE", -1},
        {-1, -1, -1, "UUE", -1},
        // Only line 2.
        {-1, 29, -1, "E", 2},
        {-1, 29, -1, "DE", -1},
        {-1, 29, -1, "DDE", 2},
        {-1, 29, -1, "UE", -1},
        {-1, 29, -1, "UUE", 2},
        // Lines 1 and 3.
        {5, -1, 8, "E", 1},
        {5, -1, 8, "DE", 3},
        {5, -1, 8, "DUE", 1},
        {5, -1, 8, "DDE", -1},
        {5, -1, 8, "DDDE", 1},
        {5, -1, 8, "UE", -1},
        {5, -1, 8, "UUE", 3},
        // Space confirms too; other keys leave the frame where it is.
        {5, -1, 8, "DS", 3},
        {5, -1, 8, "xDxE", 3},
        // Only line 3, and all three with a wrap.
        {-1, -1, 30, "E", 3},
        {-1, -1, 30, "UE", -1},
        {1, 2, 3, "DDDDE", 1},
        {1, 2, 3, "UUE", 3},
    };
    for (const Case& c : cases) {
        TypeKeys(c.keys);
        EXPECT_EQ(ChooseObject("Pick up which object?", c.line1, c.line2, c.line3), c.result)
            << c.line1 << " " << c.line2 << " " << c.line3 << " keys " << c.keys;
    }
}

TEST_F(ChooseObjectTest, DrawsTheListOnTheActivePage) {
    SetActivePage(0);
    SetVisualPage(0);
    TypeKeys("E");
    EXPECT_EQ(ChooseObject("Drop which object?", -1, 29, -1), 2);
    const auto page = PagePixels(0);
    auto at = [&](int x, int y) { return page[static_cast<std::size_t>(y) * screenWidth + x]; };
    EXPECT_EQ(at(40, 5), 14); // cleared inside of the menu box
    EXPECT_EQ(at(65, 90), 2); // frame of line 2, from y 90 to 140
    EXPECT_EQ(at(575, 140), 2);
    EXPECT_EQ(at(76, 100), 0); // black icon box of line 2, (75,95)-(135,135)
    EXPECT_EQ(at(76, 55), 14); // line 1 not offered: no box
    EXPECT_EQ(at(65, 45), 14); // line 1 has no frame
}

} // namespace
