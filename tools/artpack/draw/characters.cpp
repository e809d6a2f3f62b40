// The castle's inhabitants, one picture per character number; they stand on their bottom row.
#include <array>
#include <cmath>

#include "drawings.h"
#include "figure.h"
#include "person.h"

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

void Clipboard(Image& c, int x, int y) {
    Rect(c, x, y, x + 8, y + 11, brown);
    Rect(c, x + 1, y + 2, x + 7, y + 10, white);
}

// 1: Wowbagger, a tall green-skinned alien in a silver flight suit, clipboard in hand.
void Wowbagger(Image& c) {
    Person p;
    p.cx = 26, p.top = 1, p.headW = 14, p.headH = 15, p.skin = lime, p.hairStyle = Hair::bald;
    p.shoulderW = 24, p.waistW = 16, p.shirt = silver, p.trousers = silver, p.shoes = ink,
    p.legW = 7;
    p.rightElbow = {38, 34}, p.rightHand = {36, 44};
    DrawPerson(c, p);
    Rect(c, 19, 42, 33, 44, ink); // belt
    Clipboard(c, 36, 36);
    Finish(c);
    const int eye = 7;
    Rect(c, 21, eye, 24, eye + 1, ink); // narrowed eyes under a scowl
    Rect(c, 28, eye, 31, eye + 1, ink);
    c.Set(22, eye, red);
    c.Set(29, eye, red);
    Line(c, 20, eye - 2, 25, eye - 1, green);
    Line(c, 27, eye - 1, 32, eye - 2, green);
    Rect(c, 23, 12, 29, 12, green);                                // sour mouth
    Rect(c, 18, 19, 34, 20, white);                                // collar
    Rect(c, 29, 24, 32, 26, yellow);                               // badge
    for (int y = 39; y <= 46; y += 2) Line(c, 38, y, 43, y, grey); // writing
    Rect(c, 25, 21, 26, 41, grey);                                 // zip
}

// 2: Fox Mulder, dark blue suit and tie, torch in hand.
void Mulder(Image& c) {
    Person p;
    p.cx = 24, p.top = 1, p.headW = 12, p.headH = 14, p.hair = brown, p.hairStyle = Hair::short_;
    p.shoulderW = 22, p.waistW = 17, p.shirt = navy, p.trousers = navy, p.shoes = ink;
    p.rightElbow = {34, 30}, p.rightHand = {40, 32};
    DrawPerson(c, p);
    Rect(c, 38, 29, 45, 32, silver); // torch
    Rect(c, 45, 28, 46, 33, silver);
    Finish(c);
    for (int i = -2; i <= 2; ++i) Line(c, 48, 30.5, 50, 30.5 + i * 3, yellow); // its beam
    c.Set(45, 30, yellow), c.Set(45, 31, yellow);
    PersonFace(c, p);
    Poly(c, {{21, 16}, {27, 16}, {24, 22}}, white); // shirt
    Line(c, 24, 17, 24, 30, red, 2);                // tie
    Line(c, 18, 17, 22, 26, blue);                  // lapels
    Line(c, 30, 17, 26, 26, blue);
    Line(c, 24, 40, 24, 77, ink); // trouser crease
}

// 3: Quantell, a scientist in a white coat and spectacles, chalk raised.
void Quantell(Image& c) {
    Person p;
    p.cx = 20, p.top = 5, p.headW = 12, p.headH = 13, p.hair = silver, p.hairStyle = Hair::wild;
    p.shoulderW = 19, p.waistW = 16, p.shirt = white, p.trousers = grey, p.shoes = maroon,
    p.robe = true, p.hemW = 22;
    p.waistY = 40;
    p.leftElbow = {6, 20}, p.leftHand = {6, 10};
    DrawPerson(c, p);
    // The coat stops at the knees.
    Finish(c);
    for (int y = 62; y <= 74; ++y)
        for (int x = 0; x < c.width; ++x)
            if (c.At(x, y) == white || c.At(x, y) == silver) c.Set(x, y, grey);
    Rect(c, 14, 62, 26, 62, ink);
    Line(c, 20, 56, 20, 74, ink);
    Ring(c, 17, 11, 2.5, 2.5, 1, ink); // spectacles
    Ring(c, 23, 11, 2.5, 2.5, 1, ink);
    c.Set(17, 11, blue);
    c.Set(23, 11, blue);
    Rect(c, 18, 15, 22, 15, maroon);
    Line(c, 20, 20, 20, 40, silver); // coat opening
    Rect(c, 23, 20, 25, 24, blue);   // pens in a pocket
    c.Set(24, 19, red);
    Rect(c, 5, 6, 6, 8, white); // chalk
}

