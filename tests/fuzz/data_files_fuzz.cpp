// Loading ZUNK4DAT.GFX and ZUNK42.DAT of any size and content: a short file stops with run-time
// error 100, a long one is read as far as needed, and whatever was loaded draws every room
// without touching memory outside the pages and tables.
//
// Input: tile file size (3 bytes), map file size (2 bytes), room to draw (1 byte), then a pattern
// the two files are filled with.
#include <cstdlib>
#include <vector>

#include "fuzz_support.h"
#include "game/core/game_state.h"
#include "game/presentation/data_files.h"
#include "game/presentation/room_drawing.h"
#include "game/world/world_state.h"
#include "platform/files.h"

namespace {

std::vector<std::uint8_t> Filled(std::size_t size, std::span<const std::uint8_t> pattern,
                                 std::size_t shift) {
    std::vector<std::uint8_t> bytes(size, 0);
    if (!pattern.empty())
        for (std::size_t i = 0; i < size; ++i) bytes[i] = pattern[(i + shift) % pattern.size()];
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterFuzzFolder();
    OpenHeadlessDevice();
    FuzzReader in{{data, size}};
    const std::size_t tileSize = (in.Word() | (std::size_t{in.Byte()} << 16)) % (tileFileBytes * 2);
    const std::size_t mapSize = in.Word() % (mapFileBytes * 2);
    const int room = in.Byte() % roomCount + 1;
    const std::span<const std::uint8_t> pattern = in.Rest();
    WriteFile("ZUNK4DAT.GFX", Filled(tileSize, pattern, 0));
    WriteFile("ZUNK42.DAT", Filled(mapSize, pattern, 7));

    const std::optional<int> stop = RunCatchingExit(LoadDataFiles);
    const bool complete = tileSize >= tileFileBytes && mapSize >= mapFileBytes;
    if (complete ? stop.has_value() : stop != diskReadError) std::abort();
    if (stop) return 0;

    worldState.rooms[static_cast<std::size_t>(room)].solved =
        static_cast<std::uint8_t>(pattern.empty() ? 0 : pattern[0] & 1);
    DrawRoom(room);
    RedrawAnimatedTiles(room);
    return 0;
}
