// The platform's own: what the start-up (platform.cpp) decides for the whole run, and the hooks
// with which tests and tools run without a window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The exit code of a run the platform cannot carry on (no window, a spent input script, a lost
// recording, a bad setting): neither a front end's choice (0, 1) nor its wrong-start code (2).
constexpr int startFailureExit = 3;

// The seed of a run that must repeat when TRAID_SEED does not name one.
constexpr std::uint32_t defaultRunSeed = 12345;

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

// The player's options, all off by default: the retrace clock's speed in a window (percent of
// 70 Hz), the game's time in the border, the clock stopped while the window is hidden or
// unfocused, and the window's keys as a replay's controls (pause, one frame, fast forward).
struct PlayerOptions {
    int speed = 100;
    bool timer = false;
    bool pauseOnFocusLoss = false;
    bool replayControls = false;
};
constexpr int slowestSpeed = 50;
// TRAID_SPEED, TRAID_TIMER, TRAID_PAUSE_ON_FOCUS_LOSS and TRAID_REPLAY as found in the
// environment (nullptr when unset; empty counts as unset). On a malformed value returns false
// with a message naming the variable.
bool ParsePlayerOptions(const char* speed, const char* timer, const char* focus, const char* replay,
                        PlayerOptions& out, std::string& error);
const PlayerOptions& ChosenOptions();
void SetPlayerOptions(const PlayerOptions& options); // tests
