// The whole chain of puzzles played through the action key and the menu, from the cell home.
#include <gtest/gtest.h>

#include <string>

#include "game/core/game_state.h"
#include "game/world/action_menu.h"
#include "game/world/puzzle_rules.h"
#include "world_fixture.h"

namespace {

// Plays the game by state and keys: each helper places the hero, queues the keystrokes for one
// menu action, runs the menu and checks the result. A fatal assertion in a helper ends that
// helper, not the test, so the first failure reported is the one to look at.
class PuzzleChainTest : public WorldTest {
  protected:
    static int InventoryLine(int object) {
        for (int i = 1; i <= 3; ++i)
            if (worldState.inventory[i] == object) return i;
        ADD_FAILURE() << "not carried: " << object;
        return 0;
    }
    // The keys have to be queued first, because OpenActionMenu reads them itself before it
    // returns.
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
        // The list offers just the places within reach, so reach is worked out after PlaceHero has
        // moved the hero. With places 1 and 3 in reach, place 3 is one down arrow away and the
        // keys are EDE.
        std::array<bool, 4> offered{};
        for (int p = 1; p <= 3; ++p) offered[p] = WithinReach(places[p]);
        Menu("E" + DownsTo(offered, place) + "E");
        ASSERT_NE(InventoryLine(object), 0);
    }
    static void Give(int object, int character, int room) {
        // The character's own x is used with the default floor height, which puts the hero close
        // enough to be offered the gift.
        PlaceHero(room, characters[character].x);
        Menu("DDE" + DownsTo(InventoryLines(), InventoryLine(object)) + "E");
        EXPECT_EQ(worldState.characters[character].satisfied, 1) << "character " << character;
    }
    // What a satisfied character gives up lies in its place 1.
    static void Take(int object, int character, int room) {
        PlaceHero(room, characters[character].x);
        // The last E below picks the first line offered. Were place 1 empty, it would take
        // something else or quit.
        ASSERT_EQ(worldState.characters[character].held[1], object);
        Menu("DDDEE");
        ASSERT_NE(InventoryLine(object), 0);
    }
    // Finds the room from the tables instead of naming it. It checks nothing about the effect:
    // later steps and the solved loop at the end of the test do that.
    static void Use(int object) {
        int room = Room::madAmbrin;
        while (room <= roomCount && rooms[room].useObject != object) ++room;
        // When no room uses the object, the loop stops at roomCount + 1, and this assertion
        // returns before that index is read.
        ASSERT_LE(room, roomCount);
        // The far corner of the use area belongs to it, so this also tests that the upper bounds
        // are inclusive.
        PlaceHero(room, rooms[room].useMaxX, rooms[room].useMaxY);
        Menu("DDDDE" + DownsTo(InventoryLines(), InventoryLine(object)) + "E");
    }
};

