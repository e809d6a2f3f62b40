// Whole random numbers below n from a generator that starts from a fixed state.
#pragma once

#include <cstdint>
#include <optional>

// A number from 0 to n - 1; 0 when n <= 0.
std::int32_t Random(std::int32_t n);

// Seeds from the clock, or from the repeat seed when one is set.
void Randomize();

// The seed Randomize takes instead of the clock in runs that must repeat; none for the clock.
// The platform's start-up decides it.
void SetRepeatSeed(std::optional<std::uint32_t> seed);

// Sets the generator state directly (tests, replays).
void SetRandomSeed(std::uint32_t seed);
