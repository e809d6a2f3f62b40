// The castle's inhabitants, one picture per character number; they stand on their bottom row.
#include <algorithm>
#include <array>
#include <cmath>

#include "drawings.h"
#include "figure.h"
#include "person.h"
#include "tools/artkit/font5x7.h"

namespace art {

namespace {

void Beard(Image& c, double cx, int top, double w, int bottom, int colour) {
    Poly(c,
         {{cx - w / 2, static_cast<double>(top)},
          {cx + w / 2, static_cast<double>(top)},
          {cx + w / 4, bottom - 2.0},
          {cx, static_cast<double>(bottom)},
          {cx - w / 4, bottom - 2.0}},
         colour);
}

// Lays what is drawn so far over a prop drawn and finished on its own: a thing that stands
// behind the figure and fills the picture above a head at the hero's scale.
template <class Draw> void InFrontOf(Image& c, Draw draw) {
    Image back(c.width, c.height);
    draw(back);
    Finish(back);
    Stamp(back, c, 0, 0);
    c = back;
}

// An iron pole from top to the bottom row on three splayed feet.
void IronStand(Image& c, int x, int top) {
    const int bottom = c.height - 1;
    Rect(c, x - 2, top, x + 1, bottom - 3, silver);
    Line(c, x - 0.5, bottom - 5.0, x - 5.0, bottom, silver, 3);
    Line(c, x + 0.5, bottom - 5.0, x + 5.0, bottom, silver, 3);
    Rect(c, x - 4, bottom - 2, x + 3, bottom, silver);
}

// The flames of a torch or a brazier, rising from base: red outside, yellow, a white heart.
void Flames(Image& c, double cx, int base, int height) {
    const double h = height;
    Poly(c,
         {{cx - 5, static_cast<double>(base)},
          {cx - 4, base - h * 0.5},
          {cx - 2, base - h * 0.35},
          {cx - 0.5, base - h},
          {cx + 1.5, base - h * 0.45},
          {cx + 3.5, base - h * 0.75},
          {cx + 5, static_cast<double>(base)}},
         red);
}
void FlameHeart(Image& c, double cx, int base, int height) {
    const double h = height;
    Poly(c,
         {{cx - 3, base - 1.0},
          {cx - 1.5, base - h * 0.45},
          {cx, base - h * 0.75},
          {cx + 2, base - h * 0.4},
          {cx + 3, base - 1.0}},
         yellow);
    Ellipse(c, cx, base - h * 0.2, 1.2, 1.5, white);
}

void Clipboard(Image& c, int x, int y) {
    Rect(c, x, y, x + 8, y + 11, brown);
    Rect(c, x + 1, y + 2, x + 7, y + 10, white);
}

// 1: Wowbagger, a tall green-skinned alien in a silver flight suit, clipboard in one hand and
// in the other the pole of his own pennant, planted wherever he has come to insult someone.
void Wowbagger(Image& c) {
    const int top = c.height - 64;
    Person p;
    p.cx = 27, p.top = top, p.headW = 13, p.headH = 12, p.skin = lime, p.hairStyle = Hair::bald;
    p.shoulderW = 22, p.waistW = 15, p.shirt = silver, p.trousers = silver, p.shoes = ink,
    p.legW = 6;
    const int shoulder = ShoulderY(p), waist = WaistY(c, p);
    p.rightElbow = {38, shoulder + 10.0}, p.rightHand = {36, shoulder + 18.0};
    p.leftElbow = {15, shoulder + 10.0}, p.leftHand = {9, shoulder + 15.0};
    DrawPerson(c, p);
    Rect(c, 21, waist, 33, waist + 1, ink); // belt
    Clipboard(c, 36, shoulder + 12);
    Finish(c);
    ShadeSide(c, silver, grey, 2);
    Ellipse(c, 9, shoulder + 16.0, 2.5, 2.5, lime); // the hand round the pole
    c.Set(9, shoulder + 15, white);
    const int eye = top + 5;
    Rect(c, 22, eye, 25, eye + 1, ink); // narrowed eyes under a scowl
    Rect(c, 29, eye, 32, eye + 1, ink);
    c.Set(23, eye, red);
    c.Set(30, eye, red);
    Line(c, 21, eye - 2, 26, eye - 1, green);
    Line(c, 28, eye - 1, 33, eye - 2, green);
    Rect(c, 24, top + 9, 30, top + 9, green);            // sour mouth
    Rect(c, 20, shoulder + 1, 34, shoulder + 2, white);  // collar
    Rect(c, 30, shoulder + 6, 32, shoulder + 8, yellow); // badge
    for (int y = shoulder + 15; y <= shoulder + 21; y += 2) Line(c, 38, y, 43, y, grey); // writing
    Rect(c, 26, shoulder + 3, 27, waist - 1, grey);                                      // zip
    InFrontOf(c, [](Image& b) {
        Rect(b, 7, 2, 10, b.height - 1, brown);          // the pole
        Poly(b, {{11, 3}, {28, 8.5}, {11, 14}}, violet); // the pennant
        Ellipse(b, 8.5, 1.5, 2.5, 1.8, yellow);          // its knob
    });
    c.Set(14, 8, yellow), c.Set(15, 7, yellow), c.Set(16, 8, yellow), c.Set(15, 9, yellow); // star
}

// 2: Fox Mulder, dark blue suit and tie, torch in hand, beside a crypt's standing candlestick.
void Mulder(Image& c) {
    const int top = c.height - 57;
    Person p;
    p.cx = 26, p.top = top, p.headW = 12, p.headH = 11, p.hair = brown, p.hairStyle = Hair::short_;
    p.shoulderW = 20, p.waistW = 15, p.shirt = navy, p.trousers = navy, p.shoes = ink;
    const int shoulder = ShoulderY(p), waist = WaistY(c, p);
    p.rightElbow = {35, shoulder + 9.0}, p.rightHand = {40, shoulder + 11.0};
    DrawPerson(c, p);
    Rect(c, 38, shoulder + 9, 45, shoulder + 12, silver); // torch
    Rect(c, 45, shoulder + 8, 46, shoulder + 13, silver);
    Finish(c);
    ShadeSide(c, navy, ink, 1);
    for (int i = -2; i <= 2; ++i) // its beam
        Line(c, 48, shoulder + 10.5, 50, shoulder + 10.5 + i * 3, yellow);
    c.Set(45, shoulder + 10, yellow), c.Set(45, shoulder + 11, yellow);
    PersonFace(c, p);
    Poly(c, {{23, shoulder + 1.0}, {29, shoulder + 1.0}, {26, shoulder + 6.0}}, white); // shirt
    Line(c, 26, shoulder + 2, 26, waist - 2, red, 2);                                   // tie
    Line(c, 20, shoulder + 2, 24, shoulder + 9, blue);                                  // lapels
    Line(c, 32, shoulder + 2, 28, shoulder + 9, blue);
    Line(c, 26, waist + 5, 26, c.height - 5, ink); // trouser crease
    InFrontOf(c, [](Image& b) {
        IronStand(b, 8, 22);
        Rect(b, 0, 20, 17, 23, silver); // the drip tray and three candles
        for (int x : {1, 7, 13}) Rect(b, x, x == 7 ? 9 : 12, x + 3, 19, white);
    });
    for (int x : {2, 8, 14}) { // the flames
        const int y = x == 8 ? 8 : 11;
        Rect(c, x, y - 1, x + 1, y, yellow), c.Set(x, y - 2, yellow), c.Set(x + 1, y - 3, red);
    }
}

// 3: Quantell, a scientist in a white coat and spectacles, chalking sums on a blackboard on its
// easel behind him.
void Quantell(Image& c) {
    const int top = c.height - 54;
    Person p;
    p.cx = 22, p.top = top, p.headW = 12, p.headH = 11, p.hair = silver, p.hairStyle = Hair::wild;
    p.shoulderW = 18, p.waistW = 15, p.shirt = white, p.trousers = grey, p.shoes = maroon,
    p.robe = true, p.hemW = 21;
    const int shoulder = ShoulderY(p), knee = c.height - 12;
    p.leftElbow = {8, shoulder - 1.0}, p.leftHand = {7, top - 3.0};
    DrawPerson(c, p);
    Finish(c);
    ShadeSide(c, white, silver, 2);
    // The coat stops at the knees.
    for (int y = knee; y <= c.height - 5; ++y)
        for (int x = 0; x < c.width; ++x)
            if (c.At(x, y) == white || c.At(x, y) == silver) c.Set(x, y, grey);
    Rect(c, 16, knee, 28, knee, ink);
    Line(c, 22, knee - 4, 22, c.height - 5, ink);
    const int eye = top + 5;
    Ring(c, 19, eye, 2.5, 2, 1, ink); // spectacles
    Ring(c, 25, eye, 2.5, 2, 1, ink);
    c.Set(19, eye, blue);
    c.Set(25, eye, blue);
    Rect(c, 20, top + 9, 24, top + 9, maroon);
    Line(c, 22, shoulder + 1, 22, knee - 5, silver);   // coat opening
    Rect(c, 25, shoulder + 2, 27, shoulder + 5, blue); // pens in a pocket
    c.Set(26, shoulder + 1, red);
    InFrontOf(c, [top](Image& b) {
        Line(b, 6, 10, 2.5, b.height - 1.0, brown, 3.2); // the easel's legs
        Line(b, 33, 10, 36.5, b.height - 1.0, brown, 3.2);
        Rect(b, 1, 2, 38, top - 4, brown); // the board in its frame
        Rect(b, 3, 4, 36, top - 6, green);
    });
    const auto chalk = [&](int x, int y) { c.Set(x, y, white); }; // six sevens are the answer
    DrawText("6X7", 5, 5, 1, 1, 1, chalk);
    DrawText("=42", 15, top - 13, 1, 1, 1, chalk);
    Rect(c, 6, top - 6, 7, top - 4, white); // the chalk at the board's edge
}

// 4: The Inquisitor, a red robe and a tall pointed hood, a glowing glove raised.
void Inquisitor(Image& c) {
    const int top = c.height - 55;
    Person p;
    p.cx = 21, p.top = top, p.headW = 12, p.headH = 11, p.skin = brown, p.hairStyle = Hair::bald;
    p.shoulderW = 20, p.waistW = 17, p.shirt = red, p.robe = true, p.hemW = 30, p.shoes = ink;
    const int shoulder = ShoulderY(p), waist = WaistY(c, p);
    p.rightElbow = {34, shoulder + 6.0}, p.rightHand = {38, shoulder - 2.0}, p.bareHands = false;
    DrawPerson(c, p);
    Poly(c, {{21, 1}, {29, top + 6.0}, {13, top + 6.0}}, red); // the hood's point
    Ellipse(c, 21, top + 5.0, 8, 7.5, red);                    // hood
    Ellipse(c, 21, top + 6.5, 4.5, 4.5, brown);
    Ellipse(c, 38, shoulder - 3.0, 4, 3, silver); // glove
    Finish(c);
    ShadeSide(c, red, maroon, 4);
    FinishedLayer(c, [&](Image& q) { // the left arm down his side in a wide sleeve
        Poly(q,
             {{14, shoulder + 1.0},
              {17, shoulder + 3.0},
              {15, waist + 6.0},
              {14, waist + 9.0},
              {7, waist + 9.0},
              {9, shoulder + 6.0}},
             red);
        Ellipse(q, 11, waist + 10.5, 2, 1.6, brown);
    });
    Rect(c, 12, waist + 8, 14, waist + 8, maroon);
    Rect(c, 18, top + 6, 19, top + 6, yellow); // eyes glinting in the hood
    Rect(c, 23, top + 6, 24, top + 6, yellow);
    Rect(c, 19, top + 9, 23, top + 9, ink);
    for (double a = 0; a < 6.28; a += 1.05)
        Line(c, 38 + 5 * std::cos(a), shoulder - 3 + 4 * std::sin(a), 38 + 7 * std::cos(a),
             shoulder - 3 + 5.5 * std::sin(a), yellow);
    for (const double dx : {-5.0, 0.0, 5.0}) // the robe's folds, fanning from the belt
        Line(c, 21 + dx * 0.4, waist + 2, 21 + dx, c.height - 4, maroon);
    Rect(c, 16, waist, 28, waist + 1, yellow); // rope belt, knotted, its end hanging
    Line(c, 24, waist + 1, 25, waist + 11, yellow, 1.5);
    Rect(c, 24, waist + 12, 26, waist + 13, yellow), c.Set(26, waist + 13, brown);
    c.Set(38, shoulder - 3, blue);
    c.Set(19, 6, red), c.Set(20, 4, red); // the point lit down its left side
}

// 5: Mad Ambrin, a ragged prisoner with wild hair and a mad grin, his wrists chained to the
// wall behind him.
void MadAmbrin(Image& c) {
    const int top = c.height - 53;
    Person p;
    p.cx = 22, p.top = top, p.headW = 12, p.headH = 11, p.hair = silver, p.hairStyle = Hair::wild;
    p.shoulderW = 19, p.waistW = 15, p.shirt = silver, p.sleeve = yellow, p.trousers = brown,
    p.shoes = yellow, p.legW = 5;
    const int shoulder = ShoulderY(p), waist = WaistY(c, p);
    p.leftElbow = {11, shoulder + 8.0}, p.leftHand = {17, shoulder + 13.0};
    p.rightElbow = {33, shoulder + 8.0}, p.rightHand = {27, shoulder + 13.0};
    DrawPerson(c, p);
    Finish(c);
    for (int y = shoulder + 2; y <= waist; y += 4) Line(c, 14, y, 30, y, grey); // prison stripes
    Poly(c, {{15, waist + 2.0}, {17, waist + 6.0}, {19, waist + 2.0}}, none);   // rags at the hem
    Poly(c, {{24, waist + 2.0}, {27, waist + 5.0}, {29, waist + 2.0}}, none);
    Line(c, 17, shoulder + 14, 27, shoulder + 14, silver); // chain between the wrists
    for (int x = 18; x <= 26; x += 2) c.Set(x, shoulder + 15, grey);
    const int eye = top + 4;
    c.Set(19, eye, ink), c.Set(18, eye, white), c.Set(20, eye, white); // staring eyes
    c.Set(25, eye, ink), c.Set(24, eye, white), c.Set(26, eye, white);
    Rect(c, 18, top + 7, 26, top + 8, ink); // grin
    Rect(c, 19, top + 7, 25, top + 7, white);
    c.Set(22, top + 6, brown);
    const int wrists = shoulder + 13;
    InFrontOf(c, [wrists](Image& b) { // two chains from rings in the wall to his wrists
        for (int k = -1; k <= 1; k += 2) {
            const double x0 = 22 + k * 17.0;
            Ring(b, x0, 4, 3, 2.5, 1.2, silver);
            Line(b, x0, 6, 22 + k * 5.0, wrists, silver, 3.2);
        }
    });
    for (int y = 9; y < wrists - 4; y += 3) // the links
        for (int k = -1; k <= 1; k += 2) {
            const double t = (y - 6.0) / (wrists - 6.0);
            const int x = static_cast<int>(22 + k * (17 - 12 * t));
            if (c.At(x, y) == silver || c.At(x, y) == white) c.Set(x, y, grey);
        }
}

// 6: Slartibartfast, an old man with a long white beard and a violet robe, a map under his arm
// and a staff taller than he is.
void Slartibartfast(Image& c) {
    const int top = c.height - 57;
    Person p;
    p.cx = 26, p.top = top, p.headW = 12, p.headH = 11, p.hair = white, p.hairStyle = Hair::long_;
    p.shoulderW = 21, p.waistW = 19, p.shirt = violet, p.robe = true, p.hemW = 30, p.shoes = maroon;
    const int shoulder = ShoulderY(p), waist = WaistY(c, p);
    p.rightElbow = {38, shoulder + 8.0}, p.rightHand = {35, shoulder + 15.0};
    p.leftElbow = {15, shoulder + 8.0}, p.leftHand = {9, shoulder + 13.0};
    DrawPerson(c, p);
    Beard(c, 26, top + 7, 11, shoulder + 16, white);
    Limb(c, {32, shoulder + 10.0}, {45, shoulder + 18.0}, 5, yellow); // rolled map
    Finish(c);
    ShadeSide(c, violet, purple, 4);
    Ellipse(c, 45, shoulder + 18.0, 2, 2, brown);
    c.Set(23, top + 4, ink), c.Set(29, top + 4, ink);
    Rect(c, 21, top + 2, 24, top + 2, silver), Rect(c, 28, top + 2, 31, top + 2, silver); // brows
    Rect(c, 26, top + 5, 26, top + 7, brown);
    Line(c, 26, waist + 2, 26, c.height - 5, purple);
    for (int i = 0; i < 4; ++i) c.Set(23 + i * 2, shoulder + 3 + i * 3, silver); // beard strands
    Ellipse(c, 9, shoulder + 14.0, 2.5, 2.5, yellow); // the hand round the staff
    InFrontOf(c, [](Image& b) {                       // the staff, its top curled into a crook
        Rect(b, 7, 7, 10, b.height - 1, brown);
        Ring(b, 12.5, 7, 5, 4, 3, brown);
        Rect(b, 12, 7, 18, 12, none);
    });
}

// 7: Conman, a barbarian with a horned helmet, fur loincloth and a great sword held high.
void Conman(Image& c) {
    const int top = c.height - 53;
    Person p;
    p.cx = 22, p.top = top, p.headW = 13, p.headH = 11, p.hair = ink, p.hairStyle = Hair::long_;
    p.shoulderW = 26, p.waistW = 17, p.shirt = yellow, p.trousers = yellow, p.shoes = maroon,
    p.legW = 7;
    const int shoulder = ShoulderY(p), waist = WaistY(c, p);
    p.armW = 6, p.rightElbow = {37, shoulder + 7.0}, p.rightHand = {40, shoulder - 2.0};
    p.leftElbow = {5, shoulder + 9.0}, p.leftHand = {12, waist - 3.0}; // a fist on his hip
    DrawPerson(c, p);
    Rect(c, 36, shoulder - 3, 45, shoulder - 1, yellow); // hilt
    Poly(c, {{12, waist - 1.0}, {32, waist - 1.0}, {34, waist + 8.0}, {10, waist + 8.0}},
         maroon);                                                       // fur loincloth
    Ellipse(c, 22, top + 1.0, 7.5, 3.2, silver);                        // helmet
    Poly(c, {{15, top + 1.0}, {9, top - 6.0}, {12, top + 1.0}}, white); // horns
    Poly(c, {{29, top + 1.0}, {35, top - 6.0}, {32, top + 1.0}}, white);
    Finish(c);
    PersonFace(c, p);
    Line(c, 19, shoulder + 4, 22, shoulder + 7, maroon),
        Line(c, 25, shoulder + 4, 22, shoulder + 7, maroon); // muscles
    Line(c, 22, shoulder + 8, 22, waist - 3, maroon);
    for (int x = 12; x <= 32; x += 3) c.Set(x, waist + 6, brown);
    Line(c, 15, shoulder + 1, 31, waist - 2, maroon, 2); // sword belt
    InFrontOf(c, [shoulder](Image& b) {
        Limb(b, {42, shoulder - 3.0}, {49, 1}, 3.5, white); // the blade raised
    });
}

// 8-10: Mr. Gumbi, a stout man in braces and rolled-up trousers, one pose per look: 9 bare
// headed and miserable, a hand on his head and a finger at the sky; 8 in the knotted
// handkerchief and his wellingtons, hands on his hips; 10 in the handkerchief, barefoot,
// dancing on one leg with both arms up. A brazier on its iron stand burns behind him.
enum class GumbiLook { missesHanky, hankyAndBoots, dancing };
void Gumbi(Image& c, GumbiLook look) {
    const bool hanky = look != GumbiLook::missesHanky;
    const bool boots = look != GumbiLook::dancing;
    const int bottom = c.height - 1;
    Person p;
    p.cx = c.width / 2.0 + 2, p.top = c.height - 56, p.headW = 14, p.headH = 12;
    p.hair = brown, p.hairStyle = hanky ? Hair::bald : Hair::short_;
    p.shoulderW = 26, p.waistW = 24, p.shirt = white, p.trousers = brown, p.legW = 7,
    p.footGap = 11;
    p.shoes = boots ? green : yellow;
    const double cx = p.cx;
    const int shoulder = ShoulderY(p), waist = WaistY(c, p);
    switch (look) {
    case GumbiLook::missesHanky: // pats his bare head, points at the sky
        p.leftElbow = {cx - 17, p.top + 12.0}, p.leftHand = {cx - 6, p.top + 1.0};
        p.rightElbow = {cx + 17, p.top + 15.0}, p.rightHand = {cx + 20, p.top + 3.0};
        break;
    case GumbiLook::hankyAndBoots: // hands on his hips, elbows out
        p.leftElbow = {cx - 21, waist - 7.0}, p.leftHand = {cx - 12, waist - 1.0};
        p.rightElbow = {cx + 21, waist - 7.0}, p.rightHand = {cx + 12, waist - 1.0};
        break;
    case GumbiLook::dancing: // arms up, the right knee raised, the trousers rolled to the knees
        p.leftElbow = {cx - 18, p.top + 17.0}, p.leftHand = {cx - 21, p.top + 5.0};
        p.rightElbow = {cx + 18, p.top + 17.0}, p.rightHand = {cx + 21, p.top + 5.0};
        p.leftFoot = {cx - 4, bottom - 3.0};
        p.rightKnee = {cx + 13, waist + 6.0}, p.rightFoot = {cx + 10, waist + 16.0};
        break;
    }
    DrawPerson(c, p);
    if (look == GumbiLook::missesHanky)
        Line(c, cx + 20, p.top + 2.0, cx + 22, p.top - 4.0, yellow, 2); // the pointing finger
    if (boots) {
        Rect(c, static_cast<int>(cx - 11), bottom - 9, static_cast<int>(cx - 2), bottom - 3, green);
        Rect(c, static_cast<int>(cx + 2), bottom - 9, static_cast<int>(cx + 11), bottom - 3, green);
    } else { // bare shins below the rolled trousers
        for (int y = waist + 13; y <= bottom; ++y)
            for (int x = 0; x < static_cast<int>(cx); ++x)
                if (c.At(x, y) == brown) c.Set(x, y, yellow);
        for (int y = waist + 8; y <= bottom; ++y) // the raised leg's shin, below its knee
            for (int x = static_cast<int>(cx) + 5; x < c.width; ++x)
                if (c.At(x, y) == brown && y > waist + 6 + (x - cx - 5) / 2) c.Set(x, y, yellow);
    }
    if (hanky) {
        Ellipse(c, cx, p.top + 3.0, 8.5, 4, white);
        for (int k = -1; k <= 1; k += 2) {
            Poly(c,
                 {{cx + k * 6, p.top + 1.0}, {cx + k * 10, p.top - 3.0}, {cx + k * 9, p.top + 3.0}},
                 white); // knots
        }
    }
    Finish(c);
    ShadeSide(c, white, silver, 2);
    Line(c, cx - 7, shoulder, cx - 5, waist, red, 2); // braces
    Line(c, cx + 7, shoulder, cx + 5, waist, red, 2);
    Rect(c, static_cast<int>(cx - 12), waist + 1, static_cast<int>(cx + 12), waist + 2,
         ink); // belt line
    // Rolled-up trouser ends: at the boot tops, or at the knees when barefoot.
    if (boots) {
        Rect(c, static_cast<int>(cx - 11), bottom - 11, static_cast<int>(cx + 11), bottom - 10,
             yellow);
        for (int x = static_cast<int>(cx - 1); x <= static_cast<int>(cx); ++x)
            for (int y = bottom - 11; y <= bottom - 10; ++y) c.Set(x, y, none);
    } else { // the turned-up linings, white, and the toes
        for (int y = waist + 11; y <= waist + 12; ++y)
            for (int x = 0; x < static_cast<int>(cx); ++x)
                if (c.At(x, y) == brown || c.At(x, y) == maroon) c.Set(x, y, white);
        for (int y = waist + 5; y <= waist + 12; ++y)
            for (int x = static_cast<int>(cx) + 5; x < c.width; ++x)
                if ((c.At(x, y) == brown || c.At(x, y) == maroon) && c.At(x, y + 1) == yellow)
                    c.Set(x, y, white);
        c.Set(static_cast<int>(cx) - 9, bottom - 1, brown),
            c.Set(static_cast<int>(cx) - 7, bottom - 1, brown);
    }
    const int eyeY = p.top + 5;
    Ring(c, cx - 3.5, eyeY, 2.6, 2.2, 1, ink); // spectacles
    Ring(c, cx + 3.5, eyeY, 2.6, 2.2, 1, ink);
    c.Set(static_cast<int>(cx - 4), eyeY, ink), c.Set(static_cast<int>(cx + 3), eyeY, ink);
    Rect(c, static_cast<int>(cx - 3), eyeY + 3, static_cast<int>(cx + 2), eyeY + 3,
         maroon); // moustache
    const int mouthX = static_cast<int>(cx);
    if (look == GumbiLook::missesHanky) { // a frown
        Rect(c, mouthX - 1, eyeY + 5, mouthX + 1, eyeY + 5, ink);
        c.Set(mouthX - 2, eyeY + 6, ink), c.Set(mouthX + 2, eyeY + 6, ink);
        Line(c, cx - 6, eyeY - 3, cx - 2, eyeY - 2, maroon); // brows knitted
        Line(c, cx + 6, eyeY - 3, cx + 2, eyeY - 2, maroon);
    } else { // a grin
        c.Set(mouthX - 2, eyeY + 5, ink), c.Set(mouthX + 2, eyeY + 5, ink);
        Rect(c, mouthX - 1, eyeY + 6, mouthX + 1, eyeY + 6, ink);
    }
    if (hanky) { // red stripes across the handkerchief, as on the one the hero carries
        for (int y = p.top - 2; y <= p.top + 4; ++y)
            for (int x = static_cast<int>(cx - 11); x <= cx + 11; ++x)
                if ((c.At(x, y) == white || c.At(x, y) == silver) && (y - p.top) % 3 == 0)
                    c.Set(x, y, red);
    }
    const int bowl = p.top - 8;
    InFrontOf(c, [bowl](Image& b) {
        IronStand(b, 6, bowl);
        Poly(b, {{0, bowl - 4.0}, {12, bowl - 4.0}, {9, bowl + 1.0}, {3, bowl + 1.0}}, grey);
        Flames(b, 6, bowl - 4, 16);
    });
    FlameHeart(c, 6, bowl - 4, 16);
    Rect(c, 1, bowl - 3, 11, bowl - 3, silver); // the bowl's rim catching the light
}

// 11-13: the Black Knight, whole, with one arm, and cut down to a stump.
void KnightArmour(Person& p) {
    p.skin = grey, p.hairStyle = Hair::bald, p.shirt = grey, p.trousers = grey, p.shoes = ink,
    p.bareHands = false;
    p.legW = 7, p.armW = 6;
}
void KnightHelmet(Image& c, const Person& p) {
    Rect(c, static_cast<int>(p.cx - 6), p.top + 1, static_cast<int>(p.cx + 6), p.top + p.headH,
         grey);
    Ellipse(c, p.cx, p.top + 4.0, 6.5, 4.5, grey);
    Rect(c, static_cast<int>(p.cx - 1), p.top - 3, static_cast<int>(p.cx), p.top + 1,
         red); // plume stub
}
void KnightDetails(Image& c, const Person& p) {
    const int cx = static_cast<int>(p.cx);
    Rect(c, cx - 5, p.top + 5, cx + 5, p.top + 5, grey); // the brow over the visor slit
    Rect(c, cx - 5, p.top + 6, cx + 5, p.top + 6, ink);
    for (int x = cx - 4; x <= cx + 4; x += 2) c.Set(x, p.top + 9, grey); // breathing holes
    Poly(c,
         {{p.cx - 7, ShoulderY(p) + 3.0},
          {p.cx + 7, ShoulderY(p) + 3.0},
          {p.cx + 5, WaistY(c, p) + 2.0},
          {p.cx - 5, WaistY(c, p) + 2.0}},
         navy); // tabard
    Line(c, cx, ShoulderY(p) + 6, cx, WaistY(c, p) - 2, silver);
    Line(c, cx - 3, ShoulderY(p) + 10, cx + 3, ShoulderY(p) + 10, silver);
}
// Black armour: the shaded grey of the figure drawn so far turns black, its lit edges dark grey
// and its glints silver, so the knight is a black silhouette with the light catching his plates.
void Blacken(Image& c) {
    Replace(c, grey, ink);
    Replace(c, silver, grey);
}
// The armoured figure with its helmet, finished and blackened: pauldrons on the arms he still
// has and cops on the knees he still has, plates of their own caught by the light on their top
// and left edges.
void KnightBody(Image& c, const Person& p, bool leftArm, bool rightArm, bool knees) {
    DrawPerson(c, p);
    KnightHelmet(c, p);
    Finish(c);
    FinishedLayer(c, [&](Image& q) {
        const int s = ShoulderY(p), w = WaistY(c, p), bottom = c.height - 1;
        const double sw = p.shoulderW / 2.0 - p.armW / 2;
        if (leftArm) Ellipse(q, p.cx - sw - 0.5, s + 1.5, p.armW * 0.9, p.armW * 0.55, grey);
        if (rightArm) Ellipse(q, p.cx + sw + 0.5, s + 1.5, p.armW * 0.9, p.armW * 0.55, grey);
        if (!knees) return;
        for (const int side : {-1, 1}) {
            const Pt hip{p.cx + side * p.waistW / 4.0, static_cast<double>(w)};
            const Pt foot{p.cx + side * p.footGap / 2.0, bottom - 3.0};
            Ellipse(q, hip.x + (foot.x - hip.x) * 0.55, hip.y + (foot.y - hip.y) * 0.55,
                    p.legW / 2.0 + 0.8, 2.6, grey);
        }
    });
    ShadeSide(c, grey, silver, 1, true);
    Blacken(c);
}
void BloodStump(Image& c, int x, int y) {
    Ellipse(c, x, y, 3, 3, red);
    c.Set(x, y + 4, red), c.Set(x, y + 6, red);
}

void Knight(Image& c) {
    Person p;
    p.cx = 22, p.top = 4, p.headW = 13, p.headH = 14, p.shoulderW = 24, p.waistW = 18;
    KnightArmour(p);
    p.rightElbow = {36, 30}, p.rightHand = {38, 22};
    p.leftElbow = {9, 32}, p.leftHand = {10, 40};
    KnightBody(c, p, true, true, true);
    // Sword and shield, outlined on their own, in front of the armour.
    FinishedLayer(c, [](Image& q) {
        Limb(q, {40, 21}, {49, 1}, 3.5, white); // sword raised
        Rect(q, 34, 20, 43, 22, yellow);
        Poly(q, {{2, 32}, {16, 32}, {16, 44}, {9, 52}, {2, 44}}, navy); // shield
    });
    KnightDetails(c, p);
    Line(c, 9, 34, 9, 48, yellow), Line(c, 4, 39, 14, 39, yellow); // cross on the shield
}

void KnightOneArm(Image& c) {
    Person p;
    p.cx = 20, p.top = 4, p.headW = 13, p.headH = 14, p.shoulderW = 24, p.waistW = 18;
    KnightArmour(p);
    p.rightElbow = {33, 30}, p.rightHand = {35, 22};
    p.leftElbow = {9, 21}, p.leftHand = {9, 21};
    KnightBody(c, p, false, true, true);
    FinishedLayer(c, [](Image& q) { // the sword, in front of the armour
        Limb(q, {37, 21}, {44, 1}, 3.5, white);
        Rect(q, 31, 20, 40, 22, yellow);
    });
    KnightDetails(c, p);
    BloodStump(c, 9, 22);
}

void KnightCutDown(Image& c) {
    // No arms, no legs below the knees: a torso on two stumps, still defiant.
    Person p;
    p.cx = 20, p.top = 4, p.headW = 13, p.headH = 14, p.shoulderW = 24, p.waistW = 18,
    p.waistY = 45;
    KnightArmour(p);
    p.leftElbow = {9, 21}, p.leftHand = {9, 21}, p.rightElbow = {31, 21}, p.rightHand = {31, 21};
    p.footGap = 10;
    KnightBody(c, p, false, false, false);
    KnightDetails(c, p);
    BloodStump(c, 8, 22), BloodStump(c, 32, 22);
    for (int y = 54; y <= 58; ++y) // bloody stumps where the legs were
        for (int x = 0; x < c.width; ++x)
            if (c.At(x, y) != none) c.Set(x, y, y < 56 ? ink : (x + y) % 3 ? red : maroon);
}

// 14: Roger the shrubber, a peasant in a ragged tunic over a shirt and hose, holding out a
// shrubbery under the sign of his trade.
void Roger(Image& c) {
    const int top = c.height - 56;
    Person p;
    p.cx = 27, p.top = top, p.headW = 12, p.headH = 11, p.hair = brown, p.hairStyle = Hair::fringe;
    p.shoulderW = 20, p.waistW = 17, p.shirt = brown, p.sleeve = maroon, p.trousers = maroon,
    p.shoes = ink, p.legW = 5, p.footGap = 9;
    const int shoulder = ShoulderY(p), waist = WaistY(c, p), hem = waist + 14;
    p.leftElbow = {21, shoulder + 12.0}, p.leftHand = {33, shoulder + 15.0};
    p.rightElbow = {40, shoulder + 11.0}, p.rightHand = {38, shoulder + 16.0};
    DrawPerson(c, p);
    Poly(c, // the tunic's skirt to the knees, its hem ragged
         {{18.5, waist + 1.0},
          {35.5, waist + 1.0},
          {38, hem - 1.0},
          {35, hem + 1.0},
          {32, hem - 1.0},
          {29, hem + 1.0},
          {26, hem - 1.0},
          {23, hem + 1.0},
          {20, hem - 1.0},
          {16, hem + 1.0}},
         brown);
    Poly(c, {{24, top - 2.0}, {30, top - 2.0}, {36, top + 2.0}, {18, top + 2.0}}, maroon); // hat
    Rect(c, 37, shoulder + 14, 48, shoulder + 21, red); // clay pot
    for (int i = 0; i < 7; ++i)                         // the shrub
        Ellipse(c, 38 + (i % 4) * 3.3, shoulder + 5.0 + (i / 4) * 4 + (i % 2) * 2, 4, 3.2, green);
    Finish(c);
    ShadeSide(c, brown, maroon, 3);
    PersonFace(c, p, true);
    for (int i = 0; i < 9; ++i) c.Set(38 + (i * 7) % 11, shoulder + 3 + (i * 5) % 11, lime);
    Rect(c, 19, waist, 35, waist + 1, ink); // a rope belt, and the tunic's folds and patch
    for (int x = 20; x <= 34; x += 3) c.Set(x, waist, brown);
    Line(c, 24, waist + 3, 22, hem - 2, maroon), Line(c, 30, waist + 3, 32, hem - 2, maroon);
    Dither(c, 20, shoulder + 4, 24, shoulder + 8, brown, maroon);
    InFrontOf(c, [](Image& b) { // a post with a painted board: a shrub and his trade
        Rect(b, 4, 6, 7, b.height - 1, brown);
        Rect(b, 0, 8, 41, 24, yellow);
        Line(b, 2, 7, 2, 8, ink), Line(b, 39, 7, 39, 8, ink);
    });
    DrawText("SHRUBS", 3, 12, 1, 1, 1, [&](int x, int y) { c.Set(x, y, maroon); });
    Rect(c, 3, 20, 38, 20, brown);
}

// 15: Olli, a lanky pest in a back-to-front cap and a striped shirt, tongue out, a balloon on a
// string in his raised fist.
void Olli(Image& c) {
    const int top = c.height - 58;
    Person p;
    p.cx = 18, p.top = top, p.headW = 12, p.headH = 11, p.hair = brown, p.hairStyle = Hair::short_;
    p.shoulderW = 17, p.waistW = 13, p.shirt = yellow, p.sleeve = blue, p.trousers = blue,
    p.shoes = white, p.legW = 5;
    const int shoulder = ShoulderY(p), waist = WaistY(c, p);
    p.leftElbow = {7, shoulder + 8.0}, p.leftHand = {12, shoulder + 15.0};
    p.rightElbow = {30, shoulder + 4.0}, p.rightHand = {32, shoulder - 6.0};
    DrawPerson(c, p);
    Ellipse(c, 18, top + 1.5, 6.5, 3, red); // cap
    Rect(c, 7, top + 2, 12, top + 3, red);  // its peak, to the back
    Finish(c);
    ShadeSide(c, yellow, brown, 1);
    PersonFace(c, p, true);
    Rect(c, 17, top + 10, 19, top + 11, red);      // tongue
    for (int y = shoulder + 3; y <= waist; y += 4) // stripes across the shirt, not the sleeves
        for (int x = 10; x <= 26; ++x)
            if (c.At(x, y) == yellow || c.At(x, y) == brown) c.Set(x, y, blue);
    c.Set(18, top, white);
    const int hand = shoulder - 7;
    InFrontOf(c, [hand](Image& b) {
        Line(b, 28, 21, 32, hand, white); // the string
        Ellipse(b, 28, 11, 7.5, 9, red);  // the balloon, round on the screen
        Poly(b, {{26, 21}, {30, 21}, {28, 19}}, red);
    });
    ShadeSide(c, red, maroon, 2);
    c.Set(25, 6, white), c.Set(24, 7, white), c.Set(25, 8, white);
}

// 16: The Inquisition, three cardinals in scarlet.
void Cardinal(Image& c, double cx, int top, int hemW, bool armsUp) {
    Person p;
    p.cx = cx, p.top = top, p.headW = 11, p.headH = 12, p.hairStyle = Hair::bald;
    p.shoulderW = 18, p.waistW = 18, p.shirt = red, p.robe = true, p.hemW = hemW, p.shoes = ink;
    if (armsUp) p.leftElbow = {cx - 12, top + 18.0}, p.leftHand = {cx - 12, top + 10.0};
    DrawPerson(c, p);
    Poly(c, {{cx - 6, top + 2.0}, {cx + 6, top + 2.0}, {cx + 3, top - 4.0}, {cx - 3, top - 4.0}},
         red); // hat
}
void Inquisition(Image& c) {
    Cardinal(c, 15, 8, 26, true);
    Cardinal(c, 71, 8, 26, false);
    Cardinal(c, 43, 6, 28, false);
    Limb(c, {57, 28}, {64, 20}, 3, white); // feather held by the middle one
    Finish(c);
    ShadeSide(c, red, maroon, 4);
    for (double cx : {15.0, 71.0}) {
        Person p;
        p.cx = cx, p.top = 8, p.headW = 11, p.headH = 12;
        PersonFace(c, p);
    }
    Person mid;
    mid.cx = 43, mid.top = 6, mid.headW = 11, mid.headH = 12;
    PersonFace(c, mid, true);
    // Over each cassock a white rochet from the waist to the knees, its hem a band of lace, and
    // a short shoulder cape; a gold cross on the chest.
    for (const auto& [cx, top] : {std::pair{15, 8}, {43, 6}, {71, 8}}) {
        const double x = cx, shoulder = top + 13, waist = shoulder + (61 - shoulder) * 0.4;
        FinishedLayer(c, [&](Image& layer) {
            Poly(layer, {{x - 6, waist}, {x + 6, waist}, {x + 8, 52}, {x - 8, 52}}, white);
        });
        Dither(c, cx - 8, 50, cx + 8, 51, white, silver);
        FinishedLayer(c, [&](Image& layer) {
            Poly(layer,
                 {{x - 10, shoulder + 7},
                  {x - 8, shoulder},
                  {x - 2, shoulder - 1},
                  {x + 2, shoulder - 1},
                  {x + 8, shoulder},
                  {x + 10, shoulder + 7}},
                 red);
        });
        Rect(c, cx - 1, static_cast<int>(shoulder) + 9, cx, static_cast<int>(shoulder) + 14,
             yellow);
        Rect(c, cx - 2, static_cast<int>(shoulder) + 10, cx + 1, static_cast<int>(shoulder) + 10,
             yellow);
    }
    Rect(c, 63, 18, 65, 20, silver);
}

// 17: Q, smug in a red and black uniform, sitting cross-legged in the air and snapping his
// fingers; the light he sits in pools on the floor under him.
void Q(Image& c) {
    const int bottom = c.height - 1;
    Person p;
    p.cx = 17, p.top = 6, p.headW = 11, p.headH = 13, p.hair = ink, p.hairStyle = Hair::short_;
    p.shoulderW = 18, p.waistW = 14, p.waistY = 38, p.shirt = red, p.trousers = navy, p.shoes = ink;
    p.legW = 6;
    p.leftKnee = {4, 45}, p.leftFoot = {22, 46}, p.rightKnee = {30, 45}, p.rightFoot = {12, 46};
    p.leftElbow = {6, 34}, p.leftHand = {6, 43};
    p.rightElbow = {30, 26}, p.rightHand = {31, 15};
    DrawPerson(c, p);
    Finish(c);
    ShadeSide(c, red, maroon, 2);
    FinishedLayer(c, [](Image& q) { // the right shin crossed in front of the left
        Limb(q, {30, 45}, {12, 46}, 6, navy);
        Shoe(q, 11, 49, 8, 3, -1, ink);
    });
    PersonFace(c, p, true);
    c.Set(13, 10, maroon), c.Set(21, 9, maroon), c.Set(22, 9, maroon); // one brow raised
    for (int y = 20; y <= 24; ++y)                                     // black yoke
        for (int x = 4; x <= 30; ++x)
            if (c.At(x, y) == red || c.At(x, y) == maroon) c.Set(x, y, ink);
    Rect(c, 19, 23, 20, 24, yellow);                       // insignia
    for (const Pt& s : {Pt{27, 9}, Pt{33, 11}, Pt{30, 6}}) // the snap: a spark by his fingers
        c.Set(static_cast<int>(s.x), static_cast<int>(s.y), yellow);
    c.Set(31, 10, white);
    // The pool of light: white at its heart, dithered yellow thinning out to its rim, no ink.
    constexpr std::array<std::array<int, 2>, 2> pool{{{5, 16}, {2, 10}}}; // white, rim
    for (int k = 0; k < static_cast<int>(pool.size()); ++k) {
        const int y = bottom - k;
        const auto [heart, rim] = pool[static_cast<std::size_t>(k)];
        for (int x = 17 - rim; x <= 17 + rim; ++x) {
            const int d = std::abs(x - 17);
            if ((x + y) % 2 != 0 && d > heart) continue;
            if (d > rim * 2 / 3 && (x + y) % 4 != 0) continue;
            c.Set(x, y, d <= heart && (x + y) % 2 == 0 ? white : yellow);
        }
    }
}

// 18, 19: Captain Ricardo, bald in a red and black uniform with a knee-length skirt, the
// phasar at her hip. 18: her weight on one leg, a fist on her hip and the other hand raised
// in an order. 19: in the long curly wig, a hand on her hip, admiring herself in a hand
// mirror.
void Ricardo(Image& c, bool wig) {
    const int top = c.height - 58;
    Person p;
    p.cx = 14, p.top = top, p.headW = 12, p.headH = 11, p.hairStyle = Hair::bald;
    p.shoulderW = 17, p.waistW = 13, p.shirt = red, p.sleeve = maroon, p.trousers = ink,
    p.shoes = ink, p.legW = 4;
    p.footGap = 6;
    if (wig) {
        p.leftElbow = {3, top + 19.0}, p.leftHand = {8, top + 24.0};
        p.rightElbow = {26, top + 19.0}, p.rightHand = {24, top + 11.0};
    } else {
        p.leftElbow = {2, top + 21.0}, p.leftHand = {7, top + 29.0};
        p.rightElbow = {26, top + 21.0}, p.rightHand = {25, top + 10.0};
    }
    p.leftFoot = {12, c.height - 4.0}, p.rightFoot = {21, c.height - 4.0}; // on her left leg
    DrawPerson(c, p);
    const int waist = WaistY(c, p);
    Poly(c, {{8.0, waist - 1.0}, {20.0, waist - 1.0}, {24.0, waist + 10.0}, {4.0, waist + 10.0}},
         red); // the skirt
    if (wig) {
        Ellipse(c, 14, top + 0.5, 8.5, 3.2, white);
        for (int i = 0; i < 4; ++i) { // sausage curls down to the shoulders
            Ellipse(c, 5.5, top + 3.0 + i * 3.2, 2.8, 2.1, white);
            Ellipse(c, 22.5, top + 3.0 + i * 3.2, 2.8, 2.1, white);
        }
    }
    if (!wig) Rect(c, 20, waist + 1, 23, waist + 5, grey); // the phasar in its holster
    Finish(c);
    ShadeSide(c, red, maroon, 3);
    if (wig) {
        FinishedLayer(c, [&](Image& q) { // the mirror held up before her face, her hand on it
            Ellipse(q, 26, top + 6.0, 3.5, 3.5, silver);
            Ellipse(q, 26, top + 6.0, 2, 2.2, blue);
            Line(q, 26, top + 9.0, 25, top + 13.0, brown, 2);
            Ellipse(q, 24.5, top + 12.0, 2.5, 2.2, yellow);
        });
        c.Set(25, top + 5, white);
        for (int i = 0; i < 4; ++i) // the curls lit at their top left
            c.Set(4, top + 2 + i * 16 / 5, white), c.Set(7, top + 4 + i * 16 / 5, silver),
                c.Set(21, top + 2 + i * 16 / 5, white), c.Set(24, top + 4 + i * 16 / 5, silver);
        const int eyeY = top + 6; // below the wig's fringe: pleased with herself
        c.Set(11, eyeY, ink), c.Set(16, eyeY, ink), c.Set(10, eyeY - 1, maroon),
            c.Set(17, eyeY - 1, maroon);
        c.Set(14, eyeY + 2, brown);
        c.Set(12, eyeY + 3, ink), Rect(c, 13, eyeY + 4, 15, eyeY + 4, ink),
            c.Set(16, eyeY + 3, ink);
    } else {
        c.Set(10, top + 2, white), c.Set(11, top + 1, white); // the light on her bald head
        const int eyeY = top + 5;                             // eyes cast down, a sigh
        Rect(c, 10, eyeY, 12, eyeY, maroon), Rect(c, 16, eyeY, 18, eyeY, maroon);
        c.Set(11, eyeY + 1, ink), c.Set(17, eyeY + 1, ink);
        c.Set(14, eyeY + 2, brown), c.Set(13, eyeY + 3, brown);
        Rect(c, 13, eyeY + 4, 15, eyeY + 4, maroon);
        Rect(c, 20, waist + 3, 21, waist + 3, red); // the phasar's emitter
        Rect(c, 24, top + 6, 25, top + 8, yellow);  // the raised finger
        c.Set(23, top + 7, ink), c.Set(26, top + 7, ink), c.Set(24, top + 5, ink),
            c.Set(25, top + 5, ink);
    }
    Line(c, 9, waist - 2, 13, waist - 9, maroon); // the tunic drawn to the hand on her hip
    Line(c, 10, waist + 2, 13, waist + 8, maroon);
    for (int y = top + 17; y < waist; ++y) // a dithered turn between its lit and shaded side
        for (int x = 14; x < 24; ++x)
            if (c.At(x, y) == red && c.At(x + 1, y) == maroon && (x + y) % 2 == 0)
                c.Set(x, y, maroon);
    for (int y = top + 13; y <= top + 16; ++y) // black shoulders of the uniform
        for (int x = 2; x <= 27; ++x)
            if (c.At(x, y) == red || c.At(x, y) == maroon) c.Set(x, y, ink);
    Rect(c, 17, top + 17, 18, top + 18, yellow);
    Rect(c, 7, waist, 20, waist, ink); // the tunic's hem above the skirt
}

// 20: Bike Man in his costume: blue suit, red cape and pants, a spanner held high.
void BikeMan(Image& c) {
    const int top = c.height - 57;
    Person p;
    p.cx = 21, p.top = top, p.headW = 12, p.headH = 11, p.hair = ink, p.hairStyle = Hair::short_;
    p.shoulderW = 21, p.waistW = 15, p.shirt = blue, p.trousers = blue, p.shoes = red, p.legW = 6;
    const int shoulder = ShoulderY(p), waist = WaistY(c, p);
    Poly(c,
         {{12, shoulder + 1.0}, {31, shoulder + 1.0}, {38, c.height - 11.0}, {5, c.height - 11.0}},
         red); // cape behind
    p.rightElbow = {34, shoulder - 3.0}, p.rightHand = {35, top - 1.0};
    DrawPerson(c, p);
    Limb(c, {35, top - 2.0}, {38, 4}, 2.5, silver); // spanner
    Ellipse(c, 38.5, 3.5, 3, 2.2, silver);
    Rect(c, 14, waist, 28, waist + 6, red); // pants over the tights
    Finish(c);
    Rect(c, 38, 1, 39, 3, none); // the spanner's jaw
    ShadeSide(c, red, maroon, 4);
    ShadeSide(c, blue, navy, 2);
    PersonFace(c, p, true);
    Rect(c, 16, top + 3, 26, top + 5, ink); // mask
    c.Set(18, top + 4, white), c.Set(24, top + 4, white);
    Rect(c, 17, shoulder + 4, 25, shoulder + 10, yellow); // chest badge with a wheel
    Ring(c, 21, shoulder + 7, 3.5, 2.6, 1, ink);
    Rect(c, 14, waist - 1, 28, waist - 1, yellow); // belt
}

// 21: Tim the Enchanter in a horned helm and a dark robe, hurling fire.
void Tim(Image& c) {
    Person p;
    p.cx = 50, p.top = 12, p.headW = 15, p.headH = 16, p.hairStyle = Hair::bald;
    p.shoulderW = 28, p.waistW = 24, p.shirt = navy, p.robe = true, p.hemW = 40, p.shoes = ink,
    p.armW = 6;
    p.rightElbow = {68, 32}, p.rightHand = {76, 24}, p.leftElbow = {37, 40}, p.leftHand = {30, 48};
    DrawPerson(c, p);
    Limb(c, {28, 20}, {28, 99}, 3, brown); // staff
    Ellipse(c, 28, 18, 3, 3, yellow);
    Beard(c, 50, 24, 12, 52, silver);
    Ellipse(c, 50, 15, 9, 6, maroon);  // helm
    for (int k = -1; k <= 1; k += 2) { // curling ram's horns
        Line(c, 50 + k * 7, 13, 50 + k * 13, 6, silver, 3.5);
        Line(c, 50 + k * 13, 6, 50 + k * 18, 9, silver, 3);
        Line(c, 50 + k * 18, 9, 50 + k * 17, 15, silver, 2.5);
    }
    // A burst of fire from his hand, flames licking outwards.
    Poly(c,
         {{78, 24},
          {86, 10},
          {88, 17},
          {94, 4},
          {95, 14},
          {98, 12},
          {97, 24},
          {98, 34},
          {92, 30},
          {88, 38},
          {85, 30}},
         red);
    Finish(c);
    ShadeSide(c, navy, blue, 2, true); // the robe lit down its left side
    Face(c, 50, 22, 3, yellow);
    for (const double dx : {-9.0, 0.0, 9.0}) { // folds fanning from the belt, lit on their left
        Line(c, 50 + dx * 0.3 - 1, 50, 50 + dx - 1, 96, blue);
        Line(c, 50 + dx * 0.3, 50, 50 + dx, 96, ink);
    }
    Poly(c,
         {{80, 24}, {87, 16}, {89, 21}, {93, 13}, {94, 22}, {96, 25}, {91, 28}, {87, 33}, {85, 27}},
         yellow);
    Ellipse(c, 88, 24, 2.5, 2, white);
    Rect(c, 38, 46, 62, 47, maroon);
    c.Set(28, 17, white);
}

// 22: The Knights, a towering leader in an antlered great helm between two knights, each in
// plate jointed at shoulder, elbow and knee under a belted tabard split at the front.
struct KnightBuild {
    double cx;
    int top, headH;
    int tabard, fold; // the cloth, and its folds and shaded side
    int swordSide;    // 0: both arms hang; 1 or -1: the hand on that side holds a sword up
};
constexpr std::array<KnightBuild, 3> knightBuilds{{
    {24, 44, 12, red, maroon, 1},
    {121, 44, 12, red, maroon, -1},
    {72, 16, 18, blue, navy, 0},
}};

struct Arm {
    Pt shoulder, elbow, hand;
};
// The arm on side (-1 left, 1 right): hanging, or bent with the fist before the chest.
Arm KnightArm(const Person& p, int waist, int side, bool sword) {
    const double sw = p.shoulderW / 2.0, d = side;
    const int s = ShoulderY(p);
    const Pt sh{p.cx + d * (sw - p.armW / 2), s + p.armW / 2};
    if (sword) return {sh, {p.cx + d * (sw + 3), s + 18.0}, {p.cx + d * (sw + 1), s + 10.0}};
    const Pt hand{sh.x + d * 2, sh.y + (waist - s) * 1.15};
    return {sh, {(sh.x + hand.x) / 2 + d, (sh.y + hand.y) / 2}, hand};
}

// A plate over a joint: an oval laid over the limb with its own outline, lit at its top left.
void Cop(Image& c, Pt at, double rx, double ry) {
    Ellipse(c, at.x, at.y, rx, ry, silver);
}

void KnightFigure(Image& c, const KnightBuild& k) {
    const int h = k.headH, bottom = c.height - 1;
    Person p;
    p.cx = k.cx, p.top = k.top, p.headW = h - 1, p.headH = h, p.shoulderW = h * 2,
    p.waistW = h * 3 / 2;
    p.skin = silver, p.hairStyle = Hair::bald, p.shirt = silver, p.trousers = silver, p.shoes = ink,
    p.bareHands = false;
    p.legW = h * 2 / 3, p.armW = h * 0.5, p.footGap = h * 5 / 4;
    const int s = ShoulderY(p), w = WaistY(c, p);
    const Arm left = KnightArm(p, w, -1, k.swordSide < 0),
              right = KnightArm(p, w, 1, k.swordSide > 0);
    p.leftElbow = left.elbow, p.leftHand = left.hand, p.rightElbow = right.elbow,
    p.rightHand = right.hand;
    const int helmL = static_cast<int>(k.cx - h / 2.0), helmR = static_cast<int>(k.cx + h / 2.0);

    // Legs, body and the great helm, a flat-topped bucket.
    FinishedLayer(c, [&](Image& q) {
        if (k.swordSide == 0) { // the leader's antlers
            Line(q, k.cx - 10, 22, k.cx - 22, 4, brown, 3),
                Line(q, k.cx - 17, 13, k.cx - 26, 14, brown, 3),
                Line(q, k.cx - 19, 8, k.cx - 14, 0, brown, 2);
            Line(q, k.cx + 10, 22, k.cx + 22, 4, brown, 3),
                Line(q, k.cx + 17, 13, k.cx + 26, 14, brown, 3),
                Line(q, k.cx + 19, 8, k.cx + 14, 0, brown, 2);
        }
        DrawPerson(q, p);
        Rect(q, helmL, k.top + 1, helmR, k.top + h, silver);
        Rect(q, helmL + 1, k.top, helmR - 1, k.top, silver);
    });
    // Knee cops, each a plate of its own.
    FinishedLayer(c, [&](Image& q) {
        for (const int side : {-1, 1}) {
            const Pt hip{k.cx + side * p.waistW / 4.0, static_cast<double>(w)};
            const Pt foot{k.cx + side * p.footGap / 2.0, bottom - 3.0};
            const Pt knee{hip.x + (foot.x - hip.x) * 0.55, hip.y + (foot.y - hip.y) * 0.55};
            Cop(q, knee, p.legW / 2.0 + 0.8, h / 5.0);
        }
    });
    // The tabard, belted at the waist and split from the hem up between the legs.
    Image cloth(c.width, c.height);
    const double hem = w + h * 1.35;
    Poly(cloth,
         {{k.cx - h * 0.72, s + 1.0},
          {k.cx + h * 0.72, s + 1.0},
          {k.cx + h * 0.6, static_cast<double>(w)},
          {k.cx + h * 0.88, hem},
          {k.cx - h * 0.88, hem},
          {k.cx - h * 0.6, static_cast<double>(w)}},
         k.tabard);
    Poly(cloth, {{k.cx - 1.6, hem + 1}, {k.cx + 1.6, hem + 1}, {k.cx, hem - h * 0.3}}, none);
    Finish(cloth);
    ShadeSide(cloth, k.tabard, k.fold, 3);
    for (const int side : {-1, 1}) // folds fanning out from the belt to the hem
        for (const double f : {0.3, 0.62})
            Line(cloth, k.cx + side * h * f * 0.8, w + 2.0, k.cx + side * h * f * 1.05, hem - 1,
                 k.fold);
    Rect(cloth, static_cast<int>(k.cx - h * 0.6) + 1, w - 1, static_cast<int>(k.cx + h * 0.6) - 1,
         w,
         brown); // belt and buckle
    Rect(cloth, static_cast<int>(k.cx) - 1, w - 1, static_cast<int>(k.cx) + 1, w, yellow);
    if (k.swordSide == 0) { // the leader's device, in gold shaded to the lower right
        const int x = static_cast<int>(k.cx);
        Rect(cloth, x - 3, s + 7, x + 3, s + 33, yellow);
        Rect(cloth, x - 10, s + 14, x + 10, s + 18, yellow);
        Rect(cloth, x + 3, s + 7, x + 3, s + 33, brown),
            Rect(cloth, x - 3, s + 33, x + 3, s + 33, brown);
        Rect(cloth, x + 4, s + 18, x + 10, s + 18, brown),
            Rect(cloth, x + 10, s + 14, x + 10, s + 18, brown);
        Rect(cloth, x - 10, s + 18, x - 4, s + 18, brown);
    }
    Stamp(c, cloth, 0, 0);
    // Arms in front of the body: pauldron, couter and gauntlet jointing the plates.
    FinishedLayer(c, [&](Image& q) {
        for (const Arm& a : {left, right}) {
            Limb(q, a.shoulder, a.elbow, p.armW, silver);
            Limb(q, a.elbow, a.hand, p.armW, silver);
        }
    });
    const auto sword = [&](Image& q, const Arm& a, int side) {
        const Pt tip{a.hand.x + side * 3.0, a.hand.y - 33.0};
        Limb(q, {a.hand.x, a.hand.y - 2}, tip, 3, silver);
        Line(q, a.hand.x - 5, a.hand.y - 3, a.hand.x + 5, a.hand.y - 3, brown, 2);
        Ellipse(q, a.hand.x - side * 1.5, a.hand.y + 5, 1.6, 1.6, yellow); // pommel
    };
    FinishedLayer(c, [&](Image& q) {
        if (k.swordSide != 0) sword(q, k.swordSide < 0 ? left : right, k.swordSide);
    });
    FinishedLayer(c, [&](Image& q) {
        for (const Arm& a : {left, right}) {
            Cop(q, a.elbow, p.armW / 2 + 0.6, p.armW / 2 - 0.4);
            Cop(q, a.hand, p.armW / 2 + 0.5, p.armW / 2 + 0.3);
        }
    });
    FinishedLayer(c, [&](Image& q) {
        for (const Arm& a : {left, right})
            Cop(q, {a.shoulder.x + (a.shoulder.x - k.cx) * 0.05, s + 1.0}, p.armW * 0.9,
                p.armW * 0.5);
    });
    for (const Arm& a : {left, right}) // the pauldron's lower lame
        for (int x = static_cast<int>(a.shoulder.x - p.armW * 0.6);
             x <= static_cast<int>(a.shoulder.x + p.armW * 0.6); ++x)
            if (c.At(x, s + 2) == silver) c.Set(x, s + 2, ink);
    ShadeSide(c, silver, grey, 2);
    ShadeSide(c, silver, white, 1, true);
    // The visor: a slit across the face either side of the ridge, breaths below on the right.
    const int slit = k.top + h * 2 / 5, slitH = h >= 16 ? 2 : 1;
    Rect(c, helmL + 2, slit, helmR - 2, slit + slitH - 1, ink);
    Line(c, k.cx, k.top + 2, k.cx, k.top + h - 2, grey);
    Rect(c, helmL + 2, slit + slitH, static_cast<int>(k.cx) - 1, slit + slitH, white);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            c.Set(static_cast<int>(k.cx) + 2 + i * 2 + j,
                  slit + slitH + 2 + j * 2 + (h >= 16 ? 1 : 0), ink);
}
void KnightsWhoSay(Image& c) {
    for (const KnightBuild& k : knightBuilds) KnightFigure(c, k);
}

// Where a picture's bottom rows reach into the floor its character stands on, the floor shows
// through the ground around the feet, pixel for pixel as the floor tile draws it there. The
// colour of a floor row at the screen column x (the tiles repeat every 64 columns).
using FloorRow = int (*)(int x);
struct FloorUnderFeet {
    int picture;
    int screenX;                       // the picture's left edge in the room
    std::array<FloorRow, 4> rows = {}; // from the picture's bottom row up
};
int LitEdge(int /*x*/) { // the mine floor's lit top edge
    return yellow;
}
int Flagstone(int /*x*/) { // the dungeon floor's top courses
    return silver;
}
int FlagstoneEven(int x) { // and its dithered joint below them
    return x % 2 == 0 ? silver : grey;
}
int FlagstoneOdd(int x) {
    return x % 2 == 0 ? grey : silver;
}
int Turf(int x) { // the grass edge of the outdoor floor
    return x % 64 % 3 == 0 ? green : lime;
}
constexpr std::array<FloorUnderFeet, 4> floorsUnderFeet{{
    {10, 450, {Flagstone, Flagstone}},                              // Gumbi dancing, room 5
    {19, 278, {FlagstoneOdd, FlagstoneEven, Flagstone, Flagstone}}, // Ricardo in the wig
    {20, 110, {Turf}},                                              // Bike Man, room 24
    {21, 280, {LitEdge}},                                           // Tim, room 20
}};

void DrawFloorUnderFeet(Image& c, int number) {
    for (const FloorUnderFeet& f : floorsUnderFeet) {
        if (f.picture != number) continue;
        for (int k = 0; k < static_cast<int>(f.rows.size()); ++k) {
            const FloorRow row = f.rows[static_cast<std::size_t>(k)];
            if (row == nullptr) continue;
            const int y = c.height - 1 - k;
            for (int x = 0; x < c.width; ++x)
                if (c.At(x, y) == transparent) c.Set(x, y, row(f.screenX + x));
        }
    }
}

} // namespace

void CharacterPicture(Image& c, int number) {
    switch (number) {
    case 1: Wowbagger(c); break;
    case 2: Mulder(c); break;
    case 3: Quantell(c); break;
    case 4: Inquisitor(c); break;
    case 5: MadAmbrin(c); break;
    case 6: Slartibartfast(c); break;
    case 7: Conman(c); break;
    case 8: Gumbi(c, GumbiLook::hankyAndBoots); break;
    case 9: Gumbi(c, GumbiLook::missesHanky); break;
    case 10: Gumbi(c, GumbiLook::dancing); break;
    case 11: Knight(c); break;
    case 12: KnightOneArm(c); break;
    case 13: KnightCutDown(c); break;
    case 14: Roger(c); break;
    case 15: Olli(c); break;
    case 16: Inquisition(c); break;
    case 17: Q(c); break;
    case 18: Ricardo(c, false); break;
    case 19: Ricardo(c, true); break;
    case 20: BikeMan(c); break;
    case 21: Tim(c); break;
    default: KnightsWhoSay(c); break;
    }
    DrawFloorUnderFeet(c, number);
}

} // namespace art
