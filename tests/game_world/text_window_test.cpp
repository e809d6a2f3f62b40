// The text window's box, the strip below the play area, and which keys it swallows.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/rounding.h"
#include "game/core/game_state.h"
#include "game/world/text_window.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "world_fixture.h"

namespace {

class TextWindowTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (int page : {0, 1}) std::ranges::fill(PagePixels(page), std::uint8_t{3});
        gameState.activePage = 0;
    }
    static int At(int page, int x, int y) {
        return PagePixels(page)[static_cast<std::size_t>(y) * screenWidth + x];
    }
};

TEST_F(TextWindowTest, EmptyBlockGivesTheSmallestBox) {
    ShowText(TextBlock{}, false);
    // Drawn on page 0, which is now shown; page 1 is drawn next.
    EXPECT_EQ(GetVisualPage(), 0);
    EXPECT_EQ(gameState.activePage, 1);
    struct Probe {
        int x, y, colour;
    };
    const Probe probes[] = {
        {310, 115, 6}, {330, 135, 6},  {309, 115, 3},  {331, 135, 3}, {310, 114, 3},
        {314, 125, 6}, {315, 120, 14}, {325, 130, 14}, {326, 130, 6}, {320, 125, 14},
    };
    for (const Probe& p : probes) EXPECT_EQ(At(0, p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_EQ(At(1, 320, 125), 3);
    EXPECT_EQ(At(1, 5, 245), 3); // not from the menu: the strip is left alone
}

TEST_F(TextWindowTest, BoxFollowsTheLongestLineAndTheLineCount) {
    const TextBlock block = uiTexts[UiText::nothingHappens];
    ShowText(block, true);
    SetTextStyle(complexFont, 0, 1);
    const int hw = RoundDiv(std::max(TextWidth(block[0].View()), TextWidth(block[1].View())), 2);
    const int hh = RoundDiv(TextHeight(block[0].View()) + TextHeight(block[1].View()), 2);
    EXPECT_GT(hw, 50);
    EXPECT_GT(hh, 5);
    EXPECT_EQ(At(0, 310 - hw, 115 - hh), 6);
    EXPECT_EQ(At(0, 309 - hw, 115 - hh), 3);
    EXPECT_EQ(At(0, 330 + hw, 135 + hh), 6);
    EXPECT_EQ(At(0, 330 + hw, 136 + hh), 3);
    EXPECT_EQ(At(0, 315 - hw, 120 - hh), 14);
    // Some text in colour 1 inside the panel.
    int inked = 0;
    for (int y = 120 - hh; y <= 130 + hh; ++y)
        for (int x = 315 - hw; x <= 325 + hw; ++x) inked += At(0, x, y) == 1;
    EXPECT_GT(inked, 20);
    // From the menu: the strip under the play area is cleared on the page drawn next.
    EXPECT_EQ(At(1, 0, 240), 11);
    EXPECT_EQ(At(1, 639, 250), 11);
    EXPECT_EQ(At(1, 0, 251), 3);
}

TEST_F(TextWindowTest, LayoutStacksUsedLinesOnly) {
    SetTextStyle(complexFont, 0, 1);
    TextBlock block{};
    block[0] = "one";
    block[2] = "three";
    const int h = TextHeight("one");
    const TextBoxLayout layout = MeasureTextBox(block);
    EXPECT_EQ(layout.centreOffset[0], RoundDiv(h, 2));
    EXPECT_EQ(layout.centreOffset[1], 0);
    EXPECT_EQ(layout.centreOffset[2], h + RoundDiv(h, 2));
    EXPECT_EQ(layout.halfHeight, RoundDiv(2 * h, 2));
    EXPECT_EQ(layout.halfWidth, RoundDiv(TextWidth("three"), 2));
}

// Keys typed before the window, and every key waiting when it is dismissed, are swallowed.
bool keyWaitingAtPrompt = true;
void AnswerWithThreeKeys(const TextBlock&) {
    keyWaitingAtPrompt = KeyPressed();
    TypeKeys("SEa");
}

TEST_F(TextWindowTest, EarlyKeysAndTheDismissingKeysNeverReachTheGame) {
    textWindowHook = AnswerWithThreeKeys;
    TypeKeys("EEE");
    ShowText(uiTexts[UiText::carryingTooMuch], false);
    EXPECT_FALSE(keyWaitingAtPrompt);
    EXPECT_FALSE(KeyPressed());
}

} // namespace
