// The constant world: rooms, exits, objects, characters, coins and every text block.
// All tables are indexed from 1; entry 0 is unused.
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
    std::uint8_t right, down, left, up; // room numbers, 0 = no exit
};

struct CoinPosition {
    std::int16_t x, y; // 1000, 1000: no coin
};

struct RoomRecord {
    std::int16_t startObject, startObjectX, startObjectY;
    std::int16_t character;
    std::int16_t useObject, useMinX, useMaxX, useMinY, useMaxY;
};

struct ObjectRecord {
    PString<26> name;
    std::uint8_t iconExtentX, iconExtentY; // icon width - 1, height - 1
};

struct CharacterRecord {
    std::int16_t x, y;
    std::int16_t wantedObject;
    std::uint8_t startObject;
};

extern const std::array<PString<40>, roomCount + 1> roomNames;
extern const std::array<ExitRecord, roomCount + 1> roomExits;
extern const std::array<std::uint8_t, roomCount + 1> roomBackground;
extern const std::array<std::uint8_t, roomCount + 1> roomHasCreature;
extern const std::array<CoinPosition, roomCount + 1> coinPositions;
extern const std::array<RoomRecord, roomCount + 1> rooms;
extern const std::array<ObjectRecord, objectCount + 1> objects;
extern const std::array<PString<20>, characterCount + 1> characterNames;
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
