// The game under random input: whole games, one after another, until each seed has had its
// retraces; the world and the hero are checked at every retrace.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/data_file_layout.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/core/hero.h"
#include "game/core/startup.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "soak_run.h"

namespace {

constexpr std::string_view usage =
    "soak_game [--seeds A-B] [--retraces N] [--keep FOLDER] [--dump FOLDER] [--data FOLDER]\n"
    "          [--random-maps] [--replay SCRIPT]\n"
    "  plays whole games headless on random keys (default seeds 1-4, 1,000,000 retraces each),\n"
    "  with the data files of FOLDER or the staged ones, or each seed on a map of random bytes";

// The longest stretch of random keys one game gets; then Esc ends it.
constexpr std::uint64_t gameLength = 60'000;
// After the random keys: Esc, Enter and Space until the game has shown its end.
constexpr std::uint64_t endingLength = 40'000;

constexpr std::array heldKeys = std::to_array<WeightedKey>({
    {"Left", 8},
    {"Right", 8},
    {"GreyLeft", 3},
    {"GreyRight", 3},
    {"Up", 2},
    {"Down", 2},
    {"Ctrl", 4},
    {"q", 2},
    {"Alt", 3},
    {"LShift", 1},
    {"RShift", 1},
});
// Esc gives the game up outside the menus and a close request ends it, so both are rare.
constexpr std::array tappedKeys = std::to_array<WeightedKey>({
    {"Space", 100},
    {"Enter", 60},
    {"GreyUp", 40},
    {"GreyDown", 50},
    {"Up", 20},
    {"Down", 20},
    {"1", 8},
    {"2", 8},
    {"3", 8},
    {"a", 8},
    {"s", 8},
    {"y", 8},
    {"n", 8},
    {"Backspace", 8},
    {"Tab", 8},
    {"F1", 8},
    {"Esc", 2},
    {closeRequest, 1},
});
constexpr ScriptRecipe playRecipe{heldKeys, tappedKeys, 60, 12};

constexpr std::array endKeys = std::to_array<WeightedKey>({{"Esc", 3}, {"Enter", 1}, {"Space", 1}});
constexpr ScriptRecipe endRecipe{{}, endKeys, 0, 40};

// Most games start elsewhere than the cell, so that random keys reach the whole castle: in a
// chosen room, with three chosen objects carried. The start is the script's first line,
// "# soak start: room R x X objects A B C", which only the soak reads (the program replays the
// games that start in the cell).
struct Start {
    int room = 0; // 0: the game's own start
    int x = 0;
    std::array<int, 3> objects{};
};
constexpr std::string_view startComment = "# soak start: ";

std::string StartLine(const Start& s) {
    if (s.room == 0) return "";
    return std::string(startComment) + "room " + std::to_string(s.room) + " x " +
           std::to_string(s.x) + " objects " + std::to_string(s.objects[0]) + " " +
           std::to_string(s.objects[1]) + " " + std::to_string(s.objects[2]) + "\n";
}

Start StartOfScript(const std::string& script) {
    Start s;
    std::size_t at = script.compare(0, startComment.size(), startComment) == 0
                         ? 0
                         : script.find("\n" + std::string(startComment));
    if (at == std::string::npos) return s;
    at = script.find(':', at) + 2;
    std::sscanf(script.c_str() + at, "room %d x %d objects %d %d %d", &s.room, &s.x, &s.objects[0],
                &s.objects[1], &s.objects[2]);
    if (s.room < 0 || s.room > roomCount) s.room = 0;
    return s;
}

Start RandomStart(std::mt19937& random) {
    Start s;
    if (std::uniform_int_distribution<int>(0, 3)(random) == 0) return s;
    s.room = std::uniform_int_distribution<int>(1, roomCount)(random);
    s.x = std::uniform_int_distribution<int>(0, 600)(random);
    for (int& o : s.objects) o = std::uniform_int_distribution<int>(1, objectCount)(random);
    return s;
}

// Takes object o from wherever it is (nothing when it is nowhere) into inventory place p.
void Carry(int o, std::size_t p) {
    for (std::size_t r = 1; r <= roomCount; ++r)
        for (ObjectPlace& place : worldState.rooms[r].places)
            if (place.object == o) place = {};
    for (std::size_t r = 1; r <= roomCount; ++r) {
        CharacterState& c = worldState.characters[static_cast<std::size_t>(rooms[r].character)];
        if (rooms[r].character != 0)
            for (std::uint8_t& held : c.held)
                if (held == o) held = 0;
    }
    for (std::uint8_t& held : worldState.inventory)
        if (held == o) held = 0;
    worldState.inventory[p] = static_cast<std::uint8_t>(o);
}

Start start;

void ApplyStart() {
    if (start.room == 0) return;
    GameState& g = gameState;
    g.currentRoom = static_cast<std::int16_t>(start.room);
    g.heroX = static_cast<std::int16_t>(start.x);
    // As when coming down from the room above: at the top edge, falling.
    g.heroY = 0;
    g.airborne = 1;
    g.jumpPhase = 13;
    g.jumpDrift = 0;
    ResetHeroHistory();
    for (std::size_t p = 1; p <= 3; ++p) Carry(start.objects[p - 1], p);
}

// Baselines of the game under way.
struct Watch {
    bool started = false;
    std::int16_t energy = 0;
    std::int32_t score = 0;
    int coinRooms = 0;
};
Watch watch;
std::array<bool, roomCount + 1> visited{}; // rooms seen under the seed's games

void Fail(const std::string& what) {
    SoakFailure(what);
}

void CheckObjects() {
    std::array<int, objectCount + 1> seen{};
    auto count = [&](int object, const std::string& where, std::size_t place) {
        if (object < 0 || object > objectCount)
            Fail(where + " holds object number " + std::to_string(object));
        if (place == 0 && object != 0)
            Fail(where + " has object " + std::to_string(object) + " in place 0: a fourth object");
        if (object != 0 && ++seen[static_cast<std::size_t>(object)] > 1)
            Fail("object " + std::to_string(object) + " is in two places (one is " + where + ")");
    };
    for (std::size_t r = 1; r <= roomCount; ++r)
        for (std::size_t p = 0; p < 4; ++p)
            count(worldState.rooms[r].places[p].object, "room " + std::to_string(r), p);
    // Only characters that stand in a room hold objects of the game; the looks (the same
    // character drawn otherwise) carry copies of their start objects that never come into play.
    std::array<bool, characterCount + 1> standing{};
    for (std::size_t r = 1; r <= roomCount; ++r)
        for (const int c : {int{rooms[r].character}, int{worldState.roomCharacter[r]}})
            if (c < 0 || c > characterCount)
                Fail("room " + std::to_string(r) + " has character number " + std::to_string(c));
            else
                standing[static_cast<std::size_t>(c)] = true;
    for (std::size_t c = 1; c <= characterCount; ++c)
        if (standing[c])
            for (std::size_t p = 0; p < 4; ++p)
                count(worldState.characters[c].held[p], "character " + std::to_string(c), p);
    for (std::size_t p = 0; p < 4; ++p) count(worldState.inventory[p], "the inventory", p);
}

void CheckCoins() {
    const int collected = worldState.coinsCollected;
    if (collected < 0 || collected > 45) Fail("coinsCollected is " + std::to_string(collected));
    int present = 0;
    for (std::size_t r = 1; r <= roomCount; ++r) present += worldState.coinPresent[r];
    if (present + collected != watch.coinRooms)
        Fail(std::to_string(present) + " coins lie in rooms and " + std::to_string(collected) +
             " were collected, of " + std::to_string(watch.coinRooms));
}

// The most a jump lifts the hero. Probes up to 39 pixels above the top edge read the top row
// (the division truncates toward zero), so in a room without an exit upwards the hero can land
// with his feet on the top edge (box top -44) or 40 pixels above it (-84), and jump from there.
constexpr int highestStand = -84;
int HighestRise() {
    int rise = 0, highest = 0;
    for (int phase = 1; phase < static_cast<int>(jumpCurve.size()); ++phase) {
        rise += JumpRise(phase);
        highest = std::max(highest, rise);
    }
    return highest;
}

// Where the movement rules leave the hero at a retrace: the box's left edge 0..600, its top no
// higher than a jump from the top row and no lower than 190.
void CheckHero() {
    static const int highestRise = HighestRise() - highestStand;
    const GameState& g = gameState;
    if (g.heroX < 0 || g.heroX > 600 || g.heroY < -highestRise || g.heroY > 190)
        Fail("the hero's box is at (" + std::to_string(g.heroX) + ", " + std::to_string(g.heroY) +
             ")");
    if (g.currentRoom < 1 || g.currentRoom > roomCount)
        Fail("currentRoom is " + std::to_string(g.currentRoom));
}

void CheckRetrace() {
    const GameState& g = gameState;
    if (!watch.started) {
        if (g.energy != 5) return; // the start-up's retraces, before the game is set
        watch.started = true;
        ApplyStart();
        watch.energy = g.energy;
        watch.score = g.score;
        watch.coinRooms = 0;
        for (std::size_t r = 1; r <= roomCount; ++r) watch.coinRooms += worldState.coinPresent[r];
    }
    if (g.energy > watch.energy)
        Fail("energy rose from " + std::to_string(watch.energy) + " to " +
             std::to_string(g.energy));
    if (g.energy < 0) Fail("energy is " + std::to_string(g.energy));
    if (g.score < watch.score)
        Fail("score fell from " + std::to_string(watch.score) + " to " + std::to_string(g.score));
    watch.energy = g.energy;
    watch.score = g.score;
    CheckObjects();
    CheckCoins();
    CheckHero();
    visited[static_cast<std::size_t>(g.currentRoom)] = true;
}

std::string stageFolder;
SoakOptions options;
std::string randomMap; // the map file of the seed under way, when maps are random

// One whole game as the program plays it, from a fresh state.
void PlayGame(const std::string& script, const std::string& what, const Start& from) {
    start = from;
    SetRunLabel(
        {what, StartLine(start) + script,
         "soak_game --replay <script>" +
             (start.room == 0 ? "; or: cd " + stageFolder +
                                    " && TRAID_VIDEO=headless TRAID_INPUT=<script> ./game BEGIN"
                              : std::string()),
         randomMap.empty() ? "" : "ZUNK42.DAT", randomMap});
    gameState = GameState{};
    worldState = WorldState{};
    watch = Watch{};
    StartScriptedRun(script, CheckRetrace);
    static char program[] = "game";
    static char begin[] = "BEGIN";
    static char* argv[] = {program, begin, nullptr};
    StartUp(2, argv);
    InitGame();
    if (!watch.started) Fail("the game ended before it started");
    if (!gameState.victory && !gameState.gameOver) Fail("the game returned without an end");
    DumpRun(options, "score " + std::to_string(gameState.score) + ", " +
                         std::to_string(RetraceCount()) + " retraces");
    ClearRunLabel();
}

} // namespace

