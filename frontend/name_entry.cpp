// Typing a new high score's name while the score scene turns.
#include "frontend/name_entry.h"

#include <string_view>

#include "frontend/high_scores.h"
#include "frontend/score_scene.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "platform/pad_keys.h"

// Draws the score scene frame by frame and applies at most one key per frame to the name in row
// editRow, which must be set beforehand. nameLength restarts at 0 and moves with that name, so the
// row has to begin with an empty one.
int nameLength = 0;

namespace {
constexpr int nameLimit = 6;
constexpr std::uint8_t firstNameChar = 32; // blank
constexpr std::uint8_t lastNameChar = 125; // "}"
} // namespace

bool TakeNameKey(std::uint8_t key) {
    // With no valid row the table stays untouched, but Enter still ends the loop.
    if (editRow < 1 || editRow > highScoreRows) return key == asciiEnter;
    PString<nameChars>& name = highScores[static_cast<std::size_t>(editRow)].name;
    if (key >= firstNameChar && key <= lastNameChar && nameLength < nameLimit) {
        const char c = static_cast<char>(key);
        name.Append(std::string_view(&c, 1));
        ++nameLength;
    } else if (key == asciiBackspace && nameLength > 0) {
        --nameLength;
        name.Truncate(static_cast<std::size_t>(nameLength));
    }
    return key == asciiEnter;
}

void EnterName() {
    nameLength = 0;
    entryMode = true;
    SetPadLayout(PadLayout::naming);
    for (;;) {
        DrawScoreFrame();
        // Leaving here keeps whatever was typed so far.
        if (QuitRequested()) break;
        if (KeyPressed() && TakeNameKey(ReadKey())) break;
    }
    SetPadLayout(PadLayout::titles);
}
