// Bodwin: a peasant lad in a green tunic. Step 0 strides (and is his stance), step 1 passes.
// He is drawn on his body, the columns the walls and objects touch: facing right columns 4-18
// of the picture, facing left 20-34, with the outline one column either side.
#include "common/play_geometry.h"
#include "drawings.h"
#include "figure.h"

namespace art {

namespace {

constexpr int skin = yellow;
constexpr int farLeg = purple;

// The near hand: a round fist of skin in a black outline, centred on (x, y).
void Fist(Image& c, int x, int y) {
    PixelMap(c, x - 2, y - 2, {".kkk.", "kyyyk", "kyyyk", ".kkk."}, {{'k', ink}, {'y', skin}});
}

// Where the limbs go in one step, facing right: hip, knee and ankle of each leg, the sole and
// heel of each shoe, the shoulder-to-hand line of each arm.
struct Leg {
    Pt hip, knee, ankle;
    int heel, sole, length, height;
};
struct Pose {
    Leg far, near;
    Pt farHand, nearHand;
};

// Stride: the far leg back, the near leg forward, the arms swinging against them. Passing: the
// near leg upright under him, the far one lifted behind with its heel up, so the two never merge.
constexpr Pose stride{{{9, 29}, {7, 34}, {5.5, 38.5}, 5, 42, 6, 4},
                      {{13, 29}, {15, 34}, {16, 38.5}, 12, 42, 7, 5},
                      {17, 22},
                      {6, 22}};
constexpr Pose passing{{{9, 29}, {8, 33}, {5.5, 36}, 4, 38, 5, 3},
                       {{13, 29}, {13.5, 34}, {13.5, 38.5}, 11, 42, 8, 5},
                       {10, 22},
                       {14, 23}};

void LegOf(Image& c, const Leg& leg, int colour, int shoe) {
    Limb(c, leg.hip, leg.knee, 5, colour);
    Limb(c, leg.knee, leg.ankle, 4.5, colour);
    Shoe(c, leg.heel, leg.sole, leg.length, leg.height, 1, shoe);
}

void HeroBody(Image& c, const Pose& p) {
    // Legs, the far one first: hose and boots. The far leg is laid in a stand-in colour that
    // the shadow replaces once the figure is shaded.
    LegOf(c, p.far, farLeg, ink);
    LegOf(c, p.near, brown, grey);
    Limb(c, {12, 14}, p.farHand, 3.5, green); // far arm, behind the tunic
    // Tunic with a flared skirt and a belt; the hem spans the whole body.
    Poly(c,
         {{5.5, 13}, {8, 11}, {16, 11}, {17.5, 13}, {17.5, 22}, {19.5, 30.5}, {3, 30.5}, {5.5, 22}},
         lime);
    Rect(c, 5, 23, 17, 24, maroon);
}

// The head in profile, facing right, over columns 7-18 and rows 0-10 (the neck): ten rows high
// and eleven columns wide, so that it is round at the screen's tall pixels. Hair in brown with
// a yellow sheen and a dark red shade, skin flat with brown for the ear.
void Head(Image& c) {
    PixelMap(c, 7, 0,
             {"...kkkkk....", "..kHHhhhkk..", ".kHhhhhhhhk.", "khhhhhhhhhhk", "khhhhyyyyhk.",
              "khhh6yyykyk.", "khhh6yyyyyyk", ".khmyyyyyyk.", ".kmmyyyyy4k.", "..kkyyyyyk..",
              "...kyyyk...."},
             {{'k', ink},
              {'h', brown},
              {'H', yellow},
              {'m', maroon},
              {'y', skin},
              {'6', brown},
              {'4', maroon}});
}

void Hero(Image& c, const Pose& p) {
    HeroBody(c, p);
    Finish(c);
    // The far leg is the same brown hose as the near one, in shadow: dithered with dark grey.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (c.At(x, y) == farLeg || c.At(x, y) == violet)
                c.Set(x, y, (x + y) % 2 ? brown : grey);
    for (int x = 5; x <= 17; x += 3) c.Set(x, 28, green);
    c.Set(11, 24, yellow); // buckle
    // The near arm, swinging against the near leg, outlined over the tunic, and its fist.
    FinishedLayer(c, [&p](Image& layer) { Limb(layer, {12, 13}, p.nearHand, 4, lime); });
    Fist(c, static_cast<int>(p.nearHand.x), static_cast<int>(p.nearHand.y) + 1);
    Head(c);
}

// Facing left: the right-facing picture mirrored, then moved one column left so that its body
// lands on the left-facing span (mirroring alone would put it on columns 21-35).
void FacingLeft(Image& c, const Pose& p) {
    Image right(c.width, c.height);
    Hero(right, p);
    const Image mirrored = MirrorX(right);
    constexpr int shift =
        (heroWidth - 1 - bodyInsetFacingRight - bodyWidth + 1) - bodyInsetFacingLeft;
    Stamp(c, mirrored, -shift, 0);
}

} // namespace

void HeroStep0(Image& c) {
    Hero(c, stride);
}
void HeroStep1(Image& c) {
    Hero(c, passing);
}
void HeroLeftStep0(Image& c) {
    FacingLeft(c, stride);
}
void HeroLeftStep1(Image& c) {
    FacingLeft(c, passing);
}

} // namespace art
