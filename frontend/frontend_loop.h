// The front end's start-up and the loop alternating the title and the high-score screen.
#pragma once

#include <cstdint>

extern std::int16_t drawPage; // the page being drawn; the other one is shown

extern bool startChosen;
extern bool scoresChosen;
extern bool quitChosen;
// Set on entering a screen; keys are discarded until a frame finds none waiting.
extern bool staleKeyLatch;

void ClearChoices();

[[noreturn]] void RunFrontEnd(int argc, const char* const* argv);
