// Gamepads through the browser's Gamepad API (standard mapping), polled at every retrace: the
// buttons and the left stick of all connected pads together, as keys (pad_keys.h).
#include <emscripten.h>

#include <array>
#include <utility>

#include "platform/gamepad.h"
#include "platform/pad_keys.h"
#include "platform/web/web.h"

// clang-format off
// The pressed buttons as bits (0 A, 1 B, 2 X, 3 Y, 8 Back, 9 Start, 12-15 d-pad up, down, left,
// right) and the left stick's strongest position over all pads in axes[0..1] (-32767..32767).
EM_JS(int, JsPollPads, (int* axes), {
    var pads = (navigator.getGamepads && navigator.getGamepads()) || [];
    var bits = 0, x = 0, y = 0;
    for (var i = 0; i < pads.length; i++) {
        var p = pads[i];
        if (!p || !p.connected) continue;
        for (var b = 0; b < p.buttons.length && b < 16; b++)
            if (p.buttons[b].pressed) bits |= 1 << b;
        if (p.axes.length >= 2) {
            if (Math.abs(p.axes[0]) > Math.abs(x)) x = p.axes[0];
            if (Math.abs(p.axes[1]) > Math.abs(y)) y = p.axes[1];
        }
    }
    HEAP32[axes >> 2] = Math.round(Math.max(-1, Math.min(1, x)) * 32767);
    HEAP32[(axes >> 2) + 1] = Math.round(Math.max(-1, Math.min(1, y)) * 32767);
    return bits;
});
// clang-format on

namespace {

struct ButtonKey {
    int bit;
    int key;
};
constexpr std::array<ButtonKey, 10> buttonKeys = {{
    {0, padJump},
    {1, padFire},
    {2, padMenu},
    {3, padEnter},
    {8, padEsc},
    {9, padStart},
    {12, padUp},
    {13, padDown},
    {14, padLeft},
    {15, padRight},
}};

bool padsOpen = false;
bool firstPoll = true;
int heldButtons = 0;

} // namespace

void OpenGamepads() {
    padsOpen = true;
    firstPoll = true;
    heldButtons = 0;
}

void CloseGamepads() {
    padsOpen = false;
    heldButtons = 0;
    ReleasePadKeys();
}

void PollGamepads() {
    if (!padsOpen) return;
    std::array<int, 2> axes{};
    const int buttons = JsPollPads(axes.data());
    // Buttons already down when the program starts (the press that began it on the page) count
    // only from their next press.
    if (std::exchange(firstPoll, false)) heldButtons = buttons;
    if (const int changed = buttons ^ heldButtons; changed != 0) {
        for (const ButtonKey& b : buttonKeys)
            if ((changed & (1 << b.bit)) != 0) HoldPadKey(b.key, (buttons & (1 << b.bit)) != 0);
        heldButtons = buttons;
    }
    MovePadStick(axes[0], padLeft, padRight);
    MovePadStick(axes[1], padUp, padDown);
}
