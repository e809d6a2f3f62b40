// The retrace clock's sleep in the browser: the program's stack is set aside (asyncify) and the
// page runs until the moment comes.
#include <emscripten.h>

#include <algorithm>
#include <chrono>

#include "platform/internal.h"
#include "platform/web/web.h"

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point lastTurn = Clock::now();
// Longer than this without a turn and the page's keys and painting wait visibly.
constexpr auto starved = std::chrono::milliseconds(50);

} // namespace

void SleepUntil(Clock::time_point when) {
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(when - Clock::now());
    const long long milliseconds = (std::max<long long>(0, wait.count()) + 999) / 1000;
    emscripten_sleep(static_cast<unsigned>(milliseconds));
    lastTurn = Clock::now();
}

void YieldIfStarved() {
    if (Clock::now() - lastTurn < starved) return;
    emscripten_sleep(0);
    lastTurn = Clock::now();
}
