// The sine and cosine tables of the front end's animations: 512 entries over a full turn.
#pragma once

#include <array>
#include <cstdint>

constexpr int trigEntries = 512;

// Entry i: sin (cos) of 2*pi*i/511 times 32767, rounded; entry 511 is the full turn.
extern std::array<std::int16_t, trigEntries> sineTable;
extern std::array<std::int16_t, trigEntries> cosineTable;

void BuildTrigTables();

// An angle from 0 to 2*pi as a table index 0..511 (angles outside are held to the ends).
int TableIndex(double angle);

// Table entries as reals from -1 to 1.
double SineLookup(double angle);
double CosineLookup(double angle);
