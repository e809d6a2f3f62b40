// The stroked text draws exactly the extent it measures, where its justification says, scaled by
// the user ratios; ratios of zero and odd characters are harmless.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "ink.h"

namespace {

class TextExtent : public ::testing::Test {
  protected:
    void SetUp() override {
        OpenHeadless();
        SetTextJustify(leftText, topText);
    }
};

struct Style {
    int font, size;
    int mx = 1, dx = 1, my = 1, dy = 1;
};

void Apply(const Style& s) {
    SetTextStyle(s.font, 0, s.size);
    if (s.mx != 1 || s.dx != 1 || s.my != 1 || s.dy != 1) SetUserCharSize(s.mx, s.dx, s.my, s.dy);
}

std::string Describe(const Style& s, std::string_view text) {
    return "font " + std::to_string(s.font) + " size " + std::to_string(s.size) + " user " +
           std::to_string(s.mx) + "/" + std::to_string(s.dx) + "," + std::to_string(s.my) + "/" +
           std::to_string(s.dy) + " '" + std::string(text) + "'";
}

// Each string reaches the face's highest ink with "(" and its lowest with ")" or "y", and starts
// and ends with ink, so the drawn box must be the measured box exactly.
TEST_F(TextExtent, DrawnBoxIsTheMeasuredBox) {
    const Style styles[] = {{smallFont, 1},
                            {smallFont, 1, 5, 5, 8, 4},
                            {simplexFont, 1},
                            {simplexFont, 1, 260, 50, 120, 60},
                            {simplexFont, 1, 7, 50, 3, 60},
                            {tripleScriptFont, 1},
                            {tripleScriptFont, 1, 13, 20, 3, 1},
                            {tripleScriptFont, 14},
                            {complexFont, 1},
                            {complexFont, 3},
                            {complexFont, 4},
                            {complexFont, 7}};
    const std::string_view texts[] = {
        "(y)", "(Give way)", "(x - 1) * 2 = y", "(Mr. Rat, Wowbagger)", "(y", "(a  b  y)"};
    for (const Style& style : styles)
        for (std::string_view text : texts) {
            Apply(style);
            const int width = TextWidth(text), height = TextHeight(text);
            const InkBox ink = DrawnInk(10, 20, text);
            const std::string what = Describe(style, text);
            if (10 + width > screenWidth || 20 + height > screenHeight) continue; // clipped
            EXPECT_EQ(ink.left, 10) << what;
            EXPECT_EQ(ink.top, 20) << what;
            EXPECT_EQ(ink.Width(), width) << what;
            EXPECT_EQ(ink.Height(), height) << what;
        }
}

// Every text lies inside the measured box, whatever its letters; lines share a height.
TEST_F(TextExtent, AnyTextLiesInsideItsBox) {
    std::string printable;
    for (int c = 32; c <= 126; ++c) printable += static_cast<char>(c);
    const std::string_view texts[] = {"a", "HELLO", "on", "_", "'\"`", "~", "-", printable};
    for (int font : {smallFont, simplexFont, tripleScriptFont, complexFont}) {
        SetTextStyle(font, 0, 1);
        const int lineHeight = TextHeight("");
        for (std::string_view text : texts) {
            const InkBox ink = DrawnInk(2, 30, text);
            const std::string what = std::to_string(font) + " '" + std::string(text) + "'";
            EXPECT_EQ(TextHeight(text), lineHeight) << what;
            ASSERT_FALSE(ink.Empty()) << what;
            EXPECT_GE(ink.left, 2) << what;
            EXPECT_LE(ink.right, 2 + TextWidth(text) - 1) << what;
            EXPECT_GE(ink.top, 30) << what;
            EXPECT_LE(ink.bottom, 30 + lineHeight - 1) << what;
        }
        // The glyphs together reach the top and the bottom of the line box.
        int top = screenHeight, bottom = -1;
        for (char c : printable) {
            const InkBox ink = DrawnInk(2, 30, std::string_view(&c, 1));
            if (ink.Empty()) continue;
            top = std::min(top, ink.top);
            bottom = std::max(bottom, ink.bottom);
        }
        EXPECT_EQ(top, 30) << font;
        EXPECT_EQ(bottom, 30 + lineHeight - 1) << font;
    }
}

// Blanks count with their advance; characters outside 32..126 draw nothing and take no room.
TEST_F(TextExtent, BlanksAndOtherCharacters) {
    SetTextStyle(complexFont, 0, 1);
    EXPECT_EQ(TextWidth(""), 0);
    EXPECT_GT(TextWidth(" "), 0);
    EXPECT_GT(TextWidth("  A"), TextWidth("A"));
    EXPECT_EQ(TextWidth("A\x01\x7f\x80\xff"
                        "B"),
              TextWidth("AB"));
    EXPECT_EQ(TextWidth("\t\n\xe9"), 0);
    EXPECT_TRUE(DrawnInk(100, 100, "\x01\x1f\x7f\x80\xc3\xa9\xff").Empty());
    EXPECT_TRUE(DrawnInk(100, 100, "    ").Empty());

    // A leading blank moves the ink right by the blank's width when left-justified.
    const InkBox plain = DrawnInk(100, 100, "(y)");
    const InkBox led = DrawnInk(100, 100, " (y)");
    EXPECT_EQ(led.left - plain.left, TextWidth(" (y)") - TextWidth("(y)"));
}

// Horizontal left, centre, right and vertical top, centre, bottom place the box at the point;
// centred text sits a few pixels below it (five in the script face, seven in the complex one), as
// the screens' layouts expect.
TEST_F(TextExtent, JustificationPlacesTheBox) {
    struct Case {
        int horizontal, vertical;
    };
    const Case cases[] = {
        {leftText, topText},    {centerText, topText},    {rightText, topText},
        {leftText, centerText}, {centerText, centerText}, {rightText, centerText},
        {leftText, bottomText}, {centerText, bottomText}, {rightText, bottomText}};
    const std::string_view text = "(Quit many)";
    for (int font : {tripleScriptFont, complexFont}) {
        const int drop = font == complexFont ? 7 : 5;
        for (int size : {1, 4}) {
            SetTextStyle(font, 0, size);
            const int w = TextWidth(text), h = TextHeight(text);
            for (const Case& c : cases) {
                SetTextJustify(c.horizontal, c.vertical);
                const InkBox ink = DrawnInk(320, 175, text);
                const std::string what = std::to_string(font) + "/" + std::to_string(size) + " " +
                                         std::to_string(c.horizontal) + "," +
                                         std::to_string(c.vertical);
                const int left = c.horizontal == leftText     ? 320
                                 : c.horizontal == centerText ? 320 - w / 2
                                                              : 320 - w + 1;
                const int top = c.vertical == topText      ? 175
                                : c.vertical == centerText ? 175 - h / 2 + drop
                                                           : 175 - h + 1;
                EXPECT_EQ(ink.left, left) << what;
                EXPECT_EQ(ink.right, left + w - 1) << what;
                EXPECT_EQ(ink.top, top) << what;
                EXPECT_EQ(ink.bottom, top + h - 1) << what;
            }
        }
    }
}

// User ratios scale the normal extent of the current size, up to the rounding of one pixel.
TEST_F(TextExtent, UserSizesScaleByTheirRatios) {
    struct Ratio {
        int mx, dx, my, dy;
    };
    const Ratio ratios[] = {{2, 1, 3, 1},   {1, 2, 1, 2},  {13, 5, 2, 1},     {5, 5, 8, 4},
                            {70, 20, 3, 1}, {1, 20, 3, 1}, {190, 80, 60, 60}, {3, 1, 1, 3}};
    const std::string_view text = "(Thicket Raid)";
    for (int font : {smallFont, simplexFont, tripleScriptFont, complexFont}) {
        SetTextStyle(font, 0, 1);
        const double w = TextWidth(text) - 1, h = TextHeight(text) - 1;
        for (const Ratio& r : ratios) {
            SetUserCharSize(r.mx, r.dx, r.my, r.dy);
            const std::string what = std::to_string(font) + " " + std::to_string(r.mx) + "/" +
                                     std::to_string(r.dx) + "," + std::to_string(r.my) + "/" +
                                     std::to_string(r.dy);
            // The glyphs are scaled point by point, each point rounded once.
            EXPECT_NEAR(TextWidth(text) - 1, w * r.mx / r.dx, 1.0 + 0.5 * r.mx / r.dx) << what;
            EXPECT_NEAR(TextHeight(text) - 1, h * r.my / r.dy, 1.0 + 0.5 * r.my / r.dy) << what;
        }
        // A new style starts from the normal size again.
        SetTextStyle(font, 0, 1);
        EXPECT_EQ(TextWidth(text) - 1, w) << font;
    }
    // Sizes grow with their number, and sizes above 10 draw as 10.
    int previous = 0;
    for (int size = 1; size <= 10; ++size) {
        SetTextStyle(complexFont, 0, size);
        EXPECT_GT(TextWidth(text), previous) << size;
        previous = TextWidth(text);
    }
    SetTextStyle(complexFont, 0, 14);
    EXPECT_EQ(TextWidth(text), previous);
    SetTextStyle(complexFont, 0, 0);
    const int smallest = TextWidth(text);
    SetTextStyle(complexFont, 0, 1);
    EXPECT_EQ(TextWidth(text), smallest);
}

// Ratios of zero or below, and zero divisors, draw nothing and measure nothing.
TEST_F(TextExtent, ZeroRatiosDrawNothing) {
    const int ratios[][4] = {{0, 50, 0, 60}, {0, 1, 3, 1}, {3, 1, 0, 1},  {1, 0, 1, 1},
                             {1, 1, 1, 0},   {0, 0, 0, 0}, {-5, 1, 2, 1}, {2, -1, 2, 1}};
    SetTextJustify(centerText, centerText);
    for (const auto& r : ratios) {
        SetTextStyle(simplexFont, 0, 1);
        SetUserCharSize(r[0], r[1], r[2], r[3]);
        const std::string what = std::to_string(r[0]) + "/" + std::to_string(r[1]) + "," +
                                 std::to_string(r[2]) + "/" + std::to_string(r[3]);
        EXPECT_EQ(TextWidth("Thicket"), 0) << what;
        EXPECT_EQ(TextHeight("Thicket"), 0) << what;
        EXPECT_TRUE(DrawnInk(320, 98, "Thicket").Empty()) << what;
    }
}

// Text far off the page, or enormous, is clipped without harm.
TEST_F(TextExtent, ExtremesAreClipped) {
    SetTextStyle(complexFont, 0, 10);
    SetUserCharSize(32767, 1, 32767, 1);
    EXPECT_GT(TextWidth("W"), 0);
    DrawnInk(320, 175, "WWWW");
    SetTextJustify(rightText, bottomText);
    for (int x : {INT_MIN, -100000, 0, 639, 100000, INT_MAX})
        for (int y : {INT_MIN, 0, 349, INT_MAX}) DrawnInk(x, y, "Far away");
    SetUserCharSize(INT_MAX, 1, INT_MAX, 1);
    const std::string endless(100000, 'W');
    EXPECT_GT(TextWidth(endless), 0);
    EXPECT_EQ(TextWidth(endless), TextWidth(std::string_view(endless).substr(0, 255)));
    DrawnInk(INT_MIN, INT_MIN, endless);

    SetTextStyle(complexFont, 0, 1);
    SetTextJustify(leftText, topText);
    const InkBox edge = DrawnInk(-5, -3, "W(");
    EXPECT_EQ(edge.left, 0);
    EXPECT_EQ(edge.top, 0);
    EXPECT_TRUE(DrawnInk(INT_MAX, INT_MAX, "W(").Empty());
}

} // namespace
