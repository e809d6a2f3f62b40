// The platform's own: the window (display.cpp, or the page's canvas in the web edition), when
// one is open, and how the shown page fills it. Tests and benchmarks open it directly.
#pragma once

#include <span>
#include <string_view>

bool WindowOpen();
void OpenWindow(); // exits with a clear message when no window can be opened
void CloseWindow();
void PresentWindow();                      // shows the shown page, the border in the margin
bool CaptureWindow(std::string_view path); // the whole window as a PNG, for review
void PumpWindowEvents();                   // key events to the scan-code stream, close requests
// True when the next present would draw and send nothing: no page written, the same shown page,
// colours and size, no expose or event waiting to be handled.
bool WindowShowsAll();
// True when WaitWindowEvent sleeps in the system's wait (x11, wayland, no joystick attached).
bool EventWaitSleeps();
// Sleeps until the window has an event or the time has passed; the next PumpWindowEvents
// handles that event first.
void WaitWindowEvent(int milliseconds);
// Where the picture goes in a window of outW x outH pixels; the border colour fills the rest.
struct PictureArea {
    int x, y, width, height;
};
PictureArea PictureRect(int outW, int outH);
// The rectangles of the window the last present sent (all of it: one), as many as out holds;
// returns how many there were (tests).
int LastPresentRects(std::span<PictureArea> out);
// A window key event (an SDL scancode; repeats come as further presses) as scan-code bytes.
void HandleWindowKey(int scancode, bool down);
