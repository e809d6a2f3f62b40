// Uses, gifts, meetings, guards and the escape.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/core/game_state.h"
#include "game/world/action_menu.h"
#include "game/world/puzzle_rules.h"
#include "world_fixture.h"

namespace {

using PuzzleTest = WorldTest;

// Compares number, order and wording of the texts. The size check comes first because it returns
// before the loop could read past the end of the record. shownTexts keeps growing during a test,
// so clear it before the step to be checked.
void ExpectShown(const std::vector<const TextBlock*>& expected, const char* what) {
    ASSERT_EQ(shownTexts.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(SameText(shownTexts[i], *expected[i])) << what << ", text " << i + 1;
}

// Each D moves the frame down one action and the E opens it, so use is the fifth line, give the
// third, take the fourth and speak the sixth. A change in the menu's order has to be followed here
// and in the chain test.
constexpr const char* useMenu = "DDDDE";
constexpr const char* giveMenu = "DDE";
constexpr const char* takeMenu = "DDDE";
constexpr const char* speakMenu = "DDDDDE";

// listKeys answers the second list, where E takes the first line offered. Speaking has no second
// list and passes an empty string.
void Menu(const char* menuKeys, const char* listKeys) {
    TypeKeys(menuKeys);
    TypeKeys(listKeys);
    OpenActionMenu();
}

TEST_F(PuzzleTest, TheKnightFallsToTwoStrokes) {
    // The sword lies in slot 2 with slot 1 empty. Empty slots are not offered, so a single E still
    // reaches it.
    worldState.inventory = {0, 0, Object::sword, 0};
    PlaceHero(Room::blackKnight, 400, 156);
    Menu(useMenu, "E");
    // A stroke is worth 40, twice the score of the other uses tested here.
    EXPECT_EQ(gameState.score, 40);
    ExpectShown({&firstStrikeText}, "first stroke");
    EXPECT_EQ(CharacterLook(Character::knight).picture, Character::knightOneArm);
    EXPECT_EQ(worldState.inventory[2], Object::sword);
    EXPECT_EQ(worldState.rooms[Room::blackKnight].solved, 0);
    EXPECT_EQ(worldState.characters[Character::knight].satisfied, 0);
    // With no object to offer, the frame starts on the quit line, so this E closes the list and no
    // key is left over for TearDown to report.
    Menu(takeMenu, "E"); // the oil is still his: nothing offered
    EXPECT_EQ(worldState.inventory[1], Object::none);

    shownTexts.clear();
    Menu(useMenu, "E");
    EXPECT_EQ(gameState.score, 80);
    ExpectShown({&useTexts[Object::sword]}, "second stroke");
    // The Knight's look follows the count of strokes, and the second one also moves his picture
    // down from 120 to 140.
    const Look fallen = CharacterLook(Character::knight);
    EXPECT_EQ(fallen.picture, Character::knightCutDown);
    EXPECT_EQ(fallen.y, 140);
    EXPECT_EQ(worldState.inventory[2], Object::none);
    EXPECT_EQ(worldState.rooms[Room::blackKnight].solved, 1);
    EXPECT_EQ(worldState.characters[Character::knight].satisfied, 1);
    Menu(takeMenu, "E");
    EXPECT_EQ(worldState.inventory[1], Object::canOfOil);
    // x 500 is beyond his limit of 480, where he would throw the hero back if not satisfied.
    PlaceHero(Room::blackKnight, 500, 156);
    EXPECT_FALSE(CheckGuard());
}

// The handkerchief in slot 1 makes the plot the second line, hence DE. It also shows that the
// sword takes the very slot the plot left and not the lowest free one.
TEST_F(PuzzleTest, ConmanRunsOffAndLeavesHisSword) {
    worldState.inventory = {0, Object::knottedHandkerchief, Object::plot, 0};
    PlaceHero(Room::conman, 450, 156);
    Menu(giveMenu, "DE");
    EXPECT_EQ(worldState.inventory,
              (std::array<std::uint8_t, 4>{0, Object::knottedHandkerchief, Object::sword, 0}));
    // Conman leaves the room altogether, which is why neither the guard check nor the meeting
    // check below finds anyone.
    EXPECT_EQ(worldState.roomCharacter[Room::conman], Character::none);
    EXPECT_EQ(worldState.characters[Character::conman].held[1], Object::plot);
    EXPECT_EQ(worldState.characters[Character::conman].satisfied, 1);
    EXPECT_EQ(gameState.score, 20);
    ExpectShown({&rewardTexts[Character::conman]}, "gift");
    PlaceHero(Room::conman, 600, 156);
    EXPECT_FALSE(CheckGuard());
    EXPECT_FALSE(CheckMeeting());
}

TEST_F(PuzzleTest, PhasarNeedsTheExplosivesNearTheRoof) {
    struct Case {
        int place, x, y;
        bool works;
    };
    // The explosives must lie within x 250 to 320 and y 40 to 130, edges included. The cases step
    // one pixel outside on the left, right, top and bottom.
    const Case cases[] = {
        {0, 0, 0, false}, // no explosives in the room
        {1, 250, 40, true},  {1, 320, 130, true}, {1, 249, 40, false},
        {1, 321, 40, false}, {1, 250, 39, false}, {1, 250, 131, false},
        {2, 300, 100, true}, {3, 260, 60, true},  {2, 200, 100, false},
    };
    for (const Case& c : cases) {
        // A solved room or used-up phasar from the case before would spoil the next one, so world,
        // score and texts start afresh.
        ResetWorld();
        gameState.score = 0;
        shownTexts.clear();
        worldState.inventory = {0, Object::phasar, 0, 0};
        auto& places = worldState.rooms[Room::blockedEntrance].places;
        // Fills the places before the explosives, to prove that all three are searched. For place
        // 3, places 1 and 2 hold red herrings and the explosives at 260, 60 must still be found.
        for (int p = 1; p < c.place; ++p)
            places[p] = {Object::redHerring, 300, 100}; // something else first
        if (c.place != 0)
            places[c.place] = {Object::explosives, static_cast<std::int16_t>(c.x),
                               static_cast<std::int16_t>(c.y)};
        // The hero stands at the same spot in each case, so the outcome depends on where the
        // explosives lie.
        PlaceHero(Room::blockedEntrance, 300, 156);
        Menu(useMenu, "E");
        const int explosives = c.place != 0 ? places[c.place].object : 0;
        EXPECT_EQ(worldState.rooms[Room::blockedEntrance].solved, c.works ? 1 : 0)
            << c.x << "," << c.y;
        EXPECT_EQ(worldState.inventory[1], c.works ? Object::none : Object::phasar);
        // Success removes the explosives from the room, failure leaves them there, and the case
        // without any reads as 0.
        EXPECT_EQ(explosives, c.works || c.place == 0 ? 0 : Object::explosives);
        // The 20 points come from the use itself, whether or not the roof gives way.
        EXPECT_EQ(gameState.score, 20);
        for (int p = 1; p < c.place; ++p) EXPECT_EQ(places[p].object, Object::redHerring);
        if (c.works) {
            ExpectShown({&useTexts[Object::phasar]}, "hole in the ceiling");
        } else {
            EXPECT_TRUE(shownTexts.empty());
            Menu(useMenu, "E"); // can be tried again, for another 20
            EXPECT_EQ(gameState.score, 40);
            EXPECT_EQ(worldState.rooms[Room::blockedEntrance].solved, 0);
        }
    }
}

// The object sits in slot 2 behind another one, so its replacement, or the empty slot, must appear
// in slot 2 while slot 1 stays untouched. A replacement of none means the object is used up.
TEST_F(PuzzleTest, UsesReplaceOrUseUpTheirObject) {
    struct Case {
        int room, object, x, y, replacement;
    };
    const Case cases[] = {
        {Room::deepWell, Object::wellingtonBoots, 140, 140, Object::bootsFullOfWater},
        {Room::graveyard, Object::ectoTrap, 0, 0, Object::fullEctoTrap},
        {Room::stairway, Object::bootsFullOfWater, 639, 200, Object::none},
        {Room::bodwinsCell, Object::mrKey, 520, 80, Object::none},
        {Room::lift, Object::cog, 430, 200, Object::none},
        {Room::olli, Object::canOfOil, 110, 140, Object::none},
    };
    for (const Case& c : cases) {
        ResetWorld();
        gameState.score = 0;
        shownTexts.clear();
        worldState.inventory = {0, Object::number42, static_cast<std::uint8_t>(c.object), 0};
        PlaceHero(c.room, c.x, c.y);
        Menu(useMenu, "DE");
        EXPECT_EQ(worldState.inventory[2], c.replacement) << "object " << c.object;
        EXPECT_EQ(worldState.inventory[1], Object::number42);
        EXPECT_EQ(worldState.rooms[c.room].solved, 1) << "room " << c.room;
        EXPECT_EQ(gameState.score, 20);
        ExpectShown({&useTexts[c.object]}, "use");
    }
}

// The reward text and the escape text come as a pair, in this order, both when the gift is made
// and whenever the Knights are spoken to later.
TEST_F(PuzzleTest, TheKnightsSpeakTwiceOnceSatisfied) {
    worldState.inventory = {0, Object::shrubbery, 0, 0};
    PlaceHero(Room::knightsWhoSayNee, 330, 156);
    Menu(speakMenu, "");
    ExpectShown({&meetTexts[Character::knights]}, "before the gift");
    shownTexts.clear();
    Menu(giveMenu, "E");
    ExpectShown({&rewardTexts[Character::knights], &knightsEscapeText}, "gift");
    EXPECT_EQ(gameState.score, 20);
    // They start with empty hands, so the gift goes to place 1.
    EXPECT_EQ(worldState.characters[Character::knights].held[1], Object::shrubbery);
    shownTexts.clear();
    Menu(speakMenu, "");
    ExpectShown({&rewardTexts[Character::knights], &knightsEscapeText}, "spoken to afterwards");
    PlaceHero(Room::knightsWhoSayNee, 500, 156);
    EXPECT_FALSE(CheckGuard());
}

TEST_F(PuzzleTest, MeetingHappensOnceWithinRange) {
    // Mr. Gumbi's picture is at x 450: he speaks from heroX 420 to 490.
    struct Case {
        int heroX;
        bool meets;
    };
    // Both ends of the range count: 30 to the left of the picture and 40 to the right, with one
    // step beyond each end giving no meeting.
    const Case cases[] = {{419, false}, {420, true}, {490, true}, {491, false}};
    for (const Case& c : cases) {
        ResetWorld();
        shownTexts.clear();
        PlaceHero(Room::mrGumbi, c.heroX, 156);
        EXPECT_EQ(CheckMeeting(), c.meets) << c.heroX;
        EXPECT_EQ(worldState.met[Character::gumbi], c.meets ? 1 : 0);
        EXPECT_EQ(shownTexts.size(), c.meets ? 1u : 0u);
        if (c.meets) {
            EXPECT_TRUE(SameText(shownTexts[0], meetTexts[Character::gumbi]));
        }
        PlaceHero(Room::mrGumbi, 450, 156); // back again
        // The second visit is in range, so it meets just when the first did not. After 419 he
        // speaks now; after 420 his met flag keeps him silent.
        EXPECT_EQ(CheckMeeting(), !c.meets);
    }
    PlaceHero(Room::dungeons, 300, 156);
    EXPECT_FALSE(CheckMeeting()); // nobody lives in the dungeons
}

// Goes through each room with a character, because satisfying someone before the first meeting
// must also cancel that meeting. Otherwise he would ask for what he already has.
TEST_F(PuzzleTest, ACharacterSatisfiedFromAfarNeverSpeaksItsMeetingText) {
    for (int room = 1; room <= roomCount; ++room) {
        ResetWorld();
        const int c = worldState.roomCharacter[room];
        if (c == Character::none) continue;
        SCOPED_TRACE(testing::Message() << "room " << room << ", character " << c);
        const int x = characters[c].x;
        // Moves 200 towards the wider side, so the hero stays on the 640-wide screen: from 450 to
        // 250, from 278 to 478.
        PlaceHero(room, x > 320 ? x - 200 : x + 200, 156); // out of meeting range
        ASSERT_FALSE(CheckMeeting());
        if (c == Character::knight) { // the Knight is satisfied by two strokes of the sword
            worldState.inventory = {0, Object::sword, 0, 0};
            // ApplyUse and ApplyGift are called directly, since from this distance the menu is not
            // the way to satisfy anyone.
            ApplyUse(Object::sword, 1);
            ApplyUse(Object::sword, 1);
        } else {
            ApplyGift(c, 0);
        }
        ASSERT_EQ(worldState.characters[c].satisfied, 1);
        // Drops the reward texts, so that a text found below can only come from the meeting.
        shownTexts.clear();
        PlaceHero(room, x, 156);
        EXPECT_FALSE(CheckMeeting());
        EXPECT_TRUE(shownTexts.empty());
    }
}

TEST_F(PuzzleTest, OnlyTheKnightsAndConmanKeepMistakenCoinsForGood) {
    // Mr. Gumbi keeps them in a place he gives back: taken again, they still buy the shrubbery.
    worldState.coinsCollected = 45;
    PlaceHero(Room::mrGumbi, 450, 156);
    Menu(giveMenu, "E");
    // Place 1 holds the boots he starts with, so the coins go to place 2. The boots are not
    // offered before he is satisfied, which makes the coins the first line for the next E.
    ASSERT_EQ(worldState.characters[Character::gumbi].held[2], Object::coins);
    Menu(takeMenu, "E");
    EXPECT_EQ(worldState.inventory[1], Object::coins);
    PlaceHero(Room::rogerTheShrubber, 500, 156);
    // The coins now occupy an inventory slot like an object, and Roger accepts them in that form
    // too.
    Menu(giveMenu, "E");
    EXPECT_EQ(worldState.characters[Character::roger].satisfied, 1);

    // The Knights and Conman hold nothing from the start: the coins go to the place they give up
    // only once satisfied.
    for (const auto [room, x, c] :
         {std::array<int, 3>{Room::knightsWhoSayNee, 330, Character::knights},
          std::array<int, 3>{Room::conman, 450, Character::conman}}) {
        ResetWorld();
        worldState.coinsCollected = 45;
        PlaceHero(room, x, 156);
        Menu(giveMenu, "E");
        EXPECT_EQ(worldState.characters[c].held[1], Object::coins) << c;
        // The coins lie in place 1, which is closed until the character is satisfied, so the E
        // falls on the quit line and the inventory stays empty.
        Menu(takeMenu, "E");
        EXPECT_EQ(worldState.inventory, (std::array<std::uint8_t, 4>{})) << c;
    }
}

TEST_F(PuzzleTest, GuardsThrowTheHeroBack) {
    struct Case {
        int room, character, safeX, barredX, putX, facing, attack;
    };
    // safeX is the last position allowed and barredX one step beyond it. The hero lands 80 to the
    // right of the limit for the two who bar the left side, and 140 to its left for the others:
    // 280 gives 360, 510 gives 370.
    const Case cases[] = {
        {Room::inquisitor, Character::inquisitor, 280, 279, 360, facingLeft, 1},
        {Room::spanishInquisition, Character::inquisition, 80, 79, 160, facingLeft, 2},
        {Room::conman, Character::conman, 510, 511, 370, facingRight, 3},
        {Room::blackKnight, Character::knight, 480, 481, 340, facingRight, 4},
        {Room::knightsWhoSayNee, Character::knights, 390, 391, 250, facingRight, 5},
    };
    for (const Case& c : cases) {
        ResetWorld();
        shownTexts.clear();
        gameState.energy = 5;
        gameState.recoiling = 0;
        PlaceHero(c.room, c.safeX, 156, c.facing == facingLeft ? facingRight : facingLeft);
        EXPECT_FALSE(CheckGuard()) << "room " << c.room;
        // He starts at height 100 and turned the other way, so that the new facing and the return
        // to the floor at 156 are real changes.
        PlaceHero(c.room, c.barredX, 100, c.facing == facingLeft ? facingRight : facingLeft);
        // Has to follow PlaceHero, which clears airborne.
        gameState.airborne = 1;
        EXPECT_TRUE(CheckGuard()) << "room " << c.room;
        EXPECT_EQ(gameState.heroX, c.putX);
        EXPECT_EQ(gameState.heroFacing, c.facing);
        EXPECT_EQ(gameState.heroY, 156);
        EXPECT_EQ(gameState.airborne, 0);
        EXPECT_EQ(gameState.energy, 4);
        EXPECT_EQ(gameState.redrawCountdown, 2);
        ExpectShown({&attackTexts[c.attack]}, "attack");
        // Satisfied, he lets the hero by.
        worldState.characters[c.character].satisfied = 1;
        // Clears what the throw may have left behind, so that the result below rests on the
        // character being satisfied.
        gameState.recoiling = 0;
        PlaceHero(c.room, c.barredX, 156);
        EXPECT_FALSE(CheckGuard()) << "room " << c.room;
        EXPECT_EQ(gameState.energy, 4);
    }
}

TEST_F(PuzzleTest, EscapeNeedsTheFarSideOfTheHouse) {
    struct Case {
        int room, heroX;
        bool escaped;
    };
    const Case cases[] = {{Room::bodwinsHouse, 0, false},
                          {Room::bodwinsHouse, 260, false},
                          {Room::bodwinsHouse, 261, true},
                          {Room::knightsWhoSayNee, 500, false}};
    for (const Case& c : cases) {
        // The third case sets victory, and without this line the last case would still find it
        // set.
        gameState.victory = 0;
        PlaceHero(c.room, c.heroX, 156);
        CheckEscape();
        EXPECT_EQ(gameState.victory, c.escaped ? 1 : 0) << c.room << " " << c.heroX;
    }
}

} // namespace
