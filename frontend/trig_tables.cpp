// Sine and cosine tables of the front-end animations.
#include "frontend/trig_tables.h"

#include <cmath>
#include <numbers>

#include "common/rounding.h"

// Samples one full turn of sine and cosine into 16-bit tables and answers lookups from the nearest
// entry, without interpolating. BuildTrigTables must run first: until then both tables are zero
// and each lookup returns 0.
std::array<std::int16_t, trigEntries> sineTable{};
std::array<std::int16_t, trigEntries> cosineTable{};

namespace {

// The tables hold the values times this.
constexpr double trigScale = 32767.0;

} // namespace

void BuildTrigTables() {
    for (int i = 0; i < trigEntries; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / (trigEntries - 1);
        sineTable[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(RoundHalfAway(std::sin(angle) * trigScale));
        cosineTable[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(RoundHalfAway(std::cos(angle) * trigScale));
    }
}

int TableIndex(double angle) {
    const double turn = 2.0 * std::numbers::pi;
    if (!(angle > 0.0)) return 0; // also NaN
    if (angle >= turn) return trigEntries - 1;
    // Rounds to the nearest entry, so results are slightly off: pi gives 255.5, hence entry 256,
    // whose sine is about -0.006 instead of 0.
    return RoundHalfAway(angle / turn * (trigEntries - 1));
}

double SineLookup(double angle) {
    return sineTable[static_cast<std::size_t>(TableIndex(angle))] / trigScale;
}

double CosineLookup(double angle) {
    return cosineTable[static_cast<std::size_t>(TableIndex(angle))] / trigScale;
}
