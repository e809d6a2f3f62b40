// The whole present of a changed frame to a real window through PresentWindow, at whole scales
// of the page: the changed rows enlarged into the window's surface and sent. The two pages show
// different rooms and every present shows the other one. Registered with TRAID_BENCH_WINDOW=1
// and a display (scripts/bench.sh runs it under a virtual one; the smoke test on SDL's offscreen
// driver).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/game_data.h"
#include "game/presentation/room_drawing.h"
#include "platform/display_choices.h"
#include "platform/graphics.h"
#include "platform/present.h"
#include "platform/window.h"

namespace {

void BM_PresentWindow(benchmark::State& state) {
    LoadGameData();
    const int room = BusiestRoom();
    SetActivePage(1);
    DrawRoom(room);
    SetActivePage(0);
    DrawRoom(room == 1 ? 2 : 1);
    const std::string scale = std::to_string(state.range(0));
    setenv("TRAID_SCALE", scale.c_str(), 1);
    std::string error;
    if (!ReadDisplayChoices(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    OpenWindow();
    int shown = 1;
    for (auto _ : state) {
        shown = 1 - shown;
        SetVisualPage(shown);
        PresentWindow();
        PumpWindowEvents();
    }
    const PresentReport last = LastPresent();
    CloseWindow();
    unsetenv("TRAID_SCALE");
    ReadDisplayChoices(error);
    state.SetLabel(std::to_string(last.rows) + " rows");
}

[[maybe_unused]] const bool windowBenchmark = [] {
    const char* wanted = std::getenv("TRAID_BENCH_WINDOW");
    if (wanted != nullptr && std::string_view(wanted) == "1")
        benchmark::RegisterBenchmark("BM_PresentWindow", BM_PresentWindow)->DenseRange(1, 3);
    return true;
}();

} // namespace
