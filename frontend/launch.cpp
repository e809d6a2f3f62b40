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

std::int32_t handOffScore = 0;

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
    CloseTextInput(input);
    Erase(handOffFile);
}

void QuitExit() {
    CloseGraph();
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
