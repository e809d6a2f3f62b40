// The game-core record, the hero's body and his being hurt.
#include "game/core/game_state.h"

#include "game/presentation/status_panel.h"
#include "game/world/rules.h"

// Holds the record the frame steps share and works out in it the hero's body span, past positions
// and damage.
GameState gameState{};

void ComputeBody() {
    GameState& g = gameState;
    const BodySpan body = BodyOf(g.heroX, g.heroFacing);
    g.bodyLeft = static_cast<std::int16_t>(body.left);
    g.bodyRight = static_cast<std::int16_t>(body.right);
}

// RestoreHeroBackground draws at the prev2 position, so a sudden move must not leave old
// coordinates there.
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
    // Energy 1 drops to 0 here, and RunMainLoop stops after the current frame.
    if (g.energy < 1) g.gameOver = 1;
    ShowStatusPanel(false, true, false);
}
