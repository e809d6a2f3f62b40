// Every story block has the number of lines its occasion calls for, used from line 1 without gaps,
// and fits the text window on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/world_tables.h"
#include "platform/graphics.h"

namespace {

// Checks the story text tables in two ways: how many lines of a block are in use and where, and
// how large the block is on the screen. UsedLines counts the filled lines wherever they stand, and
// ExpectLines adds that they come first. One test compares the tables with the counts written
// here; the other measures the blocks through the graphics functions and works out the edges of
// the window's box.
int UsedLines(const TextBlock& block) {
    int used = 0;
    for (const TextLine& line : block)
        if (!line.Empty()) ++used;
    return used;
}

void ExpectLines(const TextBlock& block, int lines, const std::string& what) {
    EXPECT_EQ(UsedLines(block), lines) << what;
    for (int i = 0; i < lines; ++i)
        EXPECT_FALSE(block[static_cast<std::size_t>(i)].Empty()) << what << " line " << i + 1;
}

struct Expected {
    int index, lines;
};

TEST(StoryTexts, EachBlockHasItsLineCount) {
    const Expected uses[] = {{2, 2},  {7, 8},  {8, 2},  {10, 2}, {11, 1}, {12, 2}, {14, 2},
                             {15, 1}, {21, 3}, {23, 4}, {25, 5}, {30, 2}, {31, 2}};
    // The 13 is the number of rows in uses, so text in a block that has no row there fails the
    // test too.
    int usedUseBlocks = 0;
    for (const TextBlock& block : useTexts) usedUseBlocks += UsedLines(block) > 0;
    EXPECT_EQ(usedUseBlocks, 13);
    for (Expected e : uses)
        ExpectLines(useTexts[e.index], e.lines, "use " + std::to_string(e.index));

    // character, meeting lines, reward lines
    const int talks[][3] = {{1, 4, 6},  {2, 6, 8},  {3, 2, 7},  {4, 6, 4},  {5, 8, 2},  {6, 8, 3},
                            {7, 4, 5},  {9, 4, 2},  {11, 3, 4}, {14, 6, 4}, {15, 2, 7}, {16, 5, 4},
                            {17, 4, 5}, {18, 7, 8}, {20, 4, 5}, {21, 4, 7}, {22, 8, 8}};
    for (const auto& t : talks) {
        ExpectLines(meetTexts[t[0]], t[1], "meet " + std::to_string(t[0]));
        ExpectLines(rewardTexts[t[0]], t[2], "reward " + std::to_string(t[0]));
    }
    // These are the numbers from 1 to 22 that talks leaves out; they must have no text of either
    // kind.
    for (int look : {8, 10, 12, 13, 19}) {
        EXPECT_EQ(UsedLines(meetTexts[look]), 0) << look;
        EXPECT_EQ(UsedLines(rewardTexts[look]), 0) << look;
    }
    // The 0 in front is a filler, so that attacks[i] belongs to attackTexts[i].
    const int attacks[] = {0, 3, 4, 2, 2, 2};
    for (int i = 1; i <= 5; ++i)
        ExpectLines(attackTexts[i], attacks[i], "attack " + std::to_string(i));
    ExpectLines(firstStrikeText, 6, "first strike");
    ExpectLines(knightsEscapeText, 8, "knights' escape");
    ExpectLines(introTexts[1], 8, "intro 1");
    ExpectLines(introTexts[2], 8, "intro 2");
    ExpectLines(endingText, 8, "ending");
}

// The text window's box is 21 pixels wider and taller than the text and centred on (320, 125);
// it must stay on the screen and above the status panel.
TEST(StoryTexts, EveryBlockFitsTheTextWindow) {
    InitGraph();
    SetTextStyle(complexFont, 0, 1);
    SetTextJustify(centerText, centerText);
    auto check = [](const TextBlock& block, const std::string& what) {
        int widest = 0, total = 0;
        for (const TextLine& line : block) {
            if (line.Empty()) continue;
            widest = std::max(widest, TextWidth(line.View()));
            total += TextHeight(line.View());
        }
        // Halves are rounded up, so an odd size counts as one pixel more: a text 401 wide gives
        // 201 and a box from 109 to 531. The limits below therefore allow a width of at most 618,
        // set by the right edge, and a total height of at most 230, set by the top edge.
        const int halfWidth = (widest + 1) / 2, halfHeight = (total + 1) / 2;
        EXPECT_GE(310 - halfWidth, 0) << what;
        EXPECT_LE(330 + halfWidth, 639) << what;
        EXPECT_GE(115 - halfHeight, 0) << what;
        EXPECT_LE(135 + halfHeight, 254) << what;
    };
    for (std::size_t i = 0; i < useTexts.size(); ++i)
        check(useTexts[i], "use " + std::to_string(i));
    for (std::size_t i = 0; i < meetTexts.size(); ++i) {
        check(meetTexts[i], "meet " + std::to_string(i));
        check(rewardTexts[i], "reward " + std::to_string(i));
    }
    for (std::size_t i = 0; i < attackTexts.size(); ++i)
        check(attackTexts[i], "attack " + std::to_string(i));
    check(firstStrikeText, "first strike");
    check(knightsEscapeText, "knights' escape");
    check(introTexts[1], "intro 1");
    check(introTexts[2], "intro 2");
    check(endingText, "ending");
    CloseGraph();
}

} // namespace
