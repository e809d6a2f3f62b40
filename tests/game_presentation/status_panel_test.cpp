// The status panel on both pages.
#include <gtest/gtest.h>

#include "content/pictures.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/presentation/pages.h"
#include "game/presentation/status_panel.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"
#include "support.h"

namespace {

// Draws the status panel from chosen game states and reads the pixels back from both pages to
// check colours, extents and positions. Each test starts with a cleared world state and both pages
// flooded with colour 7, so a pixel that is still 7 was left alone. The three flags of
// ShowStatusPanel select score with coins, the energy bar and the carried objects, in that order,
// and the tests fill gameState and worldState before the call.
class StatusPanel : public ::testing::Test {
  protected:
    void SetUp() override {
        worldState = {};
        gameState.activePage = 1;
        ShowPages(1);
        FillPage(0, 7);
        FillPage(1, 7);
    }
    void TearDown() override { worldState = {}; }
};

TEST_F(StatusPanel, EnergyBarEndsOnBothPages) {
    struct Case {
        int energy, lastRed;
    };
    // The last red pixel follows 101 + 26.4 * energy, rounded: energy 3 gives 180.2, so 180. The
    // energies go down and the pages are not refilled in between, so each shorter bar has to
    // repaint the old red with 11. At energy 5 the bar fills its field and the next pixel is still
    // background.
    for (const Case c :
         {Case{5, 233}, Case{4, 207}, Case{3, 180}, Case{2, 154}, Case{1, 127}, Case{0, 101}}) {
        gameState.energy = static_cast<std::int16_t>(c.energy);
        ShowStatusPanel(false, true, false);
        for (int page = 0; page < 2; ++page) {
            for (const int y : {304, 313, 322}) {
                EXPECT_EQ(PagePixel(page, 99, y), 7);
                EXPECT_EQ(PagePixel(page, 100, y), 4);
                EXPECT_EQ(PagePixel(page, c.lastRed, y), 4) << "energy " << c.energy;
                const int after = PagePixel(page, c.lastRed + 1, y);
                EXPECT_EQ(after, c.energy == 5 ? 7 : 11) << "energy " << c.energy;
            }
            EXPECT_EQ(PagePixel(page, 150, 303), 7);
            EXPECT_EQ(PagePixel(page, 150, 323), 7);
            EXPECT_EQ(PagePixel(page, 166, 285), 7) << "score left alone";
        }
        // The panel is drawn on both pages, yet the active page must come back as SetUp left it.
        EXPECT_EQ(GetActivePage(), 1);
    }
}

TEST_F(StatusPanel, NothingChosenDrawsNothing) {
    gameState.activePage = 0;
    ShowPages(0);
    ShowStatusPanel(false, false, false);
    for (int page = 0; page < 2; ++page)
        for (const std::uint8_t p : PagePixels(page)) ASSERT_EQ(p, 7);
    EXPECT_EQ(GetActivePage(), 0);
}

// Bounding box of the pixels of a colour inside a rectangle.
struct Box {
    // These starting values mean "nothing found": right stays at -1 when no pixel matches, and the
    // tests check for that.
    int left = 9999, top = 9999, right = -1, bottom = -1;
};
Box Ink(int page, int colour, const PixelRect& r) {
    Box b;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            if (PagePixel(page, x, y) == colour) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

TEST_F(StatusPanel, ScoreAndCoinsAreCentredInTheirFields) {
    gameState.score = 120;
    worldState.coinsCollected = 7;
    ShowStatusPanel(true, false, false);
    for (int page = 0; page < 2; ++page) {
        const Box score = Ink(page, 3, scoreBox);
        ASSERT_GE(score.right, 0) << "score drawn";
        EXPECT_NEAR((score.left + score.right) / 2.0, 166, 3);
        EXPECT_GT(score.right - score.left, 15) << "three digits";
        const Box coins = Ink(page, 3, coinsBox);
        ASSERT_GE(coins.right, 0) << "coins drawn";
        EXPECT_NEAR((coins.left + coins.right) / 2.0, 347, 3);
        EXPECT_EQ(PagePixel(page, 100, 280), 11);
        EXPECT_EQ(PagePixel(page, 372, 298), 11);
        EXPECT_EQ(PagePixel(page, 100, 304), 7) << "energy left alone";
    }
    // A wider number replaces the old one completely.
    gameState.score = -1234567;
    ShowStatusPanel(true, false, false);
    const Box wide = Ink(0, 3, scoreBox);
    EXPECT_GT(wide.right - wide.left, 50);
}

TEST_F(StatusPanel, CarriedObjectsSitInTheirBoxes) {
    // Extents 30 x 31 and 19 x 31: x 425 - 15 and 493 - 10 (halves away from zero).
    worldState.inventory = {0, Object::fakeCv, Object::sword, 0};
    // The literal 410 and 285 below depend on these extents: 425 - (29 + 1) / 2 = 410 and 300 -
    // (30 + 1) / 2 = 285, with integer division.
    ASSERT_EQ(objects[Object::fakeCv].iconExtentX, 29);
    ASSERT_EQ(objects[Object::fakeCv].iconExtentY, 30);
    ShowStatusPanel(false, false, true);
    for (int page = 0; page < 2; ++page) {
        EXPECT_TRUE(PageShows(page, 410, 285, objectPictures[Object::fakeCv]));
        const int x7 = 493 - (objects[Object::sword].iconExtentX + 1) / 2;
        const int y7 = 300 - (objects[Object::sword].iconExtentY + 1) / 2;
        EXPECT_TRUE(PageShows(page, x7, y7, objectPictures[Object::sword]));
        // Searching for the background colour finds any spot left unpainted, so an empty result
        // shows that the box is painted over even when its slot holds 0.
        const Box third = Ink(page, 7, inventoryBoxes[3]);
        EXPECT_LT(third.right, 0) << "the empty third box is plain";
        EXPECT_EQ(PagePixel(page, 534, 280), 0);
        EXPECT_EQ(PagePixel(page, 591, 322), 0);
        EXPECT_EQ(PagePixel(page, 533, 280), 7);
    }
}

} // namespace
