// Font review sheets: each face's whole alphabet at every size the programs use, and the places
// where the programs draw text, mocked up with their boxes.
//
// usage: fontsheet <output folder>   (writes fonts-<face>-<size>-<n>.png with each face's whole
// alphabet at each size, and fonts-menu, -choice, -window, -large and -title.png)
#include <cstdio>
#include <string>
#include <string_view>

#include "common/game_palette.h"
#include "platform/graphics.h"
#include "platform/startup.h"

namespace {

// The game's colours as during play (11 black), with colour 0 black behind the sheets.
void LoadSheetPalette() {
    DacWriteIndex(0);
    for (std::size_t i = 0; i < gamePalette.size(); ++i) {
        const PaletteEntry c = i == 0 || i == 11 ? PaletteEntry{0, 0, 0} : gamePalette[i];
        DacWriteData(static_cast<std::uint8_t>(c.red));
        DacWriteData(static_cast<std::uint8_t>(c.green));
        DacWriteData(static_cast<std::uint8_t>(c.blue));
    }
}

void Fill(int left, int top, int right, int bottom, int colour) {
    SetFillStyle(solidFill, colour);
    Bar(left, top, right, bottom);
}

void Frame(int left, int top, int right, int bottom, int colour) {
    SetColor(colour);
    Line(left, top, right, top);
    Line(left, bottom, right, bottom);
    Line(left, top, left, bottom);
    Line(right, top, right, bottom);
}

// A label in the small face, left and top.
void Label(int x, int y, std::string_view s) {
    SetTextStyle(smallFont, 0, 1);
    SetTextJustify(leftText, topText);
    SetColor(7);
    OutTextXY(x, y, s);
}

bool Save(const std::string& folder, const char* name) {
    const std::string path = folder + "/" + name;
    if (!WritePng(path)) {
        std::fprintf(stderr, "fontsheet: cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

// One size of a face as the programs set it: a size number, or a user ratio on size 1.
struct FaceSize {
    int font, size;
    int mx, dx, my, dy; // all 0: no user ratio
    const char* label;
    const char* file;
};

void SetFaceSize(const FaceSize& f) {
    SetTextStyle(f.font, 0, f.size);
    if (f.dx > 0) SetUserCharSize(f.mx, f.dx, f.my, f.dy);
}

// The whole alphabet in both cases, the digits and the punctuation at one size, wrapped to the
// screen's width; as many sheets as it takes (fonts-<file>-1.png, -2, ...).
bool AlphabetSheets(const std::string& folder, const FaceSize& f) {
    const std::string_view parts[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz",
                                      "0123456789 .,;:!?'\"-()&+*/=<>@#$%_[]{}|~^`\\"};
    bool ok = true;
    int sheet = 0, y = 0;
    auto finish = [&] {
        ok =
            Save(folder,
                 ("fonts-" + std::string(f.file) + "-" + std::to_string(sheet) + ".png").c_str()) &&
            ok;
    };
    auto start = [&] {
        if (sheet > 0) finish();
        ++sheet;
        ClearDevice();
        Label(4, 2, std::string(f.label) + (sheet > 1 ? " (continued)" : ""));
        y = 14;
    };
    start();
    for (std::string_view part : parts) {
        std::size_t from = 0;
        while (from < part.size()) {
            SetFaceSize(f);
            std::size_t to = from + 1; // as many characters as fit across
            while (to < part.size() && TextWidth(part.substr(from, to + 1 - from)) <= 632) ++to;
            const std::string_view line = part.substr(from, to - from);
            const int h = TextHeight(line);
            if (y + h > 349 && y > 14) {
                start();
                SetFaceSize(f);
            }
            SetTextJustify(leftText, topText);
            SetColor(15);
            OutTextXY(4, y, line);
            SetColor(8);
            Line(0, y + h, 639, y + h); // the line box's bottom
            y += h + 3;
            from = to;
        }
    }
    finish();
    return ok;
}

// Every face at every size the programs draw it.
bool AllAlphabets(const std::string& folder) {
    const FaceSize sizes[] = {
        {smallFont, 1, 5, 5, 8, 4, "Small 1 at double height (high-score rows)", "small-rows"},
        {simplexFont, 1, 0, 0, 0, 0, "Simplex 1", "simplex-1"},
        {simplexFont, 1, 130, 50, 60, 60, "Simplex, the title words at normal height",
         "simplex-title"},
        {simplexFont, 1, 380, 80, 120, 60, "Simplex, the title's \"Raid\" at its largest",
         "simplex-title-largest"},
        {tripleScriptFont, 1, 0, 0, 0, 0, "Triplex Script 1 (room names, score and coins)",
         "script-1"},
        {tripleScriptFont, 1, 70, 20, 3, 1, "Triplex Script, the ending's title at its widest",
         "script-ending"},
        {tripleScriptFont, 14, 0, 0, 0, 0, "Triplex Script 14 (game over)", "script-14"},
        {complexFont, 1, 0, 0, 0, 0, "Complex 1 (texts, menu items, object names)", "complex-1"},
        {complexFont, 3, 0, 0, 0, 0, "Complex 3 (object list titles)", "complex-3"},
        {complexFont, 4, 0, 0, 0, 0, "Complex 4 (menu title)", "complex-4"},
    };
    bool ok = true;
    for (const FaceSize& f : sizes) ok = AlphabetSheets(folder, f) && ok;
    return ok;
}

void GameSheet() {
    ClearDevice();
    // The action menu: box, title, items and the frame of line 1.
    Fill(0, 0, 639, 349, 11);
    Fill(35, 0, 605, 250, 6);
    Fill(38, 3, 602, 247, 14);
    SetTextJustify(centerText, centerText);
    SetTextStyle(complexFont, 0, 4);
    SetColor(12);
    OutTextXY(320, 25, "Main Menu");
    SetTextStyle(complexFont, 0, 1);
    SetColor(1);
    const char* items[] = {"Pick up object", "Drop object",        "Give object", "Take object",
                           "Use object",     "Speak to character", "Quit menu"};
    for (int i = 0; i < 7; ++i) OutTextXY(320, 65 + 25 * i, items[i]);
    for (int s : {1, 6}) Frame(65, 25 * s + 35, 575, 25 * s + 60, 2);

    // The status panel's room strip and number fields.
    Fill(50, 256, 575, 274, 14);
    SetTextStyle(tripleScriptFont, 0, 1);
    SetColor(1);
    OutTextXY(320, 260, "Wowbagger the Indefinitely Prolonged");
    Fill(100, 280, 232, 298, 11); // the score fields, as the panel draws them
    Fill(322, 280, 372, 298, 11);
    SetColor(3);
    OutTextXY(166, 285, "-2147483648");
    OutTextXY(347, 285, "45");
    Fill(50, 300, 575, 318, 14);
    SetColor(1);
    OutTextXY(320, 304, "The Knights Who Say \"Nee\" and a Long Name");
    Fill(100, 322, 232, 340, 11);
    SetColor(3);
    OutTextXY(166, 327, "1230");
}

void ChoiceSheet() {
    ClearDevice();
    Fill(0, 0, 639, 349, 11);
    // The object choice list.
    Fill(35, 0, 605, 250, 6);
    Fill(38, 3, 602, 247, 14);
    SetTextJustify(centerText, centerText);
    SetTextStyle(complexFont, 0, 3);
    SetColor(12);
    OutTextXY(325, 20, "Take which object from The Inquisition?");
    SetTextStyle(complexFont, 0, 1);
    SetTextJustify(leftText, centerText);
    SetColor(1);
    const char* names[] = {"Full Ecto-containment trap", "Plan of Norweigen Fjords",
                           "Knotted Handkerchief"};
    for (int i = 1; i <= 3; ++i) {
        OutTextXY(240, 20 + 45 * i, names[i - 1]);
        Fill(75, 5 + 45 * i, 135, 45 + 45 * i, 0);
    }
    OutTextXY(240, 200, "Quit");
    Frame(65, 45, 575, 95, 2);
    Frame(65, 180, 575, 230, 2);
}

void TextWindowSheet() {
    ClearDevice();
    Fill(0, 0, 639, 349, 11);
    const char* lines[8] = {"Welcome, Bodwin. You wake on cold straw in the castle's cells,",
                            "with no memory of how you came here and a bad headache.",
                            "Somewhere above, the Inquisition are arguing about cushions.",
                            "Find a way out of the dungeons, past the guards and home.",
                            "A line of sixty characters, as long as any text line may run",
                            "Mind the rats. Some of them are not as friendly as Mr. Rat.",
                            "(Press any key; use Space or Enter to act, arrows to move.)",
                            "jumpy quizzical gypsy: g j p q y and 0123456789 - Good luck!"};
    SetTextJustify(centerText, centerText);
    SetTextStyle(complexFont, 0, 1);
    int total = 0, widest = TextWidth(lines[0]);
    int offset[8] = {};
    for (int k = 0; k < 8; ++k) {
        const int h = TextHeight(lines[k]);
        offset[k] = total + (h + 1) / 2;
        total += h;
        if (TextWidth(lines[k]) > widest) widest = TextWidth(lines[k]);
    }
    const int hh = (total + 1) / 2, hw = (widest + 1) / 2;
    Fill(310 - hw, 115 - hh, 330 + hw, 135 + hh, 6);
    Fill(315 - hw, 120 - hh, 325 + hw, 130 + hh, 14);
    SetColor(1);
    for (int k = 0; k < 8; ++k) OutTextXY(320, 115 - hh + offset[k], lines[k]); // as the game
}

void LargeSheet() {
    ClearDevice();
    // Game over, at size 14 (drawn as 10).
    SetTextJustify(centerText, centerText);
    SetTextStyle(tripleScriptFont, 0, 14);
    SetColor(14);
    OutTextXY(319, 74, "GAME");
    OutTextXY(319, 174, "OVER");
    OutTextXY(321, 76, "GAME");
    OutTextXY(321, 176, "OVER");
    SetColor(4);
    OutTextXY(320, 75, "GAME");
    OutTextXY(320, 175, "OVER");
    Frame(0, 0, 639, 239, 8); // the play area
    // The ending's title at its widest step (the game picks its colour at random each step).
    SetTextStyle(tripleScriptFont, 0, 1);
    SetUserCharSize(70, 20, 3, 1);
    SetColor(15);
    OutTextXY(160, 290, "Thicket");
    OutTextXY(480, 290, "Raid");
}

void TitleSheet() {
    ClearDevice();
    // The front end's title words: largest at mid-height, normal size at the top and bottom.
    SetTextJustify(centerText, centerText);
    SetTextStyle(simplexFont, 0, 1);
    Frame(0, 0, 639, 206, 8); // the redrawn band
    SetUserCharSize(260, 50, 120, 60);
    SetColor(9);
    OutTextXY(320, 98, "Thicket");
    SetUserCharSize(380, 80, 120, 60);
    SetColor(12);
    OutTextXY(320, 98, "Raid");
    SetUserCharSize(130, 50, 60, 60);
    SetColor(9);
    OutTextXY(320, 18, "Thicket");
    SetUserCharSize(190, 80, 60, 60);
    SetColor(12);
    OutTextXY(320, 178, "Raid");
    SetUserCharSize(0, 50, 0, 60);
    OutTextXY(320, 98, "Thicket"); // nothing
    SetTextStyle(smallFont, 0, 1);
    SetUserCharSize(5, 5, 8, 4);
    SetColor(14);
    OutTextXY(100, 250, "ABCDEF : 2147483647");
    OutTextXY(540, 250, "MMMMMM : -214748364");
    SetColor(7);
    OutTextXY(320, 300, "BODWIN : 120");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fontsheet <output folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    SetHeadless(true);
    InitGraph();
    LoadSheetPalette();
    bool ok = AllAlphabets(folder);
    GameSheet();
    ok = Save(folder, "fonts-menu.png") && ok;
    ChoiceSheet();
    ok = Save(folder, "fonts-choice.png") && ok;
    TextWindowSheet();
    ok = Save(folder, "fonts-window.png") && ok;
    LargeSheet();
    ok = Save(folder, "fonts-large.png") && ok;
    TitleSheet();
    ok = Save(folder, "fonts-title.png") && ok;
    CloseGraph();
    return ok ? 0 : 1;
}
