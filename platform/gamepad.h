// The platform's own: game controllers (gamepad.cpp), opened and closed with the window; their
// buttons and sticks reach the keyboard through pad_keys.h.
#pragma once

union SDL_Event;

void OpenGamepads();
void CloseGamepads();
bool HandleGamepadEvent(const SDL_Event& event); // true when it was a controller's event
