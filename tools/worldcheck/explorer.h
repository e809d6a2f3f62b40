// Where the hero can go: a search over the hero's exact movement states, driven frame by frame
// by the game's own movement code (walking, jumping, falling, room edges, hazards, the lift).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace explore {

// One movement state of the hero (and of the lift where it matters).
struct HeroState {
    int room, x, y, facing;
    bool airborne;
    int jumpPhase, drift;
    bool recoiling;
    int lift; // lift index, or liftAny when the lift cannot matter
};
constexpr int liftAny = 255;

// The world as it stands at one step of the puzzle chain.
struct WorldFlags {
    std::vector<int> solvedRooms;
    std::vector<int> satisfied; // characters
    bool conmanGone = false;
};

struct Reach {
    std::vector<HeroState> states; // every state reached
    std::vector<bool> roomReached; // by room 1..50
    std::vector<int> trapped;      // indices into states that cannot get back to the start
};

// Sets the world flags (and resets the world and hero around them).
void ApplyFlags(const WorldFlags& flags);

// Every state reachable from the start (room 2, x 400, y 156). With hurts allowed the hero may
// be hurt by hazards (he recoils as in play); otherwise a hurt ends that path. With trapCheck,
// also lists the states from which the start can no longer be reached.
Reach Explore(const WorldFlags& flags, bool allowHurts, bool trapCheck);

// True when some standing state of the room satisfies the test.
bool AnyStanding(const Reach& reach, int room, const std::function<bool(const HeroState&)>& test);
bool AnyState(const Reach& reach, int room, const std::function<bool(const HeroState&)>& test);

std::string Describe(const HeroState& s);

} // namespace explore
