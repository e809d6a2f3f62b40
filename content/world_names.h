// Names for the world's numbers: rooms, objects, characters, room backgrounds, the guards and the
// seven held keys.
// Each number is the index into its table in world_tables.h (tables start at 1; 0 is "none").
#pragma once

#include <array>
#include <cstdint>

namespace Room {
enum : int {
    none = 0,
    madAmbrin = 1,
    bodwinsCell = 2,
    deepWell = 3,
    dungeons = 4,
    mrGumbi = 5,
    emptyCell = 6,
    slartibartfast = 7,
    stairway = 8,
    dungeonEntrance = 9,
    captainRicardo = 10,
    josAtari = 11,
    wineCellars = 12,
    inquisitor = 13,
    lift = 14,
    crypt = 15,
    q = 16,
    blockedEntrance = 17,
    foxMulder = 18,
    tunnelEntrance = 19,
    timTheEnchanter = 20,
    darkness = 21,
    mineShaft = 22,
    conman = 23,
    bicycleRepairMan = 24,
    volcano = 25,
    spanishInquisition = 26,
    castleBackDoor = 27,
    mysteriousPortrait = 28,
    castle = 29,
    gatehouse = 30,
    moat = 31,
    graveyard = 32,
    graveyardGate = 33,
    blackKnight = 34,
    enchantedForest = 35,
    knightsWhoSayNee = 36,
    bodwinsHouse = 37,
    castleStairway = 38,
    banquetingHall = 39,
    lowerChambers = 40,
    largeWindow = 41,
    clouds = 42,
    olli = 43,
    moreClouds = 44,
    skyHouse = 45,
    rogerTheShrubber = 46,
    wowbagger = 47,
    roof = 48,
    collapsedStaircase = 49,
    quantell = 50,
};
// The last room of the dungeons; the rooms after it are outside.
constexpr int lastDungeon = conman;
} // namespace Room

namespace Object {
enum : int {
    none = 0,
    fakeCv = 1,
    pickaxe = 2,
    alcohol = 3,
    holyHandgrenade = 4,
    number42 = 5,
    shrubbery = 6,
    sword = 7,
    wellingtonBoots = 8,
    planOfFjords = 9,
    mrKey = 10,
    skeletonKey = 11,
    brick = 12,
    knottedHandkerchief = 13,
    bootsFullOfWater = 14,
    castleKey = 15,
    explosives = 16,
    redHerring = 17,
    comfyChair = 18,
    fixedBike = 19,
    brokenBike = 20,
    canOfOil = 21,
    wig = 22,
    ectoTrap = 23,
    fullEctoTrap = 24,
    phasar = 25,
    bookOfSarcasm = 26,
    coins = 27,
    plot = 28,
    mrRat = 29,
    cog = 30,
    burningTorch = 31,
};
} // namespace Object

// Some characters have one number per look (Mr. Gumbi, the Knight, Capt. Ricardo).
namespace Character {
enum : int {
    none = 0,
    wowbagger = 1,
    foxMulder = 2,
    quantell = 3,
    inquisitor = 4,
    madAmbrin = 5,
    slartibartfast = 6,
    conman = 7,
    gumbiWithBoots = 8, // with the handkerchief and the boots
    gumbi = 9,
    gumbiWithHandkerchief = 10,
    knight = 11,
    knightOneArm = 12,
    knightCutDown = 13,
    roger = 14,
    olli = 15,
    inquisition = 16,
    q = 17,
    ricardo = 18,
    ricardoInWig = 19,
    bikeMan = 20,
    tim = 21,
    knights = 22,
};
} // namespace Character

// The look of palette entry 0 while a room is shown (RoomRecord::background).
namespace Background {
enum : std::uint8_t {
    black = 0,
    grey = 1,     // the dungeons
    darkCyan = 2, // outside and in the castle
};
} // namespace Background

// The four system messages of uiTexts.
namespace UiText {
enum : int {
    carryingTooMuch = 1,
    roomFull = 2,
    nobodyNear = 3,
    nothingHappens = 4,
};
} // namespace UiText

// The characters who bar the way until satisfied, and which side of them they bar.
struct GuardRecord {
    int character;
    bool barsLeft; // the part of the room left of the guard, else the part right of him
    int attackText;
};
constexpr std::array<GuardRecord, 5> guards = {{
    {Character::inquisitor, true, 1},
    {Character::inquisition, true, 2},
    {Character::conman, false, 3},
    {Character::knight, false, 4},
    {Character::knights, false, 5},
}};

// The hero's facings.
constexpr int facingLeft = 1, facingRight = 2;

// The seven keys the game holds, entries of GameState::keyState and frameKeys.
constexpr int keyLeft = 0, keyRight = 1, keyUp = 2, keyDown = 3, keyJump = 4, keyFire = 5,
              keyShift = 6;
constexpr int keyCount = 7;
