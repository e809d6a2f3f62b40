// Presenting the shown page: 640x350 pixels through the palette registers and the DAC into the
// window's pixel format, and (in a window) the whole present to the screen.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bench/game_data.h"
#include "bench/headless_setup.h"
#include "game/presentation/pages.h"
#include "game/presentation/room_drawing.h"
#include "platform/graphics.h"
#include "platform/internal.h"
#include "platform/present.h"

namespace {

std::array<std::uint32_t, screenWidth * screenHeight> windowPixels{};

// A room on the shown page, in the game's colours.
void ShowARoom() {
    LoadGameData();
    SetActivePage(1);
    DrawRoom(BusiestRoom());
    SetActivePage(0);
    SetVisualPage(1);
}

void BM_PresentShownPage(benchmark::State& state) {
    ShowARoom();
    for (auto _ : state) {
        RenderShownPageArgb(windowPixels);
        benchmark::DoNotOptimize(windowPixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentShownPage);

// What a window present draws when every row has changed: each picture row of a 960 x 720
// picture enlarged from its page rows through the registers and the DAC.
void BM_PresentEnlargedPicture(benchmark::State& state) {
    constexpr int width = 960, height = 720;
    static std::array<SourceTap, width> columns{};
    static std::array<SourceTap, height> rows{};
    static std::array<std::uint32_t, width> out{};
    MapSide(screenWidth, columns);
    MapSide(screenHeight, rows);
    ShowARoom();
    std::array<std::uint32_t, 16> colours{};
    for (int i = 0; i < 16; ++i) {
        const DacColour c = DacEntry(i);
        colours[static_cast<std::size_t>(i)] = (std::uint32_t(c.red) * 255 / 63) << 16 |
                                               (std::uint32_t(c.green) * 255 / 63) << 8 |
                                               std::uint32_t(c.blue) * 255 / 63;
    }
    const auto page = PagePixels(1);
    for (auto _ : state) {
        for (const SourceTap& row : rows) {
            const auto upper = page.subspan(std::size_t(row.first) * screenWidth, screenWidth);
            const auto lower = page.subspan(std::size_t(row.second) * screenWidth, screenWidth);
            EnlargeRow(upper, lower, row.weight, colours, columns, out);
            benchmark::DoNotOptimize(out.data());
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PresentEnlargedPicture);

// The whole present to a real window: conversion, texture upload, scaling and the swap. The
// two pages show different rooms and every present shows the other one, so that each is a
// present of a changed picture. Only with TRAID_BENCH_WINDOW=1 and a display (scripts/bench.sh
// runs it under a virtual one).
void BM_PresentWindow(benchmark::State& state) {
    ShowARoom();
    SetActivePage(0);
    DrawRoom(BusiestRoom() == 1 ? 2 : 1);
    OpenWindow();
    int shown = 1;
    for (auto _ : state) {
        shown = 1 - shown;
        SetVisualPage(shown);
        PresentWindow();
        PumpWindowEvents();
    }
    CloseWindow();
}

[[maybe_unused]] const bool windowBenchmark = [] {
    const char* wanted = std::getenv("TRAID_BENCH_WINDOW");
    if (wanted != nullptr && std::string_view(wanted) == "1")
        benchmark::RegisterBenchmark("BM_PresentWindow", BM_PresentWindow);
    return true;
}();

} // namespace
