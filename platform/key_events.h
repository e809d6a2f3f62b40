// The platform's own: key events as they enter the keyboard (keyboard.cpp), from the window, the
// controllers, the input script and the tests.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/key_table.h"

// The row of a script name (case-insensitive); nullptr when unknown.
const KeyRow* FindKey(std::string_view name);
// The script name of a key; nullptr when it has none.
const KeyRow* NameOfKey(std::uint8_t code, bool extended);
// A key event from the window or the script: recorded, then sent as scan-code bytes.
void SendKeyEvent(std::uint8_t code, bool extended, bool down);
// The next make code, unless Ctrl or Alt is held or it is a grey key, types this character (0:
// nothing) instead of its translation: the browser's keys type what their caps show while the
// game holds them by position. Any other value leaves the translation.
void TypeNextMakeAs(int character);
void RequestQuit();
void ResetKeyboard(); // empty buffer, no shift states, default handler (tests)
// The BIOS-like default handler.
void BiosKeyboardHandler();
bool KeyBufferEmpty();
