// A standing person built from a few measurements: legs or robe, torso, arms, head and hair.
#pragma once

#include "tools/artkit/canvas.h"

namespace art {

enum class Hair { bald, short_, long_, wild, fringe };

struct Person {
    double cx = 0;  // centre line
    int top = 0;    // top of the head
    int headW = 12; // head oval
    int headH = 14;
    int skin = yellow;
    int hair = brown;
    Hair hairStyle = Hair::short_;
    int shoulderW = 20;
    int waistW = 16;
    int waistY = 0; // 0: the middle of the figure
    int shirt = blue;
    int sleeve = -1; // -1: as shirt
    int trousers = navy;
    int shoes = ink;
    bool robe = false; // the shirt falls to the ankles, flaring to hemW
    int hemW = 26;
    int footGap = 8; // between the feet's centres
    int legW = 6;
    double armW = 5;
    Pt leftElbow{-1, -1}, leftHand{-1, -1}; // -1: hanging at the side
    Pt rightElbow{-1, -1}, rightHand{-1, -1};
    Pt leftKnee{-1, -1}, leftFoot{-1, -1}; // -1: the leg straight down to the bottom row
    Pt rightKnee{-1, -1}, rightFoot{-1, -1};
    bool bareHands = true;
};

// Draws the figure; the caller adds outfit details, then Finish, then the face.
void DrawPerson(Image& c, const Person& p);
// Eyes, nose and mouth of the person's head (after Finish).
void PersonFace(Image& c, const Person& p, bool smile = false);
int ShoulderY(const Person& p);
int WaistY(const Image& c, const Person& p);

} // namespace art
