// The ending and the game-over screen, whole or cut short.
#include <cstdlib>

#include <gtest/gtest.h>

#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/presentation/end_screens.h"
#include "game/presentation/pages.h"
#include "game/world/text_window.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"
#include "platform/key_events.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "support.h"

namespace {

void ExpectDac(int index, int red, int green, int blue) {
    const DacColour c = DacEntry(index);
    EXPECT_EQ(c.red, red) << "colour " << index;
    EXPECT_EQ(c.green, green) << "colour " << index;
    EXPECT_EQ(c.blue, blue) << "colour " << index;
}

class EndScreens : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadTestDataFiles(); }
    void SetUp() override {
        worldState = {};
        gameState.activePage = 0;
        gameState.currentRoom = Room::gatehouse;
        ShowPages(0);
        LoadGamePalette();
        SetDacColour(11, 0, 0, 0);
        FillPage(0, 9);
        FillPage(1, 12);
    }
    void TearDown() override {
        worldState = {};
        textWindowHook = nullptr;
    }
};

TEST_F(EndScreens, GameOverLeavesRedColoursOnBlackPages) {
    const std::uint64_t retraces = RetraceCount();
    ShowGameOver();
    EXPECT_GE(RetraceCount() - retraces, 202u);
    ExpectDac(0, 0, 0, 0);
    for (int i = 1; i < 16; ++i) ExpectDac(i, 40, 7, 7);
    for (int page = 0; page < 2; ++page) {
        int lit = 0;
        for (const std::uint8_t p : PagePixels(page)) lit += p != 0;
        EXPECT_EQ(lit, 0) << "page " << page;
    }
    EXPECT_EQ(gameState.activePage, 1);
    EXPECT_EQ(GetActivePage(), 1);
    EXPECT_EQ(GetVisualPage(), 0);
}

// The ending: the bonus, room 37 scrolled away under falling stars, a black sky, white stars.
TEST_F(EndScreens, EndingAddsTheBonusAndEndsInANightSky) {
    gameState.score = 450;
    gameState.currentRoom = Room::bodwinsHouse;
    static std::int32_t scoreDuringText = 0;
    textWindowHook = [](const TextBlock&) {
        scoreDuringText = gameState.score;
        FeedScanCode(scanEnter);
        FeedScanCode(scanEnter | 0x80);
    };
    ShowEnding();
    EXPECT_EQ(scoreDuringText, 560);
    EXPECT_EQ(gameState.score, 560);
    EXPECT_EQ(GetActivePage(), 0);
    EXPECT_EQ(GetVisualPage(), 0);
    ExpectDac(0, 0, 0, 0);
    ExpectDac(15, 63, 63, 63);
    // The room has scrolled 400 rows down, off the page: only sky (0) and the falling stars (15)
    // stay, one a row on the even rows, those of the first 25 steps gone below.
    int stars = 0;
    for (const std::uint8_t p : PagePixels(0)) {
        ASSERT_TRUE(p == 0 || p == 15);
        stars += p == 15;
    }
    EXPECT_GT(stars, 100);
    EXPECT_LE(stars, 175);
}

// Closing the window cuts both sequences short: the game reaches its end at once.
TEST_F(EndScreens, ClosingTheWindowCutsTheSequencesShort) {
    for (const auto sequence : {&ShowGameOver, &ShowEnding}) {
        EXPECT_EXIT(
            {
                RequestQuit();
                const std::uint64_t retraces = RetraceCount();
                sequence();
                std::exit(RetraceCount() - retraces < 20 ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