TEST_F(PuzzleChainTest, EveryCoinGiftAndUseAddsUpTo1090) {
    // Out of the cell.
    PickUp(Room::bodwinsCell, Object::mrRat);
    Give(Object::mrRat, Character::madAmbrin, Room::madAmbrin);
    Take(Object::mrKey, Character::madAmbrin, Room::madAmbrin);
    Use(Object::mrKey);
    // Down the well and over the burning stairs.
    PickUp(Room::slartibartfast, Object::knottedHandkerchief);
    Give(Object::knottedHandkerchief, Character::gumbi, Room::mrGumbi);
    Take(Object::wellingtonBoots, Character::gumbi, Room::mrGumbi);
    Use(Object::wellingtonBoots);
    EXPECT_EQ(worldState.inventory[1], Object::bootsFullOfWater);
    Use(Object::bootsFullOfWater);
    // Past the Inquisitor.
    PickUp(Room::wineCellars, Object::planOfFjords);
    Give(Object::planOfFjords, Character::slartibartfast, Room::slartibartfast);
    Take(Object::fakeCv, Character::slartibartfast, Room::slartibartfast);
    Give(Object::fakeCv, Character::inquisitor, Room::inquisitor);
    // The skeleton key stays in the inventory until the brick has been used, leaving two free
    // slots. The phasar and the explosives fill both, so no further object fits in between.
    Take(Object::skeletonKey, Character::inquisitor, Room::inquisitor);
    // The blocked entrance.
    PickUp(Room::dungeons, Object::wig);
    Give(Object::wig, Character::ricardo, Room::captainRicardo);
    Take(Object::phasar, Character::ricardo, Room::captainRicardo);
    PickUp(Room::emptyCell, Object::bookOfSarcasm);
    Give(Object::bookOfSarcasm, Character::q, Room::q);
    Take(Object::explosives, Character::q, Room::q);
    PlaceHero(Room::blockedEntrance, 260, 56); // lay the explosives up near the roof
    Menu("DE" + DownsTo(InventoryLines(), InventoryLine(Object::explosives)) + "E");
    Use(Object::phasar);
    // Checked at once because a phasar that finds no explosives in range still scores, and the
    // total alone would not show the failure.
    EXPECT_EQ(worldState.rooms[Room::blockedEntrance].solved, 1);
    // The lift, the castle door and the tunnel.
    PickUp(Room::josAtari, Object::cog);
    Use(Object::cog);
    PickUp(Room::castleStairway, Object::number42);
    Give(Object::number42, Character::quantell, Room::quantell);
    Take(Object::castleKey, Character::quantell, Room::quantell);
    Use(Object::castleKey);
    PickUp(Room::largeWindow, Object::comfyChair);
    Give(Object::comfyChair, Character::inquisition, Room::spanishInquisition);
    Take(Object::pickaxe, Character::inquisition, Room::spanishInquisition);
    Use(Object::pickaxe);
    // Bikes, the ghost and the window.
    PickUp(Room::wowbagger, Object::brokenBike);
    Give(Object::brokenBike, Character::bikeMan, Room::bicycleRepairMan);
    Take(Object::fixedBike, Character::bikeMan, Room::bicycleRepairMan);
    Give(Object::fixedBike, Character::wowbagger, Room::wowbagger);
    Take(Object::ectoTrap, Character::wowbagger, Room::wowbagger);
    // Using the trap swaps it for the full one, which the next gift needs.
    Use(Object::ectoTrap);
    Give(Object::fullEctoTrap, Character::foxMulder, Room::foxMulder);
    Take(Object::brick, Character::foxMulder, Room::foxMulder);
    Use(Object::brick);
    Use(Object::skeletonKey);
    // Olli, Conman and the Black Knight.
    PickUp(Room::timTheEnchanter, Object::alcohol);
    Give(Object::alcohol, Character::olli, Room::olli);
    Take(Object::plot, Character::olli, Room::olli);
    Give(Object::plot, Character::conman, Room::conman);
    // Conman's sword arrives with the gift itself, so no Take follows.
    EXPECT_EQ(worldState.inventory[1], Object::sword);
    // The first stroke leaves the sword in hand. The second uses it up and satisfies the Knight,
    // and until then his oil is not offered.
    Use(Object::sword);
    Use(Object::sword);
    Take(Object::canOfOil, Character::knight, Room::blackKnight);
    Use(Object::canOfOil);
    // Light for the dark room.
    PickUp(Room::olli, Object::holyHandgrenade);
    Give(Object::holyHandgrenade, Character::tim, Room::timTheEnchanter);
    Take(Object::burningTorch, Character::tim, Room::timTheEnchanter);
    Use(Object::burningTorch);
    // Fourteen gifts make 280. Fourteen uses make 320: twelve at 20 and the two sword strokes at
    // 40 each.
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
    // Coins are counted in coinsCollected and have no inventory slot, so InventoryLine cannot find
    // them. With nothing else carried they are the first line, and one E chooses them.
    Menu("DDEE");
    EXPECT_EQ(worldState.characters[Character::roger].satisfied, 1);
    EXPECT_EQ(worldState.coinsCollected, 0);
    Take(Object::shrubbery, Character::roger, Room::rogerTheShrubber);
    Give(Object::shrubbery, Character::knights, Room::knightsWhoSayNee);

    // 45 coins at 10, sixteen gifts at 20, and the 320 from the uses: 1090 in all.
    EXPECT_EQ(gameState.score, 450 + 320 + 320);
    for (int room = 1; room <= roomCount; ++room)
        if (rooms[room].useObject != Object::none) {
            EXPECT_EQ(worldState.rooms[room].solved, 1) << room;
        }
    EXPECT_EQ(worldState.inventory, (std::array<std::uint8_t, 4>{}));
    // At x 500 the hero is past the Knights' limit of 390, so only their being satisfied lets him
    // stand here.
    PlaceHero(Room::knightsWhoSayNee, 500);
    EXPECT_FALSE(CheckGuard());
    PlaceHero(Room::bodwinsHouse, 261);
    CheckEscape();
    EXPECT_EQ(gameState.victory, 1);
}

} // namespace
