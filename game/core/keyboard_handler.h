// The game's keyboard interrupt handler: seven held keys from make and break codes.
#pragma once

void KeyboardInterrupt();
void InstallKeyboardHandler(); // all keys released, saves the previous handler
void RemoveKeyboardHandler();
