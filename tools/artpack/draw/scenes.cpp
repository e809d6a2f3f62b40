// The status panel frame and Bodwin's house.
#include <cmath>
#include <string_view>

#include "drawings.h"
#include "figure.h"
#include "tools/artkit/font5x7.h"

namespace art {

namespace {

// Dressed stone: grey blocks in staggered courses, mortar lines dark, each block lit top-left.
void Stonework(Image& c, int x0, int y0, int x1, int y1, int course) {
    for (int y = y0; y <= y1; ++y) {
        const int row = (y - y0) / course, inRow = (y - y0) % course;
        for (int x = x0; x <= x1; ++x) {
            const int blockW = 2 * course + 6, shift = (row % 2) * (blockW / 2);
            const int inBlock = (x - x0 + shift) % blockW;
            int colour = grey;
            if (inRow == course - 1 || inBlock == blockW - 1)
                colour = ink;
            else if (inRow == 0 || inBlock == 0)
                colour = silver;
            else if (((x * 7 + y * 13) % 23) == 0)
                colour = silver;
            c.Set(x, y, colour);
        }
    }
}

// A sunken field: dark on its top and left edges, lit on the bottom and right.
void Recess(Image& c, int x0, int y0, int x1, int y1, int fill) {
    Rect(c, x0 - 2, y0 - 2, x1 + 2, y1 + 2, ink);
    Rect(c, x0 - 1, y1 + 1, x1 + 1, y1 + 2, silver);
    Rect(c, x1 + 1, y0 - 1, x1 + 2, y1 + 2, silver);
    Rect(c, x0, y0, x1, y1, fill);
}

void Label(Image& c, std::string_view text, int right, int y) {
    const int x = right - TextWidth(text, 2, 1) - 1;
    DrawText(text, x + 1, y + 1, 2, 2, 1,
             [&](int px, int py) { c.Set(px, py, ink), c.Set(px + 1, py, ink); });
    DrawText(text, x, y, 2, 2, 1,
             [&](int px, int py) { c.Set(px, py, yellow), c.Set(px + 1, py, yellow); });
}

} // namespace

void StatusPanel(Image& c) {
    // Local coordinates: the frame is put at (10, 255).
    const int w = c.width, h = c.height;
    Stonework(c, 0, 0, w - 1, h - 1, 8);
    Rect(c, 0, 0, w - 1, 0, silver);
    Rect(c, 0, 0, 0, h - 1, silver);
    Rect(c, 0, h - 1, w - 1, h - 1, ink);
    Rect(c, w - 1, 0, w - 1, h - 1, ink);
    Recess(c, 40, 1, 565, 19, yellow);   // room name strip (drawn by the game)
    Recess(c, 90, 25, 222, 43, ink);     // score
    Recess(c, 312, 25, 362, 43, ink);    // coins
    Recess(c, 90, 49, 222, 67, ink);     // energy
    Recess(c, 386, 25, 442, 67, black0); // carried objects
    Recess(c, 455, 25, 511, 67, black0);
    Recess(c, 524, 25, 581, 67, black0);
    Label(c, "SCORE", 84, 28);
    Label(c, "ENERGY", 84, 52);
    Label(c, "COINS", 306, 28);
    Label(c, "CARRIED", 370, 52);
    // Arrow towards the boxes.
    Poly(c, {{372, 54}, {380, 58.5}, {372, 63}}, yellow);
    // The title line along the bottom, between twining twigs.
    const std::string_view title = "THICKET RAID";
    const int tw = TextWidth(title, 2, 2) + 1;
    const int tx = (w - tw) / 2, ty = 74;
    Rect(c, tx - 10, ty - 3, tx + tw + 9, ty + 15, ink);
    Rect(c, tx - 9, ty - 2, tx + tw + 8, ty + 14, navy);
    DrawText(title, tx + 1, ty + 1, 2, 2, 2,
             [&](int px, int py) { c.Set(px, py, ink), c.Set(px + 1, py, ink); });
    DrawText(title, tx, ty, 2, 2, 2,
             [&](int px, int py) { c.Set(px, py, yellow), c.Set(px + 1, py, yellow); });
    for (int side = 0; side < 2; ++side) {
        const int x0 = side == 0 ? 40 : tx + tw + 16, x1 = side == 0 ? tx - 16 : 565;
        for (int x = x0; x <= x1; ++x) {
            const int y = 82 + static_cast<int>(3.5 * std::sin(x * 0.19));
            c.Set(x, y, brown), c.Set(x, y + 1, maroon);
            if (x % 17 == 0) Ellipse(c, x + 1, y - 2, 2, 1.5, lime), c.Set(x + 1, y - 2, green);
            if (x % 17 == 8) Ellipse(c, x + 1, y + 4, 2, 1.5, lime), c.Set(x + 1, y + 4, green);
        }
    }
}

void House(Image& c) {
    // A thatched cottage: white walls in a timber frame, lit windows, a door and flowers.
    const int w = c.width, h = c.height;
    Rect(c, 300, 2, 322, 40, maroon); // chimney
    Rect(c, 297, 0, 325, 5, maroon);
    Rect(c, 30, 50, w - 31, h - 1, white);                            // walls
    Poly(c, {{8, 56}, {70, 4}, {w - 71.0, 4}, {w - 9.0, 56}}, brown); // thatch
    Outline(c, ink);
    // Thatch texture and a ridge.
    Dither(c, 9, 5, w - 10, 55, brown, yellow);
    for (int y = 10; y < 56; y += 6)
        Line(c, 70 - (y - 4) * 62 / 52 + 2, y, w - 73 + (y - 4) * 62 / 52, y, maroon);
    Rect(c, 70, 4, w - 72, 6, maroon);
    for (int x = 300; x <= 322; x += 6)
        for (int y = 6; y <= 40; y += 5) c.Set(x + (y / 5) % 2 * 3, y, ink); // chimney bricks
    // Timber frame.
    Rect(c, 30, 56, w - 31, 58, maroon);
    Rect(c, 30, h - 4, w - 31, h - 1, grey);
    for (int x : {30, 100, 150, 210, 260, w - 34}) Rect(c, x, 56, x + 3, h - 4, maroon);
    Line(c, 103, 58, 150, 104, maroon, 2), Line(c, 260, 58, 213, 104, maroon, 2);
    Dither(c, 34, 60, w - 35, h - 5, white, silver);
    // Windows with warm light and crossbars.
    for (int x : {50, 280}) {
        Rect(c, x - 2, 68, x + 34, 96, ink);
        Rect(c, x, 70, x + 32, 94, yellow);
        Rect(c, x + 15, 70, x + 17, 94, maroon), Rect(c, x, 81, x + 32, 83, maroon);
        Rect(c, x - 4, 96, x + 36, 99, brown);
        for (int k = 0; k < 6; ++k)
            Ellipse(c, x + 2 + k * 6.4, 101, 3, 2.2, green), c.Set(x + 2 + k * 6, 100, red);
    }
    // The door, round-topped, with a knocker.
    Ellipse(c, 180.5, 70, 17, 12, ink);
    Rect(c, 163, 70, 198, h - 4, ink);
    Ellipse(c, 180.5, 71, 15, 11, maroon);
    Rect(c, 165, 71, 196, h - 4, maroon);
    for (int x = 171; x <= 191; x += 6) Line(c, x, 62, x, h - 5, ink);
    Ellipse(c, 191, 88, 2, 2, yellow);
    Rect(c, 160, h - 4, 201, h - 1, silver); // doorstep
    // A welcome sign over the door.
    Rect(c, 158, 40, 203, 50, brown);
    Outline(c, ink);
    DrawText("HOME", 170, 42, 1, 1, 2, [&](int px, int py) { c.Set(px, py, yellow); });
}

} // namespace art
