// Plays the game from the goal list and writes the input script that wins it:
//   planner STAGE_DIR GOALS SCRIPT
// Each goal is reached by a search over the game's own frames (held keys per frame), then played
// for real in-process, so the script is what the real program will do. The script is checked at
// the end by running the staged game headless with it.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/world_names.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/world/rules.h"
#include "game/world/world_state.h"
#include "goals.h"
#include "platform/input_script.h"
#include "platform/startup.h"
#include "search.h"
#include "session.h"

namespace fs = std::filesystem;

namespace {

// Turns the goal list into a tested input script. Run handles one goal at a time: it fills a Leg
// with a place and a test, Walk takes the hero there by search and replay, Act sends the menu
// keys, and the world state is then checked for the expected change. Helpers above Run read the
// live game through g and w, so they answer for the current frame, committed or searched alike.
// StartSession must come before them. Goals build on each other, so the first failure ends the
// program, and main replaces the script only after Verify has won with the new one.
GameState& g = gameState;
WorldState& w = worldState;

std::size_t Index(int n) {
    return static_cast<std::size_t>(n);
}

[[noreturn]] void Stop(const Goal& goal, const std::string& what) {
    std::fprintf(stderr, "planner: goal line %d (%s): %s; the hero is in room %d at x %d, y %d\n",
                 goal.line, goal.text.c_str(), what.c_str(), g.currentRoom, g.heroX, g.heroY);
    std::exit(1);
}

bool Reaches(int x, int y, int extentX, int extentY) {
    return WithinReach(BodyOf(g.heroX, g.heroFacing), g.heroY, x, y, extentX, extentY);
}

// Doubles as a guard for the other goals: with a coin in reach the action key takes the coin, so
// legs that end in a menu demand that this be false.
bool CoinInReach() {
    const CoinPosition& c = rooms[Index(g.currentRoom)].coin;
    return w.coinPresent[Index(g.currentRoom)] == 1 &&
           CoinWithinReach(BodyOf(g.heroX, g.heroFacing), g.heroY, c);
}

bool Near(int character) {
    return w.roomCharacter[Index(g.currentRoom)] == character &&
           NearHero(g.heroX, characters[Index(character)].x);
}

int CharacterRoom(int character) {
    for (int r = 1; r <= roomCount; ++r)
        if (w.roomCharacter[Index(r)] == character) return r;
    return 0;
}

// Some characters have several numbers, one per look: the one standing in a room.
int Present(int character) {
    if (CharacterRoom(character) != 0) return character;
    for (int c = 1; c <= characterCount; ++c)
        if (characters[Index(c)].name.View() == characters[Index(character)].name.View() &&
            CharacterRoom(c) != 0)
            return c;
    return character;
}

bool Standing() {
    return g.airborne == 0 && g.recoiling == 0;
}

// Places run from 1 to 3, and a place holding 0 is empty. The result 0 means not carried, which
// callers test before and after an action.
int InventoryPlace(int object) {
    for (int i = 1; i <= 3; ++i)
        if (w.inventory[Index(i)] == object) return i;
    return 0;
}

// Downs that take the object list from its first offered line to the target line.
int Downs(const OfferedLines& offered, int target) {
    int s = FirstChoice(offered);
    for (int downs = 0; downs < 5; ++downs) {
        if (s == target) return downs;
        s = StepChoice(s, true, offered);
    }
    return -1;
}

std::vector<std::string> MenuKeys(int item, const OfferedLines& offered, int line) {
    std::vector<std::string> keys{"Space"};
    for (int i = 1; i < item; ++i) keys.push_back("Down");
    keys.push_back("Enter");
    if (line > 0) {
        const int downs = Downs(offered, line);
        for (int i = 0; i < downs; ++i) keys.push_back("Down");
        keys.push_back("Enter");
    }
    return keys;
}

OfferedLines InventoryLines() {
    OfferedLines offered{};
    for (int i = 1; i <= 3; ++i) offered[Index(i)] = w.inventory[Index(i)] != 0;
    return offered;
}

// Each picture is taken once in a run; these flags remember which are done.
bool shotMenu = false, shotText = false, shotLift = false;

void WatchForLift() {
    if (shotLift || w.rooms[Room::lift].solved == 0 ||
        (g.currentRoom != Room::lift && g.currentRoom != Room::crypt))
        return;
    // Riding up through the lift room, high enough to show the shaft below.
    if (g.currentRoom == Room::lift && g.airborne == 0 && g.heroY + 44 == g.liftY &&
        g.liftY < 110) {
        ShotSoon("walkthrough-4-lift.png", 1);
        shotLift = true;
    }
}

// Commits a route found by FindRoute, one frame for each entry, then lets the hero rest so that
// the next goal starts from a quiet state. After a victory there is no more play to settle.
void Play(const std::vector<std::uint8_t>& route) {
    for (std::uint8_t keys : route) {
        CommitFrame(keys);
        WatchForLift();
    }
    if (g.victory == 0) Settle();
}

// Room by room along the exits while that works; an exit that cannot be reached from where the
// hero is gets marked and the way is planned again without it. The last room is left to one
// search for the goal itself.
void WalkRooms(int target, std::vector<std::pair<int, int>>& blocked) {
    // The bound of 60 counts failed tries too, so the loop ends even if exits keep being marked.
    // Distances are worked out afresh each time because both the room and the blocked list may
    // have changed.
    for (int steps = 0; g.currentRoom != target && steps < 60; ++steps) {
        const std::array<int, roomCount + 1> dist = RoomDistances(target, blocked);
        const int here = dist[Index(g.currentRoom)];
        if (here == unreachable) return;
        const ExitRecord& e = rooms[Index(g.currentRoom)].exits;
        int best = 0;
        for (int next : {e.right, e.left, e.up, e.down}) {
            // Only exits that strictly lower the distance count, so the hero cannot wander back
            // and forth between two rooms.
            if (next < 1 || next > roomCount || dist[Index(next)] >= here) continue;
            if (std::find(blocked.begin(), blocked.end(), std::pair{int{g.currentRoom}, next}) !=
                blocked.end())
                continue;
            if (best == 0 || dist[Index(next)] < dist[Index(best)]) best = next;
        }
        if (best == 0) return;
        Leg step;
        step.room = best;
        // Far below the default bound of a Leg, so an exit that cannot be reached is given up
        // early and another way is tried.
        step.maxStates = 200'000;
        step.blocked = blocked;
        // Captures the room by value, and asks for standing so that the next search does not begin
        // in mid-jump.
        step.reached = [best] { return g.currentRoom == best && Standing(); };
        std::vector<std::uint8_t> route;
        const int from = g.currentRoom;
        const bool found = FindRoute(step, route);
        if (std::getenv("PLANNER_DEBUG") != nullptr)
            std::fprintf(stderr, "  room %d to %d: %s\n", from, best, found ? "ok" : "blocked");
        if (found)
            Play(route);
        else
            blocked.emplace_back(from, best);
    }
}

// What opens or shuts ways: solved rooms, satisfied characters, who stands where.
std::uint64_t Progress() {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int v) {
        h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
        h *= 1099511628211ull;
    };
    for (int r = 1; r <= roomCount; ++r) {
        mix(w.rooms[Index(r)].solved);
        mix(w.roomCharacter[Index(r)]);
    }
    for (int c = 1; c <= characterCount; ++c) mix(w.characters[Index(c)].satisfied);
    return h;
}

