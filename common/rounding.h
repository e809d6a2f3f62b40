// Rounding of real values to whole numbers: nearest, halves away from zero.
#pragma once

#include <cmath>
#include <cstdint>

constexpr std::int32_t RoundHalfAway(double value) {
    // Compares the exact fraction with one half: adding 0.5 first would round 0.49999999999999994
    // up.
    const auto whole = static_cast<std::int64_t>(value);
    const double fraction = value - static_cast<double>(whole);
    if (fraction >= 0.5) return static_cast<std::int32_t>(whole + 1);
    if (fraction <= -0.5) return static_cast<std::int32_t>(whole - 1);
    return static_cast<std::int32_t>(whole);
}

// Integer quotient rounded the same way, for exact halves of whole numbers (e.g. extent / 2).
constexpr std::int32_t RoundDiv(std::int32_t numerator, std::int32_t denominator) {
    return RoundHalfAway(static_cast<double>(numerator) / denominator);
}
