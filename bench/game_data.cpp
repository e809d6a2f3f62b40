// Loads the tiles, room maps and a fresh world for the benchmarks.
#include "bench/game_data.h"

#include "bench/headless_setup.h"
#include "content/world_tables.h"
#include "game/presentation/data_files.h"
#include "game/presentation/pages.h"
#include "game/presentation/tile_rules.h"
#include "game/world/world_state.h"

// Reads the data files on the first call, and resets the world and the palette on each call.
// BusiestRoom scores the rooms from that loaded state, so LoadGameData has to run before it.
void LoadGameData() {
    static bool loaded = false;
    if (!loaded) {
        EnterDataFolder();
        LoadDataFiles();
        loaded = true;
    }
    ResetWorld();
    LoadGamePalette();
}

int BusiestRoom() {
    constexpr int darkRoom = 21;
    int best = 1, bestCount = -1;
    for (int room = 1; room <= roomCount; ++room) {
        if (room == darkRoom) continue;
        const auto r = static_cast<std::size_t>(room);
        int count = 0;
        for (int column = 1; column <= 10; ++column)
            for (int row = 1; row <= 6; ++row)
                if (TileAt(room, column, row, false) != 0) ++count;
        for (int place = 1; place <= 3; ++place)
            if (worldState.rooms[r].places[static_cast<std::size_t>(place)].object != 0) ++count;
        if (worldState.roomCharacter[r] != 0) ++count;
        if (worldState.coinPresent[r] != 0) ++count;
        // Strictly greater, so among rooms with equal counts the lowest number wins: counts 40, 52
        // and 52 in rooms 1 to 3 give room 2.
        if (count > bestCount) {
            best = room;
            bestCount = count;
        }
    }
    return best;
}
