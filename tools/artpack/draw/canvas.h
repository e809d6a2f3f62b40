// Drawing primitives for the picture generator: fills, lines, ellipses, polygons, outlines and
// shading on a pixmap of the sixteen colours (transparent where nothing is drawn).
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "common/colour_names.h"
#include "tools/artpack/png_io.h"

namespace art {

using Canvas = Pixmap;
constexpr int none = transparent;

using namespace colours;

struct Pt {
    double x, y;
};

void Rect(Canvas& c, int x0, int y0, int x1, int y1, int colour); // corners inclusive
void Ellipse(Canvas& c, double cx, double cy, double rx, double ry, int colour);
void Ring(Canvas& c, double cx, double cy, double rx, double ry, double width, int colour);
void Line(Canvas& c, double x0, double y0, double x1, double y1, int colour, double width = 1);
void Poly(Canvas& c, std::initializer_list<Pt> points, int colour);
void PolyLine(Canvas& c, std::initializer_list<Pt> points, int colour, double width = 1);
// Every figure pixel next to a transparent one (or the picture's edge) becomes colour.
void Outline(Canvas& c, int colour);
// Within the rectangle, pixels of colour in a checker pattern become other.
void Dither(Canvas& c, int x0, int y0, int x1, int y1, int colour, int other, int phase = 0);
void Replace(Canvas& c, int from, int to);
Canvas MirrorX(const Canvas& c);
// Copies the figure pixels of src with its top-left at (x, y).
void Stamp(Canvas& dst, const Canvas& src, int x, int y);
// Sets pixels from a hand-drawn map with its top-left at (x, y), one string per row; each
// character takes its colour from the legend ({'k', ink}), characters not in it are left alone.
struct Swatch {
    char symbol;
    int colour;
};
void PixelMap(Canvas& c, int x, int y, std::initializer_list<std::string_view> rows,
              std::initializer_list<Swatch> legend);

} // namespace art
