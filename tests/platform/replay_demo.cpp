// Reads keys, draws and logs what it saw, for the scripted-run tests.
//   replay_demo echo   logs every typed key and every scan-code byte until Esc or a close
//   replay_demo frames  a frame loop that polls keys
//   replay_demo spin    waits for retraces forever
#include <cstdio>
#include <string_view>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "platform/platform.h"

namespace {
// Has to be filled before LoggingHandler is installed, because that handler calls through it.
KeyboardHandler previous = nullptr;

// Passes the byte on to the handler that was there before, so it still becomes a key that ReadKey
// can return.
void LoggingHandler() {
    std::printf("%llu scan %d\n", static_cast<unsigned long long>(RetraceCount()),
                ReadKeyboardPort());
    CallKeyboardHandler(previous);
}

// Folds the pixels of both pages, in order, into one number, so the last log line also tells apart
// runs that drew differently.
unsigned long long Checksum() {
    unsigned long long h = 1469598103934665603ull;
    for (int page = 0; page < 2; ++page)
        for (std::uint8_t p : PagePixels(page)) h = (h ^ p) * 1099511628211ull;
    return h;
}
} // namespace

int main(int argc, char** argv) {
    PlatformStart(argc, argv);
    const std::string_view mode = argc > 1 ? argv[1] : "echo";
    InitGraph();
    for (int i = 0; i < 16; ++i) SetPalette(i, i);
    previous = GetKeyboardVector();
    SetKeyboardVector(LoggingHandler);
    int x = 0;
    if (mode == "spin") {
        for (;;) WaitVerticalRetrace();
    } else if (mode == "frames") {
        // Frame n draws on page n & 1, shows that page and then waits, so retrace 3 finds the bar
        // of frame 2 on screen.
        for (int frame = 0; !QuitRequested(); ++frame) {
            SetActivePage(frame & 1);
            SetFillStyle(solidFill, frame & 15);
            Bar(frame % 640, 0, frame % 640 + 3, 20);
            // ReadKey waits when there is no key, so this check keeps the frames going.
            if (KeyPressed()) {
                const int k = ReadKey();
                std::printf("%llu key %d\n", static_cast<unsigned long long>(RetraceCount()), k);
                if (k == asciiEsc) break;
            }
            SetVisualPage(frame & 1);
            WaitVerticalRetrace();
        }
    } else {
        for (;;) {
            const int k = ReadKey();
            // An extended key also starts with 0, so 0 ends the loop only together with a close
            // request.
            if (k == 0 && QuitRequested()) break;
            std::printf("%llu key %d\n", static_cast<unsigned long long>(RetraceCount()), k);
            SetColor(k & 15);
            Line(x, 100, x + k, 200);
            x += 7;
            if (k == asciiEsc) break;
            Delay(50);
            for (int i = 0; i < 3; ++i) WaitVerticalRetrace();
        }
    }
    std::printf("end at %llu, pages %llx\n", static_cast<unsigned long long>(RetraceCount()),
                Checksum());
    CloseGraph();
    return 0;
}
