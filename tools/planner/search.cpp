// Searches the held keys, frame by frame, that take the hero to a goal.
#include "search.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <queue>
#include <unordered_set>

#include "content/world_tables.h"
#include "game/core/creatures.h"
#include "game/core/game_state.h"
#include "game/core/lift.h"
#include "game/world/world_state.h"
#include "platform/keyboard.h"
#include "session.h"

namespace {

// Finds key sequences by a best-first search that runs the game itself. RoomDistances gives the
// rough cost between rooms, FindRoute adds the distance inside a room and expands the most
// promising state, StateKey drops states already seen, and RestsAtGoal proves that a hit holds
// once the keys are released. All of them work on the one global game state, so each try begins
// with Restore and the whole search lies between BeginSearch and EndSearch.
GameState& g = gameState;

// Nodes refer to their parent by index, not by pointer, because the vector moves them as it grows.
// The keys are those held in the frame that led from the parent to this node; the root has parent
// -1.
struct Node {
    Snapshot snap;
    int parent;
    std::uint8_t keys;
    int frames;
};

} // namespace

std::array<int, roomCount + 1> RoomDistances(int target,
                                             const std::vector<std::pair<int, int>>& blocked) {
    // Frames at least: a room's width at 8 pixels a frame, or its height.
    constexpr int across = 75, upDown = 24;
    std::array<int, roomCount + 1> dist{};
    dist.fill(unreachable);
    dist[static_cast<std::size_t>(target)] = 0;
    // Passes over all rooms repeat until none improves, working back from the target. If room 2
    // leads right into the target it gets 75; if room 1 leads up into room 2 it gets 24 + 75 = 99.
    // Rooms without a way keep the unreachable value.
    for (bool changed = true; changed;) {
        changed = false;
        for (int r = 1; r <= roomCount; ++r) {
            const ExitRecord& e = rooms[static_cast<std::size_t>(r)].exits;
            const std::array<std::pair<int, int>, 4> ways = {
                {{e.right, across}, {e.left, across}, {e.up, upDown}, {e.down, upDown}}};
            for (const auto& [next, cost] : ways) {
                if (next < 1 || next > roomCount ||
                    dist[static_cast<std::size_t>(next)] == unreachable ||
                    std::find(blocked.begin(), blocked.end(), std::pair{r, next}) != blocked.end())
                    continue;
                const int d = dist[static_cast<std::size_t>(next)] + cost;
                if (d < dist[static_cast<std::size_t>(r)]) {
                    dist[static_cast<std::size_t>(r)] = d;
                    changed = true;
                }
            }
        }
    }
    return dist;
}

namespace {

// What decides the future of a state (the pictures' clocks do not).
std::uint64_t StateKey() {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](int v) {
        // Passing through 32 unsigned bits keeps a negative value from filling the upper half of
        // the number.
        h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(v));
        h *= 1099511628211ull;
    };
    mix(g.currentRoom);
    mix(g.heroX);
    mix(g.heroY);
    mix(g.airborne);
    // The phase counts only during a jump, so standing states that differ in a leftover phase are
    // treated as one.
    mix(g.airborne ? g.jumpPhase : 0);
    mix(g.jumpDrift);
    mix(g.heroFacing);
    mix(g.recoiling);
    mix(g.invulnerableTimer);
    mix(g.energy);
    mix(g.redrawCountdown);
    if (g.creaturePresent > 0) {
        // The creature counts only by how far it is from the hero, its way and whether it is
        // stunned. (Merging states only narrows the search: a route it finds is still played
        // exactly.)
        const int apart = (g.creatureX - g.heroX) / 64;
        mix(std::clamp(apart, -3, 3));
        mix(g.creatureDirection);
        mix(g.creatureStunTimer > 0);
    }
    mix(g.shotState > 0);
    if (g.shotState > 0) mix(g.shotDirection);
    // The moving lift would make nearly every frame look new, so it counts only where the hero is
    // in one of its two rooms and left of x 240.
    if (LiftRunning() && (g.currentRoom == Room::lift || g.currentRoom == Room::crypt) &&
        g.heroX < 240) {
        mix(g.liftY);
        mix(g.liftStep);
    }
    if (GhostAbout()) {
        mix(g.ghostX);
        mix(g.ghostDirection);
    }
    const int c = worldState.roomCharacter[static_cast<std::size_t>(g.currentRoom)];
    mix(c > 0 ? worldState.met[static_cast<std::size_t>(c)] : 0);
    return h;
}

