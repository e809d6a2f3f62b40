// The high-score scene: the five rows turning on an ellipse about a heading picture over a field
// of stars streaming outwards and turning the other way.
#pragma once

#include <array>
#include <numbers>

#include "frontend/high_scores.h"

constexpr int starRoom = 100;
constexpr int starCount = 60;
constexpr int sceneCentreX = 320;
constexpr int sceneCentreY = 175;

extern std::array<double, highScoreRows + 1> entryAngle; // rows 1 to 5
// The rows and the stars each turn by this much a frame at first.
constexpr double startTurn = std::numbers::pi / 200;
extern double rowTurn;
extern double starTurn;
extern std::array<double, starRoom + 1> starAngle; // stars 1 to starCount
extern std::array<double, starRoom + 1> starRadius;
extern std::array<double, starRoom + 1> starSpeed;

extern bool entryMode; // name entry: the other heading and row colours
extern int editRow;    // the row being typed, 1 to 5

// Colour of a row as the scene draws it.
int RowColour(int row);

// Resets the angles and the stars and draws the first frame.
void PrepareScoreScene();
// One frame on the hidden page, then the flip and the retrace wait.
void DrawScoreFrame();
// The plain display until a fresh key (or a close request).
void ShowScoresUntilKey();
