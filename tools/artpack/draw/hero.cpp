// Bodwin, facing right: a peasant lad in a green tunic. Step 0 strides, step 1 passes.
#include "drawings.h"
#include "figure.h"

namespace art {

namespace {

constexpr int skin = yellow;
constexpr int farLeg = purple;

// The near hand: a round fist of skin in a black outline, centred on (x, y).
void Fist(Image& c, int x, int y) {
    PixelMap(c, x - 2, y - 2, {".kkk.", "kyyyk", "kyyyk", "kyyyk", ".kkk."},
             {{'k', ink}, {'y', skin}});
}

void HeroBody(Image& c, bool stride) {
    // Legs, the far one first: hose and boots. The far leg is laid in a stand-in colour that
    // the shadow replaces once the figure is shaded.
    if (stride) {
        Limb(c, {18, 29}, {13, 36}, 5.5, farLeg);
        Limb(c, {13, 36}, {12, 39}, 5, farLeg);
        Shoe(c, 11, 42, 8, 4, 1, ink);
        Limb(c, {22, 29}, {27, 35}, 5.5, brown);
        Limb(c, {27, 35}, {28, 39}, 5, brown);
        Shoe(c, 28, 42, 9, 5, 1, grey);
    } else {
        Limb(c, {19, 29}, {17, 35}, 5.5, farLeg);
        Limb(c, {17, 35}, {15, 39}, 5, farLeg);
        Shoe(c, 15, 42, 8, 4, 1, ink);
        Limb(c, {21, 29}, {23, 35}, 5.5, brown);
        Limb(c, {23, 35}, {21, 39}, 5, brown);
        Shoe(c, 22, 42, 9, 5, 1, grey);
    }
    // Far arm.
    if (stride)
        Limb(c, {18, 16}, {25, 24}, 4, green);
    else
        Limb(c, {18, 16}, {15, 24}, 4, green);
    // Tunic with a flared skirt and a belt.
    Poly(c, {{14, 14}, {26, 14}, {27, 22}, {29, 31}, {12, 31}, {14, 22}}, lime);
    Rect(c, 13, 24, 27, 25, maroon);
    // Neck and head, facing right.
    Rect(c, 19, 12, 22, 14, skin);
    Ellipse(c, 21, 7.5, 5.5, 6, skin);
    Rect(c, 24, 10, 25, 12, skin); // chin
    // Hair: a mop over the crown and down the back of the head.
    Ellipse(c, 20, 3.5, 6.5, 3.5, brown);
    Rect(c, 15, 3, 18, 11, brown);
    c.Set(14, 9, brown), c.Set(14, 10, brown);
    Rect(c, 24, 3, 26, 4, brown); // fringe
    // Near arm, swinging against the stride; the fist is put on after shading.
    if (stride)
        Limb(c, {20, 16}, {14, 23}, 4, lime);
    else
        Limb(c, {20, 16}, {24, 23}, 4, lime);
}

void Hero(Image& c, bool stride) {
    HeroBody(c, stride);
    Finish(c);
    // The far leg is the same brown hose as the near one, in shadow: dithered with dark grey.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (c.At(x, y) == farLeg || c.At(x, y) == violet)
                c.Set(x, y, (x + y) % 2 ? brown : grey);
    c.Set(23, 7, ink); // eye under a dark brow
    Rect(c, 22, 5, 24, 5, maroon);
    // A short nose in the skin's shade, one pixel ahead of the face, under the outline.
    PixelMap(c, 24, 6, {"..k.", ".y6k", "y66k", "..k."}, {{'k', ink}, {'6', brown}, {'y', skin}});
    Rect(c, 23, 11, 24, 11, maroon); // mouth
    c.Set(25, 10, maroon);
    c.Set(19, 7, brown); // ear
    c.Set(19, 8, brown);
    c.Set(20, 8, brown);
    c.Set(21, 24, yellow); // buckle
    if (stride)
        Fist(c, 13, 24);
    else
        Fist(c, 25, 24);
    for (int x = 14; x <= 27; x += 3) c.Set(x, 29, green);
}

} // namespace

void HeroStep0(Image& c) {
    Hero(c, true);
}
void HeroStep1(Image& c) {
    Hero(c, false);
}

} // namespace art