// After the keys are let go: does the hero come to rest at the goal, unhurt, and stay unhurt
// through the frame that would take the action key?
bool RestsAtGoal(const Leg& leg, std::int16_t energy) {
    for (int i = 0; i < 12; ++i) {
        SearchFrame(0);
        if (g.energy < energy || g.gameOver) return false;
        if (g.redrawCountdown == 0 && g.airborne == 0 && g.recoiling == 0 && !KeyPressed()) {
            if (!leg.reached()) return false;
            // One more idle frame stands for the frame in which the action key will be pressed; a
            // hurt or a shift in it would spoil the menu keys.
            SearchFrame(0);
            return g.energy == energy && g.recoiling == 0 && leg.reached();
        }
    }
    return false;
}

} // namespace

bool FindRoute(const Leg& leg, std::vector<std::uint8_t>& route) {
    route.clear();
    const std::array<int, roomCount + 1> dist = RoomDistances(leg.room, leg.blocked);
    const std::int16_t startEnergy = g.energy;
    // With 5 energy and no margin a state with 4 is dropped; with a margin of 1 it is kept.
    const int minEnergy = startEnergy - leg.energyMargin;

    // A guess in frames at 8 pixels a frame. Outside the goal's room it adds the way to the
    // nearest useful edge, for example (600 - 440) / 8 = 20 for a right exit; inside, the way to
    // the leg's point if one is given. The 1000 stands for no useful edge.
    auto estimate = [&]() {
        const int room = g.currentRoom;
        int h = dist[static_cast<std::size_t>(room)];
        if (room != leg.room && room >= 1 && room <= roomCount) {
            // Towards the nearest edge whose exit leads closer.
            const ExitRecord& e = rooms[static_cast<std::size_t>(room)].exits;
            const int here = dist[static_cast<std::size_t>(room)];
            int edge = 1000;
            auto closer = [&](int next) {
                return next >= 1 && next <= roomCount &&
                       dist[static_cast<std::size_t>(next)] < here &&
                       std::find(leg.blocked.begin(), leg.blocked.end(), std::pair{room, next}) ==
                           leg.blocked.end();
            };
            if (closer(e.right)) edge = std::min(edge, (600 - g.heroX) / 8);
            if (closer(e.left)) edge = std::min(edge, g.heroX / 8);
            if (closer(e.up)) edge = std::min(edge, g.heroY / 8);
            if (closer(e.down)) edge = std::min(edge, (190 - g.heroY) / 8);
            if (edge < 1000) h += std::max(edge, 0);
        } else {
            if (leg.x >= 0) h += std::abs(g.heroX - leg.x) / 8;
            if (leg.y >= 0) h += std::abs(g.heroY - leg.y) / 8;
        }
        return h;
    };

    BeginSearch();
    std::vector<Node> nodes;
    nodes.reserve(1 << 16);
    std::unordered_set<std::uint64_t> seen;
    using Entry = std::pair<int, int>; // priority, node
    // With std::greater the smallest priority comes out first, and among equals the older node.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;

    Node first;
    Save(first.snap);
    first.parent = -1;
    first.keys = 0;
    first.frames = 0;
    nodes.push_back(first);
    seen.insert(StateKey());

    // A goal already met needs only the hero to rest.
    if (leg.reached() && RestsAtGoal(leg, startEnergy)) {
        EndSearch();
        return true;
    }
    Restore(nodes[0].snap);
    open.push({estimate() * 3, 0});

    int found = -1;
    while (!open.empty() && found < 0 && static_cast<int>(nodes.size()) < leg.maxStates) {
        const int index = open.top().second;
        open.pop();
        Restore(nodes[static_cast<std::size_t>(index)].snap);
        const bool airborne = g.airborne != 0;
        const bool still = g.redrawCountdown > 0 || g.recoiling != 0;
        const bool creature = g.creaturePresent > 0;
        std::vector<std::uint8_t> choices;
        // In the air only released keys are tried, and while still no plain steps, which keeps the
        // number of branches low.
        if (airborne) {
            choices = {0};
        } else if (still) {
            choices = {0, holdJump, holdJump | holdLeft, holdJump | holdRight};
        } else {
            choices = {0, holdLeft, holdRight, holdJump, holdJump | holdLeft, holdJump | holdRight};
        }
        if (creature && g.shotState == 0) {
            // The size is fixed beforehand because the loop appends to the same list. Six choices
            // become twelve, each once without and once with fire.
            const std::size_t n = choices.size();
            for (std::size_t i = 0; i < n; ++i)
                choices.push_back(static_cast<std::uint8_t>(choices[i] | holdFire));
        }
        // A copy, since adding nodes below may move the vector's storage.
        const Snapshot parent = nodes[static_cast<std::size_t>(index)].snap;
        const int frames = nodes[static_cast<std::size_t>(index)].frames + 1;
        for (std::uint8_t keys : choices) {
            Restore(parent);
            SearchFrame(keys);
            if (g.gameOver || g.energy < minEnergy || g.energy < 1) continue;
            // A victory is taken at once, without the test for rest, because no further play
            // follows it.
            if (g.victory) {
                // The escape ends the game at the end of this frame.
                if (!leg.reached()) continue;
                Node last;
                Save(last.snap);
                last.parent = index;
                last.keys = keys;
                last.frames = frames;
                nodes.push_back(std::move(last));
                found = static_cast<int>(nodes.size()) - 1;
                break;
            }
            // The first node to arrive at a state keeps it, even if a later one would get there in
            // fewer frames.
            if (!seen.insert(StateKey()).second) continue;
            Node child;
            Save(child.snap);
            child.parent = index;
            child.keys = keys;
            child.frames = frames;
            nodes.push_back(std::move(child));
            const int childIndex = static_cast<int>(nodes.size()) - 1;
            if (leg.reached() && g.airborne == 0 && g.recoiling == 0) {
                const std::int16_t energy = g.energy;
                if (RestsAtGoal(leg, energy)) {
                    found = childIndex;
                    break;
                }
                // RestsAtGoal has moved the game on, and the estimate below must see the child's
                // own state.
                Restore(nodes.back().snap);
            }
            // The estimate weighs three times as much as the frames spent, so the search heads for
            // the goal rather than proving the shortest way. 10 frames with an estimate of 20 give
            // 70.
            open.push({frames + estimate() * 3, childIndex});
        }
    }
    // Walks from the goal up to the root, which has no keys of its own, and so collects the frames
    // in reverse.
    if (found >= 0)
        for (int i = found; i > 0; i = nodes[static_cast<std::size_t>(i)].parent)
            route.push_back(nodes[static_cast<std::size_t>(i)].keys);
    std::reverse(route.begin(), route.end());
    const bool ok = found >= 0;
    if (!ok && std::getenv("PLANNER_DEBUG") != nullptr) {
        std::fprintf(stderr, "  no way found after %zu states\n", nodes.size());
        {
            // Only for the debug output: looks through every stored state for the one with the
            // lowest estimate.
            int best = 0, bestH = 1 << 30;
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                Restore(nodes[i].snap);
                if (estimate() < bestH) {
                    bestH = estimate();
                    best = static_cast<int>(i);
                }
            }
            Restore(nodes[static_cast<std::size_t>(best)].snap);
            std::fprintf(stderr,
                         "  closest: room %d x %d y %d airborne %d phase %d after %d frames\n",
                         g.currentRoom, g.heroX, g.heroY, g.airborne, g.jumpPhase,
                         nodes[static_cast<std::size_t>(best)].frames);
        }
    }
    EndSearch();
    return ok;
}
