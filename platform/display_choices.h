// The launcher's display choices, from the environment: TRAID_FULLSCREEN=1 starts in full
// screen, TRAID_SCALE=N opens the window at N times the page's 640 columns.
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
