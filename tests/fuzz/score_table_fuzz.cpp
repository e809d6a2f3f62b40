// The front end's reading of ZUNKGTAB.DAT: any bytes give five rows without an error stop, the
// number of each row agrees with its text, the score scene draws whatever the rows hold, and
// writing the table back and reading it again gives the same rows.
#include <array>
#include <cstdlib>
#include <string_view>

#include "frontend/high_scores.h"
#include "frontend/number_text.h"
#include "frontend/score_scene.h"
#include "frontend/trig_tables.h"
#include "fuzz_support.h"
#include "platform/retrace.h"

namespace {

std::int32_t ExpectedScore(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return ParseNumber(text).value_or(0);
}

bool SameRows(const std::array<HighScoreEntry, highScoreRows + 1>& a,
              const std::array<HighScoreEntry, highScoreRows + 1>& b) {
    for (std::size_t row = 1; row <= highScoreRows; ++row)
        if (std::string_view(a[row].name) != std::string_view(b[row].name) ||
            std::string_view(a[row].scoreText) != std::string_view(b[row].scoreText) ||
            a[row].score != b[row].score)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterFuzzFolder();
    // Each input starts at retrace 0: the virtual clock would otherwise run into the end of the
    // (empty) input script after enough inputs.
    SetRetraceCount(0);
    WriteFile("ZUNKGTAB.DAT", {data, size});
    SetDefaultScores();
    if (RunCatchingExit(LoadHighScores)) std::abort();
    for (std::size_t row = 1; row <= highScoreRows; ++row)
        if (highScores[row].score != ExpectedScore(highScores[row].scoreText)) std::abort();

    OpenHeadlessDevice();
    static const bool tablesBuilt = (BuildTrigTables(), true);
    (void)tablesBuilt;
    PrepareScoreScene();
    DrawScoreFrame();

    const auto read = highScores;
    if (RunCatchingExit(SaveHighScores)) std::abort();
    SetDefaultScores();
    if (RunCatchingExit(LoadHighScores)) std::abort();
    if (!SameRows(read, highScores)) std::abort();
    return 0;
}
