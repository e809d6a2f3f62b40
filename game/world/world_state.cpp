// The changing world: start values, free places and the looks of the characters.
#include "game/world/world_state.h"
#include "content/world_names.h"

#include <algorithm>

// Places, inventory, rooms and characters count from 1; entry 0 of each array is spare.
WorldState worldState;

void ResetWorld() {
    for (int r = 1; r <= roomCount; ++r) {
        RoomState& room = worldState.rooms[r];
        room.solved = 0;
        room.places = {};
        // Must follow the clearing above. Places 2 and 3 start empty, and so does place 1 when
        // startObject is 0.
        room.places[1] = {rooms[r].startObject, rooms[r].startObjectX, rooms[r].startObjectY};
        worldState.roomCharacter[r] = rooms[r].character;
        worldState.coinPresent[r] = HasCoin(rooms[r].coin) ? 1 : 0;
    }
    for (int c = 1; c <= characterCount; ++c) {
        worldState.characters[c].held = {0, characters[c].startObject, 0, 0};
        worldState.characters[c].satisfied = 0;
        worldState.met[c] = 0;
    }
    worldState.inventory = {};
    worldState.coinsCollected = 0;
    worldState.swordStrikes = 0;
}

// Check for 0 before storing: entry 0 exists, but neither this search nor Holds looks there.
int FreePlace(const std::array<std::uint8_t, 4>& group) {
    for (int p = 1; p <= 3; ++p)
        if (group[p] == 0) return p;
    return 0;
}

int FreePlace(const std::array<ObjectPlace, 4>& group) {
    for (int p = 1; p <= 3; ++p)
        if (group[p].object == 0) return p;
    return 0;
}

bool Holds(int character, int object) {
    if (character < 1 || character > characterCount) return false;
    const auto& held = worldState.characters[character].held;
    // The search starts after the spare entry. Object 0 would match an empty place.
    return std::find(held.begin() + 1, held.end(), object) != held.end();
}

// Looks are further entries of the characters table, so a changed look brings its own position as
// well as its picture.
Look CharacterLook(int character) {
    if (character < 1 || character > characterCount) return {0, 0, 0};
    int look = character;
    using namespace Character;
    if (character == ricardo && Holds(ricardo, Object::wig)) look = ricardoInWig;
    if (character == gumbi && Holds(gumbi, Object::knottedHandkerchief))
        look = gumbiWithHandkerchief;
    // Tests the look, not the character: the boots show only over the handkerchief, so this must
    // come after that step.
    if (look == gumbiWithHandkerchief && Holds(gumbi, Object::wellingtonBoots))
        look = gumbiWithBoots;
    // No strokes leave the knight's own look, one gives knightOneArm, two or more knightCutDown.
    if (character == knight && worldState.swordStrikes == 1) look = knightOneArm;
    if (character == knight && worldState.swordStrikes > 1) look = knightCutDown;
    const CharacterRecord& where = characters[look];
    const int drop = look == knightCutDown ? 20 : 0; // the fallen Knight lies lower
    return {look, where.x, static_cast<std::int16_t>(where.y + drop)};
}
