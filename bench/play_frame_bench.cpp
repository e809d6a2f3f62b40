// One frame of play, logic and drawing without presenting: Bodwin walks to and fro at the edge
// of a room with a patrolling creature, fires whenever his shot is free, and the tiles animate.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/game_data.h"
#include "bench/headless_setup.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/core/hero.h"
#include "game/core/main_loop.h"
#include "game/presentation/pages.h"
#include "game/presentation/room_drawing.h"
#include "game/world/world_state.h"
#include "platform/keyboard.h"

namespace {

GameState& g = gameState;

// The dungeons have a creature, a solid floor and torches. The creature patrols x 80 to 520; Bodwin
// walks between these turns, beyond its reach.
constexpr int playRoom = Room::dungeons;
constexpr int leftTurn = 566, rightTurn = 598;

void Hold(int key, bool down) {
    g.keyState[static_cast<std::size_t>(key)] = down ? 1 : 0;
}

// The player's hands: turn at either end, fire whenever the shot is free.
void Steer() {
    if (g.heroX <= leftTurn) {
        Hold(keyLeft, false);
        Hold(keyRight, true);
    } else if (g.heroX >= rightTurn) {
        Hold(keyRight, false);
        Hold(keyLeft, true);
    }
    Hold(keyFire, g.shotState == 0);
}

// The state a new game leaves, with Bodwin just entered into the play room.
void EnterPlayRoom() {
    LoadGameData();
    ClearKeyBuffer();
    ResetPlayState();
    for (auto& met : worldState.met) met = 1; // no meeting texts
    g.heroX = rightTurn;
    g.heroFacing = facingLeft;
    ResetHeroHistory();
    for (auto& key : g.keyState) key = 0;
    g.currentRoom = playRoom;
    g.activePage = 1;
    ShowPages(g.activePage);
    DrawRoom(playRoom);
    g.activePage = 0;
    ShowPages(g.activePage);
    DrawRoom(playRoom);
    EnterRoom();
    g.redrawCountdown = 2;
}

bool StillInPlay() {
    return g.currentRoom == playRoom && g.energy == 5 && !g.gameOver && g.creaturePresent > 0 &&
           g.heroX >= leftTurn - 8 && g.heroX <= rightTurn + 8 && !g.airborne;
}

void BM_PlayFrame(benchmark::State& state) {
    EnterPlayRoom();
    for (int i = 0; i < 64; ++i) { // past the room's redraw frames
        Steer();
        RunFrame();
    }
    RewindRetraceClock();
    if (!StillInPlay()) {
        state.SkipWithError("the play room no longer keeps Bodwin walking by the creature");
        return;
    }
    std::int64_t walking = 0, shotFlying = 0, phaseSteps = 0, fullRedraws = 0;
    for (auto _ : state) {
        Steer();
        RunFrame();
        RewindRetraceClock();
        walking += g.heroX != g.prevHeroX;
        shotFlying += g.shotState >= 1 && g.shotState <= 4;
        phaseSteps += g.animPhaseChanged;
        fullRedraws += g.redrawCountdown != 0;
    }
    ShotIfAsked("play_frame");
    if (!StillInPlay()) {
        state.SkipWithError("Bodwin left his walk during the measurement");
        return;
    }
    // Shares of the frames, to show what the median frame holds.
    const auto share = benchmark::Counter::kAvgIterations;
    state.counters["walking"] = benchmark::Counter(static_cast<double>(walking), share);
    state.counters["shot"] = benchmark::Counter(static_cast<double>(shotFlying), share);
    state.counters["phase"] = benchmark::Counter(static_cast<double>(phaseSteps), share);
    state.counters["redraw"] = benchmark::Counter(static_cast<double>(fullRedraws), share);
}
BENCHMARK(BM_PlayFrame);

} // namespace
