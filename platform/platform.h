// Start of every program: reads the environment (TRAID_VIDEO, TRAID_INPUT, TRAID_RECORD,
// TRAID_SEED) and refuses a malformed input script before anything else happens.
#pragma once

void PlatformStart(int argc, char** argv);
bool Headless();
