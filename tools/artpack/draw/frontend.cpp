// The front end's pictures: the key-help strip, the logo letters of "TwigsTown" and the two
// headings of the score scene.
#include <array>
#include <cmath>
#include <string_view>

#include "drawings.h"
#include "tools/artkit/font5x7.h"

namespace art {

namespace {

constexpr double pi = 3.14159265358979;

// Text in the 5x7 font in colour, ringed by a one-pixel border of edge that deepens into a
// shadow one pixel further down and right: the lettering of the headings.
void RingedLettering(Image& c, std::string_view text, int x, int y, int scaleX, int scaleY,
                     int colour, int edge) {
    Image body(c.width, c.height);
    DrawText(text, x, y, scaleX, scaleY, 1, [&](int px, int py) { body.Set(px, py, colour); });
    for (int py = 0; py < c.height; ++py)
        for (int px = 0; px < c.width; ++px) {
            bool near = false;
            for (int dy = -1; dy <= 2; ++dy)
                for (int dx = -1; dx <= 2; ++dx)
                    if ((dx < 2 && dy < 2) || dx == dy)
                        near = near || body.At(px - dx, py - dy) != none;
            if (near) c.Set(px, py, edge);
        }
    Stamp(c, body, 0, 0);
}

// A help line whose parts in brackets-and-capitals stand out: segments alternate plain, key.
// The 5x7 font at 1x2, thickened by one pixel to the right, over a maroon shadow down-right;
// the plain words in lime, the key names in navy on brown key caps with a maroon shadow.
void HelpLine(Image& c, std::initializer_list<std::string_view> segments, int y) {
    auto letters = [&](std::string_view s, int x, int top, int colour) {
        DrawText(s, x, top, 1, 2, 3, [&](int px, int py) {
            c.Set(px, py, colour);
            c.Set(px + 1, py, colour);
        });
    };
    int length = 0;
    for (std::string_view s : segments) length += static_cast<int>(s.size());
    int x = (c.width - (length * 8 - 2)) / 2;
    bool key = false;
    for (std::string_view s : segments) {
        const int end = x + static_cast<int>(s.size()) * 8 - 2;
        if (key) {
            Rect(c, x - 2, y - 2, end + 3, y + 16, maroon); // the cap's shadow
            Rect(c, x - 3, y - 3, end + 2, y + 15, brown);
            c.Set(x - 3, y - 3, navy), c.Set(end + 2, y - 3, navy); // rounded corners
            c.Set(x - 3, y + 15, navy);
            letters(s, x, y, navy);
        } else {
            letters(s, x + 1, y + 1, maroon);
            letters(s, x, y, lime);
        }
        x = end + 2;
        key = !key;
    }
}

// Plain, heavy letters without serifs, each drawn solid in colour 2, then cut by thin horizontal
// gaps that close up towards the bottom, counted from the letter's row on the screen so all nine
// letters share them.
void Stripes(Image& c, int screenY) {
    for (int y = 0; y < c.height; ++y) {
        const int sy = screenY + y;
        const bool gap = (sy < 300 && sy % 4 == 0) || (sy >= 300 && sy < 322 && sy % 6 == 0);
        if (gap)
            for (int x = 0; x < c.width; ++x)
                if (c.At(x, y) == green) c.Set(x, y, black0);
    }
}

void Arc(Image& c, double cx, double cy, double rx, double ry, double from, double to,
         double width) {
    const int steps = 64;
    for (int i = 0; i < steps; ++i) {
        const double a0 = from + (to - from) * i / steps, a1 = from + (to - from) * (i + 1) / steps;
        Line(c, cx + rx * std::cos(a0), cy + ry * std::sin(a0), cx + rx * std::cos(a1),
             cy + ry * std::sin(a1), green, width);
    }
}

} // namespace

void TitlePicture(Image& c) {
    // A speckled ground: dark blue with cyan specks on a regular grid, every other row of them
    // shifted by half a step, so the ground is even and quiet behind the letters.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            c.Set(x, y, y % 3 == 1 && (x + (y / 3) % 2 * 3) % 6 == 0 ? teal : navy);
    for (int x = 0; x < c.width; ++x)
        c.Set(x, 0, teal), c.Set(x, c.height - 1, teal); // border rules
    HelpLine(c,
             {"Press ", "(S)", " to start, ", "(H)", " to see hi-scores, or ", "(ESC)", " to quit"},
             5);
    HelpLine(c,
             {"In the game: ", "Cursor keys", " move, ", "CTRL", " jumps, ", "ALT", " fires and ",
              "SPACE", " for menu"},
             29);
}

void LogoLetter(Image& c, int letter) {
    constexpr int screenY[8] = {0, 262, 280, 280, 280, 280, 279, 279};
    const int w = c.width;
    switch (letter) {
    case 1: // T
        Rect(c, 2, 4, c.width - 3, 19, green);
        Rect(c, 36, 4, 51, 81, green);
        break;
    case 2: // w
        for (const auto& s : {std::array<double, 4>{7, 4, 21, 58},
                              {21, 58, 36, 14},
                              {36, 14, 51, 58},
                              {51, 58, 66, 4}})
            Line(c, s[0], s[1], s[2], s[3], green, 13);
        Rect(c, 0, 0, w - 1, 1, none); // cut flat along the top
        break;
    case 3: // i
        Ellipse(c, 15, 8, 8, 8, green);
        Rect(c, 8, 21, 22, 63, green);
        break;
    case 4: // g
        Arc(c, 25, 22, 18, 17, 0, 2 * pi, 12);
        Rect(c, 38, 0, 51, 50, green);
        Arc(c, 27, 44, 20, 17, 0, pi * 0.9, 11);
        break;
    case 5: // s
        Arc(c, 30, 18, 22, 12, -pi * 1.5, -pi * 0.15, 12);
        Arc(c, 30, 44, 23, 14, -pi * 0.5, pi * 0.85, 12);
        break;
    case 6: // o
        Arc(c, 31.5, 33, 24, 25, 0, 2 * pi, 14);
        break;
    default: // n, standing on the line like the rest; the rows below it stay empty
        Ellipse(c, 30.5, 26, 24.5, 25, green); // the arch
        Rect(c, 4, 1, 17, 64, green);          // the stems
        Rect(c, 42, 26, 55, 64, green);
        Ellipse(c, 30, 30, 12.5, 19, none); // the counter
        Rect(c, 18, 30, 41, 64, none);
        Rect(c, 0, 0, 3, c.height - 1, none); // nothing left of the stem
        break;
    }
    Stripes(c, screenY[letter]);
    Replace(c, none, black0);
}

void ScoresHeading(Image& c) {
    Rect(c, 0, 0, c.width - 1, c.height - 1, black0);
    const int width = TextWidth("Hi-Scores", 3, 1);
    RingedLettering(c, "Hi-Scores", (c.width - width) / 2, 1, 3, 2, white, maroon);
}

void EnterNameHeading(Image& c) {
    Rect(c, 0, 0, c.width - 1, c.height - 1, black0);
    const int width = TextWidth("ENTER YOUR NAME", 2, 1);
    RingedLettering(c, "ENTER YOUR NAME", (c.width - width) / 2, 2, 2, 2, yellow, navy);
}

} // namespace art
