// Drawing primitives on an image: fills, lines, ellipses, polygons, outlines and shading.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "common/colour_names.h"
#include "tools/artkit/image.h"

namespace art {

constexpr int none = transparent;

using namespace colours;

struct Pt {
    double x, y;
};

void Rect(Image& c, int x0, int y0, int x1, int y1, int colour); // corners inclusive
void Ellipse(Image& c, double cx, double cy, double rx, double ry, int colour);
void Ring(Image& c, double cx, double cy, double rx, double ry, double width, int colour);
void Line(Image& c, double x0, double y0, double x1, double y1, int colour, double width = 1);
void Poly(Image& c, std::initializer_list<Pt> points, int colour);
void PolyLine(Image& c, std::initializer_list<Pt> points, int colour, double width = 1);
// Every figure pixel next to a transparent one (or the picture's edge) becomes colour.
void Outline(Image& c, int colour);
// Within the rectangle, pixels of colour in a checker pattern become other.
void Dither(Image& c, int x0, int y0, int x1, int y1, int colour, int other, int phase = 0);
void Replace(Image& c, int from, int to);
Image MirrorX(const Image& c);
// Copies the figure pixels of src with its top-left at (x, y).
void Stamp(Image& dst, const Image& src, int x, int y);
// Sets pixels from a hand-drawn map with its top-left at (x, y), one string per row; each
// character takes its colour from the legend ({'k', ink}), characters not in it are left alone.
struct Swatch {
    char symbol;
    int colour;
};
void PixelMap(Image& c, int x, int y, std::initializer_list<std::string_view> rows,
              std::initializer_list<Swatch> legend);

} // namespace art
