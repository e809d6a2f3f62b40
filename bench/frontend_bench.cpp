// One frame of each front-end scene: the title and the turning high-score table.
#include <benchmark/benchmark.h>

#include "bench/headless_setup.h"
#include "frontend/frontend_loop.h"
#include "frontend/high_scores.h"
#include "frontend/score_scene.h"
#include "frontend/title.h"
#include "frontend/trig_tables.h"
#include "game/presentation/pages.h"
#include "platform/keyboard.h"

namespace {

// What the front end's start leaves before its first screen.
void PrepareFrontEnd() {
    ClearKeyBuffer();
    BuildTrigTables();
    SetDefaultScores();
    LoadGamePalette();
    drawPage = 0;
    ShowPages(drawPage);
}

void BM_TitleFrame(benchmark::State& state) {
    PrepareFrontEnd();
    EnterTitle();
    for (auto _ : state) {
        DrawTitleFrame();
        RewindRetraceClock();
    }
    ShotIfAsked("title_frame");
}
BENCHMARK(BM_TitleFrame);

void BM_ScoreSceneFrame(benchmark::State& state) {
    PrepareFrontEnd();
    entryMode = false;
    PrepareScoreScene();
    for (auto _ : state) {
        DrawScoreFrame();
        RewindRetraceClock();
    }
    ShotIfAsked("score_frame");
}
BENCHMARK(BM_ScoreSceneFrame);

} // namespace
