// Explores every movement state the hero can reach, frame by frame.
#include "tools/worldcheck/explorer.h"

#include <cstdio>
#include <deque>

#include "content/world_names.h"
#include "content/world_tables.h"
#include "game/core/creatures.h"
#include "game/core/game_state.h"
#include "game/core/hero.h"
#include "game/core/lift.h"
#include "game/world/rules.h"
#include "game/world/world_state.h"

namespace explore {

namespace {

// Searches breadth-first through the hero's movement states by running the game's own frame
// routines on the global game state. For each stored state Explore calls Step, which loads it into
// the globals, plays one frame with a set of keys and reads the result back; StateIndex then tells
// whether that result is new. ApplyFlags has to prepare the world first, since the steps consult
// it for guards and the lift. As everything passes through shared globals, two explorations must
// not overlap.
GameState& g = gameState;

constexpr int liftPhases = 206; // liftY -42..162 in steps of 2, times two directions

// Open-addressing map from packed state to its index.
class StateIndex {
  public:
    // The size must stay a power of two, because Slot and the probing use size - 1 as a bit mask.
    StateIndex() { Resize(1 << 20); }
    // Index of key, inserting it with value next when new; inserted tells which.
    std::uint32_t Find(std::uint64_t key, std::uint32_t next, bool& inserted) {
        // Keeps at least half of the slots vacant, so the probe loop always ends. With 524288 keys
        // stored, the next call doubles the first table, as 524289 * 2 exceeds 1048576. This must
        // come before Slot, whose result depends on the size.
        if ((count_ + 1) * 2 > keys_.size()) Resize(keys_.size() * 2);
        std::size_t at = Slot(key);
        while (keys_[at] != empty) {
            if (keys_[at] == key) {
                inserted = false;
                return values_[at];
            }
            at = (at + 1) & (keys_.size() - 1);
        }
        keys_[at] = key;
        values_[at] = next;
        ++count_;
        inserted = true;
        return next;
    }