// 4: The Inquisitor, hooded red robe, a glowing glove raised.
void Inquisitor(Image& c) {
    Person p;
    p.cx = 21, p.top = 2, p.headW = 12, p.headH = 13, p.skin = brown, p.hairStyle = Hair::bald;
    p.shoulderW = 20, p.waistW = 18, p.shirt = red, p.robe = true, p.hemW = 30, p.shoes = ink;
    p.rightElbow = {34, 20}, p.rightHand = {38, 12}, p.bareHands = false;
    DrawPerson(c, p);
    Ellipse(c, 21, 8, 8, 8.5, red); // hood
    Ellipse(c, 21, 10, 5, 5.5, brown);
    Ellipse(c, 38, 11, 4, 4, silver); // glove
    Finish(c);
    ShadeSide(c, red, maroon, 4);
    Rect(c, 18, 9, 19, 9, yellow); // eyes glinting in the hood
    Rect(c, 23, 9, 24, 9, yellow);
    Rect(c, 19, 13, 23, 13, ink);
    for (double a = 0; a < 6.28; a += 1.05)
        Line(c, 38 + 5 * std::cos(a), 11 + 5 * std::sin(a), 38 + 7 * std::cos(a),
             11 + 7 * std::sin(a), yellow);
    Line(c, 21, 30, 21, 66, maroon); // robe fold
    Rect(c, 14, 34, 28, 35, yellow); // rope belt
    c.Set(38, 11, blue);
}

// 5: Mad Ambrin, a ragged prisoner with wild hair, chained wrists and a mad grin.
void MadAmbrin(Image& c) {
    Person p;
    p.cx = 22, p.top = 6, p.headW = 13, p.headH = 14, p.hair = silver, p.hairStyle = Hair::wild;
    p.shoulderW = 20, p.waistW = 16, p.shirt = silver, p.trousers = brown, p.shoes = yellow,
    p.legW = 5;
    p.leftElbow = {10, 30}, p.leftHand = {16, 36}, p.rightElbow = {34, 30}, p.rightHand = {28, 36};
    DrawPerson(c, p);
    Finish(c);
    for (int y = 20; y <= 38; y += 4) Line(c, 13, y, 31, y, grey); // prison stripes
    Poly(c, {{14, 41}, {17, 46}, {19, 41}}, none);                 // rags at the hem
    Poly(c, {{24, 41}, {27, 45}, {29, 41}}, none);
    Line(c, 17, 37, 27, 37, silver); // chain between the wrists
    for (int x = 18; x <= 26; x += 2) c.Set(x, 38, grey);
    c.Set(18, 12, ink), c.Set(17, 12, white), c.Set(19, 12, white); // staring eyes
    c.Set(26, 12, ink), c.Set(25, 12, white), c.Set(27, 12, white);
    Rect(c, 18, 16, 26, 17, ink); // grin
    Rect(c, 19, 16, 25, 16, white);
    c.Set(22, 14, brown);
}

// 6: Slartibartfast, an old man with a long white beard and a violet robe, a map under his arm.
void Slartibartfast(Image& c) {
    Person p;
    p.cx = 25, p.top = 1, p.headW = 13, p.headH = 14, p.hair = white, p.hairStyle = Hair::long_;
    p.shoulderW = 22, p.waistW = 20, p.shirt = violet, p.robe = true, p.hemW = 32, p.shoes = maroon;
    p.rightElbow = {38, 28}, p.rightHand = {35, 36};
    DrawPerson(c, p);
    Beard(c, 25, 10, 12, 38, white);
    Limb(c, {31, 30}, {44, 40}, 5, yellow); // rolled map
    Finish(c);
    ShadeSide(c, violet, purple, 4);
    Ellipse(c, 44, 40, 2, 2, brown);
    c.Set(21, 6, ink), c.Set(28, 6, ink);
    Rect(c, 19, 4, 22, 4, silver), Rect(c, 27, 4, 30, 4, silver); // bushy brows
    Rect(c, 24, 8, 25, 10, brown);
    Line(c, 25, 40, 25, 72, purple);
    for (int i = 0; i < 4; ++i) c.Set(22 + i * 2, 20 + i * 4, silver); // beard strands
}

