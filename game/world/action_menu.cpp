// The action key: a coin within reach, or the "Main Menu" and its verbs.
#include "game/world/action_menu.h"

#include <array>
#include <string_view>

#include "common/pstring.h"
#include "content/world_names.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/presentation/pages.h"
#include "game/presentation/status_panel.h"
#include "game/world/menu_selector.h"
#include "game/world/puzzle_rules.h"
#include "game/world/rules.h"
#include "game/world/text_window.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

namespace {

constexpr std::array<std::string_view, menuLines + 1> menuItems = {
    "",           "Pick up object",     "Drop object", "Give object", "Take object",
    "Use object", "Speak to character", "Quit menu",
};

constexpr std::int16_t notOffered = -1;

// The body as the last ComputeBody left it.
BodySpan HeroBody() {
    return {gameState.bodyLeft, gameState.bodyRight};
}

RoomState& CurrentRoom() {
    return worldState.rooms[gameState.currentRoom];
}

bool ValidRoom() {
    return gameState.currentRoom >= 1 && gameState.currentRoom <= roomCount;
}

std::int16_t Offer(int object) {
    return object >= 1 && object <= objectCount ? static_cast<std::int16_t>(object) : notOffered;
}

void DrawMenuFrame(int line, int colour) {
    const int top = 25 * line + 35;
    const int bottom = 25 * line + 60;
    SetColor(colour);
    Line(65, top, 575, top);
    Line(65, bottom, 575, bottom);
    Line(65, top, 65, bottom);
    Line(575, top, 575, bottom);
}

// "<prefix><name>?" for the give and take lists.
PString<255> AskAbout(std::string_view prefix, int character) {
    PString<255> title(prefix);
    title.Append(characters[character].name);
    title.Append("?");
    return title;
}

} // namespace

int CharacterNearHero() {
    if (!ValidRoom()) return 0;
    const int c = worldState.roomCharacter[gameState.currentRoom];
    if (c < 1 || c > characterCount) return 0;
    return NearHero(gameState.heroX, characters[c].x) ? c : 0;
}

bool WithinReach(const ObjectPlace& place) {
    if (place.object < 1 || place.object > objectCount) return false;
    const ObjectRecord& object = objects[place.object];
    return WithinReach(HeroBody(), gameState.heroY, place.x, place.y, object.iconExtentX,
                       object.iconExtentY);
}

bool HandleActionKey() {
    if (ValidRoom()) {
        const CoinPosition coin = rooms[gameState.currentRoom].coin;
        std::uint8_t& present = worldState.coinPresent[gameState.currentRoom];
        if (present == 1 && CoinWithinReach(HeroBody(), gameState.heroY, coin)) {
            gameState.score += 10;
            present = 0;
            ++worldState.coinsCollected;
            ShowStatusPanel(true, false, false);
            return true;
        }
    }
    OpenActionMenu();
    ShowPages(gameState.activePage);
    ShowStatusPanel(true, false, true);
    return false;
}

void OpenActionMenu() {
    int s = menuPickUp;
    SetFillStyle(solidFill, 6);
    Bar(35, 0, 605, 250);
    SetFillStyle(solidFill, 14);
    Bar(38, 3, 602, 247);
    SetTextJustify(centerText, centerText);
    SetColor(12);
    SetTextStyle(complexFont, 0, 4);
    OutTextXY(320, 25, "Main Menu");
    SetColor(1);
    SetTextStyle(complexFont, 0, 1);
    for (int line = 1; line <= menuLines; ++line) OutTextXY(320, 40 + 25 * line, menuItems[line]);
    DrawMenuFrame(s, 2);
    FlipPages(gameState.activePage);
    SetActivePage(1 - gameState.activePage);

    for (;;) {
        WaitKey();
        if (QuitRequested()) {
            gameState.lastKey = 0;
            return;
        }
        DrawMenuFrame(s, 14);
        const std::uint8_t key = ReadKey();
        if (key == 0) {
            const std::uint8_t scan = ReadKey();
            if (scan == scanDown || scan == scanUp) s = StepMenu(s, scan == scanDown);
        }
        DrawMenuFrame(s, 2);
        if (key == asciiEnter || key == asciiSpace) break;
    }

    switch (s) {
    case menuPickUp: PickUpObject(); break;
    case menuDrop: DropObject(); break;
    case menuGive: GiveObject(); break;
    case menuTake: TakeObject(); break;
    case menuUse: UseObject(); break;
    case menuSpeak: SpeakToCharacter(); break;
    default: break;
    }
    gameState.lastKey = 0;
}