// Exits found impassable, remembered until the world changes.
std::vector<std::pair<int, int>> blockedExits;
std::uint64_t blockedProgress = 0;

// Goes room by room first, then runs one search to the exact goal, starting from wherever
// WalkRooms stopped. That may be short of the target room, in which case the last search has to
// cross the remaining rooms itself.
void Walk(const Goal& goal, Leg leg) {
    if (Progress() != blockedProgress) {
        blockedExits.clear();
        blockedProgress = Progress();
    }
    WalkRooms(leg.room, blockedExits);
    // Copied after WalkRooms, which may have added exits. In FindRoute the list only steers the
    // estimate; it does not forbid the hero to pass such an exit.
    leg.blocked = blockedExits;
    std::vector<std::uint8_t> route;
    bool found = FindRoute(leg, route);
    // The first search allows no hurt at all. One hurt is allowed on a second try, and only if at
    // least 2 energy would remain: with 3 the retry runs, with 2 it does not.
    for (int margin = 1; !found && margin <= 1 && g.energy - margin >= 2; ++margin) {
        leg.energyMargin = margin;
        found = FindRoute(leg, route);
    }
    if (!found) Stop(goal, "no way found to the goal");
    Play(route);
    // The test is asked again on the committed state after settling, since the action that follows
    // relies on it.
    if (!leg.reached()) Stop(goal, "the replayed route ends somewhere else than the search's");
}

