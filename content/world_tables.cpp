// The constant world: rooms, exits, objects, characters and the four system messages.
#include "content/world_tables.h"

namespace {

// Marks an entry without a coin. The value lies well beyond the coordinates used for rooms in
// these tables, where x ends at 639 and y at 240, so it can't be mistaken for a real place. Keep
// it equal to the pair named beside CoinPosition in the header, as a reader of the table has no
// other sign that a coin is absent.
constexpr CoinPosition noCoin{1000, 1000};

} // namespace

// The position in the list is the room number, so the order must follow the Room enum: a name
// inserted in the middle would shift all later rooms by one. A name too many fails to compile, but
// a missing one only leaves an empty string at the end. Names may have at most 40 characters; the
// longest, room 47, has 36. The header's extern declaration gives this const table external
// linkage, which a const at namespace scope would otherwise not have.
const std::array<PString<40>, roomCount + 1> roomNames = {
    "",
    "Mad Ambrin",
    "Bodwin's Cell",
    "The Deep Well",
    "Dungeons",
    "Mr. Gumbi",
    "Empty Cell",
    "Slartibartfast",
    "Stairway",
    "Dungeon Entrance",
    "Captain Jean-Lucy Ricardo",
    "Jos' Atari",
    "Wine Cellars",
    "The Inquisitor",
    "The Lift",
    "Crypt",
    "Q",
    "Blocked Entrance",
    "Fox Mulder",
    "Tunnel Entrance",
    "Tim the Enchanter",
    "DANGER; DARKNESS!",
    "The Mine Shaft",
    "Conman the Barbaric",
    "Bicycle Repair Man",
    "Volcano",
    "The Spainsh Inquisition",
    "Castle Back Door",
    "The Mysterious Portrait",
    "The Castle",
    "The Gatehouse",
    "Moat",
    "The Graveyard",
    "Graveyard Gate",
    "The Black Knight",
    "The Enchanted Forest",
    "The Knights Who Say \"Nee\"",
    "Bodwin's House",
    "Castle Stairway",
    "The Banqueting Hall",
    "Lower Chambers",
    "Large Window",
    "Clouds",
    "Olli The Annoying",
    "More Clouds",
    "The Sky House",
    "Roger the Shrubber",
    "Wowbagger the Indefinitely Prolonged",
    "The Roof",
    "Collapsed Staircase",
    "Quantell",
};

// right, down, left, up
const std::array<ExitRecord, roomCount + 1> roomExits = {{
    {0, 0, 0, 0},     {2, 0, 0, 0}, // 1
    {3, 0, 1, 0},                   // 2
    {4, 0, 2, 14},                  // 3
    {5, 0, 3, 13},                  // 4
    {6, 0, 4, 12},                  // 5
    {7, 0, 5, 11},                  // 6
    {8, 0, 6, 10},                  // 7
    {0, 0, 7, 9},                   // 8
    {0, 8, 10, 20},                 // 9
    {9, 7, 11, 19},                 // 10
    {10, 6, 12, 18},                // 11
    {11, 5, 13, 17},                // 12
    {12, 4, 14, 16},                // 13
    {13, 3, 0, 15},                 // 14
    {16, 14, 0, 27},                // 15
    {17, 13, 15, 28},               // 16
    {18, 12, 16, 29},               // 17
    {19, 11, 17, 30},               // 18
    {20, 10, 18, 31},               // 19
    {21, 9, 19, 32},                // 20
    {22, 0, 20, 33},                // 21
    {23, 0, 21, 34},                // 22
    {0, 0, 22, 35},                 // 23
    {25, 0, 0, 0},                  // 24
    {26, 0, 24, 0},                 // 25
    {27, 0, 25, 0},                 // 26
    {28, 15, 26, 38},               // 27
    {29, 16, 27, 39},               // 28
    {30, 17, 28, 40},               // 29
    {31, 18, 29, 41},               // 30
    {32, 19, 30, 42},               // 31
    {33, 20, 31, 43},               // 32
    {34, 21, 32, 44},               // 33
    {35, 22, 33, 45},               // 34
    {36, 23, 34, 46},               // 35
    {37, 0, 35, 0},                 // 36
    {0, 0, 36, 0},                  // 37
    {39, 27, 0, 47},                // 38
    {40, 28, 38, 48},               // 39
    {41, 29, 39, 49},               // 40
    {42, 30, 40, 50},               // 41
    {43, 31, 41, 0},                // 42
    {44, 32, 42, 0},                // 43
    {45, 33, 43, 0},                // 44
    {46, 34, 44, 0},                // 45
    {0, 35, 45, 0},                 // 46
    {48, 38, 0, 0},                 // 47
    {49, 39, 47, 0},                // 48
    {50, 40, 48, 0},                // 49
    {0, 41, 49, 0},                 // 50
}};

