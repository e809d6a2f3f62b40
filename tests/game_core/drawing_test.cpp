#include <set>

#include "core_fixture.h"
#include "game/core/creatures.h"
#include "game/core/game_state.h"
#include "game/core/hero.h"
#include "game/core/lift.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"

namespace {

class DrawingTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        SetActivePage(gameState.activePage);
        Clear();
    }
    static void Clear() {
        SetFillStyle(solidFill, 7);
        Bar(0, 0, 639, 349);
    }
    // The colours found in a rectangle of the page being drawn.
    static std::set<int> Colours(int left, int top, int right, int bottom) {
        auto pixels = PagePixels(gameState.activePage);
        std::set<int> found;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                found.insert(pixels[static_cast<std::size_t>(y * screenWidth + x)]);
        return found;
    }
};
GameState& g = gameState;

TEST_F(DrawingTest, InvulnerableHeroIsAWhiteFigureOnBlackAndBobsWhenWalking) {
    g.heroX = 100;
    g.heroY = 100;
    g.invulnerableTimer = 5;
    for (int step : {1, 0}) {
        Clear();
        g.heroStep = static_cast<std::int16_t>(step);
        DrawHero();
        int top = 100 + step; // the 43 rows of the picture, one lower on step 1
        EXPECT_EQ(Colours(100, top, 139, top + 42), (std::set<int>{0, 15})) << step;
        int spare = step == 1 ? 100 : 143; // the saved box's row the picture leaves alone
        EXPECT_EQ(Colours(100, spare, 139, spare), std::set<int>{7}) << step;
    }
}

TEST_F(DrawingTest, HeroBackgroundComesBackOnItsPage) {
    g.heroX = 300;
    g.heroY = 60;
    DrawHero();
    EXPECT_NE(Colours(300, 60, 339, 104), std::set<int>{7});
    g.prev2HeroX = 300;
    g.prev2HeroY = 60;
    RestoreHeroBackground();
    EXPECT_EQ(Colours(0, 0, 639, 349), std::set<int>{7});
}

TEST_F(DrawingTest, StunnedCreatureIsASilhouette) {
    g.creaturePresent = 1;
    g.creatureX = 200;
    g.creatureDirection = 1;
    g.creatureStunTimer = 3;
    DrawCreature();
    EXPECT_EQ(Colours(200, 135, 238, 199), (std::set<int>{0, 7}));
    EXPECT_EQ(Colours(240, 0, 639, 349), std::set<int>{7});
}

TEST_F(DrawingTest, LiftClearsItsStripAboveThePlatform) {
    auto pixel = [](int x, int y) {
        return PagePixels(gameState.activePage)[static_cast<std::size_t>(y * screenWidth + x)];
    };
    g.currentRoom = 14;
    g.liftY = 100;
    DrawLift();
    EXPECT_EQ(Colours(0, 0, 639, 349), std::set<int>{7}); // still: nothing drawn
    worldState.rooms[14].solved = 1;
    DrawLift();
    // Room 14: (64, 90) to (192, 100), one column wider than the shaft.
    EXPECT_EQ(Colours(64, 90, 192, 90), std::set<int>{0});
    EXPECT_EQ(pixel(63, 90), 7);
    EXPECT_EQ(pixel(193, 90), 7);
    EXPECT_EQ(pixel(64, 89), 7);
    // Room 15: the platform at liftY + 156, its strip ending at x 191.
    Clear();
    g.currentRoom = 15;
    g.liftY = 40;
    DrawLift();
    EXPECT_EQ(Colours(64, 186, 191, 186), std::set<int>{0});
    EXPECT_EQ(pixel(192, 186), 7);
    EXPECT_EQ(Colours(64, 240, 191, 255), std::set<int>{11});
}

} // namespace