// 7: Conman, a barbarian with a horned helmet, fur loincloth and a great sword.
void Conman(Image& c) {
    Person p;
    p.cx = 22, p.top = 6, p.headW = 13, p.headH = 13, p.hair = ink, p.hairStyle = Hair::long_;
    p.shoulderW = 28, p.waistW = 18, p.shirt = yellow, p.trousers = yellow, p.shoes = maroon,
    p.legW = 7;
    p.armW = 6.5, p.rightElbow = {37, 26}, p.rightHand = {40, 16};
    DrawPerson(c, p);
    Limb(c, {42, 16}, {48, 1}, 3.5, white);                    // sword blade raised
    Rect(c, 36, 15, 45, 17, yellow);                           // hilt
    Poly(c, {{12, 36}, {32, 36}, {34, 46}, {10, 46}}, maroon); // fur loincloth
    Ellipse(c, 22, 8, 7.5, 4.5, silver);                       // helmet
    Poly(c, {{15, 7}, {9, 0}, {12, 7}}, white);                // horns
    Poly(c, {{29, 7}, {35, 0}, {32, 7}}, white);
    Finish(c);
    PersonFace(c, p);
    Line(c, 19, 24, 22, 27, maroon), Line(c, 25, 24, 22, 27, maroon); // muscles
    Line(c, 22, 28, 22, 34, maroon);
    for (int x = 12; x <= 32; x += 3) c.Set(x, 44, brown);
    Line(c, 15, 20, 31, 36, maroon, 2); // sword belt
}

