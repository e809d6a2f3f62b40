// The game-core test fixture: headless, a cleared world and small room maps.
#include "core_fixture.h"

#include <cstdlib>

#include "game/core/main_loop.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/platform.h"

void CoreTest::SetUpTestSuite() {
    // The graphics stay open between suites, so only the first one starts the platform. The video
    // variable is set before PlatformStart and InitGraph run.
    if (GraphicsOpen()) return;
    setenv("TRAID_VIDEO", "headless", 1);
    static char name[] = "game_core_tests";
    static char* argv[] = {name, nullptr};
    PlatformStart(1, argv);
    InitGraph();
}

void CoreTest::SetUp() {
    ClearKeyBuffer();
    gameState = GameState{};
    ResetGameState();
    worldState = WorldState{}; // no objects, characters or coins
    // Comes last because it writes a floor into gameState.roomMap, which the assignment above
    // would wipe.
    PlaceHero(Room::bodwinsCell, 300);
}

void CoreTest::PlaceHero(int room, int x, int facing) {
    GameState& g = gameState;
    g.currentRoom = static_cast<std::int16_t>(room);
    g.heroX = static_cast<std::int16_t>(x);
    g.heroY = heroFloorY;
    g.heroFacing = static_cast<std::int16_t>(facing);
    g.airborne = 0;
    ResetHeroHistory();
    // Row 6 is overwritten on each call and the other rows are kept, so a test that wants another
    // floor lays it after placing the hero.
    Row(room, 6, 1, 10, solidTile);
}

void CoreTest::Cell(int room, int column, int row, std::uint8_t tile) {
    // at() throws on an index out of range; a negative one turns huge in the cast and throws too.
    gameState.roomMap.at(static_cast<std::size_t>(room))
        .at(static_cast<std::size_t>(column))
        .at(static_cast<std::size_t>(row)) = tile;
}

void CoreTest::Column(int room, int column, std::uint8_t tile) {
    for (int row = 1; row <= 6; ++row) Cell(room, column, row, tile);
}

void CoreTest::Row(int room, int row, int firstColumn, int lastColumn, std::uint8_t tile) {
    for (int column = firstColumn; column <= lastColumn; ++column) Cell(room, column, row, tile);
}

void CoreTest::Frames(int n) {
    for (int i = 0; i < n; ++i) RunFrame();
}
