// The floor every figure is also given against: one 640x350 page of palette indices into 32-bit
// pixels through a 16-entry table, the least work a present of a whole page can do.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "platform/graphics.h"

namespace {

void BM_Floor(benchmark::State& state) {
    constexpr std::size_t pixels = std::size_t{screenWidth} * screenHeight;
    static std::array<std::uint8_t, pixels> page{};
    static std::array<std::uint32_t, pixels> out{};
    std::uint32_t seed = 1;
    for (auto& p : page) {
        seed = seed * 1664525u + 1013904223u;
        p = static_cast<std::uint8_t>(seed >> 28);
    }
    std::array<std::uint32_t, 16> table{};
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = 0xFF000000u | static_cast<std::uint32_t>(i) * 0x111111u;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.data());
        for (std::size_t i = 0; i < pixels; ++i) out[i] = table[page[i] & 15u];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor);

} // namespace