// 8-10: Mr. Gumbi, a stout man in braces and rolled-up trousers, one pose per look: 9 bare
// headed and miserable, a hand on his head and a finger at the sky; 8 in the knotted
// handkerchief and his wellingtons, hands on his hips; 10 in the handkerchief, barefoot,
// dancing on one leg with both arms up.
enum class GumbiLook { missesHanky, hankyAndBoots, dancing };
void Gumbi(Image& c, GumbiLook look) {
    const bool hanky = look != GumbiLook::missesHanky;
    const bool boots = look != GumbiLook::dancing;
    const int bottom = c.height - 1;
    Person p;
    p.cx = c.width / 2.0, p.top = hanky ? c.height - 89 : c.height - 91, p.headW = 15, p.headH = 16;
    p.hair = brown, p.hairStyle = hanky ? Hair::bald : Hair::short_;
    p.shoulderW = 28, p.waistW = 26, p.shirt = white, p.trousers = brown, p.legW = 8,
    p.footGap = 12;
    p.shoes = boots ? green : yellow;
    const double cx = p.cx;
    const int shoulder = ShoulderY(p), waist = WaistY(c, p);
    switch (look) {
    case GumbiLook::missesHanky: // pats his bare head, points at the sky
        p.leftElbow = {cx - 19, p.top + 16.0}, p.leftHand = {cx - 7, p.top + 1.0};
        p.rightElbow = {cx + 19, p.top + 20.0}, p.rightHand = {cx + 23, p.top + 5.0};
        break;
    case GumbiLook::hankyAndBoots: // hands on his hips, elbows out
        p.leftElbow = {cx - 23, waist - 9.0}, p.leftHand = {cx - 13, waist - 1.0};
        p.rightElbow = {cx + 23, waist - 9.0}, p.rightHand = {cx + 13, waist - 1.0};
        break;
    case GumbiLook::dancing: // arms up, the right knee raised, the trousers rolled to the knees
        p.leftElbow = {cx - 20, p.top + 22.0}, p.leftHand = {cx - 24, p.top + 7.0};
        p.rightElbow = {cx + 20, p.top + 22.0}, p.rightHand = {cx + 24, p.top + 7.0};
        p.skin = yellow, p.trousers = brown, p.leftFoot = {cx - 4, bottom - 3.0};
        p.rightKnee = {cx + 17, waist + 9.0}, p.rightFoot = {cx + 12, waist + 27.0};
        break;
    }
    DrawPerson(c, p);
    if (look == GumbiLook::missesHanky)
        Line(c, cx + 23, p.top + 4.0, cx + 25, p.top - 3.0, yellow, 2); // the pointing finger
    if (boots) {
        Rect(c, static_cast<int>(cx - 13), bottom - 14, static_cast<int>(cx - 2), bottom - 3,
             green);
        Rect(c, static_cast<int>(cx + 2), bottom - 14, static_cast<int>(cx + 13), bottom - 3,
             green);
    } else { // bare shins below the rolled trousers
        for (int y = waist + 20; y <= bottom; ++y)
            for (int x = 0; x < static_cast<int>(cx); ++x)
                if (c.At(x, y) == brown) c.Set(x, y, yellow);
        for (int y = waist + 12; y <= bottom; ++y) // the raised leg's shin, below its knee
            for (int x = static_cast<int>(cx) + 6; x < c.width; ++x)
                if (c.At(x, y) == brown && y > waist + 12 + (x - cx - 6) / 2) c.Set(x, y, yellow);
    }
    if (hanky) {
        Ellipse(c, cx, p.top + 4.0, 8.5, 5, white);
        for (int k = -1; k <= 1; k += 2) {
            Poly(c,
                 {{cx + k * 6, p.top + 1.0}, {cx + k * 10, p.top - 3.0}, {cx + k * 9, p.top + 3.0}},
                 white); // knots
        }
    }
    Finish(c);
    Line(c, cx - 8, shoulder, cx - 6, waist, red, 2); // braces
    Line(c, cx + 8, shoulder, cx + 6, waist, red, 2);
    Rect(c, static_cast<int>(cx - 13), waist + 1, static_cast<int>(cx + 13), waist + 2,
         ink); // belt line
    // Rolled-up trouser ends: at the boot tops, or at the knees when barefoot.
    if (boots) {
        Rect(c, static_cast<int>(cx - 13), bottom - 17, static_cast<int>(cx + 13), bottom - 16,
             yellow);
        for (int x = static_cast<int>(cx - 1); x <= static_cast<int>(cx); ++x)
            for (int y = bottom - 17; y <= bottom - 16; ++y) c.Set(x, y, none);
    } else { // the turned-up linings, white, and the toes
        for (int y = waist + 18; y <= waist + 19; ++y)
            for (int x = 0; x < static_cast<int>(cx); ++x)
                if (c.At(x, y) == brown || c.At(x, y) == maroon) c.Set(x, y, white);
        for (int y = waist + 10; y <= waist + 19; ++y)
            for (int x = static_cast<int>(cx) + 6; x < c.width; ++x)
                if ((c.At(x, y) == brown || c.At(x, y) == maroon) && c.At(x, y + 1) == yellow)
                    c.Set(x, y, white);
        c.Set(static_cast<int>(cx) - 10, bottom - 1, brown),
            c.Set(static_cast<int>(cx) - 8, bottom - 1, brown);
    }
    const int eyeY = p.top + 7;
    Ring(c, cx - 4, eyeY, 2.8, 2.5, 1, ink); // spectacles
    Ring(c, cx + 4, eyeY, 2.8, 2.5, 1, ink);
    c.Set(static_cast<int>(cx - 4), eyeY, ink), c.Set(static_cast<int>(cx + 4), eyeY, ink);
    Rect(c, static_cast<int>(cx - 3), eyeY + 5, static_cast<int>(cx + 3), eyeY + 5,
         maroon); // moustache
    const int mouthX = static_cast<int>(cx);
    if (look == GumbiLook::missesHanky) { // a frown
        Rect(c, mouthX - 1, eyeY + 7, mouthX + 1, eyeY + 7, ink);
        c.Set(mouthX - 2, eyeY + 8, ink), c.Set(mouthX + 2, eyeY + 8, ink);
        Line(c, cx - 7, eyeY - 4, cx - 2, eyeY - 3, maroon); // brows knitted
        Line(c, cx + 7, eyeY - 4, cx + 2, eyeY - 3, maroon);
    } else { // a grin
        c.Set(mouthX - 2, eyeY + 7, ink), c.Set(mouthX + 2, eyeY + 7, ink);
        Rect(c, mouthX - 1, eyeY + 8, mouthX + 1, eyeY + 8, ink);
    }
    if (hanky) { // red stripes across the handkerchief, as on the one the hero carries
        for (int y = p.top - 2; y <= p.top + 4; ++y)
            for (int x = static_cast<int>(cx - 11); x <= cx + 11; ++x)
                if ((c.At(x, y) == white || c.At(x, y) == silver) && (y - p.top) % 3 == 0)
                    c.Set(x, y, red);
    }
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
// The armoured figure with its helmet, finished and blackened.
void KnightBody(Image& c, const Person& p) {
    DrawPerson(c, p);
    KnightHelmet(c, p);
    Finish(c);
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
    KnightBody(c, p);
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
    KnightBody(c, p);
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
    KnightBody(c, p);
    KnightDetails(c, p);
    BloodStump(c, 8, 22), BloodStump(c, 32, 22);
    for (int y = 54; y <= 58; ++y) // bloody stumps where the legs were
        for (int x = 0; x < c.width; ++x)
            if (c.At(x, y) != none) c.Set(x, y, y < 56 ? ink : (x + y) % 3 ? red : maroon);
}

// 14: Roger the shrubber, a peasant holding out a shrubbery.
void Roger(Image& c) {
    Person p;
    p.cx = 24, p.top = 4, p.headW = 13, p.headH = 15, p.hair = brown, p.hairStyle = Hair::fringe;
    p.shoulderW = 22, p.waistW = 18, p.shirt = brown, p.trousers = maroon, p.shoes = maroon,
    p.robe = true, p.hemW = 26;
    p.waistY = 52, p.leftElbow = {18, 44}, p.leftHand = {30, 48}, p.rightElbow = {38, 44},
    p.rightHand = {36, 50};
    DrawPerson(c, p);
    Poly(c, {{22, 3}, {26, 3}, {34, 7}, {14, 7}}, maroon); // hat
    Rect(c, 35, 54, 47, 62, red);                          // clay pot
    for (int i = 0; i < 7; ++i)
        Ellipse(c, 36 + (i % 4) * 4, 40 + (i / 4) * 6 + (i % 2) * 2, 4.5, 4.5, green); // shrub
    Finish(c);
    PersonFace(c, p, true);
    for (int i = 0; i < 9; ++i) c.Set(36 + (i * 7) % 12, 38 + (i * 5) % 14, lime);
    Rect(c, 17, 52, 31, 53, ink); // belt
    Line(c, 24, 56, 24, 90, maroon);
}

// 15: Olli, a lanky pest in a back-to-front cap and a striped shirt, tongue out.
void Olli(Image& c) {
    Person p;
    p.cx = 20, p.top = 4, p.headW = 12, p.headH = 14, p.hair = brown, p.hairStyle = Hair::short_;
    p.shoulderW = 18, p.waistW = 14, p.shirt = yellow, p.trousers = blue, p.shoes = white,
    p.legW = 5;
    p.leftElbow = {9, 28}, p.leftHand = {14, 38}, p.rightElbow = {31, 28}, p.rightHand = {26, 38};
    DrawPerson(c, p);
    Ellipse(c, 20, 6, 6.5, 4, red); // cap
    Rect(c, 9, 6, 14, 8, red);      // its peak, to the back
    Finish(c);
    PersonFace(c, p, true);
    Rect(c, 19, 15, 21, 16, red);                                  // tongue
    for (int y = 22; y <= 40; y += 4) Line(c, 12, y, 28, y, blue); // stripes
    c.Set(20, 4, white);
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
    for (int cx : {15, 43, 71}) {
        Rect(c, cx - 1, 24, cx, 44, white); // white stoles
        c.Set(cx - 1, 30, yellow);
    }
    Rect(c, 63, 18, 65, 20, silver);
}

// 17: Q, smug in a red and black uniform, sitting cross-legged in the air and snapping his
// fingers; his shadow lies on the floor below.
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
    Ellipse(c, 17, bottom - 1.0, 11, 1.6, ink); // the shadow
    Finish(c);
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
    for (int x = 9; x <= 25; x += 4) c.Set(x, bottom - 8 + (x / 4) % 2, white); // the glimmer
}

