// The changing world: solved rooms, object places, inventory, characters, coins, meetings.
#pragma once

#include <array>
#include <cstdint>

#include "content/world_tables.h"

struct ObjectPlace {
    std::int16_t object; // 0 = empty
    std::int16_t x, y;
    bool operator==(const ObjectPlace&) const = default;
};

struct RoomState {
    std::uint8_t solved;
    std::array<ObjectPlace, 4> places; // 1..3
    bool operator==(const RoomState&) const = default;
};

struct CharacterState {
    std::array<std::uint8_t, 4> held; // 1..3
    std::uint8_t satisfied;
    bool operator==(const CharacterState&) const = default;
};

struct WorldState {
    std::array<RoomState, roomCount + 1> rooms;
    std::array<std::int16_t, roomCount + 1> roomCharacter;
    std::array<CharacterState, characterCount + 1> characters;
    std::array<std::uint8_t, 4> inventory; // 1..3
    std::array<std::uint8_t, roomCount + 1> coinPresent;
    std::int16_t coinsCollected;
    std::array<std::uint8_t, characterCount + 1> met;
    std::int16_t swordStrikes;
    bool operator==(const WorldState&) const = default;
};

extern WorldState worldState;

void ResetWorld();

// The lowest-numbered empty place of a group of three (1..3), 0 when all are full.
int FreePlace(const std::array<std::uint8_t, 4>& group);
int FreePlace(const std::array<ObjectPlace, 4>& group);

// True when one of the character's held places holds the object.
bool Holds(int character, int object);

struct Look {
    int picture;
    std::int16_t x, y;
};
// The picture a room's character is drawn with, and where.
Look CharacterLook(int character);
