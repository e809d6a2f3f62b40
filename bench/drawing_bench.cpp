// The drawing a frame is made of: a whole room, a tile, a sprite and a line of text.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench/game_data.h"
#include "bench/headless_setup.h"
#include "game/core/game_state.h"
#include "game/core/hero.h"
#include "game/presentation/data_files.h"
#include "game/presentation/room_drawing.h"
#include "platform/graphics.h"
#include "platform/surface.h"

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
void BM_DrawTile(benchmark::State& state) {
    LoadGameData();
    SetActivePage(0);
    for (auto _ : state) {
        DrawTile(128, 80, 5);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawTile);

// Bodwin walking, drawn as a frame draws him: his old background put back, the new one saved,
// his mask cut out and his picture laid in, at a column off the byte grid.
// With range(0) 0, GetImage and PutImage unpack and pack every record eight pixels at a time, as
// before their fast paths.
void BM_SpriteAsDrawn(benchmark::State& state) {
    SetFastImages(state.range(0) != 0);
    LoadGameData();
    SetActivePage(0);
    DrawRoom(4);
    GameState& g = gameState;
    g.activePage = 0;
    g.heroX = g.prevHeroX = g.prev2HeroX = 301;
    g.heroY = g.prevHeroY = g.prev2HeroY = 157;
    g.heroFacing = 1;
    g.heroStep = 1;
    g.airborne = 0;
    g.invulnerableTimer = 0;
    DrawHero();
    for (auto _ : state) {
        RestoreHeroBackground();
        DrawHero();
        benchmark::ClobberMemory();
    }
    SetFastImages(true);
    SetVisualPage(0);
    ShotIfAsked("sprite");
}
BENCHMARK(BM_SpriteAsDrawn)->Arg(1)->Arg(0);

// A full line of the text window in its face and size, stroked as a text met for the first time
// is (range(0) 0), or drawn again from the pixels kept when it was first met (range(0) 1).
void BM_OutTextXY60(benchmark::State& state) {
    constexpr std::string_view line =
        "The troll grunts: no coin, no bridge. Go and find some gold!";
    static_assert(line.size() == 60);
    SetKeptTexts(state.range(0) != 0);
    SetActivePage(0);
    SetTextJustify(centerText, centerText);
    SetTextStyle(complexFont, 0, 1);
    SetColor(1);
    for (auto _ : state) {
        OutTextXY(320, 125, line);
        benchmark::ClobberMemory();
    }
    SetKeptTexts(true);
    SetVisualPage(0);
    ShotIfAsked("text");
}
BENCHMARK(BM_OutTextXY60)->Arg(0)->Arg(1);

} // namespace
