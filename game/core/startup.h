// The program body: StartUp, InitGame, ShutDown.
#pragma once

void StartUp(int argc, char** argv); // returns only when every check passed
// A new game up to its first frame: state and world reset, keyboard handler installed, screen
// and status panel drawn, the introduction shown and the first room drawn.
void BeginNewGame();
void InitGame(); // BeginNewGame, the main loop, then the keyboard handler removed
[[noreturn]] void ShutDown();
