// Opens the window on a test picture and writes what it shows at a few window sizes
// (window-WxH.png), for review: sharp pixels, the 4:3 shape, the border colour in the margin.
// Needs a display; run it by hand, e.g. under xvfb-run.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "platform/graphics.h"
#include "platform/platform.h"
#include "platform/window.h"

int main(int argc, char** argv) {
    PlatformStart(argc, argv);
    InitGraph();
    for (int i = 0; i < 16; ++i) SetPalette(i, i);
    SetActivePage(1);
    for (int i = 0; i < 16; ++i) {
        SetFillStyle(solidFill, i);
        Bar(i * 40, 0, i * 40 + 39, 99);
    }
    for (int y = 100; y < 350; ++y)
        for (int x = 0; x < 640; ++x)
            PutPixel(x, y, ((x + y) & 1) != 0 ? 15 : ((x / 64 + y / 50) & 1) ? 1 : 0);
    SetColor(14);
    Line(0, 349, 639, 100);
    SetVisualPage(1);
    SetOverscanColour(4);
    const int sizes[][2] = {{680, 510}, {1361, 1021}, {1280, 960}, {1000, 600}, {700, 900}};
    SDL_Window* w = SDL_GetWindowFromID(1);
    for (const auto& s : sizes) {
        if (w != nullptr) SDL_SetWindowSize(w, s[0], s[1]);
        for (int i = 0; i < 10; ++i) WaitVerticalRetrace();
        const std::string name =
            "window-" + std::to_string(s[0]) + "x" + std::to_string(s[1]) + ".png";
        std::printf("%s %s\n", name.c_str(), CaptureWindow(name) ? "written" : "FAILED");
    }
    CloseGraph();
    return 0;
}
