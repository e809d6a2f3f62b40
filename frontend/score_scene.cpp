// The turning high-score scene and its frame loop.
#include "frontend/score_scene.h"

#include <cmath>
#include <numbers>

#include "common/colour_names.h"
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

// Moves the rows and stars one step a frame and draws them, so the speed of the scene follows the
// frame rate. PrepareScoreScene must come first: it spreads the angles, seeds the stars and sets
// the text style that DrawScoreFrame relies on without setting it. ShowScoresUntilKey then repeats
// DrawScoreFrame, which reads highScores, entryMode and editRow afresh, so a change to them shows
// in the next frame. Slot 0 of the angle and star arrays stays unused.
std::array<double, highScoreRows + 1> entryAngle{};
double rowTurn = startTurn;
double starTurn = startTurn;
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
// The stars start at random angles below 6 radians (a 16-bit random fraction of 6), radii below
// 300 and speeds from 2 to 5 1/6 pixels a frame.
constexpr int fractionSteps = 65535;
constexpr double starAngleSpan = 6, slowestStar = 2, speedDivisor = 6.0;
constexpr int radiusSpan = 300, speedSteps = 20;
// The rows in the small font at 5/5 wide and 8/4 high; "name : score".
constexpr int rowWidthMult = 5, rowWidthDiv = 5, rowHeightMult = 8, rowHeightDiv = 4;
constexpr std::size_t rowTextChars = 19;
// Rows in entry mode: the one being typed yellow, the others silver; else white to violet.
constexpr int editColour = colours::yellow, otherColour = colours::silver;
constexpr int firstRowColour = colours::white;
constexpr int starColour = colours::white;
} // namespace

int RowColour(int row) {
    if (entryMode) return row == editRow ? editColour : otherColour;
    return firstRowColour - row;
}

void PrepareScoreScene() {
    ClearDevice();
    // Spaces the rows evenly: with five rows they stand 2*pi/5 apart, row 1 at about 1.257 and row
    // 5 at the full turn.
    for (int i = 1; i <= highScoreRows; ++i)
        entryAngle[static_cast<std::size_t>(i)] = fullTurn * i / highScoreRows;
    for (std::size_t j = 1; j <= starCount; ++j) {
        // The cast to double keeps the fraction, which an integer division would cut to 0.
        starAngle[j] = Random(fractionSteps) / double(fractionSteps) * starAngleSpan;
        starRadius[j] = Random(radiusSpan);
        starSpeed[j] = Random(speedSteps) / speedDivisor + slowestStar;
    }
    rowTurn = startTurn;
    starTurn = startTurn;
    SetTextStyle(smallFont, 0, 1);
    SetTextJustify(centerText, centerText);
    SetUserCharSize(rowWidthMult, rowWidthDiv, rowHeightMult, rowHeightDiv);
    ClearDevice();
    DrawScoreFrame();
    LoadGamePalette();
}

void DrawScoreFrame() {
    for (int i = 1; i <= highScoreRows; ++i) {
        double& angle = entryAngle[static_cast<std::size_t>(i)];
        // The angle must be brought back into 0 to 2*pi, as the lookups hold anything outside to
        // the table's ends and the row would stop there. From 0.01 a step of about 0.0157 gives
        // -0.0057, which becomes about 6.2775. One correction is enough while rowTurn is smaller
        // than a full turn.
        angle -= rowTurn;
        if (angle > fullTurn) angle -= fullTurn;
        if (angle < 0) angle += fullTurn;
    }
    PutImage(headingX, headingY, entryMode ? enterNamePicture : scoresPicture, copyPut);
    for (int i = 1; i <= highScoreRows; ++i) {
        const HighScoreEntry& entry = highScores[static_cast<std::size_t>(i)];
        const double angle = entryAngle[static_cast<std::size_t>(i)];
        PString<rowTextChars> text(entry.name.View());
        text.Append(" : ");
        text.Append(entry.scoreText);
        SetColor(RowColour(i));
        OutTextXY(RoundHalfAway(rowHalfWidth * CosineLookup(angle)) + sceneCentreX,
                  RoundHalfAway(rowHalfHeight * SineLookup(angle)) + sceneCentreY, text);
    }
    for (std::size_t j = 1; j <= starCount; ++j) {
        starAngle[j] += starTurn;
        if (starAngle[j] < 0) starAngle[j] += fullTurn;
        if (starAngle[j] > fullTurn) starAngle[j] -= fullTurn;
        starRadius[j] += starSpeed[j];
        if (starRadius[j] > starLimit) starRadius[j] = starRestart;
        const int x = RoundHalfAway(std::cos(starAngle[j]) * starRadius[j]) + sceneCentreX;
        const int y = RoundHalfAway(std::sin(starAngle[j]) * starRadius[j]) + sceneCentreY;
        // Radii reach 400 while the centre is 175 from the top, so a star straight above it can
        // have y = -225; such stars move on undrawn.
        if (x >= 0 && x < screenWidth && y >= 0 && y < screenHeight) PutPixel(x, y, starColour);
    }
    FlipPages(drawPage);
    WaitForRetrace();
    ClearDevice();
}

void ShowScoresUntilKey() {
    // Keys already waiting are read and dropped, one a frame, until a frame finds none; a key
    // after that ends the loop, once one more frame is drawn.
    staleKeyLatch = true;
    bool ending = false;
    while (!ending && !QuitRequested()) {
        if (KeyPressed()) {
            ReadKey();
            if (!staleKeyLatch) ending = true;
        } else {
            staleKeyLatch = false;
        }
        DrawScoreFrame();
    }
}
