// The turning high-score scene and its frame loop.
#include "frontend/score_scene.h"

#include <cmath>
#include <numbers>

#include "common/pstring.h"
#include "common/random.h"
#include "common/rounding.h"
#include "content/frontend_pictures.h"
#include "frontend/frontend_loop.h"
#include "frontend/high_scores.h"
#include "frontend/trig_tables.h"
#include "game/presentation/pages.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

// Animates the score table frame by frame. PrepareScoreScene must run first: it sets the angles,
// stars and text style that DrawScoreFrame relies on. Each frame moves rows and stars one step and
// redraws the whole picture, so speed follows the frame rate, held by the retrace wait. entryMode
// and editRow are set from outside and choose the heading and row colours.
std::array<double, 6> entryAngle{};
double rowTurn = std::numbers::pi / 200;
double starTurn = std::numbers::pi / 200;
std::array<double, starRoom + 1> starAngle{};
std::array<double, starRoom + 1> starRadius{};
std::array<double, starRoom + 1> starSpeed{};
bool entryMode = false;
int editRow = 1;

namespace {
constexpr double fullTurn = 2 * std::numbers::pi;
constexpr int rowHalfWidth = 220;
constexpr int rowHalfHeight = 140;
constexpr int headingX = 230;
constexpr int headingY = 170;
constexpr double starLimit = 400;
constexpr double starRestart = 20;
} // namespace

// During name entry the edited row is 14 and the others 7; otherwise row 1 gets 14, down to 10 for
// row 5.
int RowColour(int row) {
    if (entryMode) return row == editRow ? 14 : 7;
    return 15 - row;
}

void PrepareScoreScene() {
    ClearDevice();
    for (int i = 1; i <= highScoreRows; ++i)
        entryAngle[static_cast<std::size_t>(i)] = 2.0 * i * std::numbers::pi / 5;
    for (std::size_t j = 1; j <= starCount; ++j) {
        starAngle[j] = Random(65535) / 65535.0 * 6;
        starRadius[j] = Random(300);
        starSpeed[j] = Random(20) / 6.0 + 2;
    }
    // One turn takes 400 frames. Rows subtract their step and stars add theirs, hence the opposite
    // directions.
    rowTurn = std::numbers::pi / 200;
    starTurn = std::numbers::pi / 200;
    SetTextStyle(smallFont, 0, 1);
    SetTextJustify(centerText, centerText);
    SetUserCharSize(5, 5, 8, 4);
    ClearDevice();
    DrawScoreFrame();
    // The title's pulse has overwritten colour registers, so the palette is loaded again.
    LoadGamePalette();
}

void DrawScoreFrame() {
    for (int i = 1; i <= highScoreRows; ++i) {
        double& angle = entryAngle[static_cast<std::size_t>(i)];
        angle -= rowTurn;
        // Keeps the angle within one turn for the table lookups.
        if (angle > fullTurn) angle -= fullTurn;
        if (angle < 0) angle += fullTurn;
    }
    PutImage(headingX, headingY, entryMode ? enterNamePicture : scoresPicture, copyPut);
    for (int i = 1; i <= highScoreRows; ++i) {
        const HighScoreEntry& entry = highScores[static_cast<std::size_t>(i)];
        const double angle = entryAngle[static_cast<std::size_t>(i)];
        // Room for exactly the longest row: 6 for the name, 3 for the separator, 10 for the score.
        PString<19> text(entry.name.View());
        text.Append(" : ");
        text.Append(entry.scoreText);
        SetColor(RowColour(i));
        // Angle 0 puts the row's centre at x 540, y 175; a quarter turn puts it at x 320, y 315.
        OutTextXY(RoundHalfAway(rowHalfWidth * CosineLookup(angle)) + sceneCentreX,
                  RoundHalfAway(rowHalfHeight * SineLookup(angle)) + sceneCentreY, text);
    }
    for (std::size_t j = 1; j <= starCount; ++j) {
        starAngle[j] += starTurn;
        if (starAngle[j] < 0) starAngle[j] += fullTurn;
        if (starAngle[j] > fullTurn) starAngle[j] -= fullTurn;
        starRadius[j] += starSpeed[j];
        // A star at 399 with speed 3 reaches 402 and starts again at 20, keeping its angle and
        // speed.
        if (starRadius[j] > starLimit) starRadius[j] = starRestart;
        const int x = RoundHalfAway(std::cos(starAngle[j]) * starRadius[j]) + sceneCentreX;
        const int y = RoundHalfAway(std::sin(starAngle[j]) * starRadius[j]) + sceneCentreY;
        // At radius 400, x can run from -80 to 720, so points off the screen are skipped.
        if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight) PutPixel(x, y, 15);
    }
    FlipPages(drawPage);
    WaitForRetrace();
    // Clears after the flip, ready for the next frame; clearing earlier would wipe the one just
    // drawn.
    ClearDevice();
}

void ShowScoresUntilKey() {
    staleKeyLatch = true;
    bool ending = false;
    while (!ending && !QuitRequested()) {
        // Keys left over from before are discarded one per frame. With two waiting, frames 1 and 2
        // drop them, frame 3 finds none and clears the latch, and a key after that ends the
        // display.
        if (KeyPressed()) {
            ReadKey();
            if (!staleKeyLatch) ending = true;
        } else {
            staleKeyLatch = false;
        }
        DrawScoreFrame();
    }
}
