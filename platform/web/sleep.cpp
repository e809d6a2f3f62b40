// The retrace clock's sleep in the browser: the program's stack is set aside (asyncify) and the
// page runs until the moment comes, or until the page wakes the program at once (it is being
// left, and the program is to take its close request before the page goes).
#include <emscripten.h>

#include <algorithm>
#include <chrono>

#include "platform/retrace.h"
#include "platform/web/web.h"

// clang-format off
EM_JS(void, JsSleep, (int milliseconds), {
    Asyncify.handleSleep(function(wakeUp) {
        var hooks = Module.traid || {};
        var wake = function() {
            clearTimeout(hooks.sleepTimer);
            hooks.wakeNow = null;
            try {
                wakeUp();
            } catch (e) {
                // The program's exit ends its turn; onExit has told the page.
                if (!(e instanceof ExitStatus) && e !== 'unwind') throw e;
            }
        };
        hooks.wakeNow = wake;
        hooks.sleepTimer = setTimeout(wake, milliseconds);
    });
});
// clang-format on

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point lastTurn = Clock::now();
// Longer than this without a turn and the page's keys and painting wait visibly.
constexpr auto starved = std::chrono::milliseconds(50);

} // namespace

void SleepUntil(Clock::time_point when) {
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(when - Clock::now());
    const long long milliseconds = (std::max<long long>(0, wait.count()) + 999) / 1000;
    JsSleep(static_cast<int>(std::min<long long>(milliseconds, 1000)));
    lastTurn = Clock::now();
}

void YieldIfStarved() {
    if (Clock::now() - lastTurn < starved) return;
    JsSleep(0);
    lastTurn = Clock::now();
}
