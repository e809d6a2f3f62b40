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

// The exit code of a front end that finds another one running in its folder.
constexpr int alreadyRunningExit = 75;

// Takes the folder's lock for the whole run; when another front end holds it, says so and ends
// the program with alreadyRunningExit before any file is touched.
void TakeFolder();

// When ZUNKTMP.DAT exists: its number becomes handOffScore. A word that is no number ends the
// program with run-time error 106. The file stays until ReleaseHandOff.
void ReadHandOff();
// Deletes the hand-off file read, once its score is safely in the saved table or beat no row; a
// file that has come in its place since is left alone.
void ReleaseHandOff();

// Esc: graphics off, the banner on a cleared screen, the table saved; exit code 1.
[[noreturn]] void QuitExit();
// "s": graphics off, the table saved; exit code 0.
[[noreturn]] void StartExit();