// Palette entry 0 per room: 1 grey in the dungeons (rooms 1 to 23), 2 dark cyan outside.
const std::array<std::uint8_t, roomCount + 1> roomBackground = {
    0,                            //
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 1-10
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // 11-20
    1, 1, 1, 2, 2, 2, 2, 2, 2, 2, // 21-30
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, // 31-40
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, // 41-50
};

// A flag of 1 marks rooms 4, 6, 12, 22, 27, 28, 35, 39, 40, 45 and 48. None of these has a
// character in its rooms record, so a creature and a character never start in the same room. Check
// that record before setting another flag here.
const std::array<std::uint8_t, roomCount + 1> roomHasCreature = {
    0,                            //
    0, 0, 0, 1, 0, 1, 0, 0, 0, 0, // 1-10
    0, 1, 0, 0, 0, 0, 0, 0, 0, 0, // 11-20
    0, 1, 0, 0, 0, 0, 1, 1, 0, 0, // 21-30
    0, 0, 0, 0, 1, 0, 0, 0, 1, 1, // 31-40
    0, 0, 0, 0, 1, 0, 0, 1, 0, 0, // 41-50
};

// Besides the unused entry 0, rooms 8, 14, 37, 38 and 46 have no coin, which leaves 50 - 5 = 45
// coins. That is exactly the price Roger names in his dialogue, so the player has none to spare.
// Adding or removing a coin here breaks the match with meetTexts[14] and rewardTexts[14].
const std::array<CoinPosition, roomCount + 1> coinPositions = {{
    noCoin,     {480, 186}, {235, 146}, {485, 186}, {210, 106}, {126, 106}, // 0-5
    {430, 186}, {170, 186}, noCoin,     {555, 186}, {86, 186},              // 6-10
    {222, 186}, {440, 186}, {170, 186}, noCoin,     {80, 80},               // 11-15
    {220, 186}, {272, 106}, {424, 186}, {450, 186}, {190, 186},             // 16-20
    {555, 186}, {175, 186}, {540, 186}, {230, 186}, {380, 106},             // 21-25
    {66, 186},  {140, 66},  {320, 106}, {100, 106}, {100, 106},             // 26-30
    {460, 186}, {260, 186}, {390, 186}, {490, 186}, {302, 186},             // 31-35
    {180, 186}, noCoin,     noCoin,     {290, 146}, {280, 186},             // 36-40
    {90, 186},  {350, 186}, {466, 186}, {338, 186}, {310, 186},             // 41-45
    noCoin,     {540, 186}, {460, 186}, {320, 186}, {210, 146},             // 46-50
}};