// A lone Space picks up a coin and opens no menu, so only longer key lists trigger the menu
// picture. Settling afterwards leaves the game ready for the next search.
void Act(const std::vector<std::string>& keys) {
    if (!shotMenu && keys.size() > 1) {
        ShotSoon("walkthrough-2-menu.png", 5);
        shotMenu = true;
    }
    CommitAction(keys);
    Settle();
}

// Every case follows the same order: check that the goal is possible, walk, act, check the result.
// The tests in leg.reached capture by value and read the live state, because FindRoute calls them
// on many searched frames.
void Run(const Goal& goal) {
    Comment(goal.text);
    Leg leg;
    switch (goal.verb) {
    case Verb::go:
        leg.room = goal.room;
        leg.x = goal.x;
        leg.reached = [goal] {
            return g.currentRoom == goal.room && Standing() &&
                   (goal.x < 0 || std::abs(g.heroX - goal.x) <= 8);
        };
        Walk(goal, leg);
        return;
    case Verb::coin: {
        const CoinPosition& c = rooms[Index(goal.room)].coin;
        if (w.coinPresent[Index(goal.room)] != 1) Stop(goal, "that room has no coin left");
        leg.room = goal.room;
        // These points only guide the search's estimate. Whether the hero has arrived is decided
        // by reached alone.
        leg.x = c.x - 20;
        leg.y = c.y - 20;
        leg.reached = [goal] { return g.currentRoom == goal.room && Standing() && CoinInReach(); };
        Walk(goal, leg);
        const int before = w.coinsCollected;
        Act({"Space"});
        if (w.coinsCollected != before + 1) Stop(goal, "the coin was not picked up");
        return;
    }
    case Verb::pickup: {
        int room = 0, place = 0;
        // The break leaves only the inner loop; the outer one ends because room is no longer 0.
        for (int r = 1; r <= roomCount && room == 0; ++r)
            for (int p = 1; p <= 3; ++p)
                if (w.rooms[Index(r)].places[Index(p)].object == goal.object) {
                    room = r;
                    place = p;
                    break;
                }
        if (room == 0) Stop(goal, "the object lies in no room");
        const ObjectPlace at = w.rooms[Index(room)].places[Index(place)];
        const ObjectRecord& o = objects[Index(goal.object)];
        leg.room = room;
        leg.x = at.x - 10;
        leg.y = at.y + o.iconExtentY / 2 - 22;
        leg.reached = [room, at, o] {
            return g.currentRoom == room && Standing() && !CoinInReach() &&
                   Reaches(at.x, at.y, o.iconExtentX, o.iconExtentY);
        };
        Walk(goal, leg);
        OfferedLines offered{};
        // Worked out after the walk, because the list offers only what lies within reach of where
        // the hero now stands. The line number is the object's place in the room.
        for (int p = 1; p <= 3; ++p) {
            const ObjectPlace& q = w.rooms[Index(room)].places[Index(p)];
            const ObjectRecord& r = objects[Index(q.object)];
            offered[Index(p)] = q.object != 0 && Reaches(q.x, q.y, r.iconExtentX, r.iconExtentY);
        }
        Act(MenuKeys(menuPickUp, offered, place));
        if (InventoryPlace(goal.object) == 0) Stop(goal, "the object was not picked up");
        return;
    }
    case Verb::drop: {
        const int ey = objects[Index(goal.object)].iconExtentY;
        if (InventoryPlace(goal.object) == 0) Stop(goal, "the hero does not carry the object");
        leg.room = goal.room;
        leg.x = (goal.minX + goal.maxX) / 2;
        // A dropped object has its top at heroY + 44 - ey, so this is the same sum solved for
        // heroY. For a range of 100 to 120 and an object 10 high it gives 110 - 44 + 10 = 76, and
        // from 76 the object lands at 110.
        leg.y = (goal.minY + goal.maxY) / 2 - 44 + ey;
        leg.reached = [goal, ey] {
            const int y = g.heroY + 44 - ey;
            return g.currentRoom == goal.room && Standing() && !CoinInReach() &&
                   g.heroX >= goal.minX && g.heroX <= goal.maxX && y >= goal.minY && y <= goal.maxY;
        };
        Walk(goal, leg);
        Act(MenuKeys(menuDrop, InventoryLines(), InventoryPlace(goal.object)));
        if (InventoryPlace(goal.object) != 0) Stop(goal, "the object was not dropped");
        return;
    }
    case Verb::give:
    case Verb::giveCoins:
    case Verb::take:
    case Verb::speak: {
        const int c = Present(goal.character);
        const int room = CharacterRoom(c);
        if (room == 0) Stop(goal, "the character is in no room");
        leg.room = room;
        leg.x = characters[Index(c)].x - 10;
        leg.reached = [room, c] {
            return g.currentRoom == room && Standing() && !CoinInReach() && Near(c);
        };
        Walk(goal, leg);
        const int score = g.score;
        if (goal.verb == Verb::speak) {
            Act(MenuKeys(menuSpeak, {}, 0));
        } else if (goal.verb == Verb::take) {
            const CharacterState& held = w.characters[Index(c)];
            OfferedLines offered{};
            int line = 0;
            for (int p = 1; p <= 3; ++p) {
                const int o = held.held[Index(p)];
                // The first thing held is offered only once the character is satisfied, the others
                // at once, and the object the character wanted is not offered at all.
                offered[Index(p)] = o != 0 && (p > 1 || held.satisfied != 0) &&
                                    o != characters[Index(c)].wantedObject;
                if (o == goal.object && offered[Index(p)]) line = p;
            }
            if (line == 0) Stop(goal, "the character does not offer that object");
            Act(MenuKeys(menuTake, offered, line));
            if (InventoryPlace(goal.object) == 0) Stop(goal, "the object was not taken");
        } else {
            OfferedLines offered = InventoryLines();
            int line = InventoryPlace(goal.object);
            if (goal.verb == Verb::giveCoins) {
                if (w.coinsCollected < coinsToGive) Stop(goal, "fewer than 45 coins collected");
                // The line for the coins is chosen from the inventory as it is and only then
                // marked as offered, so that Downs can find it.
                line = CoinsLine(offered);
                offered[Index(line)] = true;
            } else if (line == 0) {
                Stop(goal, "the hero does not carry the object");
            }
            if (!shotText) {
                // Must be armed before Act, since the text window opens while the menu keys are
                // being played.
                ShotNextText("walkthrough-3-text.png");
                shotText = true;
            }
            Act(MenuKeys(menuGive, offered, line));
            // A welcome gift is known by a rise of exactly 20 points; any other change counts as a
            // failure.
            if (g.score != score + 20) Stop(goal, "the gift was not welcome");
        }
        return;
    }
    case Verb::use: {
        int room = 0;
        for (int r = 1; r <= roomCount; ++r)
            if (rooms[Index(r)].useObject == goal.object) room = r;
        if (room == 0) Stop(goal, "the object has no use in any room");
        if (InventoryPlace(goal.object) == 0) Stop(goal, "the hero does not carry the object");
        const RoomRecord& u = rooms[Index(room)];
        leg.room = room;
        leg.x = (u.useMinX + u.useMaxX) / 2;
        leg.y = (u.useMinY + u.useMaxY) / 2;
        leg.reached = [room, u] {
            return g.currentRoom == room && Standing() && !CoinInReach() &&
                   AtUseSpot(u, g.heroX, g.heroY);
        };
        Walk(goal, leg);
        const int score = g.score;
        Act(MenuKeys(menuUse, InventoryLines(), InventoryPlace(goal.object)));
        // The sword needs more than one use: its first stroke raises the score without solving the
        // room. Every other use must do both.
        const bool firstStroke = goal.object == Object::sword && w.swordStrikes == 1;
        if (g.score <= score || (!firstStroke && w.rooms[Index(room)].solved == 0))
            Stop(goal, "the use did not work");
        return;
    }
    case Verb::escape:
        leg.room = Room::bodwinsHouse;
        leg.x = 270;
        // Standing is not asked for here, because victory ends the game during that very frame.
        leg.reached = [] { return g.victory != 0; };
        Walk(goal, leg);
        return;
    }
}

