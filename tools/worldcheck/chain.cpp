// The puzzle chain step by step: what each step opens and what stays shut.
#include "tools/worldcheck/chain.h"

#include <cstdio>
#include <functional>

#include "content/world_names.h"
#include "content/world_tables.h"
#include "game/world/rules.h"

namespace explore {

namespace {

// Checks that the game's puzzles can be solved in order and that no step can be skipped. Chain
// lists the stages, each with the world flags set so far, the rooms that must be reachable, the
// targets to reach and the gates still shut. RunWorldCheck explores the world once per stage with
// those flags and puts the resulting Reach to each target and gate. These hold their question as a
// function, built by small helpers from the world tables and the game's own rules. A stage builds
// on the ones before it, so their order matters.
struct Target {
    std::string what;
    std::function<bool(const Reach&)> met;
};

// A gate passes when its way is not reachable, the opposite sense of a Target.
struct Gate {
    std::string what;
    std::function<bool(const Reach&)> holds; // true while the way is still shut
    bool soft = false;                       // hazards only: reported, not required
};

// A full snapshot and not a change against the stage before, so each stage can be explored by
// itself.
struct Stage {
    std::string name;
    WorldFlags flags;          // all flags set once this step is done
    std::vector<Target> needs; // reachable once this step is done
    std::vector<Gate> shut;    // still shut before the next step
    std::vector<bool> rooms;   // exactly the rooms the hero can reach at this step
};

const RoomRecord& RoomOf(int room) {
    return rooms[static_cast<std::size_t>(room)];
}

// Reach of an object lying at its start place, by the pick-up rule.
Target PickUp(int room) {
    // The room number indexes the table directly. The values the test needs are copied into the
    // returned function, which is called long after this helper has returned.
    const RoomRecord& r = RoomOf(room);
    const int object = r.startObject;
    const int ex = objects[static_cast<std::size_t>(object)].iconExtentX;
    const int ey = objects[static_cast<std::size_t>(object)].iconExtentY;
    const int ox = r.startObjectX, oy = r.startObjectY;
    return {"pick up " + std::string(objects[static_cast<std::size_t>(object)].name.View()) +
                " in room " + std::to_string(room),
            [=](const Reach& reach) {
                return AnyStanding(reach, room, [&](const HeroState& s) {
                    return WithinReach(BodyOf(s.x, s.facing), s.y, ox, oy, ex, ey);
                });
            }};
}

// Takes the coin from the room table at the time of the call, unlike the targets, which carry
// their data with them.
bool CoinReached(const Reach& reach, int room) {
    const CoinPosition c = rooms[static_cast<std::size_t>(room)].coin;
    return AnyStanding(reach, room, [&](const HeroState& s) {
        return CoinWithinReach(BodyOf(s.x, s.facing), s.y, c);
    });
}

// Only the horizontal distance is tested: the hero's height in the room plays no part.
Target Near(int room) {
    const int c = RoomOf(room).character;
    const int x = characters[static_cast<std::size_t>(c)].x;
    return {"near " + std::string(characters[static_cast<std::size_t>(c)].name.View()) +
                " in room " + std::to_string(room),
            [=](const Reach& reach) {
                return AnyStanding(reach, room,
                                   [&](const HeroState& s) { return NearHero(s.x, x); });
            }};
}

// The returned function holds its own copy of the room record, since capture by value copies what
// r refers to.
Target UseSpot(int room) {
    const RoomRecord& r = RoomOf(room);
    const int object = r.useObject;
    return {"use " + std::string(objects[static_cast<std::size_t>(object)].name.View()) +
                " in room " + std::to_string(room),
            [=](const Reach& reach) {
                return AnyStanding(reach, room,
                                   [&](const HeroState& s) { return AtUseSpot(r, s.x, s.y); });
            }};
}

// The explosives must be dropped under the roof of room 17 (x 250-320, y 40-130).
Target ExplosivesSpot() {
    // The hero's feet are 44 below s.y, and the object's top lies its own height above them. For a
    // height of 10 and s.y = 60 the object lands at 60 + 44 - 10 = 94, within the 40-130 of the
    // roof.
    const int ey = objects[Object::explosives].iconExtentY;
    return {"lay the explosives under the roof of room 17", [=](const Reach& reach) {
                return AnyStanding(reach, Room::blockedEntrance, [&](const HeroState& s) {
                    return UnderTheRoof(s.x, s.y + 44 - ey); // dropped level with his feet
                });
            }};
}

// Rooms without a coin are passed over; the first coin out of reach settles the answer.
Target AllCoins() {
    return {"every coin", [](const Reach& reach) {
                for (int room = 1; room <= roomCount; ++room)
                    if (HasCoin(rooms[static_cast<std::size_t>(room)].coin) &&
                        !CoinReached(reach, room))
                        return false;
                return true;
            }};
}

// Asks for any state at all, where the other targets ask for a standing one.
Target Escape() {
    return {"walk into the house (room 37, x > 260)", [](const Reach& reach) {
                return AnyState(reach, 37, [](const HeroState& s) { return s.x > 260; });
            }};
}

// The room named is one that a later step opens. If it is reachable now, the puzzle in between can
// be skipped.
Gate Closed(int room, const std::string& what) {
    return {what + " (room " + std::to_string(room) + " out of reach)",
            [=](const Reach& reach) { return !reach.roomReached[static_cast<std::size_t>(room)]; }};
}

// The same test as Closed, but an open way is printed and not counted as a failure.
Gate SoftRoom(int room, const std::string& what) {
    return {what,
            [=](const Reach& reach) { return !reach.roomReached[static_cast<std::size_t>(room)]; },
            true};
}

// Builds the list by running totals: each add names only what is new at its step, and f and open
// carry everything earlier along.
std::vector<Stage> Chain() {
    namespace R = Room;
    namespace C = Character;
    std::vector<Stage> stages;
    WorldFlags f;
    // One entry more than there are rooms, so that room numbers from 1 index it directly.
    std::vector<bool> open(roomCount + 1, false);
    // The opened rooms are those that become reachable through the flags of the same call. They
    // must be complete, because RunWorldCheck compares the set exactly.
    auto add = [&](std::string name, const std::vector<int>& opens, const std::vector<int>& solved,
                   const std::vector<int>& satisfied, std::vector<Target> needs,
                   std::vector<Gate> shut) {
        for (int r : solved) f.solvedRooms.push_back(r);
        for (int c : satisfied) f.satisfied.push_back(c);
        for (int r : opens) open[static_cast<std::size_t>(r)] = true;
        // f and open are copied here, so what later steps add does not reach back into this stage.
        stages.push_back({std::move(name), f, std::move(needs), std::move(shut), open});
    };
    // The start of the game: no room solved and no character satisfied yet.
    add("In the cell", {R::madAmbrin, R::bodwinsCell}, {}, {},
        {PickUp(R::bodwinsCell), Near(R::madAmbrin), UseSpot(R::bodwinsCell)},
        {Closed(R::deepWell, "the cell door")});
    add("Cell door open",
        {R::deepWell, R::dungeons, R::mrGumbi, R::emptyCell, R::slartibartfast, R::stairway},
        {R::bodwinsCell}, {C::madAmbrin},
        {PickUp(R::slartibartfast), Near(R::mrGumbi), Near(R::slartibartfast), UseSpot(R::deepWell),
         UseSpot(R::stairway), PickUp(R::emptyCell), PickUp(R::dungeons)},
        {Closed(R::dungeonEntrance, "the burning stairs")});
    add("Flames put out",
        {R::dungeonEntrance, R::captainRicardo, R::josAtari, R::wineCellars, R::inquisitor},
        {R::deepWell, R::stairway}, {C::gumbi},
        {PickUp(R::wineCellars), PickUp(R::josAtari), Near(R::captainRicardo), Near(R::inquisitor)},
        {Closed(R::lift, "the Inquisitor")});
    add("Past the Inquisitor", {R::lift}, {R::josAtari}, {C::slartibartfast, C::inquisitor},
        {UseSpot(R::lift)}, {Closed(R::crypt, "the lift")});
    add("Lift running", {R::crypt, R::q, R::blockedEntrance, R::foxMulder, R::tunnelEntrance},
        {R::lift}, {},
        {Near(R::q), ExplosivesSpot(), Near(R::foxMulder), UseSpot(R::tunnelEntrance)},
        {Closed(R::castle, "the ceiling of room 17")});
    // The two gates open at different steps: the volcano with the next one, the moat with the one
    // after it.
    add("Ceiling open",
        {R::spanishInquisition, R::castleBackDoor, R::mysteriousPortrait, R::castle, R::gatehouse,
         R::castleStairway, R::banquetingHall, R::lowerChambers, R::largeWindow, R::wowbagger,
         R::roof, R::collapsedStaircase, R::quantell},
        {R::blockedEntrance}, {C::ricardo, C::q},
        {PickUp(R::castleStairway), Near(R::quantell), PickUp(R::largeWindow),
         Near(R::spanishInquisition), PickUp(R::wowbagger), Near(R::wowbagger),
         UseSpot(R::gatehouse)},
        {Closed(R::volcano, "the Inquisition"), Closed(R::moat, "the castle door")});
    add("Inquisition pleased", {R::bicycleRepairMan, R::volcano}, {}, {C::inquisition},
        {Near(R::bicycleRepairMan)}, {Closed(R::timTheEnchanter, "the rocks of room 19")});
    add("Castle door open", {R::moat, R::graveyard, R::graveyardGate}, {R::gatehouse},
        {C::quantell}, {UseSpot(R::graveyardGate), UseSpot(R::graveyard)},
        {Closed(R::blackKnight, "the graveyard gate")});
    // The dark room is opened by this very step, so its soft gate prints "open" when the rooms are
    // as expected.
    add("Rocks broken", {R::timTheEnchanter, R::darkness, R::mineShaft, R::conman},
        {R::tunnelEntrance}, {}, {PickUp(R::timTheEnchanter), Near(R::timTheEnchanter)},
        {SoftRoom(R::darkness, "the darkness of room 21 (hazards in the dark only)")});
    add("Graveyard gate open", {R::blackKnight}, {R::graveyardGate}, {}, {Near(R::blackKnight)},
        {SoftRoom(R::graveyard, "the ghost of the graveyard (it hurts, it does not bar)")});
    // Opens no room. It shows that trapping the ghost and satisfying two characters still leaves
    // the clouds shut.
    add("Ghost trapped", {}, {R::graveyard}, {C::bikeMan, C::wowbagger}, {Near(R::foxMulder)},
        {Closed(R::clouds, "the window")});
    add("Window broken", {R::clouds, R::olli}, {R::largeWindow}, {C::foxMulder},
        {Near(R::olli), PickUp(R::olli), UseSpot(R::olli)},
        {Closed(R::enchantedForest, "Conman and the Black Knight")});
    add("Room 21 lit", {}, {R::darkness}, {C::olli, C::tim}, {Near(R::conman)},
        {Closed(R::enchantedForest, "Conman")});
    add("Conman gone", {R::enchantedForest, R::knightsWhoSayNee}, {}, {C::conman},
        {UseSpot(R::blackKnight)},
        {Closed(R::moreClouds, "the barrier of room 43"),
         Closed(R::rogerTheShrubber, "the barrier of room 43")});
    // The stage just added already holds its copy of the flags, so conmanGone must be set there as
    // well as in f. Setting only f would leave out this stage; setting only the stage would lose
    // the flag in the later ones.
    stages.back().flags.conmanGone = true;
    f.conmanGone = true;
    // Keeps both gates of the step before: beating the knight must not bring the barrier down by
    // itself.
    add("Black Knight beaten", {}, {R::blackKnight}, {C::knight},
        {Near(R::blackKnight), UseSpot(R::olli)},
        {Closed(R::moreClouds, "the barrier of room 43"),
         Closed(R::rogerTheShrubber, "the barrier of room 43")});
    // The coins are asked for here, one step before the end, so all of them must be within reach
    // before the house opens.
    add("Barrier down", {R::moreClouds, R::skyHouse, R::rogerTheShrubber}, {R::olli}, {},
        {Near(R::rogerTheShrubber), AllCoins()}, {Closed(R::bodwinsHouse, "the Knights")});
    // The last step has no gates, as nothing is left to stay shut.
    add("Knights pleased", {R::bodwinsHouse}, {}, {C::knights, C::roger}, {Escape()}, {});
    return stages;
}

} // namespace

// Returns one report block per stage, passed or not, and one line in failures for each thing that
// went wrong; no failures means the chain holds. trapCheck adds a second exploration per stage.
CheckResult RunWorldCheck(bool trapCheck) {
    CheckResult result;
    for (const Stage& stage : Chain()) {
        const Reach reach = Explore(stage.flags, false, false);
        std::string block = stage.name + ": ";
        int roomsReached = 0;
        for (int r = 1; r <= roomCount; ++r)
            roomsReached += reach.roomReached[static_cast<std::size_t>(r)];
        block += std::to_string(roomsReached) + " rooms, " + std::to_string(reach.states.size()) +
                 " states\n";
        std::string extra, missing;
        // Compares both ways: a room reached too soon means a puzzle can be skipped, a room not
        // reached means the chain is broken. Room 0 is left out.
        for (int r = 1; r <= roomCount; ++r) {
            const bool reached = reach.roomReached[static_cast<std::size_t>(r)];
            if (reached && !stage.rooms[static_cast<std::size_t>(r)])
                extra += " " + std::to_string(r);
            if (!reached && stage.rooms[static_cast<std::size_t>(r)])
                missing += " " + std::to_string(r);
        }
        if (extra.empty() && missing.empty()) {
            block += "  ok    exactly the rooms of this step\n";
        } else {
            block += "  FAIL  rooms" + (extra.empty() ? "" : " open too early:" + extra) +
                     (missing.empty() ? "" : " out of reach:" + missing) + "\n";
            result.failures.push_back(stage.name + ": not the rooms of this step");
        }
        for (const Target& t : stage.needs) {
            const bool ok = t.met(reach);
            block += std::string(ok ? "  ok    " : "  FAIL  ") + t.what + "\n";
            if (!ok) result.failures.push_back(stage.name + ": cannot " + t.what);
        }
        for (const Gate& gate : stage.shut) {
            const bool ok = gate.holds(reach);
            // A gate that holds prints "shut"; one that does not prints "open" if soft and "FAIL"
            // if not.
            block += std::string(ok          ? "  shut  "
                                 : gate.soft ? "  open  "
                                             : "  FAIL  ") +
                     gate.what + "\n";
            if (!ok && !gate.soft)
                result.failures.push_back(stage.name + ": open too early: " + gate.what);
        }
        // Explores the same flags again with both switches on, and looks for states from which the
        // hero cannot return to the start. The room, target and gate checks above do not use this
        // wider result.
        if (trapCheck) {
            const Reach all = Explore(stage.flags, true, true);
            if (all.trapped.empty()) {
                block += "  ok    no place to get stuck (" + std::to_string(all.states.size()) +
                         " states with hurts)\n";
            } else {
                // One example per room, a standing one where there is one.
                std::vector<int> example(roomCount + 1, -1);
                for (int i : all.trapped) {
                    const HeroState& t = all.states[static_cast<std::size_t>(i)];
                    int& e = example[static_cast<std::size_t>(t.room)];
                    // The first trapped state of a room is kept, and gives way only when it is
                    // airborne and a standing one turns up. With an airborne state first and two
                    // standing ones after it, the first standing one stays.
                    if (e < 0 || (all.states[static_cast<std::size_t>(e)].airborne && !t.airborne))
                        e = i;
                }
                block += "  FAIL  " + std::to_string(all.trapped.size()) +
                         " states cannot get back to the start:\n";
                for (int r = 1; r <= roomCount; ++r) {
                    const int e = example[static_cast<std::size_t>(r)];
                    if (e < 0) continue;
                    const std::string where = Describe(all.states[static_cast<std::size_t>(e)]);
                    block += "          " + where + "\n";
                    // One failure per room, however many of its states are trapped; the full
                    // number is in the report block.
                    result.failures.push_back(stage.name + ": stuck at " + where);
                }
            }
        }
        result.report.push_back(block);
    }
    return result;
}

} // namespace explore
