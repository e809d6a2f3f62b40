// The action key, the menu's verbs and their refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/game_state.h"
#include "game/world/action_menu.h"
#include "game/world/menu_selector.h"
#include "game/world/text_window.h"
#include "platform/graphics.h"
#include "platform/key_events.h"
#include "world_fixture.h"

namespace {

using ActionMenuTest = WorldTest;

// A copy of the world; the comparison sees a change of any field.
struct WorldSnapshot {
    WorldState copy = worldState;
    bool Unchanged() const { return copy == worldState; }
};

TEST_F(ActionMenuTest, CoinReach) {
    // The cell's coin lies at (235, 146). Facing right the body spans heroX + 4 to heroX + 18.
    struct Case {
        int heroX, heroY;
        bool reached;
    };
    const Case cases[] = {
        {256, 156, true},                    // coin 25 pixels left of bodyLeft
        {261, 156, true},                    // coin + 10 exactly 20 left of bodyLeft
        {262, 156, false}, {197, 156, true}, // coin 20 right of bodyRight
        {196, 156, false}, {230, 156, true}, // coin + 10 level with the top of the sprite
        {230, 157, false}, {230, 102, true}, // coin level with the feet
        {230, 101, false},
    };
    for (const Case& c : cases) {
        ResetWorld();
        gameState.score = 0;
        PlaceHero(Room::bodwinsCell, c.heroX, c.heroY);
        if (!c.reached) TypeKeys("UE"); // the menu opens instead: "Quit menu"
        EXPECT_EQ(HandleActionKey(), c.reached) << c.heroX << "," << c.heroY;
        EXPECT_EQ(gameState.score, c.reached ? 10 : 0);
        EXPECT_EQ(worldState.coinsCollected, c.reached ? 1 : 0);
        EXPECT_EQ(worldState.coinPresent[Room::bodwinsCell], c.reached ? 0 : 1);
    }
    // A coin already taken opens the menu.
    PlaceHero(Room::bodwinsCell, 256, 156);
    worldState.coinPresent[Room::bodwinsCell] = 0;
    TypeKeys("UE");
    EXPECT_FALSE(HandleActionKey());
    EXPECT_TRUE(shownTexts.empty());
}

TEST_F(ActionMenuTest, RefusalsLeaveEverythingAsItWas) {
    struct Case {
        const char* what;
        int room, heroX, heroY;
        void (*setUp)();
        const char* menuKeys; // from "Pick up object"
        const char* listKeys;
        const TextBlock* text;
    };
    static TextBlock gumbiFull{};
    gumbiFull[0] = "Mr. Gumbi";
    gumbiFull[1] = "is carrying too much";
    auto fullInventory = [] {
        worldState.inventory = {0, Object::wig, Object::bookOfSarcasm, Object::planOfFjords};
    };
    auto fullRoom = [] {
        worldState.inventory = {0, Object::wig, 0, 0};
        worldState.rooms[Room::dungeons].places = {{{},
                                                    {Object::redHerring, 300, 186},
                                                    {Object::planOfFjords, 100, 169},
                                                    {Object::knottedHandkerchief, 500, 171}}};
    };
    auto satisfiedAmbrin = [] {
        worldState.inventory = {0, Object::wig, Object::bookOfSarcasm, Object::planOfFjords};
        worldState.characters[Character::madAmbrin].satisfied = 1;
    };
    auto fullGumbi = [] {
        worldState.inventory = {0, Object::knottedHandkerchief, 0, 0};
        worldState.characters[Character::gumbi].held = {0, Object::wellingtonBoots, Object::wig,
                                                        Object::bookOfSarcasm};
    };
    auto carryBoots = [] { worldState.inventory = {0, 0, Object::wellingtonBoots, 0}; };
    auto conmanGone = [] {
        worldState.inventory = {0, Object::plot, 0, 0};
        worldState.roomCharacter[Room::conman] = Character::none;
    };
    const Case cases[] = {
        // Pick up: full hands refuse, even with the room's object within reach.
        {"pick up, full", Room::bodwinsCell, 160, 153, fullInventory, "E", "",
         &uiTexts[UiText::carryingTooMuch]},
        {"pick up, full, nothing near", Room::bodwinsCell, 600, 156, fullInventory, "E", "",
         &uiTexts[UiText::carryingTooMuch]},
        {"take, full", Room::madAmbrin, 64, 156, satisfiedAmbrin, "DDDE", "",
         &uiTexts[UiText::carryingTooMuch]},
        {"drop, full room", Room::dungeons, 300, 156, fullRoom, "DE", "",
         &uiTexts[UiText::roomFull]},
        {"give, nobody in room", Room::dungeons, 300, 156, carryBoots, "DDE", "",
         &uiTexts[UiText::nobodyNear]},
        {"give, too far left", Room::mrGumbi, 369, 156, carryBoots, "DDE", "",
         &uiTexts[UiText::nobodyNear]},
        {"give, too far right", Room::mrGumbi, 551, 156, carryBoots, "DDE", "",
         &uiTexts[UiText::nobodyNear]},
        {"take, too far", Room::mrGumbi, 369, 156, carryBoots, "DDDE", "",
         &uiTexts[UiText::nobodyNear]},
        {"speak, too far", Room::mrGumbi, 551, 156, carryBoots, "DDDDDE", "",
         &uiTexts[UiText::nobodyNear]},
        {"give, Conman gone", Room::conman, 450, 156, conmanGone, "DDE", "",
         &uiTexts[UiText::nobodyNear]},
        {"speak, Conman gone", Room::conman, 450, 156, conmanGone, "DDDDDE", "",
         &uiTexts[UiText::nobodyNear]},
        {"give, hands full", Room::mrGumbi, 450, 156, fullGumbi, "DDE", "", &gumbiFull},
        {"use, wrong room", Room::dungeons, 200, 156, carryBoots, "DDDDE", "E",
         &uiTexts[UiText::nothingHappens]},
        {"use, left of place", Room::deepWell, 139, 156, carryBoots, "DDDDE", "E",
         &uiTexts[UiText::nothingHappens]},
        {"use, right of place", Room::deepWell, 451, 156, carryBoots, "DDDDE", "E",
         &uiTexts[UiText::nothingHappens]},
        {"use, above place", Room::deepWell, 200, 139, carryBoots, "DDDDE", "E",
         &uiTexts[UiText::nothingHappens]},
        {"use, below place", Room::deepWell, 200, 201, carryBoots, "DDDDE", "E",
         &uiTexts[UiText::nothingHappens]},
    };
    for (const Case& c : cases) {
        ResetWorld();
        c.setUp();
        PlaceHero(c.room, c.heroX, c.heroY);
        gameState.score = 100;
        const WorldSnapshot before;
        shownTexts.clear();
        TypeKeys(c.menuKeys);
        TypeKeys(c.listKeys);
        OpenActionMenu();
        ASSERT_EQ(shownTexts.size(), 1u) << c.what;
        EXPECT_TRUE(SameText(shownTexts[0], *c.text)) << c.what;
        EXPECT_TRUE(before.Unchanged()) << c.what;
        EXPECT_EQ(gameState.score, 100) << c.what;
        EXPECT_EQ(gameState.lastKey, 0);
    }
}

TEST_F(ActionMenuTest, QuitLeavesEverythingAsItWas) {
    worldState.inventory = {0, Object::mrRat, 0, 0};
    PlaceHero(Room::madAmbrin, 64, 156); // next to Mad Ambrin, who wants the rat
    const WorldSnapshot before;
    // "Quit menu", then "Quit" in each list that has one.
    for (const char* keys : {"UE", "EE", "DEUE", "DDEUE", "DDDEE", "DDDDEUE", "DDDDDDDEE"}) {
        TypeKeys(keys);
        OpenActionMenu();
    }
    EXPECT_TRUE(before.Unchanged());
    EXPECT_EQ(gameState.score, 0);
    EXPECT_TRUE(shownTexts.empty());
}

TEST_F(ActionMenuTest, MenuIsDrawnOverThePlayAreaAndShown) {
    std::ranges::fill(PagePixels(1), std::uint8_t{3});
    gameState.activePage = 1; // as the main loop leaves it: page 1 drawn, page 0 shown
    SetActivePage(1);
    SetVisualPage(0);
    TypeKeys("UE"); // the frame wraps from line 1 to "Quit menu"
    OpenActionMenu();
    EXPECT_EQ(GetVisualPage(), 1);
    EXPECT_EQ(gameState.activePage, 0);
    EXPECT_EQ(GetActivePage(), 1); // the lists draw on the page on view
    const auto page = PagePixels(1);
    auto at = [&](int x, int y) { return page[static_cast<std::size_t>(y) * screenWidth + x]; };
    struct Probe {
        int x, y, colour;
    };
    const Probe probes[] = {
        {35, 0, 6},   {605, 250, 6}, {37, 100, 6},  {38, 3, 14},  {602, 247, 14},
        {65, 210, 2}, {575, 235, 2}, {320, 235, 2}, {65, 60, 14}, {320, 85, 14},
    };
    for (const Probe& p : probes) EXPECT_EQ(at(p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_NE(at(34, 100), 6);
    EXPECT_NE(at(606, 100), 6);
}

TEST_F(ActionMenuTest, DropAndPickUpAgain) {
    worldState.inventory = {0, 0, Object::wellingtonBoots, 0}; // Wellington Boots, 33 high
    PlaceHero(Room::emptyCell, 100, 156);
    TypeKeys("DE");
    TypeKeys("E");
    OpenActionMenu();
    // Room 6 has its book in place 1; the boots go to place 2, bottom row at the feet.
    const ObjectPlace& dropped = worldState.rooms[Room::emptyCell].places[2];
    EXPECT_EQ(dropped.object, Object::wellingtonBoots);
    EXPECT_EQ(dropped.x, 100);
    EXPECT_EQ(dropped.y, 168);
    EXPECT_EQ(worldState.inventory[2], Object::none);
    ComputeBody();
    EXPECT_TRUE(WithinReach(dropped));
    TypeKeys("E"); // "Pick up object"; the book at x 200 is out of reach
    TypeKeys("E");
    OpenActionMenu();
    EXPECT_EQ(worldState.inventory[1], Object::wellingtonBoots);
    EXPECT_EQ(worldState.rooms[Room::emptyCell].places[2].object, 0);
    EXPECT_EQ(worldState.rooms[Room::emptyCell].places[1].object, Object::bookOfSarcasm);
}

TEST_F(ActionMenuTest, PickingUpTheCogUncoversTheMachine) {
    worldState.inventory = {0, Object::number42, 0, Object::sword};
    PlaceHero(Room::josAtari, 400, 140);
    TypeKeys("EE");
    OpenActionMenu();
    EXPECT_EQ(worldState.inventory[2], Object::cog); // the lowest free place
    EXPECT_EQ(worldState.rooms[Room::josAtari].solved, 1);
    EXPECT_EQ(gameState.score, 0);
}

TEST_F(ActionMenuTest, CoinsLine) {
    struct Case {
        std::array<std::uint8_t, 4> inventory;
        int coins;
        const char* listKeys;
        bool coinsGiven;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 45, "E", true},    // the first empty line
        {{0, 5, 0, 0}, 45, "DE", true},   // line 2
        {{0, 0, 5, 0}, 45, "E", true},    // line 1
        {{0, 5, 8, 13}, 45, "DDE", true}, // replaces line 3
        {{0, 0, 0, 0}, 44, "E", false},   // 44 coins: nothing offered
    };
    for (const Case& c : cases) {
        ResetWorld();
        gameState.score = 450;
        worldState.inventory = c.inventory;
        worldState.coinsCollected = static_cast<std::int16_t>(c.coins);
        PlaceHero(Room::rogerTheShrubber, 500, 156);
        shownTexts.clear();
        TypeKeys("DDE");
        TypeKeys(c.listKeys);
        OpenActionMenu();
        const CharacterState& roger = worldState.characters[Character::roger];
        EXPECT_EQ(worldState.inventory, c.inventory) << c.listKeys;
        EXPECT_EQ(roger.satisfied, c.coinsGiven ? 1 : 0);
        EXPECT_EQ(roger.held[2], c.coinsGiven ? Object::coins : Object::none);
        EXPECT_EQ(worldState.coinsCollected, c.coinsGiven ? 0 : c.coins);
        EXPECT_EQ(gameState.score, c.coinsGiven ? 470 : 450);
        if (c.coinsGiven) {
            ASSERT_EQ(shownTexts.size(), 1u);
            EXPECT_TRUE(SameText(shownTexts[0], rewardTexts[Character::roger]));
        }
    }
}

TEST_F(ActionMenuTest, CoinsGivenToAnyoneButRogerAreLost) {
    worldState.coinsCollected = 45;
    PlaceHero(Room::mrGumbi, 450, 156);
    TypeKeys("DDEE");
    OpenActionMenu();
    EXPECT_EQ(worldState.coinsCollected, 0);
    EXPECT_EQ(worldState.characters[Character::gumbi].held[2], Object::coins);
    EXPECT_EQ(worldState.characters[Character::gumbi].satisfied, 0);
    EXPECT_EQ(gameState.score, 0);
    EXPECT_TRUE(shownTexts.empty());
}

TEST_F(ActionMenuTest, UnwantedGiftInPlaceOneStaysUntilSatisfied) {
    // Conman holds nothing: an unwanted gift lands in his place 1.
    worldState.inventory = {0, Object::redHerring, 0, 0};
    PlaceHero(Room::conman, 450, 156);
    TypeKeys("DDEE");
    OpenActionMenu();
    EXPECT_EQ(worldState.characters[Character::conman].held[1], Object::redHerring);
    EXPECT_EQ(worldState.inventory[1], Object::none);
    EXPECT_TRUE(shownTexts.empty()); // handed over without a word
    TypeKeys("DDDE");
    TypeKeys("E"); // nothing offered: "Quit"
    OpenActionMenu();
    EXPECT_EQ(worldState.characters[Character::conman].held[1], Object::redHerring);
    EXPECT_EQ(worldState.inventory[1], Object::none);
}

TEST_F(ActionMenuTest, SpeakingShowsMeetingThenRewardText) {
    PlaceHero(Room::mrGumbi, 450, 156);
    TypeKeys("DDDDDE");
    OpenActionMenu();
    worldState.characters[Character::gumbi].satisfied = 1;
    TypeKeys("DDDDDE");
    OpenActionMenu();
    ASSERT_EQ(shownTexts.size(), 2u);
    EXPECT_TRUE(SameText(shownTexts[0], meetTexts[Character::gumbi]));
    EXPECT_TRUE(SameText(shownTexts[1], rewardTexts[Character::gumbi]));
    EXPECT_EQ(worldState.met[Character::gumbi], 0);
}

// Closing the window: every modal routine returns without waiting for a key.
void RecordAndClose(const TextBlock& block) {
    shownTexts.push_back(block);
    RequestQuit();
}

TEST_F(ActionMenuTest, ClosingTheWindowEndsEveryModalRoutine) {
    worldState.inventory = {0, Object::shrubbery, 0, 0};
    PlaceHero(Room::knightsWhoSayNee, 330, 156);
    const WorldSnapshot before;
    TypeKeys("DDE"); // "Give object", then the window closes before the list is answered
    textWindowHook = RecordAndClose;
    RequestQuit();
    OpenActionMenu();
    EXPECT_EQ(ChooseObject("Use which object?", Object::shrubbery, -1, -1), -1);
    EXPECT_TRUE(before.Unchanged());
    EXPECT_EQ(gameState.lastKey, 0);
    ResetKeyboard();

    // Closed while the Knights' first text is up: the gift is made and the second text passes.
    TypeKeys("DDEE");
    OpenActionMenu();
    EXPECT_EQ(shownTexts.size(), 2u);
    EXPECT_EQ(worldState.characters[Character::knights].satisfied, 1);
    EXPECT_EQ(worldState.characters[Character::knights].held[1], Object::shrubbery);
    EXPECT_TRUE(QuitRequested());
}

} // namespace
