// The modal text window: a block of eight lines in a framed box centred on (320, 125).
#include "game/world/text_window.h"

#include <algorithm>

#include "common/colour_names.h"
#include "common/play_geometry.h"
#include "common/rounding.h"
#include "game/core/game_state.h"
#include "game/presentation/pages.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

TextWindowHook textWindowHook = nullptr;

namespace {

// The text's centre, the brown border 10 pixels round the text's box and the yellow panel 5
// pixels inside the border.
constexpr int boxCentreX = 320, boxCentreY = 125;
constexpr int borderMargin = 10, panelMargin = 5;
// Keys typed within this many milliseconds of the window's opening are dropped.
constexpr int earlyKeysMs = 200;

void DiscardWaitingKeys() {
    while (KeyPressed()) ReadKey();
}

} // namespace

TextBoxLayout MeasureTextBox(const TextBlock& block) {
    TextBoxLayout layout{};
    int total = 0;
    int widest = TextWidth(block[0]);
    for (std::size_t k = 0; k < block.size(); ++k) {
        const std::string_view line = block[k];
        if (!line.empty()) {
            const int height = TextHeight(line);
            layout.centreOffset[k] = total + RoundDiv(height, 2);
            total += height;
        }
        widest = std::max(widest, TextWidth(line));
    }
    layout.halfHeight = RoundDiv(total, 2);
    layout.halfWidth = RoundDiv(widest, 2);
    return layout;
}

void ShowText(const TextBlock& block, bool fromMenu) {
    const TextBlock text = block;
    ShowPages(gameState.activePage);
    SetTextJustify(centerText, centerText);
    SetColor(colours::navy);
    SetTextStyle(complexFont, 0, 1);
    const TextBoxLayout layout = MeasureTextBox(text);
    const int hw = layout.halfWidth;
    const int hh = layout.halfHeight;

    constexpr int border = borderMargin, panel = borderMargin - panelMargin;
    SetFillStyle(solidFill, colours::brown);
    Bar(boxCentreX - border - hw, boxCentreY - border - hh, boxCentreX + border + hw,
        boxCentreY + border + hh);
    SetFillStyle(solidFill, colours::yellow);
    Bar(boxCentreX - panel - hw, boxCentreY - panel - hh, boxCentreX + panel + hw,
        boxCentreY + panel + hh);
    // The lines are centred on the box so the widest one stays on the yellow panel.
    const int textTop = boxCentreY - border - hh;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (!text[k].Empty()) OutTextXY(boxCentreX, textTop + layout.centreOffset[k], text[k]);
    FlipPages(gameState.activePage);

    if (fromMenu) {
        // The menu's box reaches into the strip between the play area and the status panel.
        SetFillStyle(solidFill, colours::ink);
        Bar(panelStrip.left, panelStrip.top, panelStrip.right, panelStrip.bottom);
    }
    Delay(earlyKeysMs);
    DiscardWaitingKeys();
    if (textWindowHook != nullptr) textWindowHook(text);
    WaitKey(); // returns at once when the window is being closed
    DiscardWaitingKeys();
}
