// Game controllers through SDL: their buttons and left stick as keys (pad_keys.h).
#include <SDL.h>

#include "platform/gamepad.h"
#include "platform/pad_keys.h"

namespace {

// Turns SDL controller events into key holds: HandleGamepadEvent sends buttons through KeyOfButton
// to HoldPadKey and left stick values to MovePadStick. The flag is true only from a successful
// OpenGamepads to the next CloseGamepads, so a repeated call of either does nothing.
bool controllersOn = false;

// Gives -1 for a button without a key, such as a shoulder button; the caller must test for it.
int KeyOfButton(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return padLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return padRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return padUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return padDown;
    case SDL_CONTROLLER_BUTTON_A: return padJump;
    case SDL_CONTROLLER_BUTTON_B: return padFire;
    case SDL_CONTROLLER_BUTTON_X: return padMenu;
    case SDL_CONTROLLER_BUTTON_Y: return padEnter;
    case SDL_CONTROLLER_BUTTON_START: return padStart;
    case SDL_CONTROLLER_BUTTON_BACK: return padEsc;
    default: return -1;
    }
}

} // namespace

void OpenGamepads() {
    if (controllersOn) return;
    // SDL returns 0 on success; after a failure the flag stays false, so a later call tries again.
    controllersOn = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; // play goes on without
    if (!controllersOn) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) SDL_GameControllerOpen(i);
}

void CloseGamepads() {
    if (!controllersOn) return;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllersOn = false;
    // With the subsystem shut down no button-up event will come, so keys still held are let go
    // here.
    ReleasePadKeys();
}

// True means the event was a controller's, even if it changed no key, as with an unmapped button
// or the right stick.
bool HandleGamepadEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: // also sent for those opened at the start
        // Here which is a device index, but on removal it is an instance id, hence the conversion.
        // SDL counts opens, so a second one would outlast the single close on removal.
        if (SDL_IsGameController(e.cdevice.which) &&
            SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(e.cdevice.which)) ==
                nullptr)
            SDL_GameControllerOpen(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED: // SDL has let go of its buttons and stick already
        if (SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which); c != nullptr)
            SDL_GameControllerClose(c);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const int key = KeyOfButton(e.cbutton.button); key >= 0)
            HoldPadKey(key, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            MovePadStick(e.caxis.value, padLeft, padRight);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) MovePadStick(e.caxis.value, padUp, padDown);
        return true;
    default: return false;
    }
}
