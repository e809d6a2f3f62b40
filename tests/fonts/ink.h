// Drawing text on a cleared page and finding the box of the pixels it set.
#pragma once

#include <string_view>

#include "platform/graphics.h"
#include "platform/startup.h"

struct InkBox {
    int left = screenWidth, top = screenHeight, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
    int Width() const { return Empty() ? 0 : right - left + 1; }
    int Height() const { return Empty() ? 0 : bottom - top + 1; }
};

inline void OpenHeadless() {
    SetHeadless(true);
    if (!GraphicsOpen()) InitGraph();
    SetActivePage(0);
}

inline InkBox PageInk() {
    InkBox box;
    const auto pixels = PagePixels(0);
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (pixels[static_cast<std::size_t>(y * screenWidth + x)] != 0) {
                if (x < box.left) box.left = x;
                if (x > box.right) box.right = x;
                if (y < box.top) box.top = y;
                if (y > box.bottom) box.bottom = y;
            }
    return box;
}

// The box of one text drawn in colour 15 on a cleared page 0.
inline InkBox DrawnInk(int x, int y, std::string_view text) {
    SetActivePage(0);
    SetBkColor(0);
    ClearDevice();
    SetColor(15);
    OutTextXY(x, y, text);
    return PageInk();
}
