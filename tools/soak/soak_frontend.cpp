// The front end under random input: rounds of a "NEXT" run (a handed-over score, the score
// scene and name entry, then the title and the table screen until "s" or Esc), each round
// starting from the table file the previous one wrote. The table and the screens' state are
// checked at every retrace, the table file at the end of each round.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "frontend/frontend_loop.h"
#include "frontend/high_scores.h"
#include "frontend/launch.h"
#include "frontend/name_entry.h"
#include "frontend/number_text.h"
#include "frontend/score_scene.h"
#include "frontend/title.h"
#include "frontend/trig_tables.h"
#include "game/presentation/pages.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "soak_run.h"

namespace {

constexpr std::string_view usage =
    "soak_frontend [--seeds A-B] [--retraces N] [--keep FOLDER] [--dump FOLDER] | --replay SCRIPT\n"
    "  runs the front end headless on random keys (default seeds 1-4, 1,000,000 retraces each);\n"
    "  a replay takes the handed-over score from the script's line \"# soak score: N\"";

// Length of the random stretch of one round. The ending keys come after it, so a round may last up
// to about twice this many retraces.
constexpr std::uint64_t roundLength = 20'000;
// Retraces of ending keys appended to each script. Since "s", Esc and Enter are all that is
// pressed there, a round still open after the random stretch gets its way out.
constexpr std::uint64_t endingLength = 20'000;

constexpr std::array heldKeys = std::to_array<WeightedKey>({
    {"LShift", 4},
    {"RShift", 2},
    {"Ctrl", 1},
    {"Alt", 1},
    {"CapsLock", 1},
});
// "s", Esc and a close request end a round, so they are rare.
constexpr std::array tappedKeys = std::to_array<WeightedKey>({
    {"a", 6},         {"e", 6},     {"m", 4},          {"z", 3},      {"h", 6},     {"1", 3},
    {"0", 2},         {"Space", 5}, {"Backspace", 8},  {"Enter", 6},  {"Minus", 2}, {"RBracket", 2},
    {"Backquote", 2}, {"Quote", 2}, {"Slash", 2},      {"GreyUp", 2}, {"F1", 2},    {"Tab", 2},
    {"s", 1},         {"Esc", 1},   {closeRequest, 1},
});
constexpr ScriptRecipe playRecipe{heldKeys, tappedKeys, 15, 30};
constexpr std::array endKeys = std::to_array<WeightedKey>({{"Esc", 3}, {"Enter", 2}, {"s", 1}});
constexpr ScriptRecipe endRecipe{{}, endKeys, 0, 40};

// Gate for CheckRetrace. It is true only between the opening of the display and the saving of the
// table, because start-up and the later reload of the table also touch the state that is checked.
bool checking = false;

void Fail(const std::string& what) {
    SoakFailure(what);
}

// A score as its row shows it: the decimal text, cut to the field's ten characters.
std::string ShownScore(std::int32_t score) {
    // The cut matters only for long negative scores: -2147483648 has eleven characters and shows
    // as "-214748364", while 2147483647 has exactly ten and stays whole.
    return std::string(std::string_view(NumberText(score)).substr(0, 10));
}

void CheckTable() {
    // Rows count from 1; element 0 of the table is not a row and is left unchecked.
    for (std::size_t row = 1; row <= highScoreRows; ++row) {
        const HighScoreEntry& e = highScores[row];
        const std::string where = "row " + std::to_string(row);
        if (std::string_view(e.scoreText) != ShownScore(e.score))
            Fail(where + " shows \"" + std::string(e.scoreText) + "\" for the score " +
                 std::to_string(e.score));
        // Where char is signed, bytes above 127 are negative and fail the lower bound; where it is
        // unsigned, they fail the upper one.
        for (char c : std::string_view(e.name))
            if (c < 32 || c > 125) Fail(where + "'s name holds the character " + std::to_string(c));
        // Equal neighbours are allowed, since a tied score goes below the one already there. Row 1
        // has no row above to compare with.
        if (row > 1 && e.score > highScores[row - 1].score)
            Fail(where + " scores more than the row above");
    }
}

void CheckRetrace() {
    if (!checking) return;
    CheckTable();
    if (entryMode) {
        // Checked before editRow is used as an index into the table just below.
        if (editRow < 1 || editRow > highScoreRows) Fail("editing row " + std::to_string(editRow));
        const std::size_t typed =
            std::string_view(highScores[static_cast<std::size_t>(editRow)].name).size();
        // The count kept by the name entry must agree with the stored name at every retrace, so
        // the two have to change together, with no retrace between them.
        if (nameLength < 0 || nameLength > 6 || static_cast<std::size_t>(nameLength) != typed)
            Fail("nameLength is " + std::to_string(nameLength) + " for a name of " +
                 std::to_string(typed) + " characters");
    }
    if (title.colourIndex < 1 || title.colourIndex > 6 || title.patternIndex < 1 ||
        title.patternIndex > 3)
        Fail("the title's colour row is " + std::to_string(title.colourIndex) +
             " and its pattern row " + std::to_string(title.patternIndex));
    if (drawPage != 0 && drawPage != 1) Fail("drawPage is " + std::to_string(drawPage));
}

// A missing file reads as empty text, which PlayRound takes to mean that the round starts without
// a table file.
std::string FileText(const std::string& name) {
    return FileExists(name) ? ReadTextFile(name) : std::string();
}

// The rows the table should hold after the round: the scores and their texts.
std::array<HighScoreEntry, highScoreRows + 1> Expected(std::int32_t score) {
    // The defaults stand when no table file exists yet, as in a seed's first round. This
    // overwrites the shared highScores, so it has to happen before the run starts.
    SetDefaultScores();
    if (FileExists(highScoreFile)) LoadHighScores();
    auto rows = highScores;
    for (std::size_t p = 1; p <= highScoreRows; ++p) {
        // A tie goes below the older score: with rows 90, 60, 40 and a new 60, the first two are
        // passed over and the new score takes row 3.
        if (score <= rows[p].score) continue;
        // Moves rows down from the bottom up, so that each is copied before it is overwritten; the
        // last row drops out.
        for (std::size_t k = highScoreRows; k > p; --k) rows[k] = rows[k - 1];
        rows[p].score = score;
        rows[p].scoreText.Assign(ShownScore(score));
        break;
    }
    return rows;
}

SoakOptions options;

// One run of the front end started with "NEXT", through its own start-up and screens, with the
// two exits replaced by the end of the round.
void PlayRound(const std::string& script, const std::string& what, std::int32_t score) {
    // Read before the round, because SaveHighScores rewrites the file and a replay needs the table
    // the round began with.
    const std::string table = FileText(std::string(highScoreFile));
    // The score travels as a comment line ahead of the script, where the replay in main finds it
    // again.
    SetRunLabel(
        {what, "# soak score: " + std::to_string(score) + "\n" + script,
         "soak_frontend --replay <script>, or: with the table file in a folder, printf '" +
             std::to_string(score) +
             "\\r\\n' >ZUNKTMP.DAT && TRAID_VIDEO=headless TRAID_INPUT=<script> frontend NEXT",
         table.empty() ? "" : "ZUNKGTAB.DAT", table});
    const auto expected = Expected(score);
    const std::string handOff = std::to_string(score) + "\r\n";
    WriteTextFile(std::string(handOffFile), handOff);

    checking = false;
    StartScriptedRun(script, CheckRetrace);
    // Clears the value left by the previous round, so that a hand-off that stores nothing shows up
    // for any score but 0.
    handOffScore = 0;
    ReadHandOff();
    if (handOffScore != score) Fail("the hand-off gave " + std::to_string(handOffScore));
    // Reading must leave the file in place; it has to be gone only after ShowNewScore has kept the
    // score.
    if (!FileExists(handOffFile)) Fail("the hand-off file went before its score was kept");

    OpenFrontEndDisplay();
    checking = true;

    ShowNewScore(handOffScore);
    if (FileExists(handOffFile)) Fail("the hand-off file is still there after the score was kept");
    RunScreens();
    ClearChoices();
    CloseGraph();
    SaveHighScores();
    checking = false;

    // Only scores and their texts are compared with the expected rows, since the name typed by
    // random keys cannot be foretold.
    for (std::size_t row = 1; row <= highScoreRows; ++row)
        if (highScores[row].score != expected[row].score ||
            std::string_view(highScores[row].scoreText) !=
                std::string_view(expected[row].scoreText))
            Fail("after the score " + std::to_string(score) + ", row " + std::to_string(row) +
                 " holds " + std::to_string(highScores[row].score) + " instead of " +
                 std::to_string(expected[row].score));
    // Keeps a copy and resets the table to its defaults, so that a row the file fails to restore
    // differs from the copy instead of passing on leftover memory.
    const auto kept = highScores;
    SetDefaultScores();
    LoadHighScores();
    for (std::size_t row = 1; row <= highScoreRows; ++row)
        if (std::string_view(highScores[row].name) != std::string_view(kept[row].name) ||
            highScores[row].score != kept[row].score)
            Fail("the table file gives back another row " + std::to_string(row));
    DumpRun(options, "score " + std::to_string(score));
    ClearRunLabel();
}

// Seven draws in ten give 1 to 150, a range narrow enough for ties; the rest are split evenly
// between zero, negative scores and large ones.
std::int32_t RandomScore(std::mt19937& random) {
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0: return 0;
    case 1: return std::uniform_int_distribution<std::int32_t>(-2147483647 - 1, -1)(random);
    case 2: return std::uniform_int_distribution<std::int32_t>(1000, 2147483647)(random);
    default: return std::uniform_int_distribution<std::int32_t>(1, 150)(random);
    }
}

