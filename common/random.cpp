#include "common/random.h"

#include <chrono>
#include <cstdlib>
#include <string_view>

namespace {
std::uint32_t randSeed = 0; // fixed start state: every run begins with the same sequence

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

// Headless, scripted and recorded runs take a fixed seed (or TRAID_SEED), so that they repeat and a
// recorded run replays exactly.
void Randomize() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    const char* video = std::getenv("TRAID_VIDEO");
    const bool headless = video != nullptr && std::string_view(video) == "headless";
    if (headless || set("TRAID_INPUT") || set("TRAID_RECORD")) {
        std::uint32_t seed = 12345;
        if (const char* s = std::getenv("TRAID_SEED"))
            seed = static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10));
        randSeed = seed;
        return;
    }
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    randSeed = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}
