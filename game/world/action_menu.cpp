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
#include "game/world/menu_layout.h"
#include "game/world/menu_selector.h"
#include "game/world/puzzle_rules.h"
#include "game/world/rules.h"
#include "game/world/text_window.h"
#include "platform/graphics.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"

namespace {

// Carries out the action key: it collects a coin within reach, or else opens a menu and runs the
// chosen verb. The verbs work on worldState, moving objects between the hero's inventory, the
// room's places and a character's held places, each with three slots numbered from 1 in which
// object 0 means empty. They share one pattern: find a free slot where one is needed, let
// ChooseObject pick a line, then move the object. Line numbers equal slot numbers, so the answer
// serves directly as an index.
constexpr std::array<std::string_view, menuLines + 1> menuItems = {
    "",           "Pick up object",     "Drop object", "Give object", "Take object",
    "Use object", "Speak to character", "Quit menu",
};

// Marks a choice line without an object. It cannot clash with an object number, as those start at
// 1.
constexpr std::int16_t notOffered = -1;

// The title, then the seven lines 25 pixels apart, each framed from 5 pixels above its centre
// line to 20 below.
constexpr int menuTitleY = 25, firstLineY = 40, lineSpacing = 25;
constexpr int frameAbove = 5, frameBelow = 20;
// Points for a coin and for a use that works.
constexpr int coinPoints = 10, usePoints = 20;
// The longest title of a choice list.
constexpr std::size_t titleCapacity = 255;

// The body as the last ComputeBody left it.
BodySpan HeroBody() {
    return {gameState.bodyLeft, gameState.bodyRight};
}

// Does not check the room number, so call ValidRoom first.
RoomState& CurrentRoom() {
    return worldState.rooms[gameState.currentRoom];
}

bool ValidRoom() {
    return gameState.currentRoom >= 1 && gameState.currentRoom <= roomCount;
}

// Turns a slot's content into a choice line; an empty slot (0) becomes notOffered. The verbs
// repeat this test on the chosen slot.
std::int16_t Offer(int object) {
    return object >= 1 && object <= objectCount ? static_cast<std::int16_t>(object) : notOffered;
}

void DrawMenuFrame(int line, int colour) {
    const int top = lineSpacing * line + firstLineY - frameAbove;
    const int bottom = lineSpacing * line + firstLineY + frameBelow;
    SetColor(colour);
    Line(frameLeft, top, frameRight, top);
    Line(frameLeft, bottom, frameRight, bottom);
    Line(frameLeft, top, frameLeft, bottom);
    Line(frameRight, top, frameRight, bottom);
}

// "<prefix><name>?" for the give and take lists.
PString<titleCapacity> AskAbout(std::string_view prefix, int character) {
    PString<titleCapacity> title(prefix);
    title.Append(characters[character].name);
    title.Append("?");
    return title;
}

} // namespace

int CharacterNearHero() {
    if (!ValidRoom()) return 0;
    const int c = worldState.roomCharacter[gameState.currentRoom];
    if (c < 1 || c > characterCount) return 0;
    // Only horizontal positions are compared; the hero's height plays no part.
    return NearHero(gameState.heroX, characters[c].x) ? c : 0;
}

bool WithinReach(const ObjectPlace& place) {
    // An empty place is never within reach, and the check also keeps the index into objects valid.
    if (place.object < 1 || place.object > objectCount) return false;
    const ObjectRecord& object = objects[place.object];
    return WithinReach(HeroBody(), gameState.heroY, place.x, place.y, object.iconExtentX,
                       object.iconExtentY);
}

bool HandleActionKey() {
    if (ValidRoom()) {
        const CoinPosition coin = rooms[gameState.currentRoom].coin;
        // A reference, so that clearing it below changes worldState and the coin cannot be scored
        // twice.
        std::uint8_t& present = worldState.coinPresent[gameState.currentRoom];
        if (present == 1 && CoinWithinReach(HeroBody(), gameState.heroY, coin)) {
            gameState.score += coinPoints;
            present = 0;
            ++worldState.coinsCollected;
            ShowStatusPanel(true, false, false);
            return true;
        }
    }
    OpenActionMenu();
    // The menu leaves drawing directed at the shown page; this restores the usual pairing, with
    // activePage drawn on and the other page shown.
    ShowPages(gameState.activePage);
    // A verb may have changed the score, the coins or the inventory; the energy is left as it is.
    ShowStatusPanel(true, false, true);
    return false;
}

