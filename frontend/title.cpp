// The title screen: the circling words, the pulsing logo and the menu keys.
#include "frontend/title.h"

#include <numbers>
#include <string_view>

#include "common/rounding.h"
#include "content/frontend_pictures.h"
#include "frontend/frontend_loop.h"
#include "frontend/trig_tables.h"
#include "game/presentation/pages.h"
#include "platform/graphics.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"

// Two pictures serve twice: letters 1 and 6, letters 2 and 8.
const std::array<LogoLetter, 9> logoPlacement = {{
    {1, 20, 262},
    {2, 90, 280},
    {3, 165, 280},
    {4, 195, 280},
    {5, 250, 280},
    {1, 310, 262},
    {6, 388, 279},
    {2, 450, 280},
    {7, 520, 279},
}};

// Capital letters five pixels square in rows 2 to 6, columns 2 to 6 of the cell.
const std::array<FillPattern, 3> letterPatterns = {{
    {0x00, 0x44, 0x44, 0x7C, 0x44, 0x44, 0x00, 0x00}, // H
    {0x00, 0x44, 0x44, 0x44, 0x44, 0x38, 0x00, 0x00}, // U
    {0x00, 0x44, 0x48, 0x70, 0x48, 0x44, 0x00, 0x00}, // K
}};

// Each part is 0 or 1 and is multiplied by the logo's level to give the register value.
const std::array<PulseColour, 6> pulseColours = {{
    {0, 1, 0}, // green
    {0, 1, 1}, // cyan
    {1, 0, 0}, // red
    {1, 0, 1}, // magenta
    {1, 1, 0}, // yellow
    {1, 1, 1}, // white
}};

TitleState title;

namespace {
constexpr double pi = std::numbers::pi;
constexpr int bandBottom = 206;
constexpr int helpTop = 207;
constexpr int thicketColour = 9;
constexpr int raidColour = 12;
constexpr int logoColour = 2;
constexpr int patternColour = 5;
constexpr int wordCentreX = 320;
constexpr int wordCentreY = 98;
// Each word's size follows its phase's cosine: widths from 0 to twice the given multiplier over
// the divisor, heights from 0 to twice 60/60; it sways 80 pixels up and down about its centre.
constexpr int thicketWidth = 130, thicketDivisor = 50, raidWidth = 190, raidDivisor = 80;
constexpr int wordHeight = 60, wordSway = 80;
// The logo and the pattern pulse between levels 0 and 62; the pattern in grey at half of that.
constexpr int pulseHalf = 31;
constexpr double patternShare = 0.5;

// A word of the simplex face at its wheel size, its strokes thickened for their magnification
// (the face's own strokes are one pixel wide at any size): drawn again one pixel to the right
// when it is wider than 1.5 times its normal width, and one pixel to each side beyond 3.5
// times; one pixel lower as well beyond 1.5 times its normal height. Pixels are taller than
// wide on the screen, so the widths thicken first.
void DrawWheelWord(int y, std::string_view word, int mx, int dx, int my, int dy) {
    SetUserCharSize(mx, dx, my, dy);
    // NOLINTBEGIN(readability-magic-numbers): the thresholds of the stroke widths above
    const int left = mx * 2 > dx * 7 ? -1 : 0;
    const int right = mx * 2 > dx * 3 ? 1 : 0;
    const int down = my * 2 > dy * 3 ? 1 : 0;
    // NOLINTEND(readability-magic-numbers)
    for (int oy = 0; oy <= down; ++oy)
        for (int ox = left; ox <= right; ++ox) OutTextXY(wordCentreX + ox, y + oy, word);
}

void DrawLogo() {
    for (const LogoLetter& letter : logoPlacement)
        PutImage(letter.x, letter.y, logoLetters[static_cast<std::size_t>(letter.picture)], orPut);
}

// Advances index (1..count) at the first frame of each dark spell of level.
void FollowPulse(int level, bool& latch, int& index, int count) {
    // The latch allows one step per dark spell, while the level is 0 and the change cannot be
    // seen. With a count of 6, index 6 goes back to 1.
    if (level < 1 && !latch) {
        latch = true;
        index = index >= count ? 1 : index + 1;
    }
    if (level > 0) latch = false;
}
} // namespace

