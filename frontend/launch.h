// The launcher's side of the front end: the parameter word, the score handed over by the game in
// ZUNKTMP.DAT, and the two exits that tell the launcher what to do next.
#pragma once

#include <cstdint>
#include <string_view>

constexpr std::string_view handOffFile = "ZUNKTMP.DAT";

enum class StartWord { begin, next, wrong };

extern std::int32_t handOffScore;

// Only the first word counts, compared case-sensitively.
StartWord CheckStartWord(int argc, const char* const* argv);

// Text mode, banner, "*** ERROR ***", the start message, a key wait; exit code 2.
[[noreturn]] void ReportFatalStart();

// When ZUNKTMP.DAT exists: its number becomes handOffScore and the file is deleted. A word that
// is no number ends the program with run-time error 106.
void ReadHandOff();

// Esc: graphics off, the banner on a cleared screen, the table saved; exit code 1.
[[noreturn]] void QuitExit();
// "s": graphics off, the table saved; exit code 0.
[[noreturn]] void StartExit();
