// Shared state and helpers of the platform's own files (and its tests); not for game code.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/key_table.h"

// The exit code of a run the platform cannot carry on (no window, a spent input script, a lost
// recording, a bad setting): neither a front end's choice (0, 1) nor its wrong-start code (2).
constexpr int startFailureExit = 3;

// --- Display (display.cpp): the window, when one is open.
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

// --- Game controllers (gamepad.cpp), opened with the window.
union SDL_Event;
void OpenGamepads();
void CloseGamepads();
bool HandleGamepadEvent(const SDL_Event& event); // true when it was a controller's event

// --- Surface (graphics.cpp).
std::uint32_t RegisterRgb(int reg); // 0xRRGGBB of a palette register through the DAC
std::uint32_t OverscanRgb();
// A page to read (nothing counts as written), and the count of drawing calls that may have
// written a page: while it stands still, no page has changed.
std::span<const std::uint8_t> ReadPage(int page);
std::uint64_t PageWrites();
// A page to draw on where the drawing writes rows top..bottom only: those rows count as written
// (PagePixels counts the whole page).
std::span<std::uint8_t> PageRows(int page, int top, int bottom);
// Marks in rows (true: written) the page's rows written since the last call, and forgets them.
void TakeWrittenRows(int page, std::span<bool> rows);

// --- Shots (page_shot.cpp; the web edition's png.cpp writes them at once).
// The shown page as a PNG file, written off the frame by a worker thread from a copy of the
// page and its colours taken now; a failure is reported on standard error. Every shot is written
// before the program exits.
void QueuePageShot(std::string_view path);

// --- Clock (retrace.cpp).
// One retrace: in a window, sleeps to the next 70 Hz retrace, pumps events and presents; headless,
// counts one. Either way the input script's due events are delivered afterwards.
void AdvanceRetrace();
// One retrace of a key wait: in a window of a run that need not repeat (no input script, no
// recording), while the window shows everything, sleeps until a window event or half a second,
// then counts every retrace that passed. Otherwise AdvanceRetrace.
void AdvanceKeyWaitRetrace();
void SetRetraceCount(std::uint64_t count); // headless jumps of key waits
// Sleeps until the moment (the browser's page runs on meanwhile).
void SleepUntil(std::chrono::steady_clock::time_point when);

// --- Frame times (frame_times.cpp): with a file open, each frame's working time is written.
bool StartFrameTimes(const char* path, std::string& error); // false: the path in error
void FrameEnds();                                           // a retrace wait starts
void FrameBegins();                                         // a retrace wait has returned

// --- Keys (keyboard.cpp).
// The row of a script name (case-insensitive); nullptr when unknown.
const KeyRow* FindKey(std::string_view name);
// The script name of a key; nullptr when it has none.
const KeyRow* NameOfKey(std::uint8_t code, bool extended);
// A key event from the window or the script: recorded, then sent as scan-code bytes.
void SendKeyEvent(std::uint8_t code, bool extended, bool down);
void RequestQuit();
void ResetKeyboard(); // empty buffer, no shift states, default handler (tests)
// The BIOS-like default handler.
void BiosKeyboardHandler();
bool KeyBufferEmpty();

// --- Input script and recording (script.cpp).
// A script's bounds: its size, the length of one line and the key events it may make.
constexpr std::size_t maxScriptBytes = std::size_t{16} << 20;
constexpr std::size_t maxScriptLineBytes = 4096;
constexpr std::size_t maxScriptEvents = std::size_t{4} << 20;
// Text from a script or a setting as it may be shown: control and non-ASCII bytes as \xHH.
std::string Printable(std::string_view text);
// Parses a whole script; on a fault returns false with "line N: <what is wrong>" in error.
// A text over maxScriptBytes is refused at the line where it crosses the bound.
bool ParseInputScript(std::string_view text, std::string& error);
void ClearInputScript();
// Delivers every event due at the current retrace count.
void DeliverDueEvents();
bool ScriptEventsPending();
std::uint64_t NextScriptEventTime();
std::uint64_t LastScriptEventTime(); // 0 without events
bool StartRecording(const std::string& path, std::string& error);
void StopRecording();
void RecordKeyEvent(std::uint8_t code, bool extended, bool down);
void RecordClose();
[[noreturn]] void ScriptExhausted();

// --- Start-up (platform.cpp).
void SetHeadless(bool headless); // tests
bool ScriptedRun();              // an input script or a recording: the run must repeat exactly
// A TRAID_SEED value: a whole number from 0 to 4294967295 in decimal digits, nothing else.
bool ParseSeed(std::string_view text, std::uint32_t& seed);
