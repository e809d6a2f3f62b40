// The constant world: one record per room, object and character, and every text block. All tables
// are indexed from 1; entry 0 is unused.
#pragma once

#include <array>
#include <cstdint>

#include "common/pstring.h"
#include "content/world_names.h"

constexpr int roomCount = 50;
constexpr int objectCount = 31;
constexpr int characterCount = 22;

// Every message of the game: exactly 8 lines of at most 60 characters, used lines 1..n.
using TextLine = PString<60>;
using TextBlock = std::array<TextLine, 8>;

struct ExitRecord {
    // Room numbers, Room::none where there is no exit.
    std::uint8_t right = Room::none, down = Room::none, left = Room::none, up = Room::none;
};

struct CoinPosition {
    std::int16_t x, y; // top left corner of the coin
    friend constexpr bool operator==(CoinPosition, CoinPosition) = default;
};

// A room without a coin keeps this place, off the play area.
constexpr CoinPosition noCoin{1000, 1000};
constexpr bool HasCoin(CoinPosition coin) {
    return coin != noCoin;
}

// One room: what is drawn for it, where it leads, and what lies, stands and works in it at the
// start. The use fields are all 0 where useObject is Object::none.
struct RoomRecord {
    PString<40> name; // shown in the strip below the play area
    ExitRecord exits;
    std::uint8_t background = Background::black; // the look of palette entry 0 in this room
    bool hasCreature = false;                    // a patrolling creature lives here
    CoinPosition coin = noCoin;
    std::int16_t startObject = Object::none, startObjectX = 0, startObjectY = 0;
    std::int16_t character = Character::none;
    std::int16_t useObject = Object::none, useMinX = 0, useMaxX = 0, useMinY = 0, useMaxY = 0;
};

struct ObjectRecord {
    PString<26> name;
    std::uint8_t iconExtentX, iconExtentY; // icon width - 1, height - 1
};

struct CharacterRecord {
    PString<20> name;
    std::int16_t x = 0, y = 0; // where the picture is drawn; x is the reference for nearness
    std::int16_t wantedObject = Object::none;
    std::uint8_t startObject = Object::none; // held at the start
};

extern const std::array<RoomRecord, roomCount + 1> rooms;
extern const std::array<ObjectRecord, objectCount + 1> objects;
extern const std::array<CharacterRecord, characterCount + 1> characters;
extern const std::array<TextBlock, 5> uiTexts; // 1..4

// Story and dialogue (world_texts.cpp).
extern const std::array<TextBlock, objectCount + 1> useTexts;
extern const std::array<TextBlock, characterCount + 1> meetTexts;
extern const std::array<TextBlock, characterCount + 1> rewardTexts;
extern const std::array<TextBlock, 6> attackTexts; // 1..5
extern const TextBlock firstStrikeText;
extern const TextBlock knightsEscapeText;
extern const std::array<TextBlock, 3> introTexts; // 1..2
extern const TextBlock endingText;
