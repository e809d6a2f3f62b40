// The platform's own: what the start-up (platform.cpp) decides for the whole run, and the hooks
// with which tests and tools run without a window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The exit code of a run the platform cannot carry on (no window, a spent input script, a lost
// recording, a bad setting): neither a front end's choice (0, 1) nor its wrong-start code (2).
constexpr int startFailureExit = 3;

void SetHeadless(bool headless); // tests
bool ScriptedRun();              // an input script or a recording: the run must repeat exactly
// A TRAID_SEED value: a whole number from 0 to 4294967295 in decimal digits, nothing else.
bool ParseSeed(std::string_view text, std::uint32_t& seed);

// The shape of shots (TRAID_SHOT_ASPECT): the page's own 640 x 350 pixels, or 640 x 480 as the
// window shows them, each row the nearer page row (sharp) or mixing two across an edge (smooth).
enum class ShotShape : std::uint8_t { page, sharp, smooth };
ShotShape ChosenShotShape();

// A file named by a setting (TRAID_INPUT, TRAID_RECORD, TRAID_FRAME_TIMES), opened without
// blocking (a FIFO or a device never stalls the open); only a regular file is taken. For
// writing, an existing one is emptied and a missing one created (created says which). Returns
// the descriptor, or -1 with the reason in error.
int OpenSettingFile(const std::string& path, bool forWriting, bool& created, std::string& error);
