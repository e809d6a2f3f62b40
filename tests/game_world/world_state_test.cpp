// The world tables' shape and the world state's start values, free places and looks.
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace {

// Walks the exits in all four directions, because a check on right exits alone would miss a left
// exit whose neighbour does not lead back. Whoever changes an exit must change the neighbour's
// opposite one as well. Exits set to none are skipped, as they have no neighbour to compare.
TEST(WorldTables, EveryExitHasItsReverse) {
    for (int r = 1; r <= roomCount; ++r) {
        const ExitRecord& e = rooms[r].exits;
        if (e.right != Room::none) {
            EXPECT_EQ(rooms[e.right].exits.left, r) << "room " << r;
        }
        if (e.left != Room::none) {
            EXPECT_EQ(rooms[e.left].exits.right, r) << "room " << r;
        }
        if (e.up != Room::none) {
            EXPECT_EQ(rooms[e.up].exits.down, r) << "room " << r;
        }
        if (e.down != Room::none) {
            EXPECT_EQ(rooms[e.down].exits.up, r) << "room " << r;
        }
    }
    // The second row runs backwards, from the lift over the deep well to the dungeon entrance
    // over the stairway; the fourth row continues the third and the fifth.
    EXPECT_EQ(rooms[Room::deepWell].exits.up, Room::lift);
    EXPECT_EQ(rooms[Room::stairway].exits.up, Room::dungeonEntrance);
    EXPECT_EQ(rooms[Room::crypt].exits.up, Room::castleBackDoor);
    EXPECT_EQ(rooms[Room::castleStairway].exits.up, Room::wowbagger);
    EXPECT_EQ(rooms[Room::knightsWhoSayNee].exits.right, Room::bodwinsHouse);
}

// Pins totals and limits of the room table, so adding a coin, a creature or a room means updating
// the numbers here. The dungeon rooms must come first in the numbering, since the background is
// checked by comparing the room number with lastDungeon.
TEST(WorldTables, RoomsCoinsAndBackgrounds) {
    int coins = 0;
    for (int r = 1; r <= roomCount; ++r) {
        coins += HasCoin(rooms[r].coin);
        EXPECT_EQ(rooms[r].background,
                  r <= Room::lastDungeon ? Background::grey : Background::darkCyan)
            << "room " << r;
        // A room name may have up to 40 characters, and an empty one is refused.
        EXPECT_LE(rooms[r].name.View().size(), 40u);
        EXPECT_FALSE(rooms[r].name.Empty());
    }
    EXPECT_EQ(coins, 45);
    EXPECT_EQ(rooms[Room::knightsWhoSayNee].name.View(), "The Knights Who Say \"Nee\"");
    // The quotation marks are stored as one character each and the backslashes belong to the
    // source alone, which gives 25.
    EXPECT_EQ(rooms[Room::knightsWhoSayNee].name.View().size(), 25u);
    EXPECT_EQ(rooms[Room::spanishInquisition].name.View(), "The Spainsh Inquisition");
    EXPECT_EQ(rooms[Room::wowbagger].name.View(), "Wowbagger the Indefinitely Prolonged");
    int creatures = 0;
    for (int r = 1; r <= roomCount; ++r) creatures += rooms[r].hasCreature;
    EXPECT_EQ(creatures, 11);
}

TEST(WorldTables, ObjectsCharactersAndSystemTexts) {
    EXPECT_EQ(objects[Object::fakeCv].name.View(), "Fake CV");
    EXPECT_EQ(objects[Object::fakeCv].iconExtentX, 29);
    EXPECT_EQ(objects[Object::fakeCv].iconExtentY, 30);
    EXPECT_EQ(objects[Object::mrRat].iconExtentX, 36);
    EXPECT_EQ(objects[Object::mrRat].iconExtentY, 7);
    EXPECT_EQ(objects[Object::fullEctoTrap].name.View(), "Full Ecto-containment trap");
    EXPECT_EQ(objects[Object::planOfFjords].name.View(), "Plan of Norweigen Fjords");
    // The looks of one person share his name and wishes.
    for (int look : {Character::gumbiWithBoots, Character::gumbiWithHandkerchief}) {
        EXPECT_EQ(characters[look].name.View(), characters[Character::gumbi].name.View());
        // A look is a record of its own with its own number, so a wish changed for the person must
        // be copied to each of his looks.
        EXPECT_EQ(characters[look].wantedObject, characters[Character::gumbi].wantedObject);
    }
    // One lower than Ricardo's own picture, which is at 134, so swapping the looks also shifts the
    // position.
    EXPECT_EQ(characters[Character::ricardoInWig].y, 135);
    EXPECT_EQ(characters[Character::knights].x, 330);
    // Every use place lies in the play area and names an object.
    for (int r = 1; r <= roomCount; ++r) {
        const RoomRecord& room = rooms[r];
        if (room.useObject == Object::none) {
            // The bitwise or is zero only when all four bounds are zero, so one comparison covers
            // them. A room without a use must leave its whole area at zero.
            EXPECT_EQ(room.useMinX | room.useMaxX | room.useMinY | room.useMaxY, 0);
            continue;
        }
        // Equal bounds are allowed and give an area one pixel wide or high; reversed ones would
        // make the use impossible.
        EXPECT_LE(room.useMinX, room.useMaxX);
        EXPECT_LE(room.useMinY, room.useMaxY);
    }
    // The trailing space is part of the stored line and must survive the conversion to a view.
    EXPECT_EQ(uiTexts[3][0].View(), "There is no one ");
    EXPECT_EQ(uiTexts[4][1].View(), "object, but nothing happens");
    for (int t = 1; t <= 4; ++t)
        for (int k = 2; k < 8; ++k) EXPECT_TRUE(uiTexts[t][k].Empty());
}

using WorldStateTest = WorldTest;

// Each part of the state is first set to something a fresh world does not have. A new field in the
// world state should be added to both halves, or a reset that forgets it will go unnoticed.
TEST_F(WorldStateTest, ResetGivesEachRoomItsStartAndClearsPlay) {
    // Play a little first, so the reset has something to undo.
    worldState.rooms[Room::mrGumbi].solved = 1;
    worldState.rooms[Room::bodwinsCell].places = {
        {{}, {0, 0, 0}, {Object::sword, 1, 2}, {Object::planOfFjords, 3, 4}}};
    worldState.inventory = {0, Object::alcohol, Object::holyHandgrenade, Object::number42};
    worldState.roomCharacter[Room::conman] = Character::none;
    worldState.characters[Character::roger].held = {0, 0, Object::coins, 0};
    worldState.characters[Character::roger].satisfied = 1;
    worldState.coinPresent[Room::dungeons] = 0;
    worldState.coinsCollected = 12;
    worldState.met[Character::gumbi] = 1;
    worldState.swordStrikes = 2;
    ResetWorld();

    int coins = 0;
    for (int r = 1; r <= roomCount; ++r) {
        const RoomState& room = worldState.rooms[r];
        EXPECT_EQ(room.solved, 0);
        // The start object belongs in place 1 with the other two places empty, so whatever was
        // dropped there earlier must be gone.
        EXPECT_EQ(room.places[1].object, rooms[r].startObject) << "room " << r;
        EXPECT_EQ(room.places[2].object, Object::none) << "room " << r;
        EXPECT_EQ(room.places[3].object, Object::none) << "room " << r;
        EXPECT_EQ(worldState.roomCharacter[r], rooms[r].character);
        coins += worldState.coinPresent[r];
    }
    EXPECT_EQ(coins, 45);
    // A correct total could hide a coin in the wrong room, so these rooms without one are checked
    // by name.
    for (int r : {Room::stairway, Room::lift, Room::bodwinsHouse, Room::castleStairway,
                  Room::rogerTheShrubber})
        EXPECT_EQ(worldState.coinPresent[r], 0) << "room " << r;
    // This room had its first place emptied and the others filled above, so the rat must be back
    // with its table position as well as its number.
    EXPECT_EQ(worldState.rooms[Room::bodwinsCell].places[1].object, Object::mrRat);
    EXPECT_EQ(worldState.rooms[Room::bodwinsCell].places[1].x, 160);
    EXPECT_EQ(worldState.rooms[Room::bodwinsCell].places[1].y, 153);
    EXPECT_EQ(worldState.roomCharacter[Room::conman], Character::conman);
    for (int c = 1; c <= characterCount; ++c) {
        const CharacterState& ch = worldState.characters[c];
        EXPECT_EQ(ch.held[1], characters[c].startObject);
        // Combines four values that must all be zero, so a failure tells that one of them was left
        // over but not which.
        EXPECT_EQ(ch.held[2] | ch.held[3] | ch.satisfied | worldState.met[c], 0);
    }
    EXPECT_EQ(worldState.inventory, (std::array<std::uint8_t, 4>{}));
    EXPECT_EQ(worldState.coinsCollected, 0);
    EXPECT_EQ(worldState.swordStrikes, 0);
}

// Object number 0 marks an empty place and index 0 is not a place, so a result of 0 can mean that
// the group is full. With 5 in place 1 and 6 in place 3, the answer is 2.
TEST(FreePlace, LowestEmptyPlace) {
    struct Case {
        std::array<std::uint8_t, 4> group;
        int free;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 1}, {{0, 5, 0, 0}, 2}, {{0, 5, 0, 6}, 2},
        {{0, 0, 5, 6}, 1}, {{0, 4, 5, 6}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FreePlace(c.group), c.free);
        // Copies the same group into object places to check that both overloads agree. The
        // positions are filled in to show that emptiness is judged by the object alone.
        std::array<ObjectPlace, 4> places{};
        for (int p = 1; p <= 3; ++p) places[p] = {c.group[p], 100, 100};
        EXPECT_EQ(FreePlace(places), c.free);
    }
}

