// The launcher's display choices, from the environment: TRAID_FULLSCREEN=1 starts in full
// screen, TRAID_SCALE=N opens the window at N times the page's 640 columns. TRAID_DISPLAY_STATE
// names a file the launcher made for its session: the player's full-screen switches are written
// there ("1" or "0"), and the launcher starts the next program with that choice.
#pragma once

#include <string>

struct DisplayChoices {
    bool fullScreen = false;
    int scale = 0; // 0: the largest whole factor that fits the desktop
};

constexpr int largestScale = 8;

// The two values as found in the environment (nullptr when unset; empty counts as unset). On a
// malformed value returns false with a message naming the variable.
bool ParseDisplayChoices(const char* fullScreen, const char* scale, DisplayChoices& out,
                         std::string& error);
// Reads the environment once, at start-up; false with a message as above.
bool ReadDisplayChoices(std::string& error);
const DisplayChoices& ChosenDisplay();
// Writes the player's full-screen choice to the launcher's session file, when there is one. Only
// an existing regular file is rewritten; nothing is created and a failure changes nothing.
void RememberFullScreen(bool fullScreen);
