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

// Start-up from the display on: graphics, colour registers, pages, tables, the high-score table.
void OpenFrontEndDisplay();
// A "NEXT" run's score offered to the table, then the table shown until a key.
void ShowNewScore(std::int32_t score);
// The title and the high-score screen in turn until the player starts a game or quits (a close
// request counts as quitting).
enum class Choice { start, quit };
Choice RunScreens();

[[noreturn]] void RunFrontEnd(int argc, const char* const* argv);
