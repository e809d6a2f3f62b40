// The front end's start: the parameter word, the handed-over score, the exits.
#include "frontend/launch.h"

#include <cstdio>
#include <cstdlib>

#include "common/pstring.h"
#include "frontend/high_scores.h"
#include "frontend/number_text.h"
#include "frontend/text_input.h"
#include "game/presentation/fatal_error.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/signals.h"

// Takes in what the launcher passes and answers it with an exit code: 0 to start a game, 1 to
// quit, 2 for a bad start word, alreadyRunningExit for a busy folder. ReadHandOff deletes the file
// it reads, so it has to come after TakeFolder. Both ordinary exits save the high scores before
// ending.
std::int32_t handOffScore = 0;

namespace {
FileStamp handOffRead; // the hand-off file this run read, until its score is kept
} // namespace

StartWord CheckStartWord(int argc, const char* const* argv) {
    if (argc < 2 || argv == nullptr || argv[1] == nullptr) return StartWord::wrong;
    const std::string_view word = argv[1];
    if (word == "BEGIN") return StartWord::begin;
    if (word == "NEXT") return StartWord::next;
    return StartWord::wrong;
}

void ReportFatalStart() {
    FatalError("You must start Thicket Raid by typing TRAID", 2);
}

void TakeFolder() {
    // Only busy stops the run; any other result lets it go on.
    if (LockFolder(false) != FolderLock::busy) return;
    std::fprintf(stderr, "Thicket Raid is already running in this folder; only one at a time can "
                         "keep its high scores here.\n");
    std::exit(alreadyRunningExit);
}

void ReadHandOff() {
    if (!FileExists(handOffFile)) return;
    TextInput input;
    OpenTextInput(input, handOffFile);
    while (PeekText(input) != endOfText && PeekText(input) <= ' ') SkipText(input);
    constexpr std::size_t wordChars = 32; // the rest of a longer word is left unread
    PString<wordChars> word;
    while (word.length < PString<wordChars>::Capacity() && PeekText(input) != endOfText &&
           PeekText(input) > ' ') {
        const char c = static_cast<char>(PeekText(input));
        word.Append(std::string_view(&c, 1));
        SkipText(input);
    }
    handOffScore = 0; // nothing but blanks before the end
    if (!word.Empty()) {
        const auto value = ParseNumber(word);
        if (!value) RunError(invalidNumericFormat);
        handOffScore = *value;
    }
    SkipLine(input);
    handOffRead = StampOf(input.file);
    CloseTextInput(input);
}

void ReleaseHandOff() {
    EraseIfSame(handOffFile, handOffRead);
    handOffRead = {};
}

void QuitExit() {
    CloseGraph();
    if (const int signal = EndingSignal(); signal != 0) {
        // Ended from outside (a logout, a closed terminal, Ctrl-C): the table is saved, the
        // banner goes to no one, and the parent learns which signal it was.
        SaveHighScores();
        EndBySignal(signal);
    }
    TextMode();
    WriteLine(bannerLine);
    SaveHighScores();
    std::exit(1);
}

void StartExit() {
    CloseGraph();
    SaveHighScores();
    std::exit(0);
}