// A file that cannot be opened reads as empty text, which Verify then reports as a wrong result.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the staged game headless with the script in a fresh folder; true when it wins with score.
bool Verify(const fs::path& stage, const fs::path& script, std::int32_t score) {
    char name[] = "/tmp/traid-planner-XXXXXX";
    // mkdtemp writes the final name into the array, which is why it is a local array and not a
    // pointer to a literal.
    if (mkdtemp(name) == nullptr) return false;
    const fs::path dir = name;
    // The game runs on copies in its own folder, so whatever it writes there stays apart from the
    // stage.
    for (const char* file : {"ZUNK4DAT.GFX", "ZUNK42.DAT"}) fs::copy_file(stage / file, dir / file);
    const std::string command = "cd '" + dir.string() + "' && TRAID_VIDEO=headless TRAID_INPUT='" +
                                script.string() + "' '" + (stage / "game").string() +
                                "' BEGIN </dev/null";
    const int status = std::system(command.c_str());
    // Must be read before the folder is removed.
    const std::string handOff = Slurp(dir / "ZUNKTMP.DAT");
    fs::remove_all(dir);
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // The file must hold the score and a line end and nothing else: for 1250 that is "1250"
    // followed by carriage return and line feed.
    const std::string want = std::to_string(score) + "\r\n";
    if (!exited || handOff != want) {
        std::fprintf(stderr, "planner: the staged game %s with ZUNKTMP.DAT \"%s\", not %d\n",
                     exited ? "ended" : "failed", handOff.c_str(), score);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: planner STAGE_DIR GOALS SCRIPT\n");
        return 2;
    }
    // All three paths are made absolute before StartSession, which changes the working directory.
    const fs::path stage = fs::absolute(argv[1]);
    const fs::path script = fs::absolute(argv[3]);
    std::vector<Goal> goals;
    if (!ReadGoals(fs::absolute(argv[2]).string(), goals)) return 1;

    StartSession(stage.string());
    Settle();
    ShotSoon("walkthrough-1-room.png", 2);
    for (const Goal& goal : goals) {
        Run(goal);
        std::printf("%-48s room %2d x %3d  score %4d  energy %d  retrace %llu\n", goal.text.c_str(),
                    g.currentRoom, g.heroX, g.score, g.energy,
                    static_cast<unsigned long long>(Now()));
        std::fflush(stdout);
        if (goal.verb == Verb::escape) break;
    }
    // Has to run before the script is written, as it adds the last key releases and the picture of
    // the ending.
    if (g.victory) CommitEnding("walkthrough-5-ending.png");

    if (!g.victory) {
        std::fprintf(stderr, "planner: the goals end before the escape\n");
        return 1;
    }

    // Written beside the old script, which is replaced only once the staged game wins with it.
    const fs::path fresh = script.string() + ".new";
    std::ofstream out(fresh, std::ios::binary);
    // A recording of the game's one run, with the seed of headless runs.
    out << RecordingLine(defaultRunSeed) << "\n"
        << "# Thicket Raid: the whole game, from the cell to the escape.\n"
           "# Written by tools/planner from content/walkthrough_goals.txt; renew it with\n"
           "#   cmake --build <build> --target walkthrough\n"
           "# Play it in the stage folder: TRAID_INPUT=<this file> ./game BEGIN\n";
    // Script returns the lines in time order. Comments lose their time here and get a blank line
    // before them, which sets the goals apart.
    for (const ScriptLine& line : Script()) {
        if (line.action.front() == '#')
            out << "\n" << line.action << "\n";
        else
            out << line.time << ' ' << line.action << '\n';
    }
    // Closed before the test so that an error in writing the last buffered bytes is noticed too.
    out.close();
    if (!out) {
        std::fprintf(stderr, "planner: cannot write %s\n", fresh.c_str());
        return 1;
    }
    std::printf("score %d, energy %d, %d retraces\n", g.score, g.energy, static_cast<int>(Now()));
    if (!Verify(stage, fresh, g.score)) {
        std::fprintf(stderr, "planner: %s kept for a look; %s is unchanged\n", fresh.c_str(),
                     script.c_str());
        return 1;
    }
    std::error_code ec;
    // The new file lies beside the old one, so the rename stays on one file system and replaces it
    // in one step.
    fs::rename(fresh, script, ec);
    if (ec) {
        std::fprintf(stderr, "planner: cannot replace %s: %s\n", script.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::printf("the staged game wins with %s\n", script.c_str());
    return 0;
}
