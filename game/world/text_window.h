// The modal text window.
#pragma once

#include <array>

#include "content/world_tables.h"

// Shows the block in a box over the play area and waits for a key. The box stays on the screen
// until the caller redraws the play area.
void ShowText(const TextBlock& block, bool fromMenu);

// The box's size for the current text style: half width and half height of the text, and the
// vertical centre of each line below the top of the text.
struct TextBoxLayout {
    int halfWidth, halfHeight;
    std::array<int, std::tuple_size_v<TextBlock>> centreOffset;
};
TextBoxLayout MeasureTextBox(const TextBlock& block);

// Called with each block once it is on view and the early keys are gone, just before the window
// waits for its key (scripted runs and tests watch the texts and answer them from here).
using TextWindowHook = void (*)(const TextBlock& block);
extern TextWindowHook textWindowHook;
