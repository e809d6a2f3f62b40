// Rounding of real values to whole numbers: nearest, halves away from zero.
#pragma once

#include <cmath>
#include <cstdint>

constexpr std::int32_t RoundHalfAway(double value) {
    return static_cast<std::int32_t>(value < 0 ? value - 0.5 : value + 0.5);
}

// Integer quotient rounded the same way, for exact halves of whole numbers (e.g. extent / 2).
constexpr std::int32_t RoundDiv(std::int32_t numerator, std::int32_t denominator) {
    return RoundHalfAway(static_cast<double>(numerator) / denominator);
}