int main(int argc, char** argv) {
    options = ParseSoakOptions(argc, argv, usage);
    setenv("TRAID_VIDEO", "headless", 1);
    unsetenv("TRAID_INPUT");
    unsetenv("TRAID_RECORD");
    PlatformStart(1, argv);

    // The game reads its data files from the current directory.
    stageFolder = options.dataFolder.empty() ? TRAID_STAGE_DIR : options.dataFolder;
    if (chdir(stageFolder.c_str()) != 0) {
        std::fprintf(stderr, "soak_game: cannot enter %s\n", stageFolder.c_str());
        return 2;
    }
    StartWatchdog(options);

    if (!options.replay.empty()) {
        const std::string text = ReadTextFile(options.replay);
        PlayGame(WithMarkers(text, endingLength), "replay", StartOfScript(text));
        std::printf("replay: the game ended at retrace %llu with score %d, every check held\n",
                    static_cast<unsigned long long>(RetraceCount()), gameState.score);
        return 0;
    }
    const std::string tileFile = ReadTextFile("ZUNK4DAT.GFX");
    for (std::uint32_t seed = options.firstSeed; seed <= options.lastSeed; ++seed) {
        std::mt19937 random(seed);
        visited = {};
        std::string mapFolder;
        if (options.randomMaps) {
            // Any byte in any cell: codes without a picture, hazards and walls anywhere.
            randomMap.assign(mapFileBytes, '\0');
            for (char& cell : randomMap)
                cell = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
            mapFolder = (std::filesystem::temp_directory_path() / "soak-map-XXXXXX").string();
            if (mkdtemp(mapFolder.data()) == nullptr || chdir(mapFolder.c_str()) != 0) {
                std::perror("soak_game: map folder");
                return 2;
            }
            WriteTextFile("ZUNK4DAT.GFX", tileFile);
            WriteTextFile("ZUNK42.DAT", randomMap);
        }
        std::uint64_t played = 0;
        int games = 0, wins = 0, deaths = 0;
        std::int32_t best = 0;
        while (played < options.retraces) {
            ++games;
            const std::uint64_t length = std::min(gameLength, options.retraces - played + 1);
            const Start from = RandomStart(random);
            std::string script = GenerateScript(playRecipe, random, length);
            // The end: Esc and the keys that dismiss the end screens, markers all the way.
            const std::string ending = GenerateScript(endRecipe, random, endingLength);
            AppendLater(script, ending, length);
            PlayGame(script, "seed " + std::to_string(seed) + " game " + std::to_string(games),
                     from);
            played += RetraceCount();
            wins += gameState.victory;
            deaths += gameState.energy <= 0 ? 1 : 0;
            best = std::max(best, gameState.score);
        }
        const auto seen = std::count(visited.begin(), visited.end(), true);
        std::printf("seed %u: %d games over %llu retraces (%d won, %d lost all energy), %d rooms "
                    "seen, best score %d: every check held\n",
                    seed, games, static_cast<unsigned long long>(played), wins, deaths,
                    static_cast<int>(seen), best);
        std::fflush(stdout);
        if (!mapFolder.empty()) {
            std::filesystem::remove_all(mapFolder);
            if (chdir(stageFolder.c_str()) != 0) return 2;
        }
    }
    return 0;
}