// The menu is built on the page being drawn and then flipped into view. From there drawing goes to
// the visible page: with activePage 0 the menu lands on page 0, the flip makes activePage 1, and
// page 0 is selected again for the frame's movements.
void OpenActionMenu() {
    int s = menuPickUp;
    SetFillStyle(solidFill, borderColour);
    Bar(menuBorder.left, menuBorder.top, menuBorder.right, menuBorder.bottom);
    SetFillStyle(solidFill, panelColour);
    Bar(menuPanel.left, menuPanel.top, menuPanel.right, menuPanel.bottom);
    SetTextJustify(centerText, centerText);
    SetColor(titleColour);
    SetTextStyle(complexFont, 0, titleSize);
    OutTextXY(menuCentreX, menuTitleY, "Main Menu");
    SetColor(lineColour);
    SetTextStyle(complexFont, 0, 1);
    for (int line = 1; line <= menuLines; ++line)
        OutTextXY(menuCentreX, firstLineY + lineSpacing * line, menuItems[line]);
    DrawMenuFrame(s, frameColour);
    FlipPages(gameState.activePage);
    SetActivePage(1 - gameState.activePage);

    for (;;) {
        WaitKey();
        // Leaves without running a verb.
        if (QuitRequested()) {
            gameState.lastKey = 0;
            return;
        }
        // The old frame is erased before the new one is drawn. The other way round, erasing would
        // take away the edge that neighbouring frames share.
        DrawMenuFrame(s, panelColour);
        const std::uint8_t key = ReadKey();
        // A special key arrives as 0 followed by its scan code. Both must be read, or the scan
        // code would pass for a character in the next round.
        if (key == 0) {
            const std::uint8_t scan = ReadKey();
            if (scan == scanDown || scan == scanUp) s = StepMenu(s, scan == scanDown);
        }
        // Also runs for keys that do not move the selection, putting back the frame just erased.
        DrawMenuFrame(s, frameColour);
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
    // Objects out of reach are blanked rather than left out, so line p still stands for place p.
    for (int p = 1; p <= 3; ++p)
        line[p] = WithinReach(room.places[p]) ? room.places[p].object : notOffered;
    // Looked up before asking, so a full inventory ends the verb without a choice list.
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
    // The object is copied before its place is emptied. The cog test above also has to come before
    // the clearing, since it reads the same place.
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
    // A line number in range may still belong to an empty slot, so the slot itself is checked as
    // well.
    if (l < 1 || l > 3 || Offer(inventory[l]) == notOffered) return;
    const int o = inventory[l];
    // Its bottom row level with the hero's feet.
    const int y = gameState.heroY + heroFeet - objects[o].iconExtentY;
    // Places hold the picture's top left corner: with the feet at y 200 and an icon extent of 30,
    // the object lies at y 170. Its left edge is at heroX.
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
        // The coins are not in the inventory, so they need a line of their own; the flags tell
        // CoinsLine which lines already show an object.
        coinsLine =
            CoinsLine({false, line[1] != notOffered, line[2] != notOffered, line[3] != notOffered});
        line[coinsLine] = Object::coins;
    }
    const int l = ChooseObject(AskAbout("Give which object to ", c), line[1], line[2], line[3]);
    if (l < 1 || l > 3) return;

    // Must be tested before the inventory is read, because the coins' line has no inventory object
    // behind it. While no coins are offered coinsLine is 0, which l cannot be here.
    if (l == coinsLine) {
        // Slot 0 is passed because the coins leave no inventory slot free; an ordinary gift passes
        // the slot it came from.
        if (c == Character::roger) ApplyGift(c, 0);
        // Whoever takes them, the coins are gone.
        worldState.coinsCollected = 0;
        // However many coins there were, they take up one held slot as a single object.
        character.held[f] = Object::coins;
        return;
    }
    const int o = inventory[l];
    if (Offer(o) == notOffered) return;
    inventory[l] = 0; // the gift's rule may put another object here
    // An unwanted gift is accepted too: it goes into the held slot without ApplyGift, and
    // TakeObject can offer it again.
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
        // Starts from what the character holds; the two tests that follow can only withdraw the
        // line.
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
    // Copied before the held slot is cleared, so the object is not lost on the way.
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
    // The object must be the one this room asks for and the hero must stand at its spot; failing
    // either gives the same message and changes nothing.
    if (o != room.useObject || !AtUseSpot(room, x, y)) {
        ShowText(uiTexts[UiText::nothingHappens], true);
        return;
    }
    gameState.score += usePoints;
    // The object is still in slot l at this point, and ApplyUse is told which slot that is.
    ApplyUse(o, l);
}

void SpeakToCharacter() {
    const int c = CharacterNearHero();
    if (c == 0) {
        ShowText(uiTexts[UiText::nobodyNear], true);
        return;
    }
    // Speaking changes no state itself; the satisfied flag decides between the reward text and the
    // first-meeting text.
    if (worldState.characters[c].satisfied != 0) {
        ShowText(rewardTexts[c], true);
        if (c == Character::knights) ShowText(knightsEscapeText, true);
    } else {
        ShowText(meetTexts[c], true);
    }
}
