// The 70 Hz retrace clock: real in a window, virtual in headless runs.
#include <algorithm>
#include <chrono>

#include "platform/frame_times.h"
#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/retrace.h"
#include "platform/startup.h"
#include "platform/window.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int retraceHz = 70;
constexpr std::uint64_t exhaustionRetraces = 100'000;
// A retrace counts as under way during the first quarter of each period, so a frame that ends
// a little late still catches it.
constexpr double retraceActiveFraction = 0.25;
// The longest sleep of an idle key wait: SDL's own chores (joystick hot-plug, the screen saver)
// still run now and then.
constexpr std::int64_t idleRetraces = 35;

std::uint64_t retraceCount = 0; // retraces the program has waited for
bool clockStarted = false;
Clock::time_point clockStart;
std::int64_t lastRealRetrace = -1; // period index of the last retrace a wait returned in

// Holds on the clock (ClockHold bits), a step of a paused replay, the fast forward, and how
// often the clock started anew (after a hold or a change of rate).
unsigned holds = 0;
bool stepDue = false;
int fastForward = 1;
std::uint64_t clockRestarts = 0;

void RestartClock() {
    clockStarted = false;
    lastRealRetrace = -1;
    ++clockRestarts;
}

Clock::duration PeriodStart(std::int64_t index) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(index) / RetraceRate()));
}

// While the clock is held the window stays alive: its page shown, its events handled (they may
// lift the hold). A step of a paused replay lets one retrace through.
void WaitWhileHeld() {
    if (holds == 0) return;
    while (holds != 0 && WindowOpen() && !QuitRequested()) {
        if (stepDue && holds == static_cast<unsigned>(ClockHold::replayPause)) break;
        PresentWindow();
        WaitWindowEvent(50);
        PumpWindowEvents();
    }
    stepDue = false;
    RestartClock();
}

void WaitRealRetrace() {
    WaitWhileHeld();
    const Clock::time_point now = Clock::now();
    if (!clockStarted) {
        clockStarted = true;
        clockStart = now;
    }
    const double periods = std::chrono::duration<double>(now - clockStart).count() * RetraceRate();
    const auto index = static_cast<std::int64_t>(periods);
    if (index > lastRealRetrace && periods - static_cast<double>(index) < retraceActiveFraction) {
        lastRealRetrace = index; // one is under way and has not been waited for yet
        return;
    }
    const std::int64_t next = std::max(index, lastRealRetrace) + 1;
    SleepUntil(clockStart + PeriodStart(next));
    lastRealRetrace = next;
}

// After a wait for a real retrace: counts the retraces that passed, takes the window's events and
// the script's due ones, shows the page.
void FinishRealRetraces(std::uint64_t retraces) {
    retraceCount += retraces;
    if (WindowOpen()) PumpWindowEvents();
    DeliverDueEvents();
    if (WindowOpen()) PresentWindow();
    FrameBegins();
}

} // namespace

void AdvanceRetrace() {
    FrameEnds();
    if (Headless()) {
        ++retraceCount;
        DeliverDueEvents();
        if (retraceCount >= LastScriptEventTime() + exhaustionRetraces && !ScriptEventsPending())
            ScriptExhausted();
        FrameBegins();
        return;
    }
    WaitRealRetrace();
    FinishRealRetraces(1);
}

void AdvanceKeyWaitRetrace() {
    if (Headless() || !clockStarted || ScriptedRun() || !WindowShowsAll() || !EventWaitSleeps()) {
        AdvanceRetrace();
        return;
    }
    // Nothing to draw or show, and no script's events to deliver: sleep until the window has an
    // event, then wait for the retrace at or after it, as the program would have done, and count
    // every retrace that passed.
    FrameEnds();
    const std::int64_t before = lastRealRetrace;
    const std::uint64_t restarts = clockRestarts;
    const Clock::time_point until = clockStart + PeriodStart(before + idleRetraces);
    const auto milliseconds =
        std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    WaitWindowEvent(static_cast<int>(std::clamp<std::int64_t>(milliseconds, 0, 1000)));
    WaitRealRetrace();
    // A clock started anew (after a hold) counts the one retrace it waited for.
    const std::int64_t passed = restarts == clockRestarts ? lastRealRetrace - before : 1;
    FinishRealRetraces(static_cast<std::uint64_t>(std::max<std::int64_t>(passed, 1)));
}

void HoldClock(ClockHold why, bool held) {
    const auto bit = static_cast<unsigned>(why);
    holds = held ? holds | bit : holds & ~bit;
}

bool ClockHeld(ClockHold why) {
    return (holds & static_cast<unsigned>(why)) != 0;
}

void StepOneRetrace() {
    stepDue = true;
}

void SetFastForward(int factor) {
    const int next = factor == 2 || factor == 4 || factor == 8 ? factor : 1;
    if (next == fastForward) return;
    fastForward = next;
    RestartClock();
}

int FastForward() {
    return fastForward;
}

double RetraceRate() {
    return retraceHz * ChosenOptions().speed / 100.0 * fastForward;
}

void WaitVerticalRetrace() {
    AdvanceRetrace();
}

std::uint64_t RetraceCount() {
    return retraceCount;
}

void SetRetraceCount(std::uint64_t count) {
    retraceCount = count;
}
