// Every text of both programs fits the place where it is drawn, at the style it is drawn with.
#include <gtest/gtest.h>

#include <string>

#include "content/world_tables.h"
#include "ink.h"

namespace {

struct Area {
    int left, top, right, bottom;
};

void ExpectInside(const InkBox& ink, const Area& a, const std::string& what) {
    ASSERT_FALSE(ink.Empty()) << what;
    EXPECT_GE(ink.left, a.left) << what;
    EXPECT_LE(ink.right, a.right) << what;
    EXPECT_GE(ink.top, a.top) << what;
    EXPECT_LE(ink.bottom, a.bottom) << what;
}

class TextFit : public ::testing::Test {
  protected:
    void SetUp() override {
        OpenHeadless();
        SetTextJustify(centerText, centerText);
    }
};

// Room names in the strip (50, 256)-(575, 274), centred at (320, 260) in the script face.
TEST_F(TextFit, RoomNamesFitTheNameStrip) {
    SetTextStyle(tripleScriptFont, 0, 1);
    const Area strip{51, 256, 574, 274};
    for (int room = 1; room <= roomCount; ++room)
        ExpectInside(DrawnInk(320, 260, rooms[room].name.View()), strip,
                     "room " + std::to_string(room));
    ExpectInside(DrawnInk(320, 260, "Wowbagger the Indefinitely Prolonged Hall"), strip, "40");
    ExpectInside(DrawnInk(320, 260, "Mumbling Passages of the Gloomy Dungeons"), strip, "40");
}

// Score and coin count, script face, centred in their 19-pixel fields.
TEST_F(TextFit, NumbersFitTheStatusFields) {
    SetTextStyle(tripleScriptFont, 0, 1);
    for (const char* score : {"0", "120", "-10", "99990"})
        ExpectInside(DrawnInk(166, 285, score), {100, 280, 232, 298}, score);
    for (const char* coins : {"0", "7", "45"})
        ExpectInside(DrawnInk(347, 285, coins), {322, 280, 372, 298}, coins);
}

// The action menu: the heading above the first frame, each item inside its own frame.
TEST_F(TextFit, MenuItemsFitTheirFrames) {
    SetTextStyle(complexFont, 0, 4);
    ExpectInside(DrawnInk(320, 25, "Main Menu"), {38, 3, 602, 45}, "heading");
    SetTextStyle(complexFont, 0, 1);
    const char* items[] = {"Pick up object", "Drop object",        "Give object", "Take object",
                           "Use object",     "Speak to character", "Quit menu"};
    for (int s = 1; s <= 7; ++s)
        ExpectInside(DrawnInk(320, 40 + 25 * s, items[s - 1]), {66, 25 * s + 36, 574, 25 * s + 59},
                     items[s - 1]);
}

// The object choice: the title in the box above line 1's frame, names inside their frames.
TEST_F(TextFit, ChoiceListsFitTheirBox) {
    SetTextStyle(complexFont, 0, 3);
    std::string titles[2 * characterCount + 3] = {"Pick up which object?", "Drop which object?",
                                                  "Use which object?"};
    for (int c = 1; c <= characterCount; ++c) {
        const std::string name(characters[c].name.View());
        titles[1 + 2 * c] = "Give which object to " + name + "?";
        titles[2 + 2 * c] = "Take which object from " + name + "?";
    }
    for (const std::string& title : titles)
        ExpectInside(DrawnInk(325, 20, title), {39, 4, 601, 44}, title);

    SetTextStyle(complexFont, 0, 1);
    SetTextJustify(leftText, centerText);
    for (int line = 1; line <= 3; ++line)
        for (int o = 1; o <= objectCount; ++o)
            ExpectInside(DrawnInk(240, 20 + 45 * line, objects[o].name.View()),
                         {136, 45 * line + 1, 574, 45 * line + 49}, objects[o].name.View().data());
    ExpectInside(DrawnInk(240, 200, "Quit"), {136, 181, 574, 229}, "Quit");
}

// The text window of eight full lines stays in the play area, its text inside the box.
TEST_F(TextFit, EightFullLinesFitTheTextWindow) {
    SetTextStyle(complexFont, 0, 1);
    const char* lines[8] = {"The Knights Who Say \"Nee\" demand a shrubbery, a nice one and",
                            "not too expensive. Roger the Shrubber sells the best in town",
                            "Wowbagger the Indefinitely Prolonged insults you by name.",
                            "Mad Ambrin wants Mr. Rat back, and will pay with Mr. Key.",
                            "Capt. Ricardo has lost his Wig. Q is bored; bring him a Book",
                            "The Inquisition want a Comfy Chair, and nobody expects them.",
                            "(Press any key; Space or Enter acts, the arrow keys move.)",
                            "Jumpy quizzical gypsies: g j p q y, 0123456789 - Good luck!"};
    int total = 0, widest = 0;
    for (const char* line : lines) {
        ASSERT_LE(std::string_view(line).size(), 60U);
        total += TextHeight(line);
        widest = std::max(widest, TextWidth(line));
    }
    const int hh = (total + 1) / 2, hw = (widest + 1) / 2;
    EXPECT_GE(115 - hh, 0);
    EXPECT_LE(135 + hh, 239);
    EXPECT_GE(310 - hw, 0);
    EXPECT_LE(330 + hw, 639);
    const Area box{310 - hw, 115 - hh, 330 + hw, 135 + hh};
    int offset = 0;
    for (const char* line : lines) {
        const int h = TextHeight(line);
        ExpectInside(DrawnInk(330, 115 - hh + offset + (h + 1) / 2, line), box, line);
        offset += h;
    }
}

// Game over: the two words one above the other in the play area.
TEST_F(TextFit, GameOverWordsStackInThePlayArea) {
    SetTextStyle(tripleScriptFont, 0, 14);
    const InkBox game = DrawnInk(320, 75, "GAME");
    const InkBox over = DrawnInk(320, 175, "OVER");
    ExpectInside(game, {0, 0, 639, 239}, "GAME");
    ExpectInside(over, {0, 0, 639, 239}, "OVER");
    EXPECT_LT(game.bottom, over.top);
    EXPECT_GE(game.Height(), 50); // a big title, not a caption
}

// The title words of the front end within the band they are redrawn in, at their largest and at
// normal height at the top and bottom of their turn; the ending's words on the screen, apart.
TEST_F(TextFit, StretchedTitlesStayOnTheScreen) {
    SetTextStyle(simplexFont, 0, 1);
    SetUserCharSize(260, 50, 120, 60);
    ExpectInside(DrawnInk(320, 98, "Thicket"), {0, 0, 639, 206}, "Thicket largest");
    SetUserCharSize(380, 80, 120, 60);
    ExpectInside(DrawnInk(320, 98, "Raid"), {0, 0, 639, 206}, "Raid largest");
    SetUserCharSize(130, 50, 60, 60);
    ExpectInside(DrawnInk(320, 18, "Thicket"), {0, 0, 639, 206}, "Thicket top");
    ExpectInside(DrawnInk(320, 178, "Thicket"), {0, 0, 639, 206}, "Thicket bottom");

    SetTextStyle(tripleScriptFont, 0, 1);
    SetUserCharSize(70, 20, 3, 1);
    const InkBox thicket = DrawnInk(320, 100, "Thicket");
    const InkBox raid = DrawnInk(320, 200, "Raid");
    ExpectInside(thicket, {0, 0, 639, 349}, "ending Thicket");
    ExpectInside(raid, {0, 0, 639, 349}, "ending Raid");
    EXPECT_LT(thicket.bottom, raid.top);
}

// High-score rows at double height, centred anywhere on their ellipse.
TEST_F(TextFit, HighScoreRowsStayOnTheScreen) {
    SetTextStyle(smallFont, 0, 1);
    SetUserCharSize(5, 5, 8, 4);
    for (int x : {100, 540})
        for (int y : {35, 315})
            ExpectInside(DrawnInk(x, y, "WWWWWW : -214748364"), {0, 0, 639, 349},
                         std::to_string(x) + "," + std::to_string(y));
}

} // namespace
