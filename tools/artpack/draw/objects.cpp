// The icons of the thirty-one objects, each filling its own box.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "drawings.h"
#include "figure.h"
#include "tools/artkit/font5x7.h"

namespace art {

namespace {

constexpr double pi = 3.14159265358979;

void Text(Image& c, const char* text, int x, int y, int colour, int scale = 1) {
    DrawText(text, x, y, scale, scale, 1, [&](int px, int py) { c.Set(px, py, colour); });
}

void Paper(Image& c, int x0, int y0, int x1, int y1) {
    Rect(c, x0, y0, x1, y1, white);
    Poly(c, {{x1 - 5.0, y0 + 0.0}, {x1 + 1.0, y0 + 0.0}, {x1 + 1.0, y0 + 6.0}}, none); // dog-ear
}

// A rubber boot outlined on its own, lit down its left side, its toe pointing dir.
void Boot(Image& c, int x, int bottom, int height, int colour, int dir) {
    FinishedLayer(c, [&](Image& p) {
        Rect(p, x, bottom - height, x + 9, bottom - 3, colour);
        Ellipse(p, x + 4.5 + dir * 3, bottom - 2.5, 6.5, 3, colour);
        Rect(p, x - 1, bottom - height, x + 10, bottom - height + 1, colour);
    });
    Line(c, x + 1, bottom - height + 3, x + 1, bottom - 5, lime);
    Line(c, x + 8, bottom - height + 3, x + 8, bottom - 4, ink); // the shaft's far side
    Line(c, x + 2, bottom - 1, x + 10, bottom - 1, grey);        // the sole
}

// The screen's pixels are 1.37 times taller than wide: a wheel ry pixels high is 1.37 ry wide.
constexpr double pixelAspect = 1.37;

void Wheel(Image& c, double cx, double cy, double ry, bool bent) {
    const double rx = ry * pixelAspect * (bent ? 0.7 : 1); // a buckled wheel is squeezed
    Ring(c, cx, cy, rx, ry, 2.2, ink);
    for (int k = 0; k < 6; ++k) {
        const double a = k * pi / 3 + (bent ? 0.4 : 0);
        Line(c, cx, cy, cx + std::cos(a) * (rx - 2), cy + std::sin(a) * (ry - 1.5), silver);
    }
    c.Set(static_cast<int>(cx), static_cast<int>(cy), grey);
}

void Bike(Image& c, bool broken) {
    // Wheels round on the screen, as large as the box allows side by side.
    const double r = std::min(c.height * 0.33, (c.width - 3) / 4.0 / pixelAspect);
    const double rw = r * pixelAspect, by = c.height - r - 1;
    const double fx = c.width - rw - 1, rx = rw + 1, base = fx - rx;
    // The frame's joints: the crank between the hubs, the seat and the head above the wheels.
    const Pt rear{rx, by}, front{fx, by}, crank{rx + base * 0.5, by - 1};
    const Pt seat{rx + base * 0.33, by - r - 3}, head{fx - base * 0.15, by - r - 3};
    const std::array<std::array<Pt, 2>, 6> tubes{
        {{rear, crank}, {rear, seat}, {seat, head}, {seat, crank}, {head, front}, {head, crank}}};
    for (const auto& t : tubes) Line(c, t[0].x, t[0].y, t[1].x, t[1].y, ink, 3.2);
    for (const auto& t : tubes) Line(c, t[0].x, t[0].y, t[1].x, t[1].y, red, 1.4);
    Rect(c, static_cast<int>(seat.x - 4), static_cast<int>(seat.y - 3),
         static_cast<int>(seat.x + 3), static_cast<int>(seat.y - 2), ink); // saddle
    Line(c, head.x - 1, head.y, head.x + 1, head.y - 4, ink, 1.5);         // stem
    Line(c, head.x - 2, head.y - 4, head.x + 4, head.y - 5, silver, 2);    // handlebar
    Outline(c, ink);
    Wheel(c, rx, by, r, broken);
    Wheel(c, fx, by, r, false);
    if (broken) {
        Line(c, crank.x, crank.y, crank.x + 3, by + 6, grey); // dangling chain
        c.Set(static_cast<int>(crank.x + 4), static_cast<int>(by + 7), grey);
        // The top tube snapped in the middle.
        const int gx = static_cast<int>((seat.x + head.x) / 2);
        Rect(c, gx - 1, static_cast<int>(seat.y - 1), gx + 1, static_cast<int>(seat.y + 1), none);
        c.Set(gx - 2, static_cast<int>(seat.y - 2), yellow),
            c.Set(gx + 2, static_cast<int>(seat.y + 2), yellow);
        // Two spokes sprung loose from the buckled wheel.
        Line(c, rx + rw * 0.4, by - r * 0.5, rx + rw * 1.1, by - r * 0.9, silver);
        Line(c, rx - rw * 0.3, by + r * 0.3, rx - rw * 0.7, by - r * 0.2, silver);
    }
}

// A key with a bow that is round on the screen.
void Key(Image& c, bool vertical, int metal, bool skull) {
    const int w = c.width, h = c.height;
    if (vertical) {
        const double bx = w / 2.0 - 1, by = bx / pixelAspect;
        Ring(c, w / 2.0, by + 0.5, bx, by, 3, metal);       // bow
        Rect(c, w / 2 - 1, 11, w / 2 + 1, h - 2, metal);    // shank
        Rect(c, w / 2 + 1, h - 9, w / 2 + 6, h - 7, metal); // bit
        Rect(c, w / 2 + 1, h - 4, w / 2 + 5, h - 2, metal);
    } else { // long and heavy: a thick bow, a collar, a stout shank, a bit cut in wards
        constexpr double bx = 10;
        Ring(c, bx + 0.5, h / 2.0, bx, bx / pixelAspect, 3.8, metal);
        Rect(c, 20, h / 2 - 2, w - 2, h / 2 + 2, metal);
        Rect(c, 19, h / 2 - 4, 21, h / 2 + 4, metal);
        Rect(c, w - 14, h / 2 + 2, w - 3, h - 2, metal);
        Rect(c, w - 11, h / 2 + 5, w - 10, h - 2, none);
        Rect(c, w - 6, h / 2 + 4, w - 6, h - 2, none);
    }
    Finish(c);
    if (skull) {
        Ellipse(c, w / 2.0, 6.5, 4, 3, white); // a little skull in the bow
        c.Set(w / 2 - 2, 6, ink), c.Set(w / 2 + 1, 6, ink);
        c.Set(w / 2, 8, ink);
    }
}

// Written and printed things: papers, a map, a book.
void Papers(Image& c, int object) {
    [[maybe_unused]] const int w = c.width, h = c.height;
    switch (object) {
    case 1: // Fake CV: a typed sheet headed CV, ground on its right for its shadow
        Paper(c, 1, 0, w - 5, h - 1);
        Finish(c);
        Text(c, "CV", 4, 3, red);
        for (int y = 13; y < h - 3; y += 3) Line(c, 4, y, w - 9 - (y % 7), y, grey);
        Rect(c, w - 14, 3, w - 8, 9, silver); // photo
        c.Set(w - 11, 5, brown);
        break;
    case 9: // Plan of Norwegian fjords: a parchment map rolled at top and bottom, a ragged coast
        FinishedLayer(c, [&](Image& p) { Rect(p, 3, 3, w - 4, h - 4, yellow); }); // the sheet
        Poly(c,
             {{4, 5},
              {14, 5},
              {11, 9},
              {16, 12},
              {10, 16},
              {15, 20},
              {9, 24},
              {12, h - 6.0},
              {4, h - 6.0}},
             blue);
        Line(c, 16, 9, 21, 12, red), Line(c, 21, 12, 19, 19, red), Line(c, 19, 19, 22, 24, red);
        c.Set(22, 24, ink), c.Set(21, 23, ink), c.Set(23, 23, ink), c.Set(21, 25, ink); // X
        c.Set(23, 25, ink);
        for (int y : {1, h - 5}) // the rolls, round and lit on top, their ends curled
            FinishedLayer(c, [&](Image& p) {
                Rect(p, 2, y, w - 3, y + 3, yellow);
                Ellipse(p, 3, y + 2, 2.5, 2, yellow), Ellipse(p, w - 3, y + 2, 2.5, 2, yellow);
            });
        for (int y : {3, h - 3}) c.Set(3, y, brown), c.Set(w - 4, y, brown);
        break;
    case 26: // Book of Sarcasm
        Poly(c,
             {{1, 3}, {w - 6.0, 0}, {w - 1.0, 3}, {w - 1.0, h - 1.0}, {6, h - 1.0}, {1, h - 4.0}},
             blue);
        Finish(c);
        Rect(c, 6, h - 4, w - 2, h - 3, white); // page edges
        Line(c, 5, 3, 5, h - 5, navy);
        Text(c, "HA", 11, 8, yellow);
        Line(c, 10, 18, w - 5, 18, yellow);
        Text(c, "!", 14, 21, red);
        break;
    case 28: // Plot: a manuscript tied with string, ground on its right for its shadow
        Paper(c, 0, 0, w - 4, h - 1);
        Finish(c);
        Text(c, "THE", 2, 6, ink);
        Text(c, "END", 2, 22, ink);
        for (int y = 14; y < 21; y += 2) Line(c, 2, y, w - 7, y, grey);
        Line(c, w / 2 - 1, 0, w / 2 - 1, h - 1, red);
        break;
    default: break;
    }
}

// Keys.
void Keys(Image& c, int object) {
    switch (object) {
    case 10: // Mr. Key: a brass key with a friendly face
        Key(c, true, yellow, false);
        c.Set(7, 5, ink), c.Set(10, 5, ink);
        c.Set(7, 8, ink), Rect(c, 8, 9, 9, 9, ink), c.Set(10, 8, ink);
        break;
    case 11: // Skeleton key
        Key(c, true, silver, true);
        break;
    case 15: // Castle key, long and iron
        Key(c, false, silver, false);
        break;
    default: break;
    }
}

// Tools and weapons.
void Arms(Image& c, int object) {
    [[maybe_unused]] const int w = c.width, h = c.height;
    switch (object) {
    case 2: // Pickaxe
        Limb(c, {6, h - 2.0}, {w - 8.0, 8}, 3.5, brown);
        Poly(c,
             {{1, 11},
              {8, 3},
              {w - 9.0, 2},
              {w - 1.0, 9},
              {w - 3.0, 12},
              {w - 10.0, 7},
              {9, 8},
              {3, 14}},
             silver);
        Finish(c);
        c.Set(10, 5, white), c.Set(14, 4, white);
        break;
    case 4: // Holy Handgrenade: a golden orb with a cross
        Ellipse(c, w / 2.0, h - 8.7, 10.5, 10.5 / pixelAspect, yellow); // round on the screen
        Rect(c, w / 2 - 4, 12, w / 2 + 3, 14, yellow);                  // its collar
        Rect(c, w / 2 - 2, 0, w / 2 + 1, 12, yellow);
        Rect(c, w / 2 - 5, 3, w / 2 + 4, 6, yellow);
        Finish(c);
        Rect(c, w / 2 - 3, 14, w / 2 + 2, 14, ink); // the collar's edge on the orb
        Rect(c, 3, h - 10, w - 4, h - 9, brown);    // band with jewels
        c.Set(6, h - 10, red), c.Set(11, h - 10, blue), c.Set(16, h - 10, red);
        c.Set(5, h - 13, white), c.Set(6, h - 14, white), c.Set(7, h - 14, white);
        break;
    case 7: // Sword, point down: a broad blade with a fuller, a gilt guard and pommel, a
            // bound leather grip
        FinishedLayer(c, [&](Image& p) {
            Poly(p, {{6, 10}, {13, 10}, {13, h - 6.0}, {9.5, h - 1.0}, {6, h - 6.0}}, silver);
        });
        Line(c, 9.5, 11, 9.5, h - 6, grey);                               // the fuller
        Line(c, 7, 11, 7, h - 7, white);                                  // the lit edge
        FinishedLayer(c, [&](Image& p) { Rect(p, 7, 2, 12, 8, brown); }); // the grip
        Line(c, 8, 5, 11, 5, ink);                                        // its binding
        Rect(c, 1, 7, w - 2, 10, ink); // the guard, gilt, its quillons ending in knobs
        Rect(c, 2, 8, w - 3, 8, yellow), Rect(c, 2, 9, w - 3, 9, brown);
        for (const int x : {0, w - 4}) {
            Rect(c, x, 6, x + 3, 11, ink);
            Rect(c, x + 1, 7, x + 2, 9, yellow), Rect(c, x + 1, 10, x + 2, 10, brown);
        }
        FinishedLayer(c, [&](Image& p) { Ellipse(p, 9.5, 1.8, 3, 1.9, yellow); }); // pommel
        c.Set(8, 1, white);
        break;
    case 16: // Explosives: a bundle of red sticks with a fuse
        for (int i = 0; i < 4; ++i) Rect(c, 2 + i * 11, 10, 11 + i * 11, h - 1, red);
        Finish(c);
        for (int i = 0; i < 4; ++i) {
            Rect(c, 4 + i * 11, 11, 9 + i * 11, 12, maroon); // the end of the stick
            c.Set(3 + i * 11, 12, maroon), c.Set(10 + i * 11, 12, maroon);
            Text(c, "T", 4 + i * 11, 15, white);
            Line(c, 4 + i * 11, 26, 4 + i * 11, h - 6, white); // the gloss on the paper
        }
        Rect(c, 1, 22, w - 8, 24, ink); // the strap, with its buckle
        Rect(c, 1, 23, w - 8, 23, grey);
        Rect(c, 18, 21, 22, 25, ink), Rect(c, 19, 22, 21, 24, silver), c.Set(20, 23, ink);
        Line(c, 24, 10, 30, 4, silver), Line(c, 30, 4, 40, 2, silver); // the fuse
        c.Set(41, 1, yellow), c.Set(42, 2, red), c.Set(41, 3, yellow), c.Set(43, 0, yellow);
        break;
    case 25: // Phasar: a hand weapon with a glowing emitter
        Poly(c,
             {{2, 4},
              {44, 2},
              {50, 5},
              {50, 9},
              {20, 10},
              {16, h - 1.0},
              {6, h - 1.0},
              {8, 10},
              {2, 9}},
             silver);
        Rect(c, 50, 5, w - 1, 8, grey);
        Finish(c);
        Rect(c, 14, 5, 34, 6, grey);
        c.Set(w - 2, 6, red), c.Set(w - 2, 7, red);
        c.Set(40, 5, lime), c.Set(43, 5, yellow);
        Line(c, 9, 12, 13, 12, ink);
        break;
    case 31: // Burning torch: a hand torch, a tapered stick with an oily rag bound round its
             // head, the flame white at its heart
        FinishedLayer(c, [&](Image& p) {
            Poly(p, {{9, 17}, {15, 17}, {13.5, h - 1.0}, {10.5, h - 1.0}}, brown);
        });
        FinishedLayer(c, [&](Image& p) {
            Poly(p,
                 {{6, 14},
                  {3, 7},
                  {7, 8},
                  {8, 1},
                  {11, 6},
                  {14, 0},
                  {16, 6},
                  {19, 3},
                  {19, 10},
                  {17, 14}},
                 red);
        });
        FinishedLayer(c, [&](Image& p) { Rect(p, 7, 13, 16, 19, brown); }); // the rag
        for (int y = 15; y <= 19; y += 3) Line(c, 8, y, 15, y - 2, maroon); // its bindings
        Poly(c, {{8, 13}, {7, 9}, {9, 10}, {10, 5}, {12, 9}, {14, 4}, {15, 9}, {17, 7}, {16, 13}},
             yellow);
        Rect(c, 11, 10, 12, 12, white), c.Set(13, 11, white); // the hot heart
        c.Set(20, 0, yellow);                                 // a spark
        Line(c, 11, 21, 11, h - 3, yellow);                   // the light along the stick
        break;
    default: break;
    }
}

// Things worn: boots, a handkerchief, a wig.
void Wear(Image& c, int object) {
    [[maybe_unused]] const int w = c.width, h = c.height;
    switch (object) {
    case 8: // Wellington boots, a pair
        Boot(c, 2, h - 1, 30, green, 1);
        Boot(c, 17, h - 1, 28, green, 1);
        for (const auto& [x, top] : {std::pair{2, h - 31}, {17, h - 29}}) {
            Rect(c, x, top + 1, x + 8, top + 1, ink); // the dark inside of the open top
            Rect(c, x, top + 2, x + 8, top + 2, lime);
        }
        break;
    case 13: { // Knotted handkerchief: a white square of cloth with a red border, seen lying at
               // a slant, a small tight knot tied in each corner, the edges drawn in between them
        const std::array<Pt, 4> corner{{{3, 19}, {16, 9}, {w - 4.0, 14}, {31, h - 3.0}}};
        auto mid = [&](int i, double pull) { // the middle of an edge, pulled towards the centre
            const Pt a = corner[static_cast<std::size_t>(i)],
                     b = corner[static_cast<std::size_t>((i + 1) % 4)];
            const Pt m{(a.x + b.x) / 2, (a.y + b.y) / 2}, centre{w / 2.0, h / 2.0};
            return Pt{m.x + (centre.x - m.x) * pull, m.y + (centre.y - m.y) * pull};
        };
        Poly(c,
             {corner[0], mid(0, 0.12), corner[1], mid(1, 0.12), corner[2], mid(2, 0.12), corner[3],
              mid(3, 0.12)},
             white);
        Finish(c);
        auto inset = [&](Pt q) { // a point a little way in from the edge, for the border
            return Pt{q.x + (w / 2.0 - q.x) * 0.2, q.y + (h / 2.0 - q.y) * 0.26};
        };
        PolyLine(c,
                 {inset(corner[0]), inset(mid(0, 0.12)), inset(corner[1]), inset(mid(1, 0.12)),
                  inset(corner[2]), inset(mid(2, 0.12)), inset(corner[3]), inset(mid(3, 0.12)),
                  inset(corner[0])},
                 red);
        Line(c, 14, 16, 27, 19, silver), Line(c, 24, 13, 30, 22, silver); // soft folds
        for (const Pt& k : corner) {                                      // the knots
            Image p(w, h);
            Ellipse(p, k.x, k.y, 3, 2.6, white);
            Finish(p);
            p.Set(static_cast<int>(k.x), static_cast<int>(k.y), silver); // the twist
            Stamp(c, p, 0, 0);
        }
        break;
    }
    case 14: // Boots full of water, slopping over
        Boot(c, 2, h - 1, 19, green, 1);
        Boot(c, 14, h - 1, 17, green, 1);
        FinishedLayer(c, [&](Image& p) { // the water brimming over the tops
            Ellipse(p, 6, 5, 5, 2.5, blue), Ellipse(p, 18, 7, 5, 2.5, blue);
        });
        Rect(c, 3, 4, 9, 4, white), Rect(c, 15, 6, 21, 6, white);
        c.Set(12, 1, blue), c.Set(13, 2, blue), c.Set(25, 3, blue), c.Set(1, 1, blue);
        break;
    case 22: // Wig: a powdered periwig on a turned wooden stand, seen from the front: a high
             // crown lit on its left, three rows of rolled curls down each side
        PixelMap(
            c, 0, 0,
            {"...............kkkk...............", "............kkkwwswkkk............",
             "...........kwwwwwswwwwk...........", "..kkkkkkkkkwwwwwwswwwwwkkkkkkkkk..",
             ".kwwwwwwwkwwwwsssssssswskwwwwwwwk.", ".ksgsssskwwwwwwwwwwwwwwsskssssgsk.",
             "..kkkkkkkwwwwwwwwwwwwwssskkkkkkk..", ".kwwwwwkwwwwwwwwwwwwwssssskwwwwwk.",
             ".ksgsssskkkkkkkkkkkkkkkkkkssssgsk.", "..kkkkkkkkkkkbbbbbbbmkkkkkkkkkkk..",
             ".kwwwwwwwwwwkbbbbbbbmkwwwwwwwwwwk.", ".ksgssssssskkbbbbbbbmkksssssssgsk.",
             "..kkkkkkkkkbbbbbbbbbbmmkkkkkkkkk..", "...........kkkkkkkkkkkk..........."},
            {{'k', ink}, {'w', white}, {'s', silver}, {'g', grey}, {'b', brown}, {'m', maroon}});
        break;
    default: break;
    }
}

// Vessels: a bottle, an oil can.
void Vessels(Image& c, int object) {
    [[maybe_unused]] const int w = c.width, h = c.height;
    switch (object) {
    case 3: // Alcohol: a green glass bottle, a cork in its neck, a label marked XXX
        FinishedLayer(c, [&](Image& p) {
            Rect(p, 11, 4, 16, 9, green);          // the neck
            Ellipse(p, 13.5, 14, 9.5, 5.5, green); // the shoulders
            Rect(p, 4, 14, 23, h - 1, green);
        });
        FinishedLayer(c, [&](Image& p) { Rect(p, 10, 0, 17, 4, brown); });  // the cork
        FinishedLayer(c, [&](Image& p) { Rect(p, 4, 18, 23, 27, white); }); // the label
        for (int x = 6; x <= 18; x += 6) // XXX, each cross drawn stroke by stroke
            Line(c, x, 20, x + 4, 25, red), Line(c, x + 4, 20, x, 25, red);
        Line(c, 7, 12, 7, 17, lime), Line(c, 7, 28, 7, h - 3, lime); // the glass catches the light
        c.Set(8, 11, white), c.Set(7, 13, white);
        break;
    case 21: // Can of oil with a long spout
        Rect(c, 2, 18, 28, h - 1, red);
        Ellipse(c, 15, 18, 13, 4, red);
        Poly(c, {{22, 16}, {w - 2.0, 2}, {w - 1.0, 4}, {26, 20}}, silver); // spout
        Limb(c, {6, 16}, {10, 8}, 3, grey), Limb(c, {10, 8}, {20, 8}, 3, grey),
            Limb(c, {20, 8}, {23, 15}, 3, grey);
        Finish(c);
        ShadeSide(c, red, maroon, 3);    // the can's round side away from the light
        Line(c, 4, 21, 4, h - 3, white); // and the gloss on its lit side
        Rect(c, 5, 25, 25, 35, yellow);
        Text(c, "OIL", 6, 27, ink);
        c.Set(w - 1, 6, ink), c.Set(w - 1, 8, ink);
        break;
    default: break;
    }
}

// A band of yellow and black stripes slanting up to the right, the trap's warning.
void HazardBand(Image& c, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) c.Set(x, y, (x + y) / 2 % 2 ? yellow : ink);
}

// Machines and their parts: bikes, traps, a cog.
void Machines(Image& c, int object) {
    [[maybe_unused]] const int w = c.width, h = c.height;
    switch (object) {
    case 19: Bike(c, false); break; // Fixed bike
    case 20: Bike(c, true); break;  // Broken bike
    case 23:                        // Ecto-containment trap: a box on a cable with a foot pedal
        Rect(c, 1, 4, 26, h - 1, silver);
        Rect(c, 3, 0, 24, 4, white);
        Line(c, 27, 14, 38, 16, ink, 2), Line(c, 38, 16, 42, 12, ink, 2);
        Rect(c, 40, 12, w - 1, h - 4, yellow); // pedal
        Finish(c);
        HazardBand(c, 5, 9, 21, 11);
        Line(c, 13, 0, 13, 4, ink);
        c.Set(6, 14, red), c.Set(9, 14, lime);
        break;
    case 24: // Full ecto-containment trap: lights flashing, slime leaking
        Rect(c, 1, 8, 32, h - 1, silver);
        Rect(c, 3, 3, 30, 8, white);
        Line(c, 33, 20, 46, 24, ink, 2), Line(c, 46, 24, 50, 18, ink, 2);
        Rect(c, 48, 18, w - 1, h - 6, yellow);
        Ellipse(c, 16, 2, 6, 2.5, lime); // glow escaping the lid
        Finish(c);
        HazardBand(c, 5, 15, 28, 18);
        for (int i = 0; i < 4; ++i) c.Set(6 + i * 6, 22, i % 2 ? red : lime);
        Rect(c, 4, h - 6, 10, h - 4, lime), Rect(c, 20, h - 8, 24, h - 4, lime); // slime
        for (int i = 0; i < 6; ++i) c.Set(10 + i * 4, 0 + (i % 2), lime);
        break;
    case 30: // Cog
        for (int k = 0; k < 10; ++k) {
            const double a = k * pi / 5;
            Ellipse(c, w / 2.0 + std::cos(a) * 14, h / 2.0 + std::sin(a) * 10.5, 3.2, 2.6, silver);
        }
        Ellipse(c, w / 2.0, h / 2.0, 13, 10, silver);
        Finish(c);
        Ellipse(c, w / 2.0, h / 2.0, 4, 3, none);
        Ring(c, w / 2.0, h / 2.0, 5, 4, 1, ink);
        Ring(c, w / 2.0, h / 2.0, 10, 7.5, 1, grey);
        break;
    default: break;
    }
}

// Animals: a fish, a rat.
void Animals(Image& c, int object) {
    [[maybe_unused]] const int w = c.width, h = c.height;
    switch (object) {
    case 17: // Red herring
        Ellipse(c, 19, 7.5, 17, 6.5, red);
        Poly(c, {{33, 7}, {w - 1.0, 0}, {w - 1.0, h - 1.0}}, red);
        Finish(c);
        c.Set(8, 5, white), c.Set(8, 6, ink);
        Line(c, 4, 9, 8, 10, ink);
        for (int x = 14; x < 32; x += 4) Line(c, x, 4, x + 2, 10, maroon);
        break;
    case 29: // Mr. Rat, facing left: a white body outlined in black, shaded silver under the
             // rump, a pink ear, a black eye, a pink nose and paws, a bare pink tail curling up
        PixelMap(c, 0, 0,
                 {"........kkk..........................", ".......krrk..kkkkkkkkkkkk............",
                  ".....kkkrrkkwwwwwwwwwwwwkkk......kk..", "...kkwwwwwwwwwwwwwwwwwwwwwwkk...krrk.",
                  ".kkwkwwwwwwwwwwwwwwwwwwwwwwwsk...rk..", "rwwwwwwwwwwwwwwwwwwwwwwwwssssk..rk...",
                  ".kkkkkkkkkkkkkkkkkkkkkkkkkkkkrrrk....", "......krk..krk.........krk..krk......"},
                 {{'k', ink}, {'s', silver}, {'w', white}, {'r', red}});
        break;
    default: break;
    }
}

// Household things and stones.
void Household(Image& c, int object) {
    [[maybe_unused]] const int w = c.width, h = c.height;
    switch (object) {
    case 5: // Number 42: an oval enamel house-number plate, white with a blue rim
        FinishedLayer(c, [&](Image& p) { Ellipse(p, 19, 25, 18, 11.5, blue); });
        Ellipse(c, 19, 25, 15.5, 9.3, white);
        Shade(c, {blue, ink});
        DrawText("42", 9, 19, 2, 2, 1, [&](int x, int y) { c.Set(x, y, navy); });
        c.Set(4, 25, grey), c.Set(33, 25, grey);                        // the screws
        c.Set(7, 18, white), c.Set(8, 17, white), c.Set(10, 16, white); // the gloss on the rim
        break;
    case 6: { // Shrubbery: a rounded bush of leaf clusters in a clay pot
        const std::array<Pt, 10> clusters{{{8, 12},
                                           {15, 7},
                                           {24, 4.5},
                                           {33, 4},
                                           {42, 6.5},
                                           {48, 11.5},
                                           {17, 13},
                                           {27, 11},
                                           {37, 11.5},
                                           {28, 15}}};
        constexpr double rx = 6.5, ry = 5;
        auto at = [&](const Pt& k, int x, int y) { // where (x, y) lies in the cluster k
            const double dx = (x + 0.5 - k.x) / rx, dy = (y + 0.5 - k.y) / ry;
            return Pt{dx, dy};
        };
        FinishedLayer(c, [&](Image& pot) {
            Poly(pot, {{18, 19}, {38, 19}, {35, h - 1.0}, {21, h - 1.0}}, red);
            Rect(pot, 16, 17, 40, 20, red); // the rim
        });
        Image bush(w, h);
        for (const Pt& k : clusters) Ellipse(bush, k.x, k.y, rx, ry, green);
        Outline(bush, ink);
        for (const Pt& k : clusters) // each cluster lit on its upper left, its lower rim in shade
            for (int y = static_cast<int>(k.y - ry) - 1; y <= k.y + ry + 1; ++y)
                for (int x = static_cast<int>(k.x - rx) - 1; x <= k.x + rx + 1; ++x) {
                    if (bush.At(x, y) != green) continue;
                    const Pt d = at(k, x, y);
                    const double r = d.x * d.x + d.y * d.y;
                    if (r > 1) continue;
                    if (r > 0.4 && d.x + d.y < -0.6 && (x + y) % 2 == 0) bush.Set(x, y, lime);
                    if (r > 0.7 && d.y > 0.55 && d.x > -0.5) bush.Set(x, y, ink);
                }
        Stamp(c, bush, 0, 0);
        break;
    }
    case 12: { // Brick: a long flat block lit on top, its end in shade, mortar on its edges
        constexpr double left = 1, right = 31, depth = 9, top = 8, bottom = 29;
        constexpr double front = top + depth;
        Poly(c,
             {{left, front},
              {left + depth, top},
              {right + depth, top},
              {right + depth, bottom - depth},
              {right, bottom},
              {left, bottom}},
             red);
        Finish(c);
        Poly(c,
             {{right, front},
              {right + depth, top},
              {right + depth, bottom - depth},
              {right, bottom}},
             maroon); // the end, away from the light
        Line(c, left, front, right, front, ink), Line(c, right, front, right + depth, top, ink),
            Line(c, right, front, right, bottom, ink);
        // mortar clinging along the edges, inside each face
        Line(c, left + 1, front + 1, right - 1, front + 1, silver);
        Line(c, left + 1, front + 1, left + 1, bottom - 1, silver);
        Line(c, left + 1, bottom - 1, right - 1, bottom - 1, silver);
        Line(c, right - 1, front + 1, right - 1, bottom - 1, silver);
        Line(c, left + depth + 1, top + 1, right + depth - 2, top + 1, silver);
        Line(c, left + 2, front - 1, left + depth, top + 1, silver);
        Line(c, right + 1, front, right + depth - 1, top + 1, silver);
        Line(c, right + depth - 1, top + 1, right + depth - 1, bottom - depth, silver);
        Outline(c, ink);
        for (const Pt& k : {Pt{6, 21}, Pt{13, 24}, Pt{19, 20}, Pt{25, 25}, Pt{9, 26}, Pt{28, 21}})
            c.Set(static_cast<int>(k.x), static_cast<int>(k.y), maroon); // grit in the clay
        break;
    }
    case 18: { // Comfy chair: a small plump armchair, rounded and soft, its right sides in shade
        // Each part is outlined on its own and laid over the one behind, back to front.
        constexpr int x0 = 3, x1 = 32; // the chair's width, with ground around it
        const auto part = [&](auto draw) {
            FinishedLayer(c, [&](Image& p) {
                draw(p);
                Outline(p, ink);
                ShadeSide(p, violet, purple, 2);
            });
        };
        part([&](Image& p) { // the back, its top rounded
            Ellipse(p, 17.5, 13, 11, 5, violet);
            Rect(p, x0 + 4, 13, x1 - 4, 30, violet);
        });
        part([&](Image& p) { Rect(p, x0 + 7, 24, x1 - 7, 34, violet); }); // the cushion
        for (int k : {0, 1}) { // the arms, rolled over at the top
            const int a = k ? x1 - 7 : x0;
            part([&](Image& p) {
                Rect(p, a, 21, a + 7, 34, violet);
                Ellipse(p, a + 3.5, 21, 4, 2.8, violet);
            });
            c.Set(a + 2, 19, white), c.Set(a + 3, 19, white); // the light on the roll
        }
        part([&](Image& p) { Rect(p, x0, 34, x1, 36, purple); }); // the skirt
        part([&](Image& p) {                                      // short turned legs
            Rect(p, x0 + 2, 37, x0 + 4, h - 1, brown), Rect(p, x1 - 4, 37, x1 - 2, h - 1, brown);
        });
        Line(c, x0 + 9, 25, x1 - 11, 25, white);      // the light on the cushion
        Line(c, x0 + 8, 28, x1 - 9, 28, purple);      // and its front edge
        c.Set(15, 16, purple), c.Set(20, 16, purple); // two buttons
        break;
    }
    case 27: // Coins: a pile of gold, a little left of the middle to leave room for its shadow
        for (int row = 0; row < 4; ++row) {
            for (int k = 0; k <= row; ++k) {
                const double x = w / 2.0 - 2 + (k - row / 2.0) * 10.8, y = 6 + row * 8.3;
                Ellipse(c, x, y, 6.5, 5, ink);
                Ellipse(c, x - 0.5, y - 0.5, 5.2, 3.8, yellow);
                Ellipse(c, x - 0.5, y - 0.5, 2.5, 1.6, brown);
                c.Set(static_cast<int>(x - 4), static_cast<int>(y - 2), white);
            }
        }
        break;
    default: break;
    }
}

// The mark every object carries and no scenery has: a white glint on the top-left of its ink
// outline, where the light catches it, and a dithered contact shadow on the ground under its
// foot, spread a little to the right, away from the light.
// The ground around the figure, reached from the picture's edge: one flag a pixel, row by row.
std::vector<char> Surroundings(const Image& c) {
    const int w = c.width, h = c.height;
    std::vector<char> outside(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    std::vector<std::pair<int, int>> todo;
    for (int x = 0; x < w; ++x) todo.insert(todo.end(), {{x, 0}, {x, h - 1}});
    for (int y = 0; y < h; ++y) todo.insert(todo.end(), {{0, y}, {w - 1, y}});
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        const auto i = static_cast<std::size_t>(y) * w + x;
        if (!c.Inside(x, y) || outside[i] || c.At(x, y) != none) continue;
        outside[i] = 1;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return outside;
}

void TakeableCue(Image& c) {
    const int w = c.width, h = c.height;
    const std::vector<char> outside = Surroundings(c);
    const auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    const auto onRim = [&](int x, int y) {
        if (c.At(x, y) != ink) return false;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (!c.Inside(x + dx, y + dy) || outside[at(x + dx, y + dy)]) return true;
        return false;
    };
    // The glint: a four-pointed star sitting on the rim corner nearest the top-left on the
    // screen (pixels 1.37 times taller than wide), its centre on the ground just outside the
    // corner, its arms white, the side ones a pixel longer in light grey so that it reads as
    // round at the tall pixels; an arm may run off the picture's edge. Where no corner has room,
    // the star sits on the corner itself.
    const auto ground = [&](int x, int y) { return !c.Inside(x, y) || outside[at(x, y)]; };
    const auto open = [&](int x, int y) { return c.Inside(x, y) && outside[at(x, y)]; };
    const auto hasRoom = [&](int x, int y) {
        return open(x - 1, y - 1) && open(x - 2, y - 1) && ground(x - 1, y - 2) &&
               ground(x + 1, y - 1);
    };
    std::pair<int, int> glint{-1, -1}, star{-1, -1};
    double best = 1e9, bestStar = 1e9;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!onRim(x, y) || !ground(x - 1, y) || !ground(x, y - 1)) continue;
            const double score = x + y * pixelAspect;
            if (score < best) best = score, glint = {x, y};
            if (score < bestStar && y < h / 2 && x < w / 2 && hasRoom(x, y))
                bestStar = score, star = {x, y};
        }
    if (star.first >= 0) {
        const auto [x, y] = star;
        for (const auto& [dx, dy] : {std::pair{-1, -1}, {-2, -1}, {0, -1}, {-1, -2}, {-1, 0}})
            c.Set(x + dx, y + dy, white);
        for (const int dx : {-3, 1})
            if (open(x + dx, y - 1)) c.Set(x + dx, y - 1, silver);
        c.Set(x, y, white);
    } else if (glint.first >= 0) { // the star on the corner itself, cut by the picture's edge
        const auto [x, y] = glint;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            c.Set(x + dx, y + dy, white);
        c.Set(x - 2, y, silver);
    }
    // The shadow: an oval on the two bottom rows, a sixth of the foot's width (three pixels at
    // least) past it on either side and a little more to the right, and on the ground between
    // its legs (but not closing off a narrow gap); solid where it touches the foot.
    int lowest = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (c.At(x, y) != none) lowest = y;
    if (lowest < 0) return;
    int left = w, right = -1;
    for (int y = std::max(0, lowest - 2); y <= lowest; ++y)
        for (int x = 0; x < w; ++x)
            if (c.At(x, y) != none) left = std::min(left, x), right = std::max(right, x);
    const Image figure = c;
    const auto touches = [&](int x, int y) { // next to where the figure stands on the ground
        return y == h - 1 && (figure.At(x - 2, y) != none || figure.At(x - 1, y) != none ||
                              figure.At(x + 1, y) != none);
    };
    const auto slit = [&](int x, int y) { // the foot of a narrow gap, as between two sticks
        if (figure.At(x, y - 1) != none) return false;
        const auto solid = [&](int dx) { return figure.At(x + dx, y - 1) != none; };
        return (solid(-1) || solid(-2)) && (solid(1) || solid(2));
    };
    const auto shadow = [&](int y, int x0, int x1) {
        for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x)
            if (figure.At(x, y) == none && !slit(x, y) && (touches(x, y) || (x + y) % 2 == 0))
                c.Set(x, y, ink);
    };
    const int reach = std::max(4, (right - left + 1) / 5);
    shadow(h - 1, left - reach + 1, right + reach + 2);
    shadow(h - 2, left - reach + 2, right + reach);
}

using FamilyDraw = void (*)(Image&, int);
constexpr std::array<FamilyDraw, 32> family{
    {nullptr,  Papers,  Arms,      Vessels,   Arms,      Household, Household, Arms,
     Wear,     Papers,  Keys,      Keys,      Household, Wear,      Wear,      Keys,
     Arms,     Animals, Household, Machines,  Machines,  Vessels,   Wear,      Machines,
     Machines, Arms,    Papers,    Household, Papers,    Animals,   Machines,  Arms}};

} // namespace

void ObjectIcon(Image& c, int object) {
    if (object < 1 || object > 31) return;
    family[static_cast<std::size_t>(object)](c, object);
    TakeableCue(c);
}

} // namespace art
