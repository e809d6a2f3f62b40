// The object-choice list: three object lines and "Quit", a frame moved by the arrow keys.
#include "game/world/menu_selector.h"

#include <array>

#include "common/pstring.h"
#include "common/rounding.h"
#include "content/pictures.h"
#include "content/world_tables.h"
#include "game/world/menu_layout.h"
#include "game/world/rules.h"
#include "platform/graphics.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"

namespace {

// Lines 45 pixels apart, each framed 50 pixels high from its top; the object's name, and its
// icon centred in a black box to the left of it; the quit line below the three.
constexpr int choiceSpacing = 45, choiceFrameHeight = 50;
constexpr int choiceTitleX = 325, choiceTitleY = 20, nameX = 240, nameY = 20, quitY = 200;
// Measured from a line's top. The icon centre is the middle of this box: (75 + 135) / 2 = 105 and
// (5 + 45) / 2 = 25.
constexpr int iconBoxLeft = 75, iconBoxRight = 135, iconBoxTop = 5, iconBoxBottom = 45;
constexpr int iconCentreX = 105, iconCentreY = 25;
constexpr std::size_t titleCapacity = 255;

void DrawChoiceFrame(int line, int colour) {
    const int top = choiceSpacing * line;
    const int bottom = top + choiceFrameHeight;
    SetColor(colour);
    Line(frameLeft, top, frameRight, top);
    Line(frameLeft, bottom, frameRight, bottom);
    Line(frameLeft, top, frameLeft, bottom);
    Line(frameRight, top, frameRight, bottom);
}

// Keeps 0, -1 and other stray ids from indexing objects and objectPictures.
bool ValidObject(std::int16_t id) {
    return id >= 1 && id <= objectCount;
}

} // namespace

int ChooseObject(std::string_view title, std::int16_t choice1, std::int16_t choice2,
                 std::int16_t choice3) {
    const PString<titleCapacity> heading(title);
    const std::array<std::int16_t, 4> choice{0, choice1, choice2, choice3};
    OfferedLines offered{};
    for (int i = 1; i <= 3; ++i) offered[i] = ValidObject(choice[i]);

    // With nothing offered this is the quit line, so the frame has a place to start.
    int s = FirstChoice(offered);

    SetFillStyle(solidFill, panelColour);
    Bar(menuPanel.left, menuPanel.top, menuPanel.right, menuPanel.bottom);
    SetColor(titleColour);
    SetTextStyle(complexFont, 0, choiceTitleSize);
    SetTextJustify(centerText, centerText);
    OutTextXY(choiceTitleX, choiceTitleY, heading);
    SetColor(lineColour);
    SetTextStyle(complexFont, 0, 1);
    SetTextJustify(leftText, centerText);
    SetFillStyle(solidFill, colours::black0);
    for (int i = 1; i <= 3; ++i) {
        if (!offered[i]) continue;
        const ObjectRecord& object = objects[choice[i]];
        const int top = choiceSpacing * i;
        OutTextXY(nameX, nameY + top, object.name);
        Bar(iconBoxLeft, iconBoxTop + top, iconBoxRight, iconBoxBottom + top);
        // Extents are width - 1 and height - 1: an extent of 30 puts the icon at x 90 to 120,
        // centred on 105.
        PutImage(iconCentreX - RoundDiv(object.iconExtentX, 2),
                 iconCentreY + top - RoundDiv(object.iconExtentY, 2), objectPictures[choice[i]],
                 copyPut);
    }
    OutTextXY(nameX, quitY, "Quit");
    DrawChoiceFrame(s, frameColour);

    for (;;) {
        WaitKey();
        // Tested before ReadKey, because WaitKey also returns when the window is being closed.
        if (QuitRequested()) return -1;
        DrawChoiceFrame(s, panelColour);
        const std::uint8_t key = ReadKey();
        // An arrow arrives as two bytes, 0 and then a scan code. The second is read whatever it
        // is, or the next round would take it for a key of its own.
        if (key == 0) {
            const std::uint8_t scan = ReadKey();
            if (scan == scanDown || scan == scanUp) s = StepChoice(s, scan == scanDown, offered);
        }
        DrawChoiceFrame(s, frameColour);
        if (key == asciiEnter || key == asciiSpace) break;
    }
    // The result is the line number, not the object id.
    return s == choiceQuitLine ? -1 : s;
}
