// The moving things besides the hero: the patrolling troll, the graveyard ghost, the shot's four
// frames and the coin.
#include <cmath>

#include "drawings.h"
#include "figure.h"

namespace art {

void Creature(Image& c) {
    // A hunched dungeon troll striding right, a club raised behind it. Its hide is dark green
    // with an olive belly, never the hero's bright green.
    auto noLime = [&c] { // green's lit edge would be the hero's colour
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if (c.At(x, y) == lime) c.Set(x, y, green);
    };
    Limb(c, {4, 5}, {9, 33}, 3.5, maroon); // club shaft
    Ellipse(c, 4.5, 7, 4.5, 7, brown);     // club head
    Limb(c, {14, 44}, {9, 55}, 7, green);  // far leg
    Limb(c, {9, 55}, {9, 60}, 6, green);
    Shoe(c, 9, 64, 11, 5, 1, green);
    Limb(c, {12, 24}, {8, 32}, 6, green); // far arm, up to the club
    Ellipse(c, 8, 32, 3.5, 3.5, green);
    Finish(c);
    noLime();
    Dither(c, 0, 0, c.width - 1, c.height - 1, green, grey); // the far limbs in shadow
    FinishedLayer(c, [](Image& n) {
        Limb(n, {21, 44}, {27, 54}, 8, green); // near leg
        Limb(n, {27, 54}, {27, 60}, 7, green);
        Shoe(n, 29, 64, 12, 5, 1, green);
        Ellipse(n, 18, 31, 11, 13, green);                       // hunched body
        Ellipse(n, 23, 35, 5.5, 6.5, brown);                     // belly
        Poly(n, {{8, 40}, {29, 40}, {31, 48}, {6, 48}}, maroon); // loincloth
        Poly(n, {{20, 8}, {19, 1}, {24, 7}}, silver);            // horns
        Poly(n, {{28, 8}, {31, 2}, {32, 9}}, silver);
        Ellipse(n, 26, 15, 8, 7.5, green);                        // head, thrust forward
        Poly(n, {{29, 16}, {38, 17}, {37, 24}, {27, 24}}, green); // heavy jaw
        Limb(n, {23, 25}, {31, 35}, 5.5, green);                  // near arm, dangling
        Ellipse(n, 32, 37, 3.5, 3.5, green);                      // fist
    });
    noLime();
    Rect(c, 29, 12, 31, 13, red); // eye
    c.Set(31, 12, yellow);
    Line(c, 27, 10, 33, 11, ink); // brow
    Line(c, 30, 20, 37, 20, ink); // mouth
    c.Set(32, 19, white);         // tusks
    c.Set(35, 19, white);
    c.Set(34, 15, ink);                                   // nostril
    for (int y = 3; y <= 11; y += 4) c.Set(3, y, silver); // studs on the club
    c.Set(6, 5, silver);
    for (int x = 10; x <= 28; x += 4) c.Set(x, 46, brown); // hem
    c.Set(14, 27, brown);                                  // warts
    c.Set(12, 34, brown);
    c.Set(17, 23, brown);
    c.Set(23, 29, brown);
    // Olive drab: the hide's green broken with brown, so hero and troll never share a colour.
    Dither(c, 0, 0, c.width - 1, c.height - 1, green, brown, 1);
}

void Ghost(Image& c) {
    // A sheet ghost with a ragged hem, arms raised.
    Ellipse(c, 18, 13, 11, 12, white);
    Rect(c, 7, 13, 29, 40, white);
    Poly(c, {{8, 18}, {1, 10}, {3, 7}, {11, 15}}, white);    // left arm
    Poly(c, {{28, 18}, {35, 10}, {33, 7}, {25, 15}}, white); // right arm
    for (int i = 0; i < 4; ++i) {                            // hem points
        const double x = 7 + i * 5.5;
        Poly(c, {{x, 39}, {x + 5.5, 39}, {x + 2.75 + (i % 2 ? 1 : -1), 47}}, white);
    }
    Finish(c);
    Dither(c, 24, 14, 28, 44, white, silver);
    Ellipse(c, 13.5, 12, 2.5, 3.5, ink); // eyes
    Ellipse(c, 22.5, 12, 2.5, 3.5, ink);
    c.Set(13, 11, blue);
    c.Set(22, 11, blue);
    Ellipse(c, 18, 21, 2.5, 3.5, ink); // wailing mouth
    c.Set(18, 19, maroon);
}

void Shot(Image& c, int frame) {
    // A spinning spark: four rays turned 22.5 degrees further each frame.
    const double angle = (frame - 1) * 3.14159265358979 / 8;
    const double cx = 5.5, cy = 5.5;
    for (int ray = 0; ray < 4; ++ray) {
        const double a = angle + ray * 3.14159265358979 / 2;
        Line(c, cx, cy, cx + 5.2 * std::cos(a), cy + 5.2 * std::sin(a), red, 2);
        Line(c, cx, cy, cx + 3.6 * std::cos(a + 0.785), cy + 3.6 * std::sin(a + 0.785), yellow,
             1.5);
    }
    Ellipse(c, cx + 0.5, cy + 0.5, 2.6, 2.6, yellow);
    Ellipse(c, cx + 0.5, cy + 0.5, 1.2, 1.2, white);
    Rect(c, 11, 0, 11, 11, none); // the last column stays clear in every frame
}

void Coin(Image& c) {
    // A gold coin with a crown, tilted a little.
    Ellipse(c, 8.5, 6.5, 8.5, 6.5, brown);
    Ellipse(c, 8.0, 6.0, 7.0, 5.0, yellow);
    Outline(c, ink);
    Poly(c, {{5, 8}, {5, 4}, {7, 6}, {8.5, 3}, {10, 6}, {12, 4}, {12, 8}}, brown); // crown
    c.Set(4, 3, white);
    c.Set(5, 2, white);
    c.Set(3, 4, white);
}

} // namespace art