void PickUpObject() {
    if (!ValidRoom()) return;
    RoomState& room = CurrentRoom();
    std::array<std::int16_t, 4> line{};
    for (int p = 1; p <= 3; ++p)
        line[p] = WithinReach(room.places[p]) ? room.places[p].object : notOffered;
    const int f = FreePlace(worldState.inventory);
    if (f == 0) {
        ShowText(uiTexts[UiText::carryingTooMuch], true);
        return;
    }
    const int l = ChooseObject("Pick up which object?", line[1], line[2], line[3]);
    if (l < 1 || l > 3) return;
    // Picking up the hidden cog is what uncovers the machine of room 11.
    if (gameState.currentRoom == Room::josAtari && room.places[l].object == Object::cog &&
        room.solved == 0)
        room.solved = 1;
    worldState.inventory[f] = static_cast<std::uint8_t>(room.places[l].object);
    room.places[l].object = 0;
}

void DropObject() {
    if (!ValidRoom()) return;
    RoomState& room = CurrentRoom();
    const auto& inventory = worldState.inventory;
    const int f = FreePlace(room.places);
    if (f == 0) {
        ShowText(uiTexts[UiText::roomFull], true);
        return;
    }
    const int l = ChooseObject("Drop which object?", Offer(inventory[1]), Offer(inventory[2]),
                               Offer(inventory[3]));
    if (l < 1 || l > 3 || Offer(inventory[l]) == notOffered) return;
    const int o = inventory[l];
    // Its bottom row level with the hero's feet.
    const int y = gameState.heroY + 44 - objects[o].iconExtentY;
    room.places[f] = {static_cast<std::int16_t>(o), gameState.heroX, static_cast<std::int16_t>(y)};
    worldState.inventory[l] = 0;
}

void GiveObject() {
    const int c = CharacterNearHero();
    if (c == 0) {
        ShowText(uiTexts[UiText::nobodyNear], true);
        return;
    }
    CharacterState& character = worldState.characters[c];
    const int f = FreePlace(character.held);
    if (f == 0) {
        TextBlock full{};
        full[0] = characters[c].name.View();
        full[1] = "is carrying too much";
        ShowText(full, true);
        return;
    }
    auto& inventory = worldState.inventory;
    std::array<std::int16_t, 4> line{0, Offer(inventory[1]), Offer(inventory[2]),
                                     Offer(inventory[3])};
    int coinsLine = 0;
    if (worldState.coinsCollected >= coinsToGive) {
        coinsLine =
            CoinsLine({false, line[1] != notOffered, line[2] != notOffered, line[3] != notOffered});
        line[coinsLine] = Object::coins;
    }
    const int l = ChooseObject(AskAbout("Give which object to ", c), line[1], line[2], line[3]);
    if (l < 1 || l > 3) return;

    if (l == coinsLine) {
        if (c == Character::roger) ApplyGift(c, 0);
        // Whoever takes them, the coins are gone.
        worldState.coinsCollected = 0;
        character.held[f] = Object::coins;
        return;
    }
    const int o = inventory[l];
    if (Offer(o) == notOffered) return;
    inventory[l] = 0; // the gift's rule may put another object here
    if (o == characters[c].wantedObject) ApplyGift(c, l);
    character.held[f] = static_cast<std::uint8_t>(o);
}

void TakeObject() {
    const int c = CharacterNearHero();
    if (c == 0) {
        ShowText(uiTexts[UiText::nobodyNear], true);
        return;
    }
    CharacterState& character = worldState.characters[c];
    std::array<std::int16_t, 4> line{};
    for (int p = 1; p <= 3; ++p) {
        line[p] = Offer(character.held[p]);
        // Place 1 holds what the character had from the start: his until he is satisfied.
        if (p == 1 && character.satisfied == 0) line[p] = notOffered;
        // Nobody gives back what they wanted.
        if (line[p] == characters[c].wantedObject) line[p] = notOffered;
    }
    const int f = FreePlace(worldState.inventory);
    if (f == 0) {
        ShowText(uiTexts[UiText::carryingTooMuch], true);
        return;
    }
    const int l = ChooseObject(AskAbout("Take which object from ", c), line[1], line[2], line[3]);
    if (l < 1 || l > 3) return;
    worldState.inventory[f] = character.held[l];
    character.held[l] = 0;
}

void UseObject() {
    if (!ValidRoom()) return;
    const auto& inventory = worldState.inventory;
    const int l = ChooseObject("Use which object?", Offer(inventory[1]), Offer(inventory[2]),
                               Offer(inventory[3]));
    if (l < 1 || l > 3 || Offer(inventory[l]) == notOffered) return;
    const int o = inventory[l];
    const RoomRecord& room = rooms[gameState.currentRoom];
    const int x = gameState.heroX;
    const int y = gameState.heroY;
    if (o != room.useObject || !AtUseSpot(room, x, y)) {
        ShowText(uiTexts[UiText::nothingHappens], true);
        return;
    }
    gameState.score += 20;
    ApplyUse(o, l);
}

void SpeakToCharacter() {
    const int c = CharacterNearHero();
    if (c == 0) {
        ShowText(uiTexts[UiText::nobodyNear], true);
        return;
    }
    if (worldState.characters[c].satisfied != 0) {
        ShowText(rewardTexts[c], true);
        if (c == Character::knights) ShowText(knightsEscapeText, true);
    } else {
        ShowText(meetTexts[c], true);
    }
}
