// The hero's pictures on his body: in each facing the figure keeps to the columns that the rules
// give his body (walls and objects touch those), its tunic spans them, and both steps show two
// legs apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/image_record.h"
#include "common/play_geometry.h"
#include "content/pictures.h"
#include "game/presentation/picture_slots.h"
#include "game/world/rules.h"

namespace {

struct HeroCase {
    std::string name;
    int mask; // the picture's mask: 0 where the figure is
    int facing;
};

const HeroCase heroCases[] = {
    {"left, step 0", heroPicture::leftMask, facingLeft},
    {"left, step 1", heroPicture::leftMask + heroPicture::nextStep, facingLeft},
    {"right, step 0", heroPicture::rightMask, facingRight},
    {"right, step 1", heroPicture::rightMask + heroPicture::nextStep, facingRight},
};

bool Figure(const ImageRecord& mask, int x, int y) {
    return ImagePixel(mask, x, y) == 0;
}

// First and last figure columns in rows top..bottom.
struct Extent {
    int first = heroWidth, last = -1;
};
Extent ExtentOf(const ImageRecord& mask, int top, int bottom) {
    Extent e;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < ImageWidth(mask); ++x)
            if (Figure(mask, x, y)) {
                e.first = std::min(e.first, x);
                e.last = std::max(e.last, x);
            }
    return e;
}

// The rows of his picture: the tunic from the shoulders to the hem, the legs under it.
constexpr int tunicTop = 11, tunicBottom = 29, legsTop = 31, legsBottom = 38;

TEST(HeroPictures, KeepToTheBodyOfTheirFacingWithTheTunicAcrossIt) {
    for (const HeroCase& c : heroCases) {
        SCOPED_TRACE(c.name);
        const ImageRecord& mask = heroPictures[static_cast<std::size_t>(c.mask)];
        const BodySpan body = BodyOf(0, c.facing);
        const Extent whole = ExtentOf(mask, 0, ImageHeight(mask) - 1);
        EXPECT_GE(whole.first, body.left - 1); // one column of outline either side at most
        EXPECT_LE(whole.last, body.right + 1);
        const Extent tunic = ExtentOf(mask, tunicTop, tunicBottom);
        EXPECT_LE(tunic.first, body.left);
        EXPECT_GE(tunic.last, body.right);
        // The feet stand on the bottom row, under the body.
        const Extent feet = ExtentOf(mask, ImageHeight(mask) - 1, ImageHeight(mask) - 1);
        EXPECT_GE(feet.first, body.left - 1);
        EXPECT_LE(feet.last, body.right + 1);
        EXPECT_LE(feet.first, feet.last);
    }
}

// Either facing is the other mirrored about the middle of the two body spans, so a turn moves
// the figure as far as the body.
TEST(HeroPictures, FacingsMirrorAboutTheBodies) {
    const int axis = BodyOf(0, facingLeft).left + BodyOf(0, facingRight).right; // x + x' = axis
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        const ImageRecord& left = heroPictures[static_cast<std::size_t>(
            heroPicture::leftMask + step * heroPicture::nextStep)];
        const ImageRecord& right = heroPictures[static_cast<std::size_t>(
            heroPicture::rightMask + step * heroPicture::nextStep)];
        for (int y = 0; y < ImageHeight(right); ++y)
            for (int x = 0; x < ImageWidth(right); ++x) {
                const int mirrored = axis - x;
                const bool inLeft =
                    mirrored >= 0 && mirrored < ImageWidth(left) && Figure(left, mirrored, y);
                ASSERT_EQ(Figure(right, x, y), inLeft) << x << ", " << y;
            }
    }
}

// Below the hem some row crosses two legs with open ground between them.
TEST(HeroPictures, BothStepsShowTwoLegsApart) {
    for (const HeroCase& c : heroCases) {
        SCOPED_TRACE(c.name);
        const ImageRecord& mask = heroPictures[static_cast<std::size_t>(c.mask)];
        int widestGap = 0;
        for (int y = legsTop; y <= legsBottom; ++y) {
            const Extent row = ExtentOf(mask, y, y);
            int gap = 0;
            for (int x = row.first; x <= row.last; ++x) {
                gap = Figure(mask, x, y) ? 0 : gap + 1;
                widestGap = std::max(widestGap, gap);
            }
        }
        EXPECT_GE(widestGap, 2);
    }
}

} // namespace
