// The figures' shading pass, faces, profiles, limbs and shoes.
#include "figure.h"

#include <algorithm>
#include <array>

namespace art {

namespace {

// Light shade (top edges) and dark shade (right and bottom edges) of each colour; -1 leaves
// that edge as it is.
constexpr std::array<std::array<int, 2>, 16> shades{{
    {-1, -1},         // 0 background
    {blue, ink},      // 1
    {lime, ink},      // 2
    {-1, navy},       // 3
    {red, ink},       // 4
    {violet, ink},    // 5
    {yellow, maroon}, // 6
    {white, grey},    // 7
    {silver, ink},    // 8
    {-1, navy},       // 9
    {-1, green},      // 10
    {-1, -1},         // 11 ink
    {-1, maroon},     // 12
    {-1, purple},     // 13
    {white, brown},   // 14
    {-1, silver},     // 15
}};

} // namespace

void Shade(Image& c, std::initializer_list<int> keep) {
    // The edge tests read this copy, because a pixel already recoloured in c would look like an
    // edge to its neighbours and the shading would creep inwards.
    const Image src = c;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const int k = src.At(x, y);
            if (k == none || std::find(keep.begin(), keep.end(), k) != keep.end()) continue;
            // Any colour that gets this far indexes the table unchecked, so it must be 0 to 15.
            const auto& s = shades[static_cast<std::size_t>(k)];
            // The top edge takes precedence: a top right corner of colour 9 has no light shade and
            // stays 9, although its right side would call for navy.
            if (src.At(x, y - 1) != k) {
                if (s[0] >= 0) c.Set(x, y, s[0]);
            } else if (src.At(x + 1, y) != k || src.At(x, y + 1) != k) {
                if (s[1] >= 0) c.Set(x, y, s[1]);
            }
        }
    }
}

void Finish(Image& c) {
    Outline(c, ink);
    // The outline survives this pass because the row for ink in shades is -1, -1.
    Shade(c);
}

void ShadeSide(Image& c, int colour, int shade, int width, bool lit) {
    const Image src = c;
    const int step = lit ? -1 : 1;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            if (src.At(x, y) != colour) continue;
            // Walks outwards up to width pixels. With width 3, a pixel followed by two of its own
            // colour and then ink is turned; meeting another colour first ends the walk, so
            // borders between parts stay unshaded.
            for (int d = 1; d <= width; ++d) {
                const int k = src.At(x + d * step, y);
                if (k == colour || k == shade) continue; // past the edge Finish shaded
                if (k == ink || k == none) c.Set(x, y, shade);
                break;
            }
        }
}

void Face(Image& c, int cx, int eyeY, int eyeGap, int skin, bool smile) {
    // The eyes mirror each other about the line between columns cx - 1 and cx: cx 20 and eyeGap 3
    // put ink at 17 and 22, white at 16 and 23.
    c.Set(cx - eyeGap, eyeY, ink);
    c.Set(cx + eyeGap - 1, eyeY, ink);
    c.Set(cx - eyeGap - 1, eyeY, white);
    c.Set(cx + eyeGap, eyeY, white);
    c.Set(cx, eyeY + 2, skin == brown ? maroon : brown);
    c.Set(cx - 1, eyeY + 3, skin == brown ? maroon : brown);
    if (smile) {
        c.Set(cx - 2, eyeY + 4, ink);
        Rect(c, cx - 1, eyeY + 5, cx + 1, eyeY + 5, ink);
        c.Set(cx + 2, eyeY + 4, ink);
    } else {
        Rect(c, cx - 1, eyeY + 5, cx + 1, eyeY + 5, maroon);
    }
}

void Limb(Image& c, Pt a, Pt b, double width, int colour) {
    Line(c, a.x, a.y, b.x, b.y, colour, width);
}

void Shoe(Image& c, int x, int bottom, int length, int height, int dir, int colour) {
    // The oval's centre lies a quarter length towards the toe: x 10, length 12 and dir 1 give 13,
    // so the shoe reaches further in front of x than behind.
    const double cx = x + dir * length / 4.0;
    Ellipse(c, cx, bottom - height / 2.0 + 0.5, length / 2.0, height / 2.0 + 0.5, colour);
    // Squares off the lower half so that the sole is flat where the oval alone would curve up.
    Rect(c, static_cast<int>(cx - length / 2.0 + 1), bottom - height / 2,
         static_cast<int>(cx + length / 2.0 - 1), bottom, colour);
}

} // namespace art
