// The random generator: a fixed start state; Randomize takes the repeat seed or the clock.
#include "common/random.h"

#include <chrono>

namespace {
std::uint32_t randSeed = 0; // fixed start state: every run begins with the same sequence
std::optional<std::uint32_t> repeatSeed;

std::uint32_t NextRandom() {
    randSeed = randSeed * 134775813u + 1u;
    return randSeed;
}
} // namespace

std::int32_t Random(std::int32_t n) {
    if (n <= 0) return 0;
    std::uint32_t r = NextRandom();
    return static_cast<std::int32_t>(
        (static_cast<std::uint64_t>(r) * static_cast<std::uint32_t>(n)) >> 32);
}

void SetRandomSeed(std::uint32_t seed) {
    randSeed = seed;
}

void SetRepeatSeed(std::optional<std::uint32_t> seed) {
    repeatSeed = seed;
}

void Randomize() {
    if (repeatSeed) {
        randSeed = *repeatSeed;
        return;
    }
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    randSeed = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}
