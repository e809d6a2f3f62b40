// The signals that end a program from outside (a logout, a closed terminal, Ctrl-C), turned into
// a quit request so that the program ends as a quit does, its files saved.
#pragma once

// From here on SIGTERM, SIGHUP and SIGINT ask the program to quit (QuitRequested), as a closed
// window does.
void CatchEndingSignals();
// The signal that asked to quit, or 0.
int EndingSignal();
// Ends the program as the signal's default action does, so its parent sees that signal.
[[noreturn]] void EndBySignal(int signal);
