// Drawing primitives: rectangles, ellipses, rings, thick lines, polygons, outlines and bevels.
#include "tools/artkit/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

// The corners may come in any order. Nothing is clipped here or in the other primitives, because
// Image::Set ignores pixels outside the image.
void Rect(Image& c, int x0, int y0, int x1, int y1, int colour) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) c.Set(x, y, colour);
}

void Ellipse(Image& c, double cx, double cy, double rx, double ry, int colour) {
    // Returning here keeps the divisions below away from a zero radius.
    if (rx <= 0 || ry <= 0) return;
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry));
         ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx));
             x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            // The test uses the pixel's centre, hence the 0.5. With cx = 2 and rx = 2, column 0
            // gives -0.75 and is inside near the middle row, while column 4 gives 1.25 and is
            // outside, so the figure is 4 pixels wide.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) c.Set(x, y, colour);
        }
    }
}

void Ring(Image& c, double cx, double cy, double rx, double ry, double width, int colour) {
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry));
         ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx));
             x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            // The same test for the hole, whose radii are smaller by width. The floor of 0.1 keeps
            // the divisor positive when the ring is as thick as its radius.
            const double ix = (x + 0.5 - cx) / std::max(0.1, rx - width),
                         iy = (y + 0.5 - cy) / std::max(0.1, ry - width);
            if (dx * dx + dy * dy <= 1.0 && ix * ix + iy * iy > 1.0) c.Set(x, y, colour);
        }
    }
}

void Line(Image& c, double x0, double y0, double x1, double y1, int colour, double width) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    // Two steps per pixel of length leave no gaps: a length of 3 gives 6 steps. At least one step
    // is needed so that a line of zero length doesn't divide by zero and still draws its point.
    const int steps = std::max(1, static_cast<int>(std::ceil(len * 2)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        if (width <= 1) {
            c.Set(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), colour);
        } else {
            // Thick lines are a row of overlapping discs of diameter width, which gives them round
            // ends.
            Ellipse(c, x, y, width / 2, width / 2, colour);
        }
    }
}

void Poly(Image& c, std::initializer_list<Pt> points, int colour) {
    const std::vector<Pt> p(points);
    if (p.size() < 3) return;
    double top = p[0].y, bottom = p[0].y;
    for (const Pt& q : p) top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        // Rows are filled by where their centre line crosses the edges. For the triangle (0,0),
        // (4,0), (0,4), row 1 has sy = 1.5 and crossings at 0 and 2.5, which round to 0 and 3 and
        // fill columns 0 to 2.
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const Pt& a = p[i];
            const Pt& b = p[(i + 1) % p.size()];
            // One end is included and the other is not, so a corner lying exactly on the centre
            // line isn't counted twice where an edge passes through, and crossings come in pairs.
            // Level edges never match, so b.y - a.y is not zero here.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // Each pair bounds one filled stretch, with the right end left out. Where a polygon
        // overlaps itself, the doubly covered part stays empty.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::lround(xs[i]));
                 x < static_cast<int>(std::lround(xs[i + 1])); ++x)
                c.Set(x, y, colour);
    }
}

// The last point is not joined to the first; repeat it to close the shape.
void PolyLine(Image& c, std::initializer_list<Pt> points, int colour, double width) {
    const std::vector<Pt> p(points);
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        Line(c, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, colour, width);
}

void Outline(Image& c, int colour) {
    // Neighbours are read from an unchanged copy. If colour is none, testing the image being
    // edited would strip the figure pixel after pixel instead of removing one layer.
    const Image src = c;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            if (src.At(x, y) == none) continue;
            const bool edge = src.At(x - 1, y) == none || src.At(x + 1, y) == none ||
                              src.At(x, y - 1) == none || src.At(x, y + 1) == none;
            if (edge) c.Set(x, y, colour);
        }
    }
}

void Dither(Image& c, int x0, int y0, int x1, int y1, int colour, int other, int phase) {
    // A phase of 1 swaps the two halves of the checker: phase 0 changes (0,0) and (1,1), phase 1
    // changes (1,0) and (0,1).
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (c.At(x, y) == colour && ((x + y + phase) & 1) == 0) c.Set(x, y, other);
}

void Replace(Image& c, int from, int to) {
    for (auto& p : c.pixels)
        if (p == from) p = static_cast<std::uint8_t>(to);
}

Image MirrorX(const Image& c) {
    Image m(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) m.Set(c.width - 1 - x, y, c.At(x, y));
    return m;
}

void Stamp(Image& dst, const Image& src, int x, int y) {
    for (int j = 0; j < src.height; ++j)
        for (int i = 0; i < src.width; ++i)
            if (src.At(i, j) != none) dst.Set(x + i, y + j, src.At(i, j));
}

void PixelMap(Image& c, int x, int y, std::initializer_list<std::string_view> rows,
              std::initializer_list<Swatch> legend) {
    // The whole legend is searched for each character, so if a symbol is listed twice the later
    // colour wins.
    int row = 0;
    for (std::string_view r : rows) {
        for (std::size_t i = 0; i < r.size(); ++i)
            for (const Swatch& k : legend)
                if (k.symbol == r[i]) c.Set(x + static_cast<int>(i), y + row, k.colour);
        ++row;
    }
}

} // namespace art
