// The present to a real window through PresentWindow at whole scales of the page, and beside it
// the bare present: an SDL window of the same size into whose surface plain stores (rows made
// beforehand, copied) write the same rectangles, sent by the same update call. Two frames: a whole
// changed page (the two pages show different rooms and every present shows the other one) and a
// frame in which only two 40-pixel sprites move. Registered with TRAID_BENCH_WINDOW=1 and a display
// (scripts/bench.sh runs them under a virtual one; the smoke test on SDL's offscreen driver).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "bench/game_data.h"
#include "game/presentation/room_drawing.h"
#include "platform/display_choices.h"
#include "platform/graphics.h"
#include "platform/present.h"
#include "platform/window.h"

namespace {

// The frames a present changes: the whole page, or two sprites.
enum class Change { page, sprites };

constexpr int spriteSide = 40;
using SpriteRecord = std::array<std::uint8_t, ImageRecordBytes(spriteSide, spriteSide)>;
struct Sprite {
    SpriteRecord picture{}, under{};
    int x = 0, y = 0;
    bool placed = false;
};
std::array<Sprite, 2> sprites{};

void Prepare(Change change) {
    LoadGameData();
    const int room = BusiestRoom();
    SetActivePage(1);
    DrawRoom(room);
    SetActivePage(0);
    DrawRoom(change == Change::page ? (room == 1 ? 2 : 1) : room);
    SetVisualPage(0);
    // Two pictures cut from the other room's page, to walk over this one.
    SetActivePage(1);
    GetImage(64, 80, 64 + spriteSide - 1, 80 + spriteSide - 1, sprites[0].picture);
    GetImage(320, 160, 320 + spriteSide - 1, 160 + spriteSide - 1, sprites[1].picture);
    SetActivePage(0);
    for (Sprite& s : sprites) s.placed = false;
}

// Frame i: the other page shown, or the two sprites a step on, as the game moves them (the
// background put back, the new one saved, the picture drawn).
void MakeFrame(Change change, int i) {
    if (change == Change::page) {
        SetVisualPage(GetVisualPage() ^ 1);
        return;
    }
    const std::array<std::array<int, 2>, 2> at = {
        {{40 + (i * 2) % 480, 150}, {560 - (i * 3) % 480, 90 + (i / 8) % 4}}};
    for (std::size_t k = 0; k < sprites.size(); ++k) {
        Sprite& s = sprites[k];
        if (s.placed) PutImage(s.x, s.y, s.under, copyPut);
        s.x = at[k][0];
        s.y = at[k][1];
        GetImage(s.x, s.y, s.x + spriteSide - 1, s.y + spriteSide - 1, s.under);
        PutImage(s.x, s.y, s.picture, copyPut);
        s.placed = true;
    }
}

bool OpenAtScale(benchmark::State& state) {
    const std::string scale = std::to_string(state.range(0));
    setenv("TRAID_SCALE", scale.c_str(), 1);
    std::string error;
    if (!ReadDisplayChoices(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    OpenWindow();
    return true;
}

void CloseAtScale() {
    CloseWindow();
    unsetenv("TRAID_SCALE");
    std::string error;
    ReadDisplayChoices(error);
}

void Present(benchmark::State& state, Change change) {
    Prepare(change);
    if (!OpenAtScale(state)) return;
    int i = 0;
    for (auto _ : state) {
        MakeFrame(change, i++);
        PresentWindow();
        PumpWindowEvents();
    }
    const PresentReport last = LastPresent();
    CloseAtScale();
    state.SetLabel(std::to_string(last.rows) + " rows, " + std::to_string(last.pixels) + " pixels");
}

// What the game's present sent over a cycle of frames, for the bare present to send again.
constexpr int cycle = 240;
struct Sent {
    std::array<PictureArea, 16> rects{};
    int count = 0;
};
std::array<Sent, cycle> sent{};

void BarePresent(benchmark::State& state, Change change) {
    Prepare(change);
    if (!OpenAtScale(state)) return;
    std::array<PictureArea, 1> size{}; // the window's first present sent all of it
    LastPresentRects(size);
    for (int i = 0; i < cycle + 2; ++i) { // from the third present on: what play sends
        MakeFrame(change, i);
        PresentWindow();
        if (i < 2) continue;
        Sent& s = sent[static_cast<std::size_t>(i - 2)];
        s.count = std::min(LastPresentRects(s.rects), static_cast<int>(s.rects.size()));
    }
    CloseAtScale();

    // The bare program: a window of that size, drawn into without a renderer as the game does.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size[0].width, size[0].height, 0);
    SDL_Surface* surface = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (surface == nullptr || surface->format->BytesPerPixel != 4 || surface->w != size[0].width ||
        surface->h != size[0].height) {
        state.SkipWithError("no window surface of 32-bit pixels at the size of the game's");
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    SDL_UpdateWindowSurface(window);
    // Two rows of pixels made beforehand, stored by turns, the rows copied as they are.
    static std::array<std::array<std::uint32_t, maxPictureSide * 2>, 2> made{};
    made[0].fill(0xFF203040u);
    made[1].fill(0xFF405060u);
    std::array<SDL_Rect, 16> rects{};
    int i = 0;
    std::int64_t pixels = 0;
    for (auto _ : state) {
        MakeFrame(change, i); // the same drawing on the page, which the bare program ignores
        const Sent& s = sent[static_cast<std::size_t>(i % cycle)];
        const std::uint32_t* from = made[static_cast<std::size_t>(i++ & 1)].data();
        pixels = 0;
        for (int k = 0; k < s.count; ++k) {
            const PictureArea& r = s.rects[static_cast<std::size_t>(k)];
            for (int y = r.y; y < r.y + r.height; ++y) {
                auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                            static_cast<std::ptrdiff_t>(y) * surface->pitch +
                            static_cast<std::ptrdiff_t>(r.x) * 4;
                std::memcpy(row, from, static_cast<std::size_t>(r.width) * 4);
            }
            rects[static_cast<std::size_t>(k)] = {r.x, r.y, r.width, r.height};
            pixels += std::int64_t{r.width} * r.height;
        }
        benchmark::DoNotOptimize(surface->pixels);
        if (s.count > 0) SDL_UpdateWindowSurfaceRects(window, rects.data(), s.count);
        SDL_PumpEvents();
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
    state.SetLabel(std::to_string(pixels) + " pixels");
}

void BM_PresentWindow(benchmark::State& state) {
    Present(state, Change::page);
}
void BM_BarePresentWindow(benchmark::State& state) {
    BarePresent(state, Change::page);
}
void BM_PresentSprites(benchmark::State& state) {
    Present(state, Change::sprites);
}
void BM_BarePresentSprites(benchmark::State& state) {
    BarePresent(state, Change::sprites);
}

[[maybe_unused]] const bool windowBenchmarks = [] {
    const char* wanted = std::getenv("TRAID_BENCH_WINDOW");
    if (wanted != nullptr && std::string_view(wanted) == "1") {
        benchmark::RegisterBenchmark("BM_PresentWindow", BM_PresentWindow)->DenseRange(1, 3);
        benchmark::RegisterBenchmark("BM_BarePresentWindow", BM_BarePresentWindow)
            ->DenseRange(1, 3);
        benchmark::RegisterBenchmark("BM_PresentSprites", BM_PresentSprites)->DenseRange(1, 3);
        benchmark::RegisterBenchmark("BM_BarePresentSprites", BM_BarePresentSprites)
            ->DenseRange(1, 3);
    }
    return true;
}();

} // namespace
