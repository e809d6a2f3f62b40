// The hero: the jump curve, walls, ledges, ceilings, landings and room edges.
#include "game/core/hero.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core_fixture.h"
#include "game/core/game_state.h"

namespace {

using HeroTest = CoreTest;
GameState& g = gameState;

TEST_F(HeroTest, JumpCurveRisesAndSinksFiftyThree) {
    int rise = 0, sink = 0;
    for (int phase = 1; phase <= 12; ++phase) rise += JumpRise(phase);
    for (int phase = 13; phase <= 24; ++phase) sink -= JumpRise(phase);
    EXPECT_EQ(rise, 53);
    EXPECT_EQ(sink, 53);
    EXPECT_EQ(JumpRise(1), 8);   // 15 / 2 rounds up
    EXPECT_EQ(JumpRise(13), -1); // -1 / 2 rounds away from zero
    EXPECT_EQ(JumpRise(24), -8);
}

// A wall in column 6 (x from 320): from any start the body stops 1 to 4 pixels short of it.
class WallStop : public CoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(WallStop, BodyStopsShortOfTheWall) {
    PlaceHero(Room::bodwinsCell, GetParam());
    Column(2, 6, solidTile);
    Hold(keyRight);
    Frames(40);
    ComputeBody();
    EXPECT_GE(320 - g.bodyRight, 1);
    EXPECT_LE(320 - g.bodyRight, 4);
    EXPECT_EQ(g.heroFacing, 2);
    // Turning at the wall still shifts the box by 16; the body stays where it was.
    int bodyLeft = g.bodyLeft, x = g.heroX;
    Release(keyRight);
    Hold(keyLeft);
    Frames(1);
    EXPECT_EQ(g.heroX, x - 16 - 4);
    ComputeBody();
    EXPECT_EQ(g.bodyLeft, bodyLeft - 4);
}

INSTANTIATE_TEST_SUITE_P(Starts, WallStop, ::testing::Values(200, 201, 202, 203, 281, 296));

TEST_F(HeroTest, BothCursorKeysEndFacingLeftWithTheBodyInPlace) {
    ComputeBody();
    int bodyLeft = g.bodyLeft;
    Hold(keyRight);
    Hold(keyLeft);
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        EXPECT_EQ(g.heroFacing, 1);
        ComputeBody();
        EXPECT_EQ(g.bodyLeft, bodyLeft);
    }
}

// On a platform floor the drift goes 8 a frame all the way; on a solid floor the drift probe of
// the first frame (at the feet + 1) is in the floor and takes that step back.
class LevelJump : public CoreTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LevelJump, LandsAfterTwentyFourFramesAtItsStartHeight) {
    auto [floor, distance] = GetParam();
    PlaceHero(Room::bodwinsCell, 100);
    Row(2, 6, 1, 10, static_cast<std::uint8_t>(floor));
    Hold(keyRight);
    Hold(keyJump);
    Frames(1);
    Release(keyJump);
    Release(keyRight); // the direction is fixed at the start
    int highest = g.heroY;
    for (int frame = 2; frame <= 23; ++frame) {
        Frames(1);
        ASSERT_TRUE(g.airborne) << "frame " << frame;
        highest = std::min(highest, int(g.heroY));
    }
    Frames(1);
    EXPECT_FALSE(g.airborne);
    EXPECT_EQ(g.heroY, heroFloorY);
    EXPECT_EQ(highest, heroFloorY - 53);
    EXPECT_EQ(g.heroX, 100 + distance);
}

INSTANTIATE_TEST_SUITE_P(Floors, LevelJump,
                         ::testing::Values(std::pair{int(platformTile), 192},
                                           std::pair{int(solidTile), 184}));

TEST_F(HeroTest, WalkingOffALedgeNeedsBothFeetOverEmptyTiles) {
    PlaceHero(Room::bodwinsCell, 200);
    Row(2, 6, 6, 10, emptyTile); // the floor ends at x 319
    Hold(keyRight);
    int lastStanding = -1;
    for (int frame = 0; frame < 40 && !g.airborne; ++frame) {
        lastStanding = g.heroX;
        Frames(1);
    }
    ASSERT_TRUE(g.airborne);
    // Standing last with the right foot (bodyRight) over the gap and the left (bodyLeft - 1) on
    // the floor; falling once the left one is past its edge too.
    EXPECT_EQ(lastStanding, 316);
    EXPECT_GT(lastStanding + 18, 319);
    EXPECT_GT(g.heroX + 3, 319);
}

