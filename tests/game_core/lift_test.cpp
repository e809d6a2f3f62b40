// The lift: its turning points, when it runs and whom it carries.
#include "game/core/lift.h"

#include <ostream>
#include <vector>

#include "core_fixture.h"
#include "game/core/game_state.h"
#include "game/world/world_state.h"

namespace {

class LiftTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        worldState.rooms[Room::lift].solved = 1;
    }
};
GameState& g = gameState;

TEST_F(LiftTest, TurnsOneStepPastItsBounds) {
    std::vector<int> turns;
    for (int frame = 0; frame < 400; ++frame) {
        int step = g.liftStep;
        MoveLift();
        if (g.liftStep != step) turns.push_back(g.liftY);
    }
    ASSERT_GE(turns.size(), 3u);
    EXPECT_EQ(turns[0], -42);
    EXPECT_EQ(turns[1], 162);
    EXPECT_EQ(turns[2], -42);
}

TEST_F(LiftTest, StandsStillUntilRoomFourteenIsSolved) {
    worldState.rooms[Room::lift].solved = 0;
    PlaceHero(Room::lift, 60);
    g.liftY = 100;
    for (int frame = 0; frame < 10; ++frame) MoveLift();
    RideLift();
    EXPECT_EQ(g.liftY, 100);
    EXPECT_EQ(g.heroY, heroFloorY);
}

struct RideCase {
    int x, facing;
    bool rides;
};

void PrintTo(const RideCase& c, std::ostream* os) {
    *os << "x " << c.x << (c.facing == 1 ? " facing left" : " facing right");
}

class Riding : public LiftTest, public ::testing::WithParamInterface<RideCase> {};

TEST_P(Riding, OnlyABodyWhollyOverTheShaftRides) {
    const RideCase& c = GetParam();
    PlaceHero(Room::lift, c.x, c.facing);
    g.liftY = 100;
    RideLift();
    EXPECT_EQ(g.heroY, c.rides ? 56 : heroFloorY);
    // The same in room 15, where the platform stands 156 lower.
    PlaceHero(Room::crypt, c.x, c.facing);
    g.heroY = 200;
    g.liftY = -40;
    RideLift();
    EXPECT_EQ(g.heroY, c.rides ? 72 : 200);
}

// Facing right the body is x + 4 to x + 18, facing left x + 20 to x + 34.
INSTANTIATE_TEST_SUITE_P(Bodies, Riding,
                         ::testing::Values(RideCase{60, 2, true}, RideCase{59, 2, false},
                                           RideCase{173, 2, true}, RideCase{174, 2, false},
                                           RideCase{44, 1, true}, RideCase{43, 1, false},
                                           RideCase{157, 1, true}, RideCase{158, 1, false}));

TEST_F(LiftTest, RisingHeroIsNotCaught) {
    PlaceHero(Room::lift, 80);
    g.liftY = 100;
    g.airborne = 1;
    g.jumpPhase = 12;
    RideLift();
    EXPECT_EQ(g.heroY, heroFloorY);
    g.jumpPhase = 13;
    RideLift();
    EXPECT_EQ(g.heroY, 56);
    EXPECT_FALSE(g.airborne);
}

TEST_F(LiftTest, CarriesTheHeroUpIntoRoomFifteenAndDownAgain) {
    PlaceHero(Room::lift, 80);
    Row(14, 6, 1, 10, solidTile);
    Row(15, 6, 1, 10, emptyTile);
    g.liftY = 100;
    bool reachedFifteen = false, backInFourteen = false;
    for (int frame = 0; frame < 400 && !backInFourteen; ++frame) {
        bool moves = g.redrawCountdown == 0; // the hero stands still while a room is redrawn
        Frames(1);
        if (g.currentRoom == Room::crypt) reachedFifteen = true;
        if (reachedFifteen && g.currentRoom == Room::lift) backInFourteen = true;
        // Wherever he is, he stays on the platform, apart from the frames of a room change.
        if (moves && g.redrawCountdown == 0 && !g.airborne) {
            int top =
                g.currentRoom == Room::lift ? g.liftY - heroFeet : g.liftY + liftBelowDy - heroFeet;
            EXPECT_EQ(g.heroY, top) << "frame " << frame;
        }
        ASSERT_TRUE(g.currentRoom == Room::lift || g.currentRoom == Room::crypt);
    }
    EXPECT_TRUE(reachedFifteen);
    EXPECT_TRUE(backInFourteen);
    // Back in room 14 he falls onto the platform and rides it on down.
    Frames(30);
    EXPECT_EQ(g.currentRoom, 14);
    EXPECT_FALSE(g.airborne);
    EXPECT_EQ(g.heroY, g.liftY - heroFeet);
    EXPECT_EQ(g.energy, 5);
}

} // namespace
