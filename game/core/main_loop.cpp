// The frame loop: one RunFrame per retrace until victory or game over.
#include "game/core/main_loop.h"

#include "common/colour_names.h"
#include "game/core/creatures.h"
#include "game/core/game_state.h"
#include "game/core/hero.h"
#include "game/core/lift.h"
#include "game/presentation/end_screens.h"
#include "game/presentation/pages.h"
#include "game/presentation/room_drawing.h"
#include "game/world/action_menu.h"
#include "game/world/puzzle_rules.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"

namespace {

GameState& g = gameState;

// The tile animation's phases 1 to 3.
constexpr int animPhases = 3;
// After the action menu the room is redrawn in the two frames from this count down to
// menuRedrawDone, which also clears the strip the menu's box reached into.
constexpr int menuRedrawStart = 8, menuRedrawDone = 6;

std::size_t Page() {
    return static_cast<std::size_t>(g.activePage & 1);
}

void ShiftHistories() {
    g.prev2HeroX = g.prevHeroX;
    g.prev2HeroY = g.prevHeroY;
    g.prevHeroX = g.heroX;
    g.prevHeroY = g.heroY;
    g.prev2GhostX = g.prevGhostX;
    g.prevGhostX = g.ghostX;
    g.prev2GhostY = g.prevGhostY;
    g.prevGhostY = g.ghostY;
    g.prev2CreatureX = g.prevCreatureX;
    g.prevCreatureX = g.creatureX;
    if (g.creatureStunTimer > 0) --g.creatureStunTimer;
    g.prev2ShotX = g.prevShotX;
    g.prevShotX = g.shotX;
}

void TickClocks() {
    if (++g.idleCounter > stepFrames) {
        g.idleCounter = 0;
        g.heroStep = 0;
        g.stepCounter = stepFrames + 1; // the next walking frame takes a step at once
    }
    ++g.animTick;
    g.animPhaseChanged = 0;
    if (g.animTick > g.animTickLimit) {
        ++g.animPhase;
        g.animPhaseChanged = 1;
        g.animTick = 0;
        if (g.animPhase > animPhases) g.animPhase = 1;
    }
}

void CopyKeys() {
    for (std::size_t i = 0; i < keyCount; ++i) g.frameKeys[i] = g.keyState[i];
}

// One typed character per frame; Escape or a closed window gives the game up.
void TakeTypedKey() {
    g.lastKey = 0;
    if (KeyPressed()) g.lastKey = ReadKey();
    if (g.lastKey == asciiEsc || QuitRequested()) g.gameOver = 1;
}

void HandleActions() {
    if (g.recoiling) return;
    if ((g.lastKey == asciiSpace || g.lastKey == asciiEnter) && !g.airborne) {
        ComputeBody();
        ResetHeroHistory();
        if (HandleActionKey()) {
            ResetHeroHistory();
            g.redrawCountdown = roomRedrawFrames;
        } else {
            g.redrawCountdown = menuRedrawStart;
        }
    }
    // The text window does not move the hero, so the history reset may follow it.
    if (CheckMeeting()) {
        ResetHeroHistory();
        g.redrawCountdown = roomRedrawFrames;
    }
}

void EmptyKeyBuffer() {
    while (KeyPressed()) g.lastKey = ReadKey();
}

void MoveHero() {
    if (g.redrawCountdown != 0) return;
    CheckGuard();
    if (!g.recoiling) WalkHero();
    EmptyKeyBuffer();
    CheckSideEdges();
    StartFall();
    RideLift();
    StepJump();
    CheckHazards();
    StepRecoil();
    CheckRoomEdges();
}

void RestoreBackgrounds() {
    if (g.shotState > 0) RestoreBackground(g.prev2ShotX, g.shotY, g.shotBackground[Page()]);
    if (g.creaturePresent > 0)
        RestoreBackground(g.prev2CreatureX, creatureTop, g.creatureBackground[Page()]);
    if (GhostAbout()) RestoreBackground(g.prev2GhostX, g.prev2GhostY, g.ghostBackground[Page()]);
    RestoreHeroBackground();
}

void RedrawRoom() {
    if (g.redrawCountdown <= 0) return;
    --g.redrawCountdown;
    DrawRoom(g.currentRoom);
    if (g.redrawCountdown == menuRedrawDone) {
        SetFillStyle(solidFill, colours::ink);
        Bar(panelStrip.left, panelStrip.top, panelStrip.right, panelStrip.bottom);
        g.redrawCountdown = 0;
    }
}

void RedrawAnimation() {
    if (g.animRedrawPending || g.animPhaseChanged) RedrawAnimatedTiles(g.currentRoom);
    g.animRedrawPending = g.animPhaseChanged;
}

void CountInvulnerability() {
    if (g.invulnerableTimer > 0 && !g.recoiling) --g.invulnerableTimer;
}

} // namespace

// The order of the steps is part of the rules; each group depends on the one before.
void RunFrame() {
    // The positions of two frames ago are what the hidden page shows, so they are kept before
    // anything moves. The lift moves first so that a rider follows it this very frame.
    ShiftHistories();
    MoveLift();
    TickClocks();

    // One copy of the held keys serves the whole frame, whatever the handler records meanwhile.
    // A jump is started before walking: once airborne the hero drifts instead of walking.
    CopyKeys();
    StartJump();
    FireShot();

    // The creature walks before the shot flies, so a shot stuns it where it now stands, and
    // that stun protects the hero from its touch in the same frame.
    WalkCreature();
    FlyShot();
    CheckCreatureTouch();
    CheckGhostTouch();
    FadeShot();
    FlyGhost();

    // The action menu and meetings come before the hero moves: they open with him standing,
    // and the redraw they ask for keeps him still until the room is back on both pages.
    TakeTypedKey();
    HandleActions();

    // Guards, walking, falls, the lift, jumps, hazards and recoil; the last edge check changes
    // the room once all of them have moved him.
    MoveHero();

    // The hidden page gets back what lay under last time's pictures before anything is drawn;
    // the room (after a change), its animated tiles and the lift go under the moving pictures.
    RestoreBackgrounds();
    RedrawRoom();
    RedrawAnimation();
    DrawLift();
    CountInvulnerability();
    DrawHero();
    DrawCreature();
    DrawGhost();
    DrawShot();
    FlipPages(g.activePage);
    WaitForRetrace();
}

void RunMainLoop() {
    do {
        RunFrame();
        CheckEscape();
    } while (!g.victory && !g.gameOver);
    if (g.victory)
        ShowEnding();
    else
        ShowGameOver();
}
