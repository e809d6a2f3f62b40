// Whole random numbers below n from a generator that starts from a fixed state.
#pragma once

#include <cstdint>

// A number from 0 to n - 1; 0 when n <= 0.
std::int32_t Random(std::int32_t n);

// Seeds from the clock; in headless runs from TRAID_SEED or a fixed value, so runs repeat.
void Randomize();

// Sets the generator state directly (tests, replays).
void SetRandomSeed(std::uint32_t seed);
