// A standing person drawn from its measurements: legs or robe, torso, arms, head, hair and face.
#include "person.h"

#include "figure.h"

#include <algorithm>
#include <cmath>

namespace art {

// The shoulder line leaves one row free below the head box: top 4 and headH 20 give row 25. WaistY
// and DrawPerson both measure from it, so moving it shifts torso, arms, neck and long hair
// together.
int ShoulderY(const Person& p) {
    return p.top + p.headH + 1;
}
// A waistY of zero or less means "work it out": 40% of the way from shoulder to bottom row. With
// height 100 and shoulder 25 that is 25 + 74 * 4 / 10 = 54; multiplying first keeps the integer
// division from giving zero.
int WaistY(const Image& c, const Person& p) {
    return p.waistY > 0 ? p.waistY : ShoulderY(p) + (c.height - 1 - ShoulderY(p)) * 4 / 10;
}

// Parts are painted back to front, so the order of the blocks decides what covers what: legs,
// shoes, torso, arms, hands, neck, head, hair. Joints left with a negative x get a default
// standing pose; only x is tested, so a placed joint needs x of 0 or more.
void DrawPerson(Image& c, const Person& p) {
    const int bottom = c.height - 1;
    const int shoulder = ShoulderY(p);
    const int waist = WaistY(c, p);
    const double lx = p.cx - p.footGap / 2.0, rx = p.cx + p.footGap / 2.0;
    // Legs and feet: straight down to the bottom row, or bent at the knee to a foot placed
    // anywhere (sitting, dancing).
    const Pt lf = p.leftFoot.x >= 0 ? p.leftFoot : Pt{lx, bottom - 3.0};
    const Pt rf = p.rightFoot.x >= 0 ? p.rightFoot : Pt{rx, bottom - 3.0};
    // A robe hides the legs, so they are skipped, but the shoes below are still drawn at the same
    // feet.
    if (!p.robe) {
        const auto leg = [&](double hipX, Pt knee, Pt foot) {
            const Pt hip{hipX, static_cast<double>(waist)};
            if (knee.x >= 0) {
                Limb(c, hip, knee, p.legW, p.trousers);
                Limb(c, knee, foot, p.legW, p.trousers);
            } else {
                Limb(c, hip, foot, p.legW, p.trousers);
            }
        };
        leg(p.cx - p.waistW / 4.0, p.leftKnee, lf);
        leg(p.cx + p.waistW / 4.0, p.rightKnee, rf);
        // Fills the crotch between the two hips, which start waistW / 2 apart.
        Rect(c, static_cast<int>(p.cx - 1), waist, static_cast<int>(p.cx), waist + p.legW,
             p.trousers);
    }
    const int shoeH = std::max(3, c.height / 22);
    // The 3 added here undoes the 3 taken off the default foot, so a standing shoe is placed at
    // the bottom row.
    Shoe(c, static_cast<int>(lf.x), static_cast<int>(lf.y) + 3, p.legW + 4, shoeH, -1, p.shoes);
    Shoe(c, static_cast<int>(rf.x), static_cast<int>(rf.y) + 3, p.legW + 4, shoeH, 1, p.shoes);
    // Torso, or robe to the ankles.
    const double sw = p.shoulderW / 2.0, ww = p.waistW / 2.0;
    if (p.robe) {
        const double hw = p.hemW / 2.0;
        Poly(c,
             {{p.cx - sw, static_cast<double>(shoulder) + 2},
              {p.cx - sw + 2, static_cast<double>(shoulder)},
              {p.cx + sw - 2, static_cast<double>(shoulder)},
              {p.cx + sw, static_cast<double>(shoulder) + 2},
              {p.cx + ww, static_cast<double>(waist)},
              {p.cx + hw, bottom - shoeH + 1.0},
              {p.cx - hw, bottom - shoeH + 1.0},
              {p.cx - ww, static_cast<double>(waist)}},
             p.shirt);
    } else {
        // The torso runs 2 rows past the waist to overlap the leg tops. The shoulder corners are
        // cut by 2 pixels, so shoulderW must be at least 4 or they cross.
        Poly(c,
             {{p.cx - sw, static_cast<double>(shoulder) + 2},
              {p.cx - sw + 2, static_cast<double>(shoulder)},
              {p.cx + sw - 2, static_cast<double>(shoulder)},
              {p.cx + sw, static_cast<double>(shoulder) + 2},
              {p.cx + ww, waist + 2.0},
              {p.cx - ww, waist + 2.0}},
             p.shirt);
    }
    // Arms.
    const int sleeve = p.sleeve < 0 ? p.shirt : p.sleeve;
    const double armLen = (waist - shoulder) * 1.15;
    // Each shoulder joint sits half an arm width inside the torso edge, keeping the arm's outer
    // side in line with it.
    const Pt ls{p.cx - sw + p.armW / 2, shoulder + p.armW / 2},
        rs{p.cx + sw - p.armW / 2, shoulder + p.armW / 2};
    const Pt lh = p.leftHand.x >= 0 ? p.leftHand : Pt{ls.x - 2, ls.y + armLen};
    const Pt rh = p.rightHand.x >= 0 ? p.rightHand : Pt{rs.x + 2, rs.y + armLen};
    // Hands must be settled first, since a default elbow is the midpoint of shoulder and hand,
    // pushed one pixel outward for a slight bend.
    const Pt le = p.leftElbow.x >= 0 ? p.leftElbow : Pt{(ls.x + lh.x) / 2 - 1, (ls.y + lh.y) / 2};
    const Pt re = p.rightElbow.x >= 0 ? p.rightElbow : Pt{(rs.x + rh.x) / 2 + 1, (rs.y + rh.y) / 2};
    Limb(c, ls, le, p.armW, sleeve);
    Limb(c, le, lh, p.armW, sleeve);
    Limb(c, rs, re, p.armW, sleeve);
    Limb(c, re, rh, p.armW, sleeve);
    if (p.bareHands) {
        Ellipse(c, lh.x, lh.y + 1, p.armW / 2 + 0.6, p.armW / 2 + 0.8, p.skin);
        Ellipse(c, rh.x, rh.y + 1, p.armW / 2 + 0.6, p.armW / 2 + 0.8, p.skin);
    }
    // Neck, head, hair.
    if (p.hairStyle == Hair::wild) { // a bush of hair standing out round the head, in tufts
        const double hy = p.top + p.headH * 0.38;
        Ellipse(c, p.cx, hy, p.headW * 0.92, p.headH * 0.7, p.hair);
        for (int i = 0; i < 7; ++i) {
            // Rows grow downward, so angles from 0.95 to about 2.05 pi sweep from the left over
            // the crown to the right; i = 3 points almost straight up.
            const double a = 3.14159 * (0.95 + i * 0.183);
            const double tx = p.cx + std::cos(a) * p.headW * 1.2,
                         ty = hy + std::sin(a) * p.headH * 0.95;
            Poly(
                c,
                {{p.cx + std::cos(a - 0.3) * p.headW * 0.6, hy + std::sin(a - 0.3) * p.headH * 0.5},
                 {tx, ty},
                 {p.cx + std::cos(a + 0.3) * p.headW * 0.6,
                  hy + std::sin(a + 0.3) * p.headH * 0.5}},
                p.hair);
        }
    }
    // Overlaps the chin and the collar by a little so no gap shows at either end.
    Rect(c, static_cast<int>(p.cx - 1), p.top + p.headH - 2, static_cast<int>(p.cx + 1),
         shoulder + 1, p.skin);
    Ellipse(c, p.cx, p.top + p.headH / 2.0, p.headW / 2.0, p.headH / 2.0, p.skin);
    const double hx = p.cx, hy = p.top + p.headH / 2.0;
    switch (p.hairStyle) {
    case Hair::bald: break;
    case Hair::short_:
        Ellipse(c, hx, p.top + p.headH * 0.16, p.headW / 2.0 + 0.5, p.headH * 0.22, p.hair);
        Rect(c, static_cast<int>(hx - p.headW / 2.0), static_cast<int>(p.top + p.headH * 0.2),
             static_cast<int>(hx - p.headW / 2.0 + 1), static_cast<int>(p.top + p.headH * 0.45),
             p.hair);
        Rect(c, static_cast<int>(hx + p.headW / 2.0 - 2), static_cast<int>(p.top + p.headH * 0.2),
             static_cast<int>(hx + p.headW / 2.0 - 1), static_cast<int>(p.top + p.headH * 0.45),
             p.hair);
        break;
    case Hair::fringe:
        Ellipse(c, hx, p.top + p.headH * 0.18, p.headW / 2.0 + 0.5, p.headH * 0.24, p.hair);
        Rect(c, static_cast<int>(hx - p.headW / 2.0), static_cast<int>(hy - 1),
             static_cast<int>(hx - p.headW / 2.0 + 1), static_cast<int>(hy + 2), p.hair);
        Rect(c, static_cast<int>(hx + p.headW / 2.0 - 2), static_cast<int>(hy - 1),
             static_cast<int>(hx + p.headW / 2.0 - 1), static_cast<int>(hy + 2), p.hair);
        break;
    // The side locks reach 3 rows below the shoulder line and cover the torso there, which works
    // because hair comes last.
    case Hair::long_:
        Ellipse(c, hx, p.top + p.headH * 0.18, p.headW / 2.0 + 1, p.headH * 0.24, p.hair);
        Rect(c, static_cast<int>(hx - p.headW / 2.0 - 1), static_cast<int>(hy - 2),
             static_cast<int>(hx - p.headW / 2.0 + 1), shoulder + 3, p.hair);
        Rect(c, static_cast<int>(hx + p.headW / 2.0 - 2), static_cast<int>(hy - 2),
             static_cast<int>(hx + p.headW / 2.0), shoulder + 3, p.hair);
        break;
    case Hair::wild: break;
    }
}

// Call this after DrawPerson, whose head ellipse would paint over the features. With headH 20 the
// eyes sit 20 * 2 / 5 + 1 = 9 rows below the top.
void PersonFace(Image& c, const Person& p, bool smile) {
    const int cx = static_cast<int>(p.cx);
    const int eyeY = p.top + p.headH * 2 / 5 + 1;
    Face(c, cx, eyeY, std::max(2, p.headW / 4), p.skin, smile);
}

} // namespace art