// A look depends on what the character holds, or for the Knight on the strokes he has taken. Gumbi
// holding boots and handkerchief gets one picture, and once the boots are taken he gets another,
// at the same position.
TEST_F(WorldStateTest, CharacterLooks) {
    struct Case {
        int character;
        std::array<std::uint8_t, 4> held;
        int swordStrikes;
        int look, x, y;
    };
    using namespace Character;
    using Object::canOfOil, Object::knottedHandkerchief, Object::phasar, Object::shrubbery,
        Object::wellingtonBoots, Object::wig;
    // The Knight's look stops changing at two strokes: a third gives the same picture. His
    // position in the table is 120, and being cut down adds 20.
    const Case cases[] = {
        {ricardo, {0, phasar, 0, 0}, 0, ricardo, 278, 134},
        {ricardo, {0, phasar, wig, 0}, 0, ricardoInWig, 278, 135},
        {gumbi, {0, wellingtonBoots, 0, 0}, 0, gumbi, 450, 103},
        {gumbi, {0, wellingtonBoots, knottedHandkerchief, 0}, 0, gumbiWithBoots, 450, 103},
        {gumbi, {0, 0, knottedHandkerchief, 0}, 0, gumbiWithHandkerchief, 450, 103}, // boots taken
        {knight, {0, canOfOil, 0, 0}, 0, knight, 420, 120},
        {knight, {0, canOfOil, 0, 0}, 1, knightOneArm, 420, 120},
        {knight, {0, canOfOil, 0, 0}, 2, knightCutDown, 420, 140}, // drawn 20 lower
        {knight, {0, 0, 0, 0}, 3, knightCutDown, 420, 140},
        {knights, {0, shrubbery, 0, 0}, 2, knights, 330, 67}, // the sword touches no one else
    };
    for (const Case& c : cases) {
        // There is no reset between cases, so both inputs are set each time; otherwise strokes or
        // gifts from the case before would carry over.
        worldState.characters[c.character].held = c.held;
        worldState.swordStrikes = static_cast<std::int16_t>(c.swordStrikes);
        const Look look = CharacterLook(c.character);
        EXPECT_EQ(look.picture, c.look) << "character " << c.character;
        EXPECT_EQ(look.x, c.x) << "character " << c.character;
        EXPECT_EQ(look.y, c.y) << "character " << c.character;
    }
}

} // namespace
