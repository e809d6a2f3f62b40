// The retrace clock's sleep.
#include <thread>

#include "platform/retrace.h"

void SleepUntil(std::chrono::steady_clock::time_point when) {
    std::this_thread::sleep_until(when);
}
