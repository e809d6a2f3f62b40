// Shots, the creature, the ghost and hazards: stuns, touches, recoil and hurts.
#include "game/core/creatures.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "game/core/game_state.h"
#include "game/world/world_state.h"

namespace {

using CreatureTest = CoreTest;
// SetUp assigns a fresh value to the same global object, so this reference stays valid from test
// to test.
GameState& g = gameState;

TEST_F(CreatureTest, HeldFireSendsTheNextShotTheFrameAfterTheLastHasFaded) {
    PlaceHero(Room::bodwinsCell, 300);
    Hold(keyFire);
    std::vector<int> states;
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1);
        states.push_back(g.shotState);
    }
    // From x 300 to past 620 at 8 a frame: 41 frames of flight, the last already fading.
    ASSERT_EQ(states[0], 1);
    // states[40] is taken after frame 41, which carries the shot to 300 + 41 * 8 = 628; one frame
    // earlier it is at 620 and not yet past the limit.
    EXPECT_EQ(states[40], 9);
    EXPECT_EQ(states[41], 8);
    EXPECT_EQ(states[42], 0);
    EXPECT_EQ(states[43], 1);
    for (int state : states) EXPECT_NE(state, 10); // fading starts at once
}

TEST_F(CreatureTest, ShotPicturesCycleEveryFiveFrames) {
    Hold(keyFire);
    std::vector<int> states;
    for (int frame = 0; frame < 21; ++frame) {
        Frames(1);
        states.push_back(g.shotState);
    }
    // Picture 1 first shows for four frames, then 2, 3 and 4 for five each: 4 + 15 = 19, so the
    // last two entries prove the wrap back to 1. The shot only reaches 300 + 21 * 8 = 468, too
    // near for fading to mix in.
    std::vector<int> expected = {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 1, 1};
    EXPECT_EQ(states, expected);
}

TEST_F(CreatureTest, ShotFliesThroughWallsAndStunnedCreatures) {
    PlaceHero(Room::bodwinsCell, 200);
    Column(2, 5, solidTile); // x 256 to 319, right in front
    g.creaturePresent = 1;
    g.creatureX = 400;
    g.creatureDirection = 2;
    g.creatureStunTimer = 40;
    Hold(keyFire);
    Frames(1);
    Release(keyFire);
    Frames(30);
    EXPECT_GE(g.shotState, 1);
    EXPECT_LE(g.shotState, 4);
    // 200 + 248 = 448, which lies beyond both the wall's last pixel at 319 and the creature's x of
    // 400, so the shot has really crossed them.
    EXPECT_EQ(g.shotX, 200 + 8 * 31);
    EXPECT_EQ(g.creatureStunTimer, 40 - 31); // counted down, never set again
}

TEST_F(CreatureTest, ShotStunsAWalkingCreature) {
    PlaceHero(Room::bodwinsCell, 200);
    g.creaturePresent = 1;
    g.creatureX = 300;
    g.creatureDirection = 1;
    Hold(keyFire);
    Frames(6);
    // Frame 6 is the frame of the hit. The timer loses one a frame while the creature is stunned,
    // so a check one frame later would read 24, and the shot would have left 9, its first fading
    // state.
    EXPECT_EQ(g.creatureStunTimer, 25);
    EXPECT_EQ(g.shotState, 9);
}

TEST_F(CreatureTest, CreatureTouchGivesFortyFramesOfPeace) {
    PlaceHero(Room::bodwinsCell, 300);
    g.creaturePresent = 1;
    g.creatureX = 200;
    g.creatureDirection = 2;
    std::vector<int> hurtFrames;
    int energy = g.energy;
    for (int frame = 0; frame < 100; ++frame) {
        int creatureX = g.creatureX;
        Frames(1);
        if (g.energy != energy) {
            hurtFrames.push_back(frame);
            energy = g.energy;
            EXPECT_EQ(g.creatureStunTimer, 40);
        } else if (!hurtFrames.empty() && frame - hurtFrames.back() < 40) {
            // For the 39 frames after a hurt the creature must stand still; the position is
            // compared across one frame, so even a single step shows up.
            EXPECT_EQ(g.creatureX, creatureX) << "frame " << frame;
        }
    }
    ASSERT_GE(hurtFrames.size(), 2u);
    // Exactly 40 means the next touch hurts in the very frame in which the peace runs out, not one
    // later.
    EXPECT_EQ(hurtFrames[1] - hurtFrames[0], 40);
    EXPECT_FALSE(g.recoiling); // the push on plain floor lasts one frame
}

TEST_F(CreatureTest, CreaturePacesBetweenEightyAndFiveHundredTwenty) {
    PlaceHero(Room::bodwinsCell, 300);
    g.heroY = 0; // out of its reach
    g.creaturePresent = 1;
    g.creatureX = 160;
    g.creatureDirection = 2;
    int low = 1000, high = -1000;
    for (int frame = 0; frame < 200; ++frame) {
        // Calling WalkCreature alone leaves out the rest of a frame, so nothing else acts on the
        // hero or the creature. Reaching 520 from 160 and then returning to 80 takes 360 + 440 =
        // 800 pixels, which the 200 calls have to cover.
        WalkCreature();
        low = std::min(low, int(g.creatureX));
        high = std::max(high, int(g.creatureX));
    }
    EXPECT_EQ(low, 80);
    EXPECT_EQ(high, 520);
}

