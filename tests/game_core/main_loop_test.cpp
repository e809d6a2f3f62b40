// Whole frames: clocks, redraws, typed keys, the menu and meetings.
#include "game/core/main_loop.h"

#include <set>
#include <vector>

#include "core_fixture.h"
#include "game/core/game_state.h"
#include "game/world/text_window.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"

namespace {

using MainLoopTest = CoreTest;
// Stays valid across tests, since SetUp assigns to gameState in place.
GameState& g = gameState;

// Press and release: the release code is the make code plus 128, so 30 is followed by 158.
void Type(std::uint8_t make) {
    FeedScanCode(make);
    FeedScanCode(static_cast<std::uint8_t>(make + 128));
}

TEST_F(MainLoopTest, TilePhaseAdvancesEveryEighthFrame) {
    std::vector<int> changes;
    for (int frame = 1; frame <= 32; ++frame) {
        Frames(1);
        // Frame and phase packed in one number: 82 is phase 2 at frame 8, 241 is phase 1 at frame
        // 24, so the phases run 1, 2, 3 and round again.
        if (g.animPhaseChanged) changes.push_back(frame * 10 + g.animPhase);
    }
    EXPECT_EQ(changes, (std::vector<int>{82, 163, 241, 322}));
}

TEST_F(MainLoopTest, StandingStillResetsTheWalkingPicture) {
    g.heroStep = 1;
    Frames(10);
    EXPECT_EQ(g.heroStep, 1);
    // Ten still frames keep the picture; the eleventh brings stepCounter to 11 and resets it.
    Frames(1);
    EXPECT_EQ(g.heroStep, 0);
    EXPECT_EQ(g.stepCounter, 11);
    Hold(keyRight); // the first step changes the picture at once
    Frames(1);
    EXPECT_EQ(g.heroStep, 1);
    EXPECT_EQ(g.stepCounter, 0);
}

TEST_F(MainLoopTest, HeroStandsStillWhileTheRoomIsRedrawn) {
    g.redrawCountdown = 2;
    Hold(keyRight);
    Frames(2);
    EXPECT_EQ(g.heroX, 300);
    EXPECT_EQ(g.redrawCountdown, 0);
    Frames(1);
    EXPECT_EQ(g.heroX, 304);
}

TEST_F(MainLoopTest, AfterTheMenuTheCountdownEndsInTwoFrames) {
    g.redrawCountdown = 8;
    Frames(1);
    EXPECT_EQ(g.redrawCountdown, 7);
    // From 7 the countdown drops straight to 0 instead of going on to 6.
    Frames(1);
    EXPECT_EQ(g.redrawCountdown, 0);
}

TEST_F(MainLoopTest, EscapeEndsTheGameEvenDuringARedraw) {
    g.redrawCountdown = 2;
    Type(scanEsc);
    Frames(1);
    EXPECT_TRUE(g.gameOver);
}

TEST_F(MainLoopTest, SpaceInMidAirIsDropped) {
    g.airborne = 1;
    // Early in the jump, so the hero is still in the air for both frames.
    g.jumpPhase = 1;
    Type(scanSpace);
    Frames(1);
    EXPECT_EQ(g.redrawCountdown, 0); // no menu, no coin
    EXPECT_FALSE(KeyPressed());
    Frames(1);
    EXPECT_EQ(g.redrawCountdown, 0);
}

TEST_F(MainLoopTest, KeysWaitWhileTheHeroStandsStill) {
    g.redrawCountdown = 2;
    Type(30); // "a"
    Type(31); // "s"
    // One key is taken from the buffer per frame, even during a redraw, so the second is still
    // waiting after this one.
    Frames(1);
    EXPECT_EQ(g.lastKey, 'a');
    EXPECT_TRUE(KeyPressed());
    Frames(1);
    EXPECT_EQ(g.lastKey, 's');
}

TEST_F(MainLoopTest, ImmunityCountsDownOnlyWhileNotRecoiling) {
    g.invulnerableTimer = 5;
    g.recoiling = 1;
    g.redrawCountdown = 3; // keeps the recoil step from running
    Frames(2);
    EXPECT_EQ(g.invulnerableTimer, 5);
    g.recoiling = 0;
    Frames(2);
    EXPECT_EQ(g.invulnerableTimer, 3);
}

TEST_F(MainLoopTest, EachFrameFlipsThePages) {
    for (int frame = 0; frame < 3; ++frame) {
        int page = g.activePage;
        Frames(1);
        EXPECT_EQ(g.activePage, 1 - page);
    }
}

TEST_F(MainLoopTest, MenuKeepsTheHeroStillForTwoFramesAndClearsTheStripOnce) {
    for (int page : {0, 1}) {
        SetActivePage(page);
        SetFillStyle(solidFill, 7);
        Bar(0, 240, 639, 250);
    }
    // Space opens the menu; up from the first line is "Quit menu"; Enter takes it.
    Type(scanSpace);
    // The cursor key sends 224 before both its press and its release code, which Type does not do.
    FeedScanCode(224);
    FeedScanCode(scanUp);
    FeedScanCode(224);
    FeedScanCode(scanUp + 128);
    Type(scanEnter);
    Hold(keyRight);
    // The whole menu runs inside this frame, so its keys had to be queued beforehand.
    Frames(1);
    EXPECT_EQ(g.redrawCountdown, 7);
    EXPECT_EQ(g.lastKey, 0);
    EXPECT_EQ(g.prev2HeroX, 300);
    // Read before the frame, because the frame flips activePage; this is the page the second frame
    // draws on.
    int secondPage = g.activePage;
    Frames(1);
    EXPECT_EQ(g.redrawCountdown, 0);
    EXPECT_EQ(g.heroX, 300);
    auto strip = [](int page) {
        std::set<int> colours;
        auto pixels = PagePixels(page);
        for (int y = 240; y <= 250; ++y)
            for (int x = 0; x < screenWidth; ++x)
                colours.insert(pixels[static_cast<std::size_t>(y * screenWidth + x)]);
        return colours;
    };
    EXPECT_EQ(strip(secondPage), std::set<int>{11});
    // The other page keeps some of the colour 7 laid down above, which shows that the strip was
    // cleared on one page only.
    EXPECT_NE(strip(1 - secondPage), std::set<int>{11});
    Frames(1);
    EXPECT_EQ(g.heroX, 304);
}

TEST_F(MainLoopTest, MeetingTextIsShownOnceAndRedrawsTheRoom) {
    const int gumbi = 9;
    PlaceHero(Room::mrGumbi, characters[gumbi].x);
    worldState.roomCharacter[Room::mrGumbi] = gumbi;
    // Static so that the lambda can count without a capture; set to 0 separately because a static
    // is initialised only once if the test is repeated.
    static int shown = 0;
    shown = 0;
    textWindowHook = [](const TextBlock&) {
        ++shown;
        // The key is fed while the text is up, not before the frame, where the main loop could
        // take it as a typed key.
        Type(28);
    };
    Frames(1);
    // Taken out again so that later tests do not run this hook.
    textWindowHook = nullptr;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(worldState.met[gumbi], 1);
    EXPECT_EQ(g.redrawCountdown, 1);
    EXPECT_EQ(g.prev2HeroX, g.heroX);
    // The hero still stands at the character's x, but met is now 1, so five more frames show no
    // second text.
    Frames(5);
    EXPECT_EQ(shown, 1);
}

} // namespace
