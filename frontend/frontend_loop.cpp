// Front-end start-up and the loop between the title and the high-score screen.
#include "frontend/frontend_loop.h"

#include "frontend/high_scores.h"
#include "frontend/launch.h"
#include "frontend/score_scene.h"
#include "frontend/title.h"
#include "frontend/trig_tables.h"
#include "game/presentation/pages.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/signals.h"

// Sets up the display and score table, then moves between the title and the score screen until a
// game is started or the program quits. The screens report back through the shared choice flags: a
// title key or close request sets one, RunTitle returns, and RunScreens acts on it. RunFrontEnd
// fixes the order: start word, folder lock, display, handed-over score, screens, exit.
std::int16_t drawPage = 0;
bool startChosen = false;
bool scoresChosen = false;
bool quitChosen = false;
bool staleKeyLatch = true;

void ClearChoices() {
    startChosen = false;
    scoresChosen = false;
    quitChosen = false;
}

void OpenFrontEndDisplay() {
    InitGraph();
    ClearDevice();
    for (int i = 0; i < colourCount; ++i) SetPalette(i, i);
    BlackOutPalette();
    drawPage = 0;
    ShowPages(drawPage);
    BuildTrigTables();
    SetDefaultScores();
    if (FileExists(highScoreFile)) LoadHighScores();
    LoadGamePalette();
}

void ShowNewScore(std::int32_t score) {
    // The hand-off goes only once its score is in the saved table (or beat no row): a run that
    // fails or is killed before then leaves it for the next front end to offer again.
    if (InsertNewScore(score)) SaveHighScores();
    ReleaseHandOff();
    entryMode = false;
    if (!QuitRequested()) ShowScoresUntilKey();
    ClearChoices();
}

Choice RunScreens() {
    for (;;) {
        // A close request on the score screen sets no flag, so it is caught here.
        if (QuitRequested()) return Choice::quit;
        RunTitle();
        if (scoresChosen) {
            entryMode = false;
            PrepareScoreScene();
            ShowScoresUntilKey();
            ClearChoices();
        }
        // Quit is tested before start, so it wins when a key and a close request fall in one
        // frame.
        if (quitChosen) return Choice::quit;
        if (startChosen) return Choice::start;
    }
}

void RunFrontEnd(int argc, const char* const* argv) {
    handOffScore = 0;
    const StartWord word = CheckStartWord(argc, argv);
    if (word == StartWord::wrong) ReportFatalStart();
    // Nothing is read or deleted before the run knows it has the folder to itself and a display.
    TakeFolder();
    OpenDisplayEarly();
    if (word == StartWord::next) ReadHandOff();

    OpenFrontEndDisplay();
    // From here the table is loaded: a signal from outside ends the run as a quit does.
    CatchEndingSignals();
    if (word == StartWord::next) ShowNewScore(handOffScore);

    if (RunScreens() == Choice::start) StartExit();
    QuitExit();
}