// startObject, x, y, character, useObject, useMinX, useMaxX, useMinY, useMaxY
const std::array<RoomRecord, roomCount + 1> rooms = [] {
    // The braces zero all records, so a room without a line below has no object, no character and
    // no place of use; without them those fields would be indeterminate. Take r[2]: Mr. Rat (29)
    // starts at 160, 153, nobody lives there, and Mr. Key (10) works between x 520 and 639 and y
    // 80 and 200. Characters with several looks start with 9, 11 or 18, the numbers that have
    // dialogue.
    std::array<RoomRecord, roomCount + 1> r{};
    r[1] = {0, 0, 0, 5, 0, 0, 0, 0, 0};
    r[2] = {29, 160, 153, 0, 10, 520, 639, 80, 200};
    r[3] = {0, 0, 0, 0, 8, 140, 450, 140, 200};
    r[4] = {22, 450, 107, 0, 0, 0, 0, 0, 0};
    r[5] = {0, 0, 0, 9, 0, 0, 0, 0, 0};
    r[6] = {26, 200, 167, 0, 0, 0, 0, 0, 0};
    r[7] = {13, 250, 171, 6, 0, 0, 0, 0, 0};
    r[8] = {0, 0, 0, 0, 14, 170, 639, 40, 200};
    r[10] = {0, 0, 0, 18, 0, 0, 0, 0, 0};
    r[11] = {30, 400, 160, 0, 0, 0, 0, 0, 0};
    r[12] = {9, 256, 169, 0, 0, 0, 0, 0, 0};
    r[13] = {0, 0, 0, 4, 0, 0, 0, 0, 0};
    r[14] = {0, 0, 0, 0, 30, 300, 430, 140, 200};
    r[16] = {0, 0, 0, 17, 0, 0, 0, 0, 0};
    r[17] = {0, 0, 0, 0, 25, 0, 639, 0, 240};
    r[18] = {0, 0, 0, 2, 0, 0, 0, 0, 0};
    r[19] = {0, 0, 0, 0, 2, 70, 290, 80, 200};
    r[20] = {3, 488, 169, 21, 0, 0, 0, 0, 0};
    r[21] = {0, 0, 0, 0, 31, 0, 639, 0, 240};
    r[22] = {17, 300, 186, 0, 0, 0, 0, 0, 0};
    r[23] = {0, 0, 0, 7, 0, 0, 0, 0, 0};
    r[24] = {0, 0, 0, 20, 0, 0, 0, 0, 0};
    r[26] = {0, 0, 0, 16, 0, 0, 0, 0, 0};
    r[30] = {0, 0, 0, 0, 15, 380, 480, 120, 200};
    r[32] = {0, 0, 0, 0, 23, 0, 639, 0, 240};
    r[33] = {0, 0, 0, 0, 11, 530, 639, 140, 200};
    r[34] = {0, 0, 0, 11, 7, 360, 530, 120, 200};
    r[36] = {0, 0, 0, 22, 0, 0, 0, 0, 0};
    r[38] = {5, 64, 164, 0, 0, 0, 0, 0, 0};
    r[41] = {18, 480, 160, 0, 12, 460, 639, 120, 200};
    r[43] = {4, 100, 171, 15, 21, 110, 210, 140, 200};
    r[46] = {0, 0, 0, 14, 0, 0, 0, 0, 0};
    r[47] = {20, 135, 164, 1, 0, 0, 0, 0, 0};
    r[50] = {0, 0, 0, 3, 0, 0, 0, 0, 0};
    return r;
}();

namespace {

// An object record from its icon's width and height.
constexpr ObjectRecord Item(const char* name, int width, int height) {
    // The record stores the offset of the last column and row, not the size: a 30 by 31 icon
    // becomes 29 and 30. Sizes must lie between 1 and 256, since 0 would wrap round to 255. The
    // casts are needed because braces refuse to narrow an int parameter to a byte.
    return {name, static_cast<std::uint8_t>(width - 1), static_cast<std::uint8_t>(height - 1)};
}

} // namespace

