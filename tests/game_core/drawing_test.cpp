// Drawing the moving pictures and restoring what lay under them on both pages.
#include <algorithm>
#include <array>
#include <ostream>
#include <set>

#include "common/colour_names.h"
#include "core_fixture.h"
#include "game/core/creatures.h"
#include "game/core/game_state.h"
#include "game/core/hero.h"
#include "game/core/lift.h"
#include "game/presentation/data_files.h"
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
using colours::green, colours::lime, colours::navy;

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

// A 64x40 picture of vertical stripes, so a background put back in the wrong place shows.
int Stripe(int x) {
    return 1 + (x % 64 / 3) % 5;
}
std::array<std::uint8_t, ImageRecordBytes(64, 40)> StripedTile() {
    std::array<std::uint8_t, ImageRecordBytes(64, 40)> record{};
    WriteImageHeader(record, 64, 40);
    for (int row = 0; row < 40; ++row)
        for (int x = 0; x < 64; ++x) SetImagePixel(record, x, row, Stripe(x));
    return record;
}

TEST_F(DrawingTest, MovingThingsLeaveNoTrailsOnEitherPage) {
    static const auto stripes = StripedTile();
    const std::uint8_t stripedEmpty = 1; // a code that neither blocks nor carries
    tilePictures[stripedEmpty] = stripes;
    PlaceHero(Room::dungeons, 100); // room 4 has its patrolling creature
    for (int row = 1; row <= 5; ++row) Row(4, row, 1, 10, stripedEmpty);
    Row(4, 3, 1, 10, solidTile);
    g.heroY = 36; // on the ledge, out of the creature's reach
    ResetHeroHistory();
    g.redrawCountdown = 2;
    g.creaturePresent = 1;
    g.creatureX = 400;
    g.creatureDirection = 1;
    Hold(keyRight);
    Hold(keyFire);
    Frames(30);
    Release(keyRight);
    Release(keyFire);
    Frames(60); // the shot flies off and fades
    tilePictures[stripedEmpty] = {};
    ASSERT_EQ(g.shotState, 0);
    ASSERT_EQ(g.heroX, 100 + 4 * 28); // still in the two redraw frames
    ASSERT_EQ(g.heroY, 36);
    for (int page : {0, 1}) {
        auto pixels = PagePixels(page);
        for (int y = 0; y < 200; ++y) {
            if (y >= 80 && y < 120) continue; // the ledge
            bool heroRow = y >= g.heroY && y <= g.heroY + heroFeet;
            bool creatureRow = y >= 135 && y <= 199;
            for (int x = 0; x < screenWidth; ++x) {
                if (heroRow && x >= g.heroX && x <= g.heroX + 39) continue;
                // The creature walks on: each page shows it where it was last drawn there.
                int creatureX = page == g.activePage ? g.prevCreatureX : g.creatureX;
                if (creatureRow && x >= creatureX && x <= creatureX + 38) continue;
                ASSERT_EQ(pixels[static_cast<std::size_t>(y * screenWidth + x)], Stripe(x))
                    << "page " << page << " at " << x << ", " << y;
            }
        }
    }
}

// The hero as the shown page has him, over a ground he does not use: the first and last columns
// of his figure, or of its green tunic (lime, shaded green) in the rows of his torso.
struct Columns {
    int first = screenWidth, last = -1;
};
Columns HeroColumnsShown(bool tunicOnly) {
    const auto pixels = PagePixels(GetVisualPage());
    Columns c;
    const int top = g.heroY + (tunicOnly ? 11 : 0), bottom = g.heroY + (tunicOnly ? 31 : heroFeet);
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            const int colour = pixels[static_cast<std::size_t>(y * screenWidth + x)];
            if (tunicOnly ? colour == lime || colour == green : colour != navy) {
                c.first = std::min(c.first, x);
                c.last = std::max(c.last, x);
            }
        }
    return c;
}

class HeroOnHisBody : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        for (int page : {0, 1}) {
            SetActivePage(page);
            SetFillStyle(solidFill, navy);
            Bar(0, 0, 639, 349);
        }
        SetActivePage(g.activePage);
    }
};

