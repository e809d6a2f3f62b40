// The object-choice list: three object lines and "Quit", a frame moved by the arrow keys.
#include "game/world/menu_selector.h"

#include <array>

#include "common/pstring.h"
#include "common/rounding.h"
#include "content/pictures.h"
#include "content/world_tables.h"
#include "game/world/rules.h"
#include "platform/graphics.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"

namespace {

void DrawChoiceFrame(int line, int colour) {
    const int top = 45 * line;
    const int bottom = top + 50;
    SetColor(colour);
    Line(65, top, 575, top);
    Line(65, bottom, 575, bottom);
    Line(65, top, 65, bottom);
    Line(575, top, 575, bottom);
}

bool ValidObject(std::int16_t id) {
    return id >= 1 && id <= objectCount;
}

} // namespace

int ChooseObject(std::string_view title, std::int16_t choice1, std::int16_t choice2,
                 std::int16_t choice3) {
    const PString<255> heading(title);
    const std::array<std::int16_t, 4> choice{0, choice1, choice2, choice3};
    OfferedLines offered{};
    for (int i = 1; i <= 3; ++i) offered[i] = ValidObject(choice[i]);

    int s = FirstChoice(offered);

    SetFillStyle(solidFill, 14);
    Bar(38, 3, 602, 247);
    SetColor(12);
    SetTextStyle(complexFont, 0, 3);
    SetTextJustify(centerText, centerText);
    OutTextXY(325, 20, heading);
    SetColor(1);
    SetTextStyle(complexFont, 0, 1);
    SetTextJustify(leftText, centerText);
    SetFillStyle(solidFill, 0);
    for (int i = 1; i <= 3; ++i) {
        if (!offered[i]) continue;
        const ObjectRecord& object = objects[choice[i]];
        OutTextXY(240, 20 + 45 * i, object.name);
        Bar(75, 5 + 45 * i, 135, 45 + 45 * i);
        PutImage(105 - RoundDiv(object.iconExtentX, 2),
                 25 + 45 * i - RoundDiv(object.iconExtentY, 2), objectPictures[choice[i]], copyPut);
    }
    OutTextXY(240, 200, "Quit");
    DrawChoiceFrame(s, 2);

    for (;;) {
        WaitKey();
        if (QuitRequested()) return -1;
        DrawChoiceFrame(s, 14);
        const std::uint8_t key = ReadKey();
        if (key == 0) {
            const std::uint8_t scan = ReadKey();
            if (scan == scanDown || scan == scanUp) s = StepChoice(s, scan == scanDown, offered);
        }
        DrawChoiceFrame(s, 2);
        if (key == asciiEnter || key == asciiSpace) break;
    }
    return s == choiceQuitLine ? -1 : s;
}
