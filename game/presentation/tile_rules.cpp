// What each map cell shows and what each pixel means to movement.
#include "game/presentation/tile_rules.h"

#include "common/play_geometry.h"
#include "game/core/game_state.h"
#include "game/core/lift.h"
#include "game/world/world_state.h"

namespace {

// The lift's tile columns 2 and 3; the bottom row of room 14 is not part of its shaft.
constexpr int liftFirstColumn = 2, liftLastColumn = 3, liftShaftLastRow = mapRows - 1;

int LiftTopRow(int room) {
    const int y = gameState.liftY + (room == Room::lift ? 0 : liftBelowDy) + tileHeight;
    return y / tileHeight + 1; // integer division truncates toward zero
}

} // namespace

bool tileChanged = false;

std::uint8_t TileAt(int room, int column, int row, bool skipStateRules) {
    tileChanged = false;
    if (room < 1 || room > roomCount || column < 1 || column > mapColumns || row < 1 ||
        row > mapRows)
        return 0;
    const int stored =
        gameState.roomMap[static_cast<std::size_t>(room)][static_cast<std::size_t>(column)]
                         [static_cast<std::size_t>(row)];
    const bool solved = worldState.rooms[static_cast<std::size_t>(room)].solved != 0;
    int t = stored;

    // The animation redraw skips the solved room's replacements, except on an animated tile: the
    // flames once put out are not brought back by the animation.
    const auto frames = [](int code) { return tileFrames[static_cast<std::size_t>(code)]; };
    if (solved && (!skipStateRules || frames(t).phase2 != 0))
        t = solvedTiles[static_cast<std::size_t>(t)];

    if (frames(t).phase2 != 0) {
        switch (gameState.animPhase) {
        case 1: tileChanged = true; break;
        case 2: t = frames(t).phase2; break;
        case 3: t = frames(t).phase3; break;
        default: break;
        }
    }

    if (room == Room::josAtari && solved) t = stoppedTiles[static_cast<std::size_t>(t)];

    if (t != stored) tileChanged = true;

    if (LiftRunning() && (column == liftFirstColumn || column == liftLastColumn)) {
        if ((room == Room::lift && row <= liftShaftLastRow) || room == Room::crypt)
            if (row >= LiftTopRow(room)) t = liftColumnTile + column - liftFirstColumn;
    }
    return static_cast<std::uint8_t>(t);
}

// Divisions truncate toward zero, so x from -63 and y from -39 still fall into the first column
// and row. Points beyond that, or from y 240 down, lie in no cell: they are empty (0), so
// nothing above or below the room carries or blocks the hero.
std::uint8_t TileAttributeAt(int room, int x, int y) {
    int column = x / tileWidth + 1;
    if (column > mapColumns) column = mapColumns;
    const int row = y / tileHeight + 1;
    if (column < 1 || row < 1 || row > mapRows) return 0;
    return tileAttributes[TileAt(room, column, row, false)];
}
