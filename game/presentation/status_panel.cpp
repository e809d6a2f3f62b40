// Draws the score, coins, energy and carried objects below the play area.
#include "game/presentation/status_panel.h"

#include <array>
#include <charconv>
#include <string_view>

#include "common/rounding.h"
#include "content/pictures.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"

namespace {

// Paints the score, coin count, energy bar and three inventory boxes from gameState and
// worldState. ShowStatusPanel runs DrawPanel on the page on view and then on the drawing page, so
// a flip does not bring back old values, and leaves the drawing page selected. The helpers clear
// their areas with whatever fill style DrawPanel has set. DrawScreenFrame paints the surroundings
// on one page, so its caller repeats it for the other.
constexpr std::array<int, 4> boxCentreX = {0, 425, 493, 563};
constexpr int boxCentreY = 300;

// Decimal text of value in buf: no leading blanks or zeros, a minus sign if negative.
std::string_view Decimal(std::int32_t value, std::array<char, 12>& buf) {
    // The longest value, -2147483648, takes 11 characters, so 12 are enough. No terminator is
    // written, and the view is valid only while buf lives.
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return {buf.data(), static_cast<std::size_t>(result.ptr - buf.data())};
}

void DrawInventory() {
    // Clearing the three boxes first is what empties a box whose object has gone.
    Bar(396, 280, 452, 322);
    Bar(465, 280, 521, 322);
    Bar(534, 280, 591, 322);
    for (std::size_t place = 1; place <= 3; ++place) {
        const int object = worldState.inventory[place];
        if (object < 1 || object > objectCount) continue;
        const ObjectRecord& o = objects[static_cast<std::size_t>(object)];
        // Half the picture's extent is taken from the box centre, so pictures of different sizes
        // sit in the middle.
        PutImage(boxCentreX[place] - RoundDiv(o.iconExtentX, 2),
                 boxCentreY - RoundDiv(o.iconExtentY, 2),
                 objectPictures[static_cast<std::size_t>(object)], copyPut);
    }
}

void DrawScore() {
    Bar(100, 280, 232, 298);
    Bar(322, 280, 372, 298);
    std::array<char, 12> scoreText{}, coinsText{};
    SetColor(3);
    SetTextStyle(tripleScriptFont, 0, 1);
    OutTextXY(347, 285, Decimal(worldState.coinsCollected, coinsText));
    OutTextXY(166, 285, Decimal(gameState.score, scoreText));
}

void DrawEnergy() {
    Bar(100, 304, 232, 322);
    SetFillStyle(solidFill, 4);
    // Full energy is 5. With energy 3, 3 * 132 / 5 gives 79, so the bar ends at x = 180.
    Bar(100, 304, 101 + RoundDiv(gameState.energy * 132, 5), 322);
}

void DrawPanel(bool showScore, bool showEnergy, bool showInventory) {
    SetFillStyle(solidFill, 0);
    SetTextJustify(centerText, centerText);
    if (showInventory) DrawInventory();
    // The boxes are cleared in colour 0, the other fields in colour 11. Energy comes last because
    // DrawEnergy leaves the fill colour at 4.
    SetFillStyle(solidFill, 11);
    if (showScore) DrawScore();
    if (showEnergy) DrawEnergy();
}

} // namespace

void DrawScreenFrame() {
    SetFillStyle(solidFill, 11);
    Bar(0, 0, 639, 349);
    PutImage(10, 255, scenePictures[1], copyPut);
}

void ShowStatusPanel(bool showScore, bool showEnergy, bool showInventory) {
    SetActivePage(1 - gameState.activePage);
    DrawPanel(showScore, showEnergy, showInventory);
    SetActivePage(gameState.activePage);
    DrawPanel(showScore, showEnergy, showInventory);
}
