// Text mode: the terminal, line output, a key wait that never hangs without a terminal, delays.
#pragma once

#include <string_view>

void TextMode();                       // no window; clears the terminal when stdout is one
void WriteLine(std::string_view line); // to standard output, checked
void WaitConsoleKey();        // one key from a terminal on stdin; returns at once otherwise
void Delay(int milliseconds); // keeps the window refreshed; virtual time when headless