std::string EnterFreshFolder(const std::string& name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    // mkdtemp fills in the X's inside the string itself, so the returned path is the real folder,
    // which the caller removes afterwards.
    if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
        std::perror("soak_frontend: temporary folder");
        std::exit(2);
    }
    return pattern;
}

} // namespace

int main(int argc, char** argv) {
    options = ParseSoakOptions(argc, argv, usage);
    setenv("TRAID_VIDEO", "headless", 1);
    unsetenv("TRAID_INPUT");
    unsetenv("TRAID_RECORD");
    PlatformStart(1, argv);
    StartWatchdog(options);

    if (!options.replay.empty()) {
        const std::string text = ReadTextFile(options.replay);
        const std::size_t at = text.find("# soak score: ");
        // 14 is the length of the searched text, so "# soak score: 37" yields 37; atoi stops at
        // the line's end. A script without the line plays with score 0.
        const std::int32_t score = at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 14);
        const std::string folder = EnterFreshFolder("soak-frontend");
        if (FileExists(options.replay + ".ZUNKGTAB.DAT"))
            WriteTextFile("ZUNKGTAB.DAT", ReadTextFile(options.replay + ".ZUNKGTAB.DAT"));
        PlayRound(WithMarkers(text, endingLength), "replay", score);
        std::printf("replay: every check held\n");
        std::filesystem::remove_all(folder);
        return 0;
    }
    for (std::uint32_t seed = options.firstSeed; seed <= options.lastSeed; ++seed) {
        // Scripts and scores draw from this one generator, so adding or reordering a draw changes
        // all later rounds of the seed.
        std::mt19937 random(seed);
        // One folder serves all rounds of a seed: the table file passes from round to round, and
        // the next seed starts without one.
        const std::string folder = EnterFreshFolder("soak-frontend");
        std::uint64_t played = 0;
        int rounds = 0;
        while (played < options.retraces) {
            ++rounds;
            // With 1,000,000 retraces wanted and 990,000 played, the last stretch is 10,001 long.
            // The loop condition keeps the subtraction from wrapping below zero.
            const std::uint64_t length = std::min(roundLength, options.retraces - played + 1);
            std::string script = GenerateScript(playRecipe, random, length);
            const std::string ending = GenerateScript(endRecipe, random, endingLength);
            AppendLater(script, ending, length);
            PlayRound(script,
                      "frontend seed " + std::to_string(seed) + " round " + std::to_string(rounds),
                      RandomScore(random));
            played += RetraceCount();
        }
        std::printf("frontend seed %u: %d rounds over %llu retraces: every check held\n", seed,
                    rounds, static_cast<unsigned long long>(played));
        // Puts the seed's result out at once, so it is not lost in the buffer if a later seed ends
        // the process abruptly.
        std::fflush(stdout);
        std::filesystem::remove_all(folder);
    }
    return 0;
}
