// The whole chain of puzzles played through the action key and the menu, from the cell home.
#include <gtest/gtest.h>

#include <string>

#include "game/core/game_state.h"
#include "game/world/action_menu.h"
#include "game/world/puzzle_rules.h"
#include "world_fixture.h"

namespace {

class PuzzleChainTest : public WorldTest {
  protected:
    static int InventoryLine(int object) {
        for (int i = 1; i <= 3; ++i)
            if (worldState.inventory[i] == object) return i;
        ADD_FAILURE() << "not carried: " << object;
        return 0;
    }
    static void Menu(const std::string& keys) {
        TypeKeys(keys);
        OpenActionMenu();
    }
    static void PickUp(int room, int object) {
        const auto& places = worldState.rooms[room].places;
        int place = 0;
        for (int p = 1; p <= 3; ++p)
            if (places[p].object == object) place = p;
        ASSERT_NE(place, 0) << "object " << object << " not in room " << room;
        PlaceHero(room, places[place].x - 4, places[place].y); // body starts at the icon
        std::array<bool, 4> offered{};
        for (int p = 1; p <= 3; ++p) offered[p] = WithinReach(places[p]);
        Menu("E" + DownsTo(offered, place) + "E");
        ASSERT_NE(InventoryLine(object), 0);
    }
    static void Give(int object, int character, int room) {
        PlaceHero(room, characters[character].x);
        Menu("DDE" + DownsTo(InventoryLines(), InventoryLine(object)) + "E");
        EXPECT_EQ(worldState.characters[character].satisfied, 1) << "character " << character;
    }
    // What a satisfied character gives up lies in its place 1.
    static void Take(int object, int character, int room) {
        PlaceHero(room, characters[character].x);
        ASSERT_EQ(worldState.characters[character].held[1], object);
        Menu("DDDEE");
        ASSERT_NE(InventoryLine(object), 0);
    }
    static void Use(int object) {
        int room = 1;
        while (room <= roomCount && rooms[room].useObject != object) ++room;
        ASSERT_LE(room, roomCount);
        PlaceHero(room, rooms[room].useMaxX, rooms[room].useMaxY);
        Menu("DDDDE" + DownsTo(InventoryLines(), InventoryLine(object)) + "E");
    }
};

TEST_F(PuzzleChainTest, EveryCoinGiftAndUseAddsUpTo1090) {
    // Out of the cell.
    PickUp(2, 29);
    Give(29, 5, 1);
    Take(10, 5, 1);
    Use(10);
    // Down the well and over the burning stairs.
    PickUp(7, 13);
    Give(13, 9, 5);
    Take(8, 9, 5);
    Use(8);
    EXPECT_EQ(worldState.inventory[1], Object::bootsFullOfWater);
    Use(14);
    // Past the Inquisitor.
    PickUp(12, 9);
    Give(9, 6, 7);
    Take(1, 6, 7);
    Give(1, 4, 13);
    Take(11, 4, 13);
    // The blocked entrance.
    PickUp(4, 22);
    Give(22, 18, 10);
    Take(25, 18, 10);
    PickUp(6, 26);
    Give(26, 17, 16);
    Take(16, 17, 16);
    PlaceHero(Room::blockedEntrance, 260, 56); // lay the explosives up near the roof
    Menu("DE" + DownsTo(InventoryLines(), InventoryLine(16)) + "E");
    Use(25);
    EXPECT_EQ(worldState.rooms[Room::blockedEntrance].solved, 1);
    // The lift, the castle door and the tunnel.
    PickUp(11, 30);
    Use(30);
    PickUp(38, 5);
    Give(5, 3, 50);
    Take(15, 3, 50);
    Use(15);
    PickUp(41, 18);
    Give(18, 16, 26);
    Take(2, 16, 26);
    Use(2);
    // Bikes, the ghost and the window.
    PickUp(47, 20);
    Give(20, 20, 24);
    Take(19, 20, 24);
    Give(19, 1, 47);
    Take(23, 1, 47);
    Use(23);
    Give(24, 2, 18);
    Take(12, 2, 18);
    Use(12);
    Use(11);
    // Olli, Conman and the Black Knight.
    PickUp(20, 3);
    Give(3, 15, 43);
    Take(28, 15, 43);
    Give(28, 7, 23);
    EXPECT_EQ(worldState.inventory[1], Object::sword);
    Use(7);
    Use(7);
    Take(21, 11, 34);
    Use(21);
    // Light for the dark room.
    PickUp(43, 4);
    Give(4, 21, 20);
    Take(31, 21, 20);
    Use(31);
    EXPECT_EQ(gameState.score, 14 * 20 + 320); // every use, and every gift but two

    // Every coin of the world.
    for (int room = 1; room <= roomCount; ++room) {
        if (!HasCoin(rooms[room].coin)) continue;
        PlaceHero(room, rooms[room].coin.x - 4, rooms[room].coin.y);
        EXPECT_TRUE(HandleActionKey()) << "coin of room " << room;
    }
    EXPECT_EQ(worldState.coinsCollected, 45);
    // A shrubbery for the Knights.
    PlaceHero(Room::rogerTheShrubber, characters[Character::roger].x);
    Menu("DDEE");
    EXPECT_EQ(worldState.characters[Character::roger].satisfied, 1);
    EXPECT_EQ(worldState.coinsCollected, 0);
    Take(6, 14, 46);
    Give(6, 22, 36);

    EXPECT_EQ(gameState.score, 450 + 320 + 320);
    for (int room = 1; room <= roomCount; ++room)
        if (rooms[room].useObject != 0) {
            EXPECT_EQ(worldState.rooms[room].solved, 1) << room;
        }
    EXPECT_EQ(worldState.inventory, (std::array<std::uint8_t, 4>{}));
    PlaceHero(Room::knightsWhoSayNee, 500);
    EXPECT_FALSE(CheckGuard());
    PlaceHero(Room::bodwinsHouse, 261);
    CheckEscape();
    EXPECT_EQ(gameState.victory, 1);
}

} // namespace
