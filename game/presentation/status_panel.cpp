// Draws the score, coins, energy and carried objects below the play area.
#include "game/presentation/status_panel.h"

#include <array>
#include <charconv>
#include <string_view>

#include "common/colour_names.h"
#include "common/rounding.h"
#include "content/pictures.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/presentation/picture_slots.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"

namespace {

// Room for a 32-bit number's sign and digits.
constexpr std::size_t numberChars = 12;
using NumberBuffer = std::array<char, numberChars>;

// Uses the current fill style, so the caller must have set the colour.
void Fill(const PixelRect& r) {
    Bar(r.left, r.top, r.right, r.bottom);
}

// Decimal text of value in buf: no leading blanks or zeros, a minus sign if negative.
std::string_view Decimal(std::int32_t value, NumberBuffer& buf) {
    // No terminating zero is written; the view's length marks the end. The text lives in buf, so
    // the view is valid only as long as buf is unchanged.
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return {buf.data(), static_cast<std::size_t>(result.ptr - buf.data())};
}

void DrawInventory() {
    // Emptied places must lose their old icon too, so the three boxes are cleared before any
    // object is drawn.
    for (std::size_t place = 1; place <= 3; ++place) Fill(inventoryBoxes[place]);
    for (std::size_t place = 1; place <= 3; ++place) {
        const int object = worldState.inventory[place];
        if (object < 1 || object > objectCount) continue;
        const ObjectRecord& o = objects[static_cast<std::size_t>(object)];
        // Half the icon's extent is taken from the centre: an extent of 30 puts the left edge 15
        // pixels to its left.
        PutImage(inventoryCentreX[place] - RoundDiv(o.iconExtentX, 2),
                 inventoryCentreY - RoundDiv(o.iconExtentY, 2),
                 objectPictures[static_cast<std::size_t>(object)], copyPut);
    }
}

void DrawScore() {
    Fill(scoreBox);
    Fill(coinsBox);
    // Two buffers, because each view returned by Decimal points into its own.
    NumberBuffer scoreText{}, coinsText{};
    SetColor(colours::teal);
    SetTextStyle(tripleScriptFont, 0, 1);
    OutTextXY(coinsTextX, numbersTextY, Decimal(worldState.coinsCollected, coinsText));
    OutTextXY(scoreTextX, numbersTextY, Decimal(gameState.score, scoreText));
}

// The bar is cleared, then filled in maroon a fifth of its width per unit of energy.
void DrawEnergy() {
    Fill(energyBar);
    SetFillStyle(solidFill, colours::maroon);
    // Multiplying by the width before dividing keeps the fraction: in a bar 100 wide with a full
    // energy of 5, energy 2 gives 40.
    const int width = energyBar.right - energyBar.left;
    Bar(energyBar.left, energyBar.top,
        energyBar.left + 1 + RoundDiv(gameState.energy * width, fullEnergy), energyBar.bottom);
}

// The helpers rely on the fill colour set here: black for the inventory, colour 11 for the rest.
// DrawEnergy comes last because it leaves the fill style maroon.
void DrawPanel(bool showScore, bool showEnergy, bool showInventory) {
    SetFillStyle(solidFill, colours::black0);
    SetTextJustify(centerText, centerText);
    if (showInventory) DrawInventory();
    SetFillStyle(solidFill, colours::ink);
    if (showScore) DrawScore();
    if (showEnergy) DrawEnergy();
}

} // namespace

void DrawScreenFrame() {
    // Covers the whole page, so the room and the panel's contents must be drawn afterwards.
    SetFillStyle(solidFill, colours::ink);
    Bar(0, 0, screenWidth - 1, screenHeight - 1);
    PutImage(panelFrameX, panelFrameY, scenePictures[scenePicture::panel], copyPut);
}

void ShowStatusPanel(bool showScore, bool showEnergy, bool showInventory) {
    // Both pages get the same values, so a flip does not bring old numbers back. The second pass
    // also leaves drawing on activePage, as ShowPages had set it.
    SetActivePage(1 - gameState.activePage);
    DrawPanel(showScore, showEnergy, showInventory);
    SetActivePage(gameState.activePage);
    DrawPanel(showScore, showEnergy, showInventory);
}
