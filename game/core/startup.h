// The program body: StartUp, InitGame, ShutDown.
#pragma once

void StartUp(int argc, char** argv); // returns only when every check passed
void InitGame();
[[noreturn]] void ShutDown();
