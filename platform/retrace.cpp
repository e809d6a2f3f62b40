// The 70 Hz retrace clock: real in a window, virtual in headless runs.
#include <algorithm>
#include <chrono>

#include "platform/graphics.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int retraceHz = 70;
constexpr std::uint64_t exhaustionRetraces = 100'000;
// A retrace counts as under way during the first quarter of each period, so a frame that ends
// a little late still catches it.
constexpr double retraceActiveFraction = 0.25;

std::uint64_t retraceCount = 0; // retraces the program has waited for
bool clockStarted = false;
Clock::time_point clockStart;
std::int64_t lastRealRetrace = -1; // period index of the last retrace a wait returned in

Clock::duration PeriodStart(std::int64_t index) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(index) / retraceHz));
}

void WaitRealRetrace() {
    const Clock::time_point now = Clock::now();
    if (!clockStarted) {
        clockStarted = true;
        clockStart = now;
    }
    const double periods = std::chrono::duration<double>(now - clockStart).count() * retraceHz;
    const auto index = static_cast<std::int64_t>(periods);
    if (index > lastRealRetrace && periods - static_cast<double>(index) < retraceActiveFraction) {
        lastRealRetrace = index; // one is under way and has not been waited for yet
        return;
    }
    const std::int64_t next = std::max(index, lastRealRetrace) + 1;
    SleepUntil(clockStart + PeriodStart(next));
    lastRealRetrace = next;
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
    ++retraceCount;
    if (WindowOpen()) PumpWindowEvents();
    DeliverDueEvents();
    if (WindowOpen()) PresentWindow();
    FrameBegins();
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