// 18, 19: Captain Ricardo, bald in a red and black uniform with a knee-length skirt, the
// phasar at her hip. 18: hands behind her back, gazing down and sighing. 19: in the long
// curly wig, a hand on her hip, admiring herself in a hand mirror.
void Ricardo(Image& c, bool wig) {
    const int top = wig ? 5 : 2;
    Person p;
    p.cx = 14, p.top = top, p.headW = 12, p.headH = 13, p.hairStyle = Hair::bald;
    p.shoulderW = 17, p.waistW = 13, p.shirt = red, p.sleeve = maroon, p.trousers = ink,
    p.shoes = ink, p.legW = 4;
    p.footGap = 6;
    if (wig) {
        p.leftElbow = {3, 28}, p.leftHand = {8, 34};
        p.rightElbow = {26, 28}, p.rightHand = {24, 18};
    } else { // the arms drawn back, the hands out of sight behind her
        p.leftElbow = {5, 27}, p.leftHand = {7, 33}, p.rightElbow = {23, 27},
        p.rightHand = {21, 33}, p.bareHands = false;
    }
    DrawPerson(c, p);
    const int waist = WaistY(c, p);
    Poly(c, {{8.0, waist - 1.0}, {20.0, waist - 1.0}, {24.0, waist + 13.0}, {4.0, waist + 13.0}},
         red); // the skirt
    if (wig) {
        Ellipse(c, 14, top + 3.0, 8.5, 5, white);
        for (int i = 0; i < 5; ++i) { // sausage curls down to the shoulders
            Ellipse(c, 5.5, top + 4.0 + i * 3.5, 2.8, 2.3, white);
            Ellipse(c, 22.5, top + 4.0 + i * 3.5, 2.8, 2.3, white);
        }
    }
    if (!wig) Rect(c, 20, waist + 1, 23, waist + 5, grey); // the phasar in its holster
    Finish(c);
    ShadeSide(c, red, maroon, 3);
    if (wig) {
        FinishedLayer(c, [&](Image& q) { // the mirror held up before her face, her hand on it
            Ellipse(q, 26, top + 9.0, 3.5, 4.5, silver);
            Ellipse(q, 26, top + 9.0, 2, 3, blue);
            Line(q, 26, top + 13.0, 25, top + 18.0, brown, 2);
            Ellipse(q, 24.5, top + 17.0, 2.5, 2.5, yellow);
        });
        c.Set(25, top + 7, white);
        for (int i = 0; i < 5; ++i) // the curls lit at their top left
            c.Set(4, top + 3 + i * 7 / 2, white), c.Set(7, top + 5 + i * 7 / 2, silver),
                c.Set(21, top + 3 + i * 7 / 2, white), c.Set(24, top + 5 + i * 7 / 2, silver);
        PersonFace(c, p, true);
    } else {
        c.Set(10, top + 2, white), c.Set(11, top + 1, white); // the light on her bald head
        const int eyeY = top + 7;                             // eyes cast down, a sigh
        Rect(c, 10, eyeY, 12, eyeY, maroon), Rect(c, 16, eyeY, 18, eyeY, maroon);
        c.Set(11, eyeY + 1, ink), c.Set(17, eyeY + 1, ink);
        c.Set(14, eyeY + 2, brown), c.Set(13, eyeY + 3, brown);
        Rect(c, 13, eyeY + 5, 15, eyeY + 5, maroon);
        Rect(c, 20, waist + 3, 21, waist + 3, red); // the phasar's emitter
    }
    for (int y = top + 15; y <= top + 18; ++y) // black shoulders of the uniform
        for (int x = 2; x <= 27; ++x)
            if (c.At(x, y) == red || c.At(x, y) == maroon) c.Set(x, y, ink);
    Rect(c, 17, top + 19, 18, top + 20, yellow);
    Rect(c, 7, waist, 20, waist, ink); // the tunic's hem above the skirt
}

