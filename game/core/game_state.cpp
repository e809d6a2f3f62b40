// The game-core record, the hero's body and his being hurt.
#include "game/core/game_state.h"

#include "game/presentation/status_panel.h"
#include "game/world/rules.h"
#include "game/world/world_state.h"

// Keeps the record shared by the game routines and puts it back to a new game's start.
// ResetPlayState resets the record before the world. The span from ComputeBody is a snapshot that
// goes stale when the hero moves or turns, until it is called again. HurtHero starts a recoil that
// StepRecoil in the creature code ends.
GameState gameState{};

void ComputeBody() {
    GameState& g = gameState;
    const BodySpan body = BodyOf(g.heroX, g.heroFacing);
    g.bodyLeft = static_cast<std::int16_t>(body.left);
    g.bodyRight = static_cast<std::int16_t>(body.right);
}

void ResetHeroHistory() {
    GameState& g = gameState;
    g.prevHeroX = g.heroX;
    g.prev2HeroX = g.heroX;
    g.prevHeroY = g.heroY;
    g.prev2HeroY = g.heroY;
}

void HurtHero(std::int16_t invulnerableTime) {
    GameState& g = gameState;
    g.recoiling = 1;
    g.invulnerableTimer = invulnerableTime;
    g.energy = static_cast<std::int16_t>(g.energy - 1);
    // From the full 5, the fifth hurt brings energy to 0 and sets gameOver. invulnerableTimer is
    // not tested here, so callers that respect it check first.
    if (g.energy < 1) g.gameOver = 1;
    ShowStatusPanel(false, true, false);
}

void ResetGameState() {
    GameState& g = gameState;
    g.currentRoom = Room::bodwinsCell;
    g.heroX = heroStartX;
    g.heroY = heroFloorY;
    // Must follow the start position, since it copies heroX and heroY into both earlier positions.
    ResetHeroHistory();
    g.heroFacing = facingRight;
    g.heroStep = 1;
    g.stepCounter = 0;
    g.idleCounter = 0;
    g.airborne = 0;
    g.jumpPhase = 0;
    g.jumpDrift = 0;
    g.recoiling = 0;
    g.invulnerableTimer = 0;
    g.energy = fullEnergy;
    g.score = 0;
    g.redrawCountdown = 0;
    g.victory = 0;
    g.gameOver = 0;
    g.lastKey = 0;
    g.animTick = 0;
    g.animTickLimit = animTicksPerPhase;
    g.animPhase = 1;
    g.animPhaseChanged = 0;
    g.animRedrawPending = 0;
    g.shotState = 0;
    g.creaturePresent = 0;
    g.creatureStunTimer = 0;
    g.ghostX = g.prevGhostX = g.prev2GhostX = ghostStartX;
    g.ghostY = g.prevGhostY = g.prev2GhostY = ghostStartY;
    g.ghostDirection = directionLeft;
    g.liftY = liftLowestY;
    g.liftStep = -liftSpeed;
}

void ResetPlayState() {
    ResetGameState();
    ResetWorld();
}
