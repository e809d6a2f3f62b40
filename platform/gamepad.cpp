// Game controllers as keys: the d-pad and left stick are the grey cursor keys, A jumps (Ctrl),
// B fires (Alt), X is Space (the action menu), Y and Start are Enter, Back is Esc.
#include <SDL.h>

#include <array>

#include "platform/internal.h"

namespace {

struct PadKey {
    std::uint8_t code;
    bool extended;
};

enum Virtual {
    padLeft,
    padRight,
    padUp,
    padDown,
    padJump,
    padFire,
    padMenu,
    padEnter,
    padEsc,
    padKeys
};
constexpr std::array<PadKey, padKeys> padScanCodes = [] {
    constexpr std::array<std::string_view, padKeys> names = {
        "GreyLeft", "GreyRight", "GreyUp", "GreyDown", "Ctrl", "Alt", "Space", "Enter", "Esc"};
    std::array<PadKey, padKeys> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeyRow& k = KeyNamed(names[i]);
        keys[i] = {k.code, k.extended};
    }
    return keys;
}();

// How many buttons and stick directions hold each key: the key goes down with the first and up
// with the last.
std::array<int, padKeys> holders{};
// Stick directions now held: left, right, up, down.
std::array<bool, 4> stickHeld{};
constexpr int stickPress = 16000;
constexpr int stickRelease = 8000;

bool controllersOn = false;

void Hold(int key, bool down) {
    int& n = holders[static_cast<std::size_t>(key)];
    const PadKey& k = padScanCodes[static_cast<std::size_t>(key)];
    if (down) {
        if (n++ == 0) SendKeyEvent(k.code, k.extended, true);
    } else if (n > 0) {
        if (--n == 0) SendKeyEvent(k.code, k.extended, false);
    }
}

int KeyOfButton(int button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return padLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return padRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return padUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return padDown;
    case SDL_CONTROLLER_BUTTON_A: return padJump;
    case SDL_CONTROLLER_BUTTON_B: return padFire;
    case SDL_CONTROLLER_BUTTON_X: return padMenu;
    case SDL_CONTROLLER_BUTTON_Y:
    case SDL_CONTROLLER_BUTTON_START: return padEnter;
    case SDL_CONTROLLER_BUTTON_BACK: return padEsc;
    default: return -1;
    }
}

// One stick axis: the negative and positive direction with some play between press and release.
void Stick(int value, int negative, int positive, std::size_t negIndex, std::size_t posIndex) {
    const auto update = [](bool& held, bool pressNow, bool releaseNow, int key) {
        if (!held && pressNow) {
            held = true;
            Hold(key, true);
        } else if (held && releaseNow) {
            held = false;
            Hold(key, false);
        }
    };
    // Releases first: a stick swung across lets go of one side before it takes the other.
    update(stickHeld[negIndex], false, value > -stickRelease, negative);
    update(stickHeld[posIndex], false, value < stickRelease, positive);
    update(stickHeld[negIndex], value < -stickPress, false, negative);
    update(stickHeld[posIndex], value > stickPress, false, positive);
}

} // namespace

void OpenGamepads() {
    if (controllersOn) return;
    controllersOn = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; // play goes on without
    if (!controllersOn) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) SDL_GameControllerOpen(i);
}

void CloseGamepads() {
    if (!controllersOn) return;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    controllersOn = false;
    for (int key = 0; key < padKeys; ++key)
        while (holders[static_cast<std::size_t>(key)] > 0) Hold(key, false);
    stickHeld.fill(false);
}

bool HandleGamepadEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: // also sent for those opened at the start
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
            Hold(key, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            Stick(e.caxis.value, padLeft, padRight, 0, 1);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) Stick(e.caxis.value, padUp, padDown, 2, 3);
        return true;
    default: return false;
    }
}