// 20: Bike Man in his costume: blue suit, red cape and pants, a spanner in his fist.
void BikeMan(Image& c) {
    Poly(c, {{12, 14}, {31, 14}, {38, 60}, {5, 60}}, red); // cape behind
    Person p;
    p.cx = 21, p.top = 1, p.headW = 12, p.headH = 13, p.hair = ink, p.hairStyle = Hair::short_;
    p.shoulderW = 22, p.waistW = 16, p.shirt = blue, p.trousers = blue, p.shoes = red, p.legW = 6;
    p.rightElbow = {33, 18}, p.rightHand = {36, 9};
    DrawPerson(c, p);
    Limb(c, {36, 8}, {40, 0}, 2.5, silver); // spanner
    Ellipse(c, 40.5, 1, 2.5, 1.5, silver);
    Rect(c, 14, 34, 28, 40, red); // pants over the tights
    Finish(c);
    ShadeSide(c, red, maroon, 4);
    ShadeSide(c, blue, navy, 2);
    PersonFace(c, p, true);
    Rect(c, 16, 5, 26, 7, ink); // mask
    c.Set(18, 6, white), c.Set(24, 6, white);
    Rect(c, 17, 20, 25, 27, yellow); // chest badge with a wheel
    Ring(c, 21, 23.5, 3, 3, 1, ink);
    Rect(c, 14, 33, 28, 33, yellow); // belt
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
    Line(c, 50, 54, 50, 96, ink);
    Poly(c,
         {{80, 24}, {87, 16}, {89, 21}, {93, 13}, {94, 22}, {96, 25}, {91, 28}, {87, 33}, {85, 27}},
         yellow);
    Ellipse(c, 88, 24, 2.5, 2, white);
    Rect(c, 38, 46, 62, 47, maroon);
    c.Set(28, 17, white);
}

