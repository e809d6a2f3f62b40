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
