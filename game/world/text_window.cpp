// The modal text window: a block of eight lines in a framed box centred on (320, 125).
#include "game/world/text_window.h"

#include <algorithm>

#include "common/rounding.h"
#include "game/core/game_state.h"
#include "game/presentation/pages.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

TextWindowHook textWindowHook = nullptr;

namespace {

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
    SetColor(1);
    SetTextStyle(complexFont, 0, 1);
    const TextBoxLayout layout = MeasureTextBox(text);
    const int hw = layout.halfWidth;
    const int hh = layout.halfHeight;

    SetFillStyle(solidFill, 6);
    Bar(310 - hw, 115 - hh, 330 + hw, 135 + hh);
    SetFillStyle(solidFill, 14);
    Bar(315 - hw, 120 - hh, 325 + hw, 130 + hh);
    // The lines are centred on the box (x 320) so the widest one stays on the yellow panel.
    for (std::size_t k = 0; k < text.size(); ++k)
        if (!text[k].Empty()) OutTextXY(320, 115 - hh + layout.centreOffset[k], text[k]);
    FlipPages(gameState.activePage);

    if (fromMenu) {
        // The menu's box reaches into the strip between the play area and the status panel.
        SetFillStyle(solidFill, 11);
        Bar(0, 240, 639, 250);
    }
    Delay(200);
    DiscardWaitingKeys();
    if (textWindowHook != nullptr) textWindowHook(text);
    WaitKey(); // returns at once when the window is being closed
    DiscardWaitingKeys();
}