// 22: The Knights, a towering leader in an antlered great helm between two knights.
void KnightFigure(Image& c, double cx, int top, int headH, int tabard) {
    Person p;
    p.cx = cx, p.top = top, p.headW = headH - 1, p.headH = headH, p.shoulderW = headH * 2,
    p.waistW = headH * 3 / 2;
    p.skin = silver, p.hairStyle = Hair::bald, p.shirt = silver, p.trousers = grey, p.shoes = ink,
    p.bareHands = false;
    p.legW = headH * 2 / 3, p.armW = headH * 0.5, p.footGap = headH * 5 / 4;
    DrawPerson(c, p);
    Rect(c, static_cast<int>(cx - headH / 2.0), top, static_cast<int>(cx + headH / 2.0),
         top + headH, silver);
    const int s = ShoulderY(p), w = WaistY(c, p);
    Poly(c,
         {{cx - headH * 0.7, s + 2.0},
          {cx + headH * 0.7, s + 2.0},
          {cx + headH * 0.8, w + headH * 1.2},
          {cx - headH * 0.8, w + headH * 1.2}},
         tabard);
}
void KnightsWhoSay(Image& c) {
    KnightFigure(c, 24, 44, 12, maroon);
    KnightFigure(c, 121, 44, 12, maroon);
    // The leader, with antlers on his helm.
    Line(c, 62, 22, 50, 4, brown, 3), Line(c, 55, 13, 46, 14, brown, 3),
        Line(c, 53, 8, 58, 0, brown, 2);
    Line(c, 82, 22, 94, 4, brown, 3), Line(c, 89, 13, 98, 14, brown, 3),
        Line(c, 91, 8, 86, 0, brown, 2);
    KnightFigure(c, 72, 16, 18, navy);
    Limb(c, {36, 60}, {44, 36}, 2.5, white); // raised swords of the two
    Limb(c, {109, 60}, {101, 36}, 2.5, white);
    Finish(c);
    for (const auto& k : {std::array<int, 3>{24, 44, 12}, std::array<int, 3>{121, 44, 12},
                          std::array<int, 3>{72, 16, 18}}) {
        Rect(c, k[0] - k[2] / 2 + 2, k[1] + k[2] / 2 - 1, k[0] + k[2] / 2 - 2, k[1] + k[2] / 2,
             ink); // visor
        Line(c, k[0], k[1] + 2, k[0], k[1] + k[2] - 2, grey);
        c.Set(k[0] - 2, k[1] + k[2] / 2, yellow), c.Set(k[0] + 2, k[1] + k[2] / 2, yellow);
    }
    Rect(c, 69, 60, 75, 84, yellow); // the leader's device
    Rect(c, 62, 68, 82, 72, yellow);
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
}

} // namespace art
