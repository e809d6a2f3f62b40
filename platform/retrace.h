// The platform's own: the retrace clock (retrace.cpp) and the sleep under it (sleep.cpp, or the
// browser's pause in the web edition).
#pragma once

#include <chrono>
#include <cstdint>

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
// Holds on the window's clock: a replay's pause, or the window out of sight with
// --pause-on-focus-loss. While any holds, a wait for a real retrace shows the page and handles
// the window's events, and the clock starts anew afterwards; headless runs have no holds.
enum class ClockHold : unsigned { replayPause = 1, focus = 2 };
void HoldClock(ClockHold why, bool held);
bool ClockHeld(ClockHold why);
// A paused replay runs one more retrace, then stays paused.
void StepOneRetrace();
// A replay's fast forward: the window's clock runs this many times faster (1, 2, 4 or 8).
void SetFastForward(int factor);
int FastForward();
// Retraces a second of the window's clock: 70 at speed 100 without fast forward.
double RetraceRate();
