// The game's keyboard handler: the seven held keys from make and break codes.
#include "game/core/keyboard_handler.h"

#include "game/core/game_state.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"

namespace {

// The bit that marks a break code.
constexpr std::uint8_t breakBit = 0x80;

// The keyState entry of a make code, -1 for keys the game does not hold.
int KeyEntryOf(std::uint8_t code) {
    switch (code) {
    case scanLeft: return keyLeft;
    case scanRight: return keyRight;
    case scanUp: return keyUp;
    case scanDown: return keyDown;
    case scanCtrl:
    case scanQ: return keyJump;
    case scanAlt: return keyFire;
    case scanLShift:
    case scanRShift: return keyShift;
    default: return -1;
    }
}

} // namespace

void KeyboardInterrupt() {
    GameState& g = gameState;
    std::uint8_t code = ReadKeyboardPort();
    g.lastScanCode = code;
    if ((code & breakBit) != 0) {
        // A break code; the prefix 224 reads as the break of 96, which is no key of ours.
        code = static_cast<std::uint8_t>(code - breakBit);
        g.lastScanCode = code;
        int entry = KeyEntryOf(code);
        if (entry >= 0) g.keyState[static_cast<std::size_t>(entry)] = 0;
    } else {
        int entry = KeyEntryOf(code);
        if (entry >= 0) g.keyState[static_cast<std::size_t>(entry)] = 1;
    }
    if (g.savedKeyboardVector != nullptr) CallKeyboardHandler(g.savedKeyboardVector);
}

void InstallKeyboardHandler() {
    GameState& g = gameState;
    for (auto& key : g.keyState) key = 0;
    g.savedKeyboardVector = GetKeyboardVector();
    SetKeyboardVector(KeyboardInterrupt);
}

void RemoveKeyboardHandler() {
    SetKeyboardVector(gameState.savedKeyboardVector);
}