  private:
    // Marks a vacant slot, so no packed state may have all 64 bits set.
    static constexpr std::uint64_t empty = ~0ULL;
    std::size_t Slot(std::uint64_t key) const {
        // Mixes the high bits into the low ones, which are all that the mask keeps; unmixed,
        // states differing only in their upper fields would share a slot.
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return static_cast<std::size_t>(key) & (keys_.size() - 1);
    }
    void Resize(std::size_t size) {
        std::vector<std::uint64_t> oldKeys = std::move(keys_);
        std::vector<std::uint32_t> oldValues = std::move(values_);
        keys_.assign(size, empty);
        values_.assign(size, 0);
        // Reinsertion counts the keys again from zero. The doubled table holds them all within the
        // limit, so Find does not grow it from inside this loop.
        count_ = 0;
        bool dummy = false;
        for (std::size_t i = 0; i < oldKeys.size(); ++i)
            if (oldKeys[i] != empty) Find(oldKeys[i], oldValues[i], dummy);
    }
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> values_;
    std::size_t count_ = 0;
};

// Each field needs its own bits, or two different states would count as one. The room has 6 bits
// (0 to 63), x + 128 and y + 256 have 10 each (x -128 to 895, y -256 to 767), the jump phase 5 and
// the drift 2; the lift takes the rest from bit 36.
std::uint64_t Pack(const HeroState& s) {
    std::uint64_t k = static_cast<std::uint64_t>(s.room);
    k |= static_cast<std::uint64_t>(s.x + 128) << 6;
    k |= static_cast<std::uint64_t>(s.y + 256) << 16;
    k |= static_cast<std::uint64_t>(s.facing == 2) << 26;
    k |= static_cast<std::uint64_t>(s.airborne) << 27;
    k |= static_cast<std::uint64_t>(s.jumpPhase) << 28;
    k |= static_cast<std::uint64_t>(s.drift) << 33;
    k |= static_cast<std::uint64_t>(s.recoiling) << 35;
    k |= static_cast<std::uint64_t>(s.lift) << 36;
    return k;
}

bool LiftMatters(const HeroState& s) {
    return LiftRunning() && (s.room == Room::lift || s.room == Room::crypt) && s.x <= 215;
}

// The inverse of LiftIndex: the index halved gives the height, its lowest bit the direction. Index
// 5 gives liftY 2 * 2 - 42 = -38 with step 2, and LiftIndex turns that back into 5. For liftAny
// the lift is parked at a fixed place, and Step neither moves nor rides it.
void SetLift(int index) {
    if (index == liftAny) {
        g.liftY = 160;
        g.liftStep = -2;
        return;
    }
    g.liftY = static_cast<std::int16_t>((index / 2) * 2 - 42);
    g.liftStep = static_cast<std::int16_t>(index % 2 ? 2 : -2);
}

int LiftIndex() {
    return ((g.liftY + 42) / 2) * 2 + (g.liftStep > 0 ? 1 : 0);
}

void Load(const HeroState& s) {
    g.currentRoom = static_cast<std::int16_t>(s.room);
    g.heroX = static_cast<std::int16_t>(s.x);
    g.heroY = static_cast<std::int16_t>(s.y);
    g.heroFacing = static_cast<std::int16_t>(s.facing);
    g.airborne = s.airborne;
    g.jumpPhase = static_cast<std::int16_t>(s.jumpPhase);
    g.jumpDrift = static_cast<std::int16_t>(s.drift);
    g.recoiling = s.recoiling;
    // From here to the timer, values that HeroState does not hold are set alike for every step.
    // Left over from the step before, they would make the result depend on the order of the
    // search. Step also reads this countdown afterwards to detect a room change.
    g.redrawCountdown = 0;
    g.energy = 5;
    g.gameOver = 0;
    g.invulnerableTimer = 0;
    SetLift(s.lift);
    ComputeBody();
}

// The lift's phase is kept only where it can matter and only when it is known; an unknown one
// is spread over every phase when the hero comes near the shaft (he can wait for any of them).
HeroState Read(bool liftKnown) {
    HeroState s{g.currentRoom, g.heroX,     g.heroY,          g.heroFacing, g.airborne != 0,
                g.jumpPhase,   g.jumpDrift, g.recoiling != 0, liftAny};
    if (liftKnown && LiftMatters(s)) s.lift = LiftIndex();
    if (!s.airborne) s.jumpPhase = s.drift = 0; // both are set afresh when a jump or fall starts
    return s;
}

// The guard who throws the hero back in his next frame (the rule of the guards, without the
// text), with where he stands; none when nobody bars the way.
struct Barring {
    const GuardRecord* guard = nullptr;
    int x = 0;
};
Barring BarringGuard(const HeroState& s) {
    const int c = worldState.roomCharacter[static_cast<std::size_t>(s.room)];
    // Character 0 means an empty room, which is also how ApplyFlags removes Conman; a satisfied
    // character bars nobody.
    if (c == 0 || worldState.characters[static_cast<std::size_t>(c)].satisfied) return {};
    const int x = characters[static_cast<std::size_t>(c)].x;
    const GuardRecord* guard = GuardOf(c);
    if (guard == nullptr || !GuardBars(*guard, s.x, x)) return {};
    return {guard, x};
}

// Keys: bit 0 left, 1 right, 2 jump.
bool Step(const HeroState& in, int keys, bool allowHurts, HeroState& out) {
    Load(in);
    g.frameKeys = {};
    g.frameKeys[keyLeft] = (keys & 1) != 0;
    g.frameKeys[keyRight] = (keys & 2) != 0;
    g.frameKeys[keyJump] = (keys & 4) != 0;
    const bool liftKnown = in.lift != liftAny;
    if (liftKnown) MoveLift();
    StartJump();
    if (!g.recoiling) WalkHero();
    CheckSideEdges();
    StartFall();
    if (liftKnown) RideLift();
    StepJump();
    // Noted before the hazards are checked, so that only a recoil starting there counts as a new
    // hurt, not one already under way.
    const bool wasRecoiling = g.recoiling != 0;
    CheckHazards();
    if (g.recoiling && !wasRecoiling && !allowHurts) return false;
    StepRecoil();
    CheckRoomEdges();
    // After a room change the hero stands still for one frame while the lift moves on.
    if (g.redrawCountdown > 0 && liftKnown) MoveLift();
    out = Read(liftKnown);
    if (const Barring b = BarringGuard(out); b.guard != nullptr) {
        // Thrown back beside the guard, hurt, onto the floor: reachable only by being hurt.
        if (!allowHurts) return false;
        const GuardRecord& guard = *b.guard;
        out = HeroState{
            out.room, ThrownBackX(guard, b.x), 156, ThrownBackFacing(guard), false, 0, 0, true,
            liftAny};
    }
    return true;
}

} // namespace

void ApplyFlags(const WorldFlags& flags) {
    // Clears what an earlier exploration left behind; the flags are then laid over the fresh
    // world.
    ResetWorld();
    for (int r : flags.solvedRooms) worldState.rooms[static_cast<std::size_t>(r)].solved = 1;
    for (int c : flags.satisfied) worldState.characters[static_cast<std::size_t>(c)].satisfied = 1;
    if (flags.conmanGone) worldState.roomCharacter[Room::conman] = 0;
    g.animPhase = 1;
}

Reach Explore(const WorldFlags& flags, bool allowHurts, bool trapCheck) {
    ApplyFlags(flags);
    Reach reach;
    reach.roomReached.assign(roomCount + 1, false);
    StateIndex index;
    std::vector<std::uint32_t> edgeStart, edges;
    auto add = [&](const HeroState& s) {
        bool inserted = false;
        const auto i =
            index.Find(Pack(s), static_cast<std::uint32_t>(reach.states.size()), inserted);
        if (inserted) reach.states.push_back(s);
        return i;
    };
    // The start gets index 0, which the trap check below relies on.
    add(HeroState{2, 400, 156, 1, false, 0, 0, false, liftAny});
    for (std::size_t i = 0; i < reach.states.size(); ++i) {
        if (trapCheck) edgeStart.push_back(static_cast<std::uint32_t>(edges.size()));
        // A copy, not a reference: add may grow the vector during this pass and move its elements.
        const HeroState s = reach.states[i];
        reach.roomReached[static_cast<std::size_t>(s.room)] = true;
        if (s.lift == liftAny && LiftMatters(s)) {
            // Stands for waiting until the lift is at any given phase, so one state gets 206
            // successors. No frame is played for it; each of the phases is stepped on its own
            // later.
            for (int p = 0; p < liftPhases; ++p) {
                HeroState t = s;
                t.lift = p;
                const auto j = add(t);
                if (trapCheck) edges.push_back(j);
            }
            continue;
        }
        const bool free = !s.airborne && !s.recoiling;
        // Left and right together (3 and 7) are not tried. The 0 must come first, because a hero
        // in the air or recoiling gets that entry alone before the loop breaks.
        static constexpr int keySets[] = {0, 1, 2, 4, 5, 6};
        for (int keys : keySets) {
            if (!free && keys != 0) break;
            HeroState t{};
            if (!Step(s, keys, allowHurts, t)) continue;
            const auto j = add(t);
            if (trapCheck) edges.push_back(j);
        }
    }
    if (trapCheck) {
        // Closes the range of the last state, so that edgeStart[i + 1] exists for every i.
        edgeStart.push_back(static_cast<std::uint32_t>(edges.size()));
        const std::size_t n = reach.states.size();
        std::vector<std::uint32_t> revStart(n + 1, 0), rev(edges.size());
        // Turns the edges round by a counting sort, so each state lists its predecessors. For 0 to
        // 1, 0 to 2 and 1 to 2, revStart becomes 0, 0, 1, 3: state 2 owns entries 1 and 2 of rev.
        for (auto e : edges) ++revStart[e + 1];
        for (std::size_t i = 0; i < n; ++i) revStart[i + 1] += revStart[i];
        std::vector<std::uint32_t> fill(revStart.begin(), revStart.end() - 1);
        for (std::size_t i = 0; i < n; ++i)
            for (auto e = edgeStart[i]; e < edgeStart[i + 1]; ++e)
                rev[fill[edges[e]]++] = static_cast<std::uint32_t>(i);
        std::vector<bool> back(n, false);
        // Searching backwards from the start finds in one pass every state that can return to it;
        // those left unmarked are the trapped ones.
        std::deque<std::uint32_t> queue{0};
        back[0] = true;
        while (!queue.empty()) {
            const auto v = queue.front();
            queue.pop_front();
            for (auto e = revStart[v]; e < revStart[v + 1]; ++e)
                if (!back[rev[e]]) {
                    back[rev[e]] = true;
                    queue.push_back(rev[e]);
                }
        }
        for (std::size_t i = 0; i < n; ++i)
            if (!back[i]) reach.trapped.push_back(static_cast<int>(i));
    }
    return reach;
}

// Scans all states of the Reach on every call, and is false for a room that was never reached.
bool AnyStanding(const Reach& reach, int room, const std::function<bool(const HeroState&)>& test) {
    for (const HeroState& s : reach.states)
        if (s.room == room && !s.airborne && !s.recoiling && test(s)) return true;
    return false;
}

bool AnyState(const Reach& reach, int room, const std::function<bool(const HeroState&)>& test) {
    for (const HeroState& s : reach.states)
        if (s.room == room && test(s)) return true;
    return false;
}

std::string Describe(const HeroState& s) {
    char text[128];
    std::snprintf(text, sizeof text, "room %d x %d y %d %s%s", s.room, s.x, s.y,
                  s.airborne ? "in the air" : "standing", s.recoiling ? ", recoiling" : "");
    return text;
}

} // namespace explore
