// The window in a browser page: the shown page on the page's canvas (the page scales it to 4:3
// with the border colour around it), the page's key events and the gamepads.
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/gamepad.h"
#include "platform/graphics.h"
#include "platform/key_events.h"
#include "platform/key_map.h"
#include "platform/key_table.h"
#include "platform/present.h"
#include "platform/surface.h"
#include "platform/web/dom_keys.h"
#include "platform/web/web.h"
#include "platform/window.h"

// The page gives each program instance its hooks as Module.traid (traid-page.js).
// clang-format off
EM_JS(void, JsOpenCanvas, (), {
    if (Module.traid) Module.traid.open();
});
EM_JS(void, JsCloseCanvas, (), {
    if (Module.traid) Module.traid.close();
});
EM_JS(void, JsDrawRows, (const std::uint8_t* rgba, int top, int rows), {
    if (Module.traid) Module.traid.draw(HEAPU8.subarray(rgba, rgba + rows * 640 * 4), top, rows);
});
EM_JS(void, JsBorder, (int rgb), {
    if (Module.traid) Module.traid.border(rgb);
});
// The retraces so far, for the page's frame rate.
EM_JS(void, JsRetrace, (double count), {
    if (Module.traid) Module.traid.retrace(count);
});
// The next queued key event: its code into text, 1 pressed, 0 released, -1 none; quit requests
// come as -2. What a press types goes into typed: -1 the key's own translation, 0 nothing, else
// a character code.
EM_JS(int, JsNextKey, (char* text, int size, int* typed), {
    if (!Module.traid) return -1;
    var e = Module.traid.keys.shift();
    if (e === undefined) return -1;
    if (e.quit) return -2;
    stringToUTF8(e.code, text, size);
    HEAP32[typed >> 2] = e.typed === undefined ? -1 : e.typed;
    return e.down ? 1 : 0;
});
// clang-format on

namespace {

bool canvasOpen = false;
std::array<std::uint8_t, screenWidth * screenHeight> shownPage{};
std::array<std::uint32_t, 16> shownColours{};
std::uint32_t shownBorder = 0xFFFFFFFF;
bool wholeNext = true;
std::array<bool, screenHeight> changedRows{};
std::array<std::uint8_t, screenWidth * screenHeight * 4> rgba{};

// Page rows [top, top + rows) of the shown copy to the canvas.
void DrawRows(int top, int rows) {
    for (int y = top; y < top + rows; ++y) {
        const auto row =
            std::span(shownPage).subspan(static_cast<std::size_t>(y) * screenWidth, screenWidth);
        auto* out = rgba.data() + static_cast<std::size_t>(y - top) * screenWidth * 4;
        for (const std::uint8_t index : row) {
            const std::uint32_t c = shownColours[index & 15U];
            *out++ = static_cast<std::uint8_t>(c >> 16);
            *out++ = static_cast<std::uint8_t>(c >> 8);
            *out++ = static_cast<std::uint8_t>(c);
            *out++ = 255;
        }
    }
    JsDrawRows(rgba.data(), top, rows);
}

// What changed since the last present: the page's changed rows as one span (all of them after a
// change of colours), and the border.
void Present(bool whole) {
    std::array<std::uint32_t, 16> colours{};
    for (int i = 0; i < 16; ++i) colours[static_cast<std::size_t>(i)] = RegisterRgb(i);
    if (const std::uint32_t border = OverscanRgb(); border != shownBorder) {
        shownBorder = border;
        JsBorder(static_cast<int>(border));
    }
    whole = whole || colours != shownColours;
    shownColours = colours;
    if (TakeChangedRows(ReadPage(GetVisualPage()), shownPage, whole, changedRows) == 0) return;
    int first = 0, last = screenHeight - 1;
    while (!changedRows[static_cast<std::size_t>(first)]) ++first;
    while (!changedRows[static_cast<std::size_t>(last)]) --last;
    DrawRows(first, last - first + 1);
}

} // namespace

void ShowOnCanvas() {
    shownBorder = 0xFFFFFFFF;
    Present(true);
}

bool WindowOpen() {
    return canvasOpen;
}

void OpenWindow() {
    if (canvasOpen) return;
    canvasOpen = true;
    JsOpenCanvas();
    OpenGamepads();
    shownBorder = 0xFFFFFFFF;
    wholeNext = true;
    PresentWindow();
}

void CloseWindow() {
    if (!canvasOpen) return;
    CloseGamepads();
    JsCloseCanvas();
    canvasOpen = false;
}

void PresentWindow() {
    if (!canvasOpen) return;
    Present(wholeNext);
    wholeNext = false;
}

// The page's retrace wait yields to the browser every frame; a key wait never sleeps longer.
bool WindowShowsAll() {
    return false;
}

bool EventWaitSleeps() {
    return false;
}

void WaitWindowEvent(int) {}

void PumpWindowEvents() {
    if (!canvasOpen) return;
    YieldIfStarved();
    JsRetrace(static_cast<double>(RetraceCount()));
    std::array<char, 32> code{};
    int typed = -1;
    for (;;) {
        const int state = JsNextKey(code.data(), static_cast<int>(code.size()), &typed);
        if (state == -1) break;
        if (state == -2) {
            RequestQuit();
            continue;
        }
        const std::string_view name = KeyNameOfDomCode(code.data());
        if (name.empty()) continue;
        if (const KeyRow* key = FindKey(name); key != nullptr) {
            // A key the player's map turns into another types what that one types.
            const MappedKey seen = MapPressedKey(key->code, key->extended);
            if (seen.none) continue;
            const bool itself = seen.code == key->code && seen.extended == key->extended;
            if (state == 1) TypeNextMakeAs(itself ? typed : -1);
            SendKeyEvent(seen.code, seen.extended, state == 1);
        }
    }
    PollGamepads();
}
