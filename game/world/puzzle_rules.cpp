// What a use or a welcome gift does, meetings on approach, the guards and the escape.
#include "game/world/puzzle_rules.h"

#include <array>

#include "content/world_names.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/core/hero.h"
#include "game/world/rules.h"
#include "game/world/text_window.h"
#include "game/world/world_state.h"

namespace {

// Points for a sword stroke and for a welcome gift; the hero escapes past this x in his house.
constexpr int strokePoints = 20, giftPoints = 20;
constexpr int escapeX = 260;

// Applies the results of using or giving an object, and checks the hero's position for meetings,
// guards and the escape. The functions change worldState and gameState directly and show their
// texts through the modal ShowText, so each call blocks until the player answers. Satisfying a
// character here also switches off its meeting and its guard, since CheckMeeting and CheckGuard
// test the flags that Satisfy sets. Out-of-range rooms, objects and characters are ignored.
bool ValidPlace(int place) {
    return place >= 1 && place <= 3;
}

void EmptyInventoryPlace(int place) {
    if (ValidPlace(place)) worldState.inventory[place] = 0;
}

// A satisfied character is also met: its meeting text would no longer fit after the reward.
void Satisfy(int character) {
    worldState.characters[character].satisfied = 1;
    worldState.met[character] = 1;
}

} // namespace

void ApplyUse(int object, int inventoryPlace) {
    if (object < 1 || object > objectCount) return;
    const int room = gameState.currentRoom;
    if (room < 1 || room > roomCount) return;
    RoomState& state = worldState.rooms[room];

    if (object == Object::phasar) {
        // The explosives must lie up near the roof.
        for (int p = 3; p >= 1; --p) {
            const ObjectPlace& place = state.places[p];
            if (place.object != Object::explosives) continue;
            if (UnderTheRoof(place.x, place.y)) {
                ShowText(useTexts[Object::phasar], true);
                state.solved = 1;
                EmptyInventoryPlace(inventoryPlace);
                state.places[p].object = 0;
            }
            return;
        }
        return;
    }
    if (object == Object::sword) {
        gameState.score += strokePoints;
        ++worldState.swordStrikes;
        if (worldState.swordStrikes == 1) {
            ShowText(firstStrikeText, true);
            return;
        }
    }
    ShowText(useTexts[object], true);
    state.solved = 1;
    EmptyInventoryPlace(inventoryPlace);
    if (ValidPlace(inventoryPlace)) {
        if (object == Object::wellingtonBoots) // filled at the well
            worldState.inventory[inventoryPlace] = Object::bootsFullOfWater;
        if (object == Object::ectoTrap) // the trap holds the ghost
            worldState.inventory[inventoryPlace] = Object::fullEctoTrap;
    }
    if (object == Object::sword) Satisfy(Character::knight);
}

void ApplyGift(int character, int inventoryPlace) {
    if (character < 1 || character > characterCount) return;
    gameState.score += giftPoints;
    Satisfy(character);
    ShowText(rewardTexts[character], true);
    if (character == Character::knights) ShowText(knightsEscapeText, true);
    if (character == Character::conman) {
        // He runs off and leaves his sword where the plot was.
        worldState.roomCharacter[Room::conman] = 0;
        if (ValidPlace(inventoryPlace)) worldState.inventory[inventoryPlace] = Object::sword;
    }
}

bool CheckMeeting() {
    const int room = gameState.currentRoom;
    if (room < 1 || room > roomCount) return false;
    const int c = worldState.roomCharacter[room];
    if (c < 1 || c > characterCount || worldState.met[c] != 0) return false;
    // For a character at x 300 the hero is met from 270 to 340.
    if (!MeetsCharacter(gameState.heroX, characters[c].x)) return false;
    worldState.met[c] = 1;
    ShowText(meetTexts[c], false);
    return true;
}

bool CheckGuard() {
    const int room = gameState.currentRoom;
    if (room < 1 || room > roomCount) return false;
    const int c = worldState.roomCharacter[room];
    if (c < 1 || c > characterCount || worldState.characters[c].satisfied != 0) return false;
    const int x = characters[c].x;
    const GuardRecord* guard = GuardOf(c);
    // With the guard at x 300, one barring the left throws a hero at 269 to 350, and one barring
    // the right throws a hero at 361 to 220. Both landing spots are outside the barred part, so
    // the check does not fire again there.
    if (guard == nullptr || !GuardBars(*guard, gameState.heroX, x)) return false;
    gameState.heroX = static_cast<std::int16_t>(ThrownBackX(*guard, x));
    gameState.heroFacing = static_cast<std::int16_t>(ThrownBackFacing(*guard));
    ShowText(attackTexts[guard->attackText], false);
    ThrowBackHero();
    return true;
}

void CheckEscape() {
    if (gameState.currentRoom == Room::bodwinsHouse && gameState.heroX > escapeX)
        gameState.victory = 1;
}
