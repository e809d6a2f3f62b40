// The drawing a frame is made of: a whole room, a tile, a masked sprite and a line of text.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench/game_data.h"
#include "bench/headless_setup.h"
#include "content/pictures.h"
#include "game/presentation/data_files.h"
#include "game/presentation/room_drawing.h"
#include "platform/graphics.h"

namespace {

void BM_DrawRoom(benchmark::State& state) {
    LoadGameData();
    const int room = BusiestRoom();
    SetActivePage(0);
    for (auto _ : state) {
        DrawRoom(room);
        benchmark::ClobberMemory();
    }
    SetVisualPage(0);
    ShotIfAsked("draw_room");
    state.SetLabel("room " + std::to_string(room));
}
BENCHMARK(BM_DrawRoom);

// A tile at its cell, as a room is drawn.
void BM_PutImageTile(benchmark::State& state) {
    LoadGameData();
    SetActivePage(0);
    const ImageRecord tile = tilePictures[5];
    for (auto _ : state) {
        PutImage(128, 80, tile, copyPut);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PutImageTile);

// Bodwin walking: his mask cut out, then his picture laid in, at a column off the byte grid.
void BM_PutImageMaskedSprite(benchmark::State& state) {
    LoadGameData();
    SetActivePage(0);
    const ImageRecord mask = heroPictures[3];
    const ImageRecord picture = heroPictures[4];
    for (auto _ : state) {
        PutImage(301, 157, mask, andPut);
        PutImage(301, 157, picture, orPut);
        benchmark::ClobberMemory();
    }
    SetVisualPage(0);
    ShotIfAsked("sprites");
}
BENCHMARK(BM_PutImageMaskedSprite);

// A full line of the text window in its face and size.
void BM_OutTextXY60(benchmark::State& state) {
    constexpr std::string_view line =
        "The troll grunts: no coin, no bridge. Go and find some gold!";
    static_assert(line.size() == 60);
    SetActivePage(0);
    SetTextJustify(centerText, centerText);
    SetTextStyle(complexFont, 0, 1);
    SetColor(1);
    for (auto _ : state) {
        OutTextXY(320, 125, line);
        benchmark::ClobberMemory();
    }
    SetVisualPage(0);
    ShotIfAsked("text");
}
BENCHMARK(BM_OutTextXY60);

} // namespace