// A one-frame tap of Left from standing facing right turns him: the body moves 4 pixels left
// and the tunic with it, although the picture's box moves 20.
TEST_F(HeroOnHisBody, ATapOfLeftMovesTheTunicFourPixels) {
    PlaceHero(Room::bodwinsCell, 300);
    Frames(3);
    const Columns before = HeroColumnsShown(true);
    ComputeBody();
    EXPECT_GE(before.first, g.bodyLeft); // the tunic inside its outline fills the body
    EXPECT_LE(before.last, g.bodyRight);
    EXPECT_GE(before.last - before.first + 1, bodyWidth - 2);
    Hold(keyLeft);
    Frames(1);
    Release(keyLeft);
    Frames(2);
    ASSERT_EQ(g.heroFacing, facingLeft);
    ASSERT_EQ(g.heroX, 300 - 20);
    const Columns after = HeroColumnsShown(true);
    EXPECT_EQ(after.first, before.first - 4);
    EXPECT_EQ(after.last, before.last - 4);
    // And back with a tap of Right.
    Hold(keyRight);
    Frames(1);
    Release(keyRight);
    Frames(2);
    const Columns back = HeroColumnsShown(true);
    EXPECT_EQ(back.first, before.first);
    EXPECT_EQ(back.last, before.last);
}

// Walking into a wall, the figure stops at its face: no pixel of him is drawn over the wall.
struct Approach {
    int startX, key, wallColumn, wallLeft, wallRight;
};
void PrintTo(const Approach& a, std::ostream* out) {
    *out << (a.key == keyRight ? "right from " : "left from ") << a.startX;
}
class WallFace : public HeroOnHisBody, public ::testing::WithParamInterface<Approach> {};

TEST_P(WallFace, TheFigureStopsAtTheWallFace) {
    const Approach a = GetParam();
    PlaceHero(Room::bodwinsCell, a.startX, a.key == keyRight ? facingRight : facingLeft);
    Column(Room::bodwinsCell, a.wallColumn, solidTile);
    Hold(a.key);
    Frames(40);
    Release(a.key);
    Frames(2);
    const Columns figure = HeroColumnsShown(false);
    ASSERT_LE(figure.first, figure.last);
    if (a.key == keyRight) {
        EXPECT_LT(figure.last, a.wallLeft);
        EXPECT_GE(figure.last, a.wallLeft - 4); // within a step of it
    } else {
        EXPECT_GT(figure.first, a.wallRight);
        EXPECT_LE(figure.first, a.wallRight + 4);
    }
}

INSTANTIATE_TEST_SUITE_P(BothWays, WallFace,
                         ::testing::Values(Approach{200, keyRight, 6, 320, 383},
                                           Approach{203, keyRight, 6, 320, 383},
                                           Approach{450, keyLeft, 5, 256, 319},
                                           Approach{449, keyLeft, 5, 256, 319}));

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
    g.currentRoom = Room::lift;
    g.liftY = 100;
    DrawLift();
    EXPECT_EQ(Colours(0, 0, 639, 349), std::set<int>{7}); // still: nothing drawn
    worldState.rooms[Room::lift].solved = 1;
    DrawLift();
    // Room 14: (64, 90) to (192, 100), one column wider than the shaft.
    EXPECT_EQ(Colours(64, 90, 192, 90), std::set<int>{0});
    EXPECT_EQ(pixel(63, 90), 7);
    EXPECT_EQ(pixel(193, 90), 7);
    EXPECT_EQ(pixel(64, 89), 7);
    // Room 15: the platform at liftY + 156, its strip ending at x 191.
    Clear();
    g.currentRoom = Room::crypt;
    g.liftY = 40;
    DrawLift();
    EXPECT_EQ(Colours(64, 186, 191, 186), std::set<int>{0});
    EXPECT_EQ(pixel(192, 186), 7);
    EXPECT_EQ(Colours(64, 240, 191, 255), std::set<int>{11});
}

} // namespace