TEST_F(CreatureTest, GhostFliesItsCurveInEveryRoom) {
    PlaceHero(Room::bodwinsCell, 300);
    Frames(1);
    EXPECT_EQ(g.ghostX, 308);
    EXPECT_EQ(g.ghostY, 120); // 120 cos(12 / 200)
    Frames(21);               // down to 56: clamped, height from 56
    EXPECT_EQ(g.ghostX, 60);
    // The height shows that the curve uses the unclamped x: 120 cos((320 - 56) / 200) rounds to
    // 30, while the clamped 60 would give 32.
    EXPECT_EQ(g.ghostY, 30);
    EXPECT_EQ(g.ghostDirection, 2);
    Frames(41); // up to 552: clamped to 540, height from 552
    EXPECT_EQ(g.ghostX, 540);
    // Again from the unclamped x: 120 cos((552 - 320) / 200) rounds to 48, where 540 would give
    // 54.
    EXPECT_EQ(g.ghostY, 48);
    EXPECT_EQ(g.ghostDirection, 1);
    EXPECT_EQ(g.energy, 5); // not in room 32
}

TEST_F(CreatureTest, GhostHurtsOnlyInRoomThirtyTwoUntilItIsDrivenAway) {
    for (int solved : {0, 1}) {
        PlaceHero(Room::graveyard, 300);
        // SetUp runs once for both passes, so the first pass's hurt is undone by hand. Left-over
        // invulnerability would let the solved pass succeed without proving anything.
        g.energy = 5;
        g.invulnerableTimer = 0;
        worldState.rooms[Room::graveyard].solved = static_cast<std::uint8_t>(solved);
        g.ghostX = 310; // at (310, 150): over the hero's body when the touch is tested
        g.ghostDirection = 1;
        Frames(1);
        EXPECT_EQ(g.energy, solved ? 5 : 4);
        CheckGhostTouch(); // still touching, but now immune
        EXPECT_EQ(g.energy, solved ? 5 : 4);
    }
}

struct HazardCase {
    // Also becomes the test's name suffix, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    int room;
    std::uint8_t left, right; // tiles of columns 5 and 6, under the probes of a hero at x 300
    bool hurts;
};
// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const HazardCase& c, std::ostream* os) {
    *os << c.name;
}

class Hazard : public CoreTest, public ::testing::WithParamInterface<HazardCase> {};

TEST_P(Hazard, HurtsOnlyWithBothSidesOfTheFeetOverHazards) {
    const HazardCase& c = GetParam();
    PlaceHero(c.room, 300);
    // Placed after PlaceHero, which lays solid tiles over the whole of row 6.
    Cell(c.room, 5, 6, c.left);
    Cell(c.room, 6, 6, c.right);
    Frames(1);
    EXPECT_EQ(g.energy, c.hurts ? 4 : 5);
    EXPECT_EQ(g.invulnerableTimer, c.hurts ? 20 : 0);
}

// The one-sided cases use rooms 3 and 31, where a full pair does hurt, so the missing tile alone
// explains the false; in room 2 the pair is complete and only the room differs.
INSTANTIATE_TEST_SUITE_P(
    Rooms, Hazard,
    ::testing::Values(HazardCase{"Both3", 3, hazardTile, hazardTile, true},
                      HazardCase{"Both21", 21, hazardTile, hazardTile, true},
                      HazardCase{"Both25", 25, hazardTile, hazardTile, true},
                      HazardCase{"Both31", 31, hazardTile, hazardTile, true},
                      HazardCase{"LeftOnly", 3, hazardTile, solidTile, false},
                      HazardCase{"RightOnly", 31, platformTile, hazardTile, false},
                      HazardCase{"HarmlessRoom", 2, hazardTile, hazardTile, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CreatureTest, RecoilOnHazardsSlidesUntilBothProbesAreClear) {
    PlaceHero(Room::deepWell, 300);
    Row(3, 6, 4, 6, hazardTile); // x 192 to 383
    Frames(1);
    ASSERT_TRUE(g.recoiling);
    int frames = 1;
    // The limit of 100 makes a recoil that never ends fail the checks below instead of hanging the
    // test.
    while (g.recoiling && frames < 100) {
        Frames(1);
        ++frames;
    }
    // Pushed left 4 a frame until bodyLeft - 10 is off the hazards: below x 192.
    ComputeBody();
    EXPECT_FALSE(g.recoiling);
    // Adding 4 undoes the last push, so the probe must have been clear before it: a bodyLeft of
    // 197 gives 191 and passes, 198 gives 192 and fails.
    EXPECT_LT(g.bodyLeft + 4 - 10, 192);
    // The whole slide across the hazards costs only the first hurt.
    EXPECT_EQ(g.energy, 4);
}

TEST_F(CreatureTest, FifthHurtEndsTheGame) {
    for (int hurt = 1; hurt <= 5; ++hurt) {
        EXPECT_FALSE(g.gameOver);
        // HurtHero takes energy even while the timer from the previous hurt still reads 40; being
        // immune is therefore up to the callers that test for a touch.
        HurtHero(40);
        EXPECT_EQ(g.energy, 5 - hurt);
        EXPECT_TRUE(g.recoiling);
        EXPECT_EQ(g.invulnerableTimer, 40);
    }
    EXPECT_TRUE(g.gameOver);
}

} // namespace
