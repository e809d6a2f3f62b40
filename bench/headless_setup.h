// The benchmarks run the programs' own code on a headless device, without an input script.
#pragma once

void StartHeadless(const char* programName);

// A headless run ends a program that waits 100,000 retraces past its input script; loops that
// wait for retraces wind the clock back so that a long measurement never gets there.
void RewindRetraceClock();

// Changes to the folder of the data files (TRAID_DATA_DIR, else the build's stage folder); ends
// the program with a clear message when the files are not there.
void EnterDataFolder();

// With TRAID_BENCH_SHOTS set to a folder, the shown page goes to <folder>/<name>.png, so that a
// person can see what a benchmark draws.
void ShotIfAsked(const char* name);