// The order must follow the Object enum. Entry 0 is written as ObjectRecord{} because, inside a
// single pair of outer braces, a bare {} would stand for the whole inner array and leave the items
// after it as surplus. Names hold at most 26 characters, and "Full Ecto-containment trap" uses all
// of them. Objects 7, 14, 24 and 27 have no starting place in rooms or characters, so they have to
// come into play during the game.
const std::array<ObjectRecord, objectCount + 1> objects = {
    ObjectRecord{},
    Item("Fake CV", 30, 31),
    Item("Pickaxe", 27, 35),
    Item("Alcohol", 28, 32),
    Item("Holy Handgrenade", 22, 30),
    Item("Number 42", 39, 37),
    Item("Shrubbery", 56, 28),
    Item("Sword", 19, 31),
    Item("Wellington Boots", 33, 33),
    Item("Plan of Norweigen Fjords", 28, 32),
    Item("Mr. Key", 18, 39),
    Item("Skeleton Key", 18, 40),
    Item("Brick", 41, 30),
    Item("Knotted Handkerchief", 48, 30),
    Item("Boots full of water", 27, 25),
    Item("Castle Key", 51, 17),
    Item("Explosives", 53, 38),
    Item("Red Herring", 44, 15),
    Item("Comfy Chair", 36, 41),
    Item("Fixed Bike", 55, 31),
    Item("Broken Bike", 56, 37),
    Item("Can of Oil", 39, 43),
    Item("Wig", 34, 14),
    Item("Ecto-containment trap", 47, 20),
    Item("Full Ecto-containment trap", 58, 33),
    Item("Phasar", 57, 19),
    Item("Book of Sarcasm", 33, 34),
    Item("Coins", 49, 33),
    Item("Plot", 23, 31),
    Item("Mr. Rat", 37, 8),
    Item("Cog", 36, 27),
    Item("Burning Torch", 23, 38),
};

// Repeated names are intended: numbers 8 to 10, 11 to 13 and 18 to 19 are looks of one person, so
// the name stays the same when the number changes. For that reason a name can't serve to find a
// character; use the number.
const std::array<PString<20>, characterCount + 1> characterNames = {
    "",
    "Wowbagger",
    "Fox Mulder",
    "Quantell",
    "The Inquisitor",
    "Mad Ambrin",
    "Slartibartfast",
    "Conman",
    "Mr. Gumbi",
    "Mr. Gumbi",
    "Mr. Gumbi",
    "The Knight",
    "The Knight",
    "The Knight",
    "Roger",
    "Olli",
    "The Inquisition",
    "Q",
    "Capt. Ricardo",
    "Capt. Ricardo",
    "Bike Man",
    "Tim",
    "The Knights",
};

// x, y, wantedObject, startObject
const std::array<CharacterRecord, characterCount + 1> characters = {{
    {0, 0, 0, 0},       {70, 111, 19, 23}, // 1 Wowbagger
    {45, 117, 24, 12},                     // 2 Fox Mulder
    {480, 120, 5, 15},                     // 3 Quantell
    {310, 131, 1, 11},                     // 4 The Inquisitor
    {64, 125, 29, 10},                     // 5 Mad Ambrin
    {460, 124, 9, 1},                      // 6 Slartibartfast
    {450, 127, 28, 0},                     // 7 Conman
    {450, 103, 13, 8},                     // 8 Mr. Gumbi, with the handkerchief and the boots
    {450, 103, 13, 8},                     // 9 Mr. Gumbi
    {450, 103, 13, 8},                     // 10 Mr. Gumbi, with the handkerchief
    {420, 120, 0, 21},                     // 11 The Knight
    {420, 120, 0, 21},                     // 12 The Knight, one arm off
    {420, 120, 0, 21},                     // 13 The Knight, cut down
    {500, 101, 27, 6},                     // 14 Roger
    {200, 115, 3, 28},                     // 15 Olli
    {110, 137, 18, 2},                     // 16 The Inquisition
    {310, 132, 26, 16},                    // 17 Q
    {278, 134, 22, 25},                    // 18 Capt. Ricardo
    {278, 135, 22, 25},                    // 19 Capt. Ricardo, in the wig
    {110, 130, 20, 19},                    // 20 Bike Man
    {280, 101, 4, 31},                     // 21 Tim
    {330, 67, 6, 0},                       // 22 The Knights
}};

// Indexed by the UiText constants, so the order must match them: UiText::nobodyNear is 3 and picks
// the fourth entry. Each message fills two lines, and the other six of its block stay empty. The
// sentence is split by hand, so both lines must be changed together.
const std::array<TextBlock, 5> uiTexts = {{
    {},
    {"You are carrying", "too much"},
    {"There are too many", "objects in this room"},
    {"There is no one ", "near enough"},
    {"You try to use the", "object, but nothing happens"},
}};