TEST_F(HeroTest, LowCeilingEndsTheRiseAtTheFirstSolidHeadProbe) {
    Row(2, 3, 1, 10, solidTile); // y 80 to 119
    Hold(keyJump);
    Frames(1);
    Release(keyJump);
    std::vector<int> heights;
    while (g.airborne && heights.size() < 40) {
        Frames(1);
        heights.push_back(g.heroY);
    }
    // Rises 8, 7, 7, 6, 6 then 5 into the ceiling at y 117; then falls back.
    ASSERT_GE(heights.size(), 5u);
    EXPECT_EQ(heights[4], 117);
    for (std::size_t i = 5; i < heights.size(); ++i) EXPECT_GE(heights[i], heights[i - 1]);
    EXPECT_FALSE(g.airborne);
    EXPECT_EQ(g.heroY, heroFloorY);
}

struct EdgeCase {
    const char* name;
    int room, x, y;
    int expectRoom, expectX, expectY;
};
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class LeaveWithoutExit : public CoreTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(LeaveWithoutExit, ReappearsOnTheFarSideOfTheSameRoom) {
    const EdgeCase& c = GetParam();
    PlaceHero(c.room, 300);
    g.heroX = static_cast<std::int16_t>(c.x);
    g.heroY = static_cast<std::int16_t>(c.y);
    g.creaturePresent = 1;
    g.creatureX = 400;
    g.shotState = 2;
    CheckRoomEdges();
    EXPECT_EQ(g.currentRoom, c.expectRoom);
    EXPECT_EQ(g.heroX, c.expectX);
    EXPECT_EQ(g.heroY, c.expectY);
    EXPECT_EQ(g.shotState, 0);
    if (c.y >= 0) {
        EXPECT_EQ(g.redrawCountdown, 2);
        EXPECT_EQ(g.prev2HeroX, g.heroX);
        if (c.room == Room::dungeons) {
            EXPECT_EQ(g.creaturePresent, 1); // set up again
            EXPECT_EQ(g.creatureX, 160);
            EXPECT_EQ(g.creatureDirection, 2);
        } else {
            EXPECT_EQ(g.creaturePresent, 0);
        }
    } else {
        EXPECT_EQ(g.redrawCountdown, 0); // no up exit: nothing happens
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, LeaveWithoutExit,
    ::testing::Values(EdgeCase{"Right", 23, heroRightmostX + 1, heroFloorY, 23, 0, heroFloorY},
                      EdgeCase{"Left", 24, -1, heroFloorY, 24, heroRightmostX, heroFloorY},
                      EdgeCase{"DownWithCreature", 4, 300, 191, 4, 300, 0},
                      EdgeCase{"Up", 24, 300, -5, 24, 300, -5}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(HeroTest, JumpThroughTheTopEdgeGoesOnInTheRoomAbove) {
    // Room 5's up exit is room 12. The hero stands on a ledge in row 2.
    PlaceHero(Room::mrGumbi, 300);
    g.heroY = 36;
    Row(5, 3, 1, 10, solidTile); // feet at 80
    ResetHeroHistory();
    Hold(keyJump);
    int frames = 0;
    while (g.currentRoom == Room::mrGumbi && frames < 12) {
        Frames(1);
        ++frames;
    }
    Release(keyJump);
    ASSERT_EQ(g.currentRoom, 12);
    EXPECT_EQ(g.heroY, heroFloorY);
    EXPECT_TRUE(g.airborne);
    EXPECT_LT(g.jumpPhase, 12);
    // Two redraw frames stand still, then the rise goes on from 156.
    Frames(3);
    EXPECT_LT(g.heroY, heroFloorY);
    EXPECT_TRUE(g.airborne);
}

TEST_F(HeroTest, SinksThroughHazardTilesOnlyInRoomEight) {
    for (int room : {8, 3}) {
        PlaceHero(room, 300);
        Row(room, 6, 1, 10, hazardTile);
        g.redrawCountdown = 0;
        Frames(3);
        if (room == Room::stairway) {
            EXPECT_TRUE(g.airborne);
            EXPECT_GT(g.heroY, heroFloorY);
        } else {
            EXPECT_FALSE(g.airborne);
            EXPECT_EQ(g.heroY, heroFloorY);
        }
    }
}

TEST_F(HeroTest, ThrowBackPutsTheHeroDownHurtAndStill) {
    g.airborne = 1;
    g.heroY = 90;
    ThrowBackHero();
    EXPECT_EQ(g.energy, 4);
    EXPECT_EQ(g.invulnerableTimer, 20);
    EXPECT_TRUE(g.recoiling);
    EXPECT_FALSE(g.airborne);
    EXPECT_EQ(g.heroY, heroFloorY);
    EXPECT_EQ(g.prev2HeroY, heroFloorY);
    EXPECT_EQ(g.redrawCountdown, 2);
}

} // namespace
