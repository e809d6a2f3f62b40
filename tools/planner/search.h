// Finds the held keys, frame by frame, that take the hero from the committed state to a goal.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/world_tables.h"

struct Leg {
    std::function<bool()> reached;            // on the state after a frame
    int room = 0;                             // where the goal lies, for the distance estimate
    int x = -1, y = -1;                       // a point near it, when known
    int energyMargin = 0;                     // hurts allowed on the way
    int maxStates = 1'500'000;                // the search's bound
    std::vector<std::pair<int, int>> blocked; // room exits found impassable (from, to)
};

// The held keys of each frame; empty when no way was found within the search's bounds.
// The committed state is left as it was.
bool FindRoute(const Leg& leg, std::vector<std::uint8_t>& route);

// Least frames from each room to the target room along the exits (unreachable: none).
constexpr int unreachable = 1 << 20;
std::array<int, roomCount + 1> RoomDistances(int target,
                                             const std::vector<std::pair<int, int>>& blocked);