// Other keys, capital H and S included, leave the title running.
void ChooseByKey(std::uint8_t key) {
    if (key == 'h')
        scoresChosen = true;
    else if (key == 's')
        startChosen = true;
    else if (key == asciiEsc)
        quitChosen = true;
}

void EnterTitle() {
    // The screen is dark while the pages are drawn, until LoadGamePalette brings the colours back.
    BlackOutPalette();
    title = TitleState{};
    // The phases' start and speed: "Thicket", the pattern, the logo, "Raid".
    // NOLINTBEGIN(readability-magic-numbers): the title's table of phases, as designed
    title.phase = {0, pi / 4, pi / 2, pi, pi / 4 + pi / 3};
    title.phaseStep = {0, pi / 40, pi / 40, pi / 40, pi / 30};
    // NOLINTEND(readability-magic-numbers)
    ClearChoices();
    staleKeyLatch = true;

    SetTextStyle(simplexFont, 0, 1);
    SetTextJustify(centerText, centerText);
    SetActivePage(1 - drawPage);
    ClearDevice();
    DrawLogo();
    PutImage(0, helpTop, titlePicture, copyPut);
    SetActivePage(drawPage);
    ClearDevice();
    PutImage(0, helpTop, titlePicture, copyPut);
    LoadGamePalette();
    // Has to follow the palette load, which would undo it. Both colours stay black until the first
    // frame sets their levels.
    SetDacColour(logoColour, 0, 0, 0);
    SetDacColour(patternColour, 0, 0, 0);
    DrawLogo();
}

void DrawTitleFrame() {
    std::array<double, titlePhases + 1> c{};
    std::array<double, titlePhases + 1> s{};
    for (std::size_t k = 1; k <= titlePhases; ++k) {
        title.phase[k] -= title.phaseStep[k];
        if (title.phase[k] < 0) title.phase[k] += 2 * pi;
        c[k] = CosineLookup(title.phase[k]);
        s[k] = SineLookup(title.phase[k]);
    }

    SetColor(thicketColour);
    DrawWheelWord(RoundHalfAway(wordSway * s[1]) + wordCentreY, "Thicket",
                  RoundHalfAway(thicketWidth * c[1]) + thicketWidth, thicketDivisor,
                  RoundHalfAway(wordHeight * c[1]) + wordHeight, wordHeight);
    SetColor(raidColour);
    DrawWheelWord(RoundHalfAway(wordSway * s[4]) + wordCentreY, "Raid",
                  RoundHalfAway(raidWidth * c[4]) + raidWidth, raidDivisor,
                  RoundHalfAway(wordHeight * c[4]) + wordHeight, wordHeight);

    FlipPages(drawPage);

    title.logoLevel = RoundHalfAway(pulseHalf * c[3] + pulseHalf);
    FollowPulse(title.logoLevel, title.colourLatch, title.colourIndex,
                static_cast<int>(pulseColours.size()));
    const PulseColour& hue = pulseColours[static_cast<std::size_t>(title.colourIndex - 1)];
    SetDacColour(logoColour, hue.red * title.logoLevel, hue.green * title.logoLevel,
                 hue.blue * title.logoLevel);

    title.backgroundLevel = RoundHalfAway(pulseHalf * c[2] + pulseHalf);
    FollowPulse(title.backgroundLevel, title.patternLatch, title.patternIndex,
                static_cast<int>(letterPatterns.size()));
    const int grey = RoundHalfAway(title.backgroundLevel * patternShare);
    SetDacColour(patternColour, grey, grey, grey);

    WaitForRetrace();

    SetFillPattern(letterPatterns[static_cast<std::size_t>(title.patternIndex - 1)], patternColour);
    Bar(0, 0, screenWidth - 1, bandBottom);

    if (KeyPressed()) {
        const std::uint8_t key = ReadKey();
        if (!staleKeyLatch) ChooseByKey(key);
    } else {
        staleKeyLatch = false;
    }
    if (QuitRequested()) quitChosen = true;
}

void RunTitle() {
    EnterTitle();
    while (!startChosen && !scoresChosen && !quitChosen) DrawTitleFrame();
}
