// The ending after the escape and the game-over screen.
#include "game/presentation/end_screens.h"

#include <algorithm>

#include "common/colour_names.h"
#include "common/random.h"
#include "content/world_names.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/presentation/pages.h"
#include "game/presentation/room_drawing.h"
#include "game/presentation/status_panel.h"
#include "game/world/text_window.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

namespace {

// Plays the two closing sequences. ShowGameOver draws its words on the hidden page, flips to it,
// fades the screen to one colour and leaves both pages blank. ShowEnding adds the bonus, shows the
// closing text, draws the house on both pages and then animates on page 0 in full view: stars, a
// scroll into night and a growing title. The animation helpers rely on the fill style and colours
// that ShowEnding sets just before them.
constexpr int endingBonus = 110;

// The night sky: stars strewn over the top 200 rows, then 200 frames of the sky scrolling down
// with a new star each frame, the sky darkening and the stars brightening over the last 80 of
// the first 120.
constexpr int starRows = 200, nightFrames = 200, nightStart = 120, duskFrames = 80;
constexpr int fullLevel = 63; // the DAC's brightest level
// The title grows in 70 steps of a twentieth of its width.
constexpr int stretchSteps = 70, stretchDivisor = 20;
constexpr int titleX = 320, thicketY = 100, raidY = 200;
// "GAME OVER" in maroon over a yellow shadow one pixel up-left and down-right, then everything
// fades to maroon over 200 frames.
constexpr int gameOverSize = 14, gameOverX = 320, gameY = 75, overY = 175;
constexpr int gameOverFadeSteps = 200;
constexpr int gameOverColour = colours::maroon;

// Moves every pixel row y of page 0 (0..347) to row y + 2.
void ScrollPageDownTwoRows() {
    const auto pixels = PagePixels(0);
    constexpr std::size_t shift = 2 * screenWidth;
    if (pixels.size() < shift) return;
    // Source and target overlap and the target lies later, so the copy must run from the end. The
    // top two rows keep their old pixels until the caller paints over them.
    std::copy_backward(pixels.begin(), pixels.end() - shift, pixels.end());
}

void Stars() {
    for (int y = 0; y < starRows; ++y) {
        const int x = Random(screenWidth);
        if (GetPixel(x, y) == colours::black0) PutPixel(x, y, colours::white);
    }
}

void Nightfall() {
    int t = nightStart;
    for (int step = 0; step < nightFrames && !QuitRequested(); ++step) {
        --t;
        WaitForRetrace();
        ScrollPageDownTwoRows();
        Bar(0, 0, screenWidth - 1, 1);
        PutPixel(Random(screenWidth), 0, colours::white);
        if (t >= 0 && t <= duskFrames) {
            SetDacColour(colours::black0, 0, t / 2, t / 2);
            SetDacColour(colours::white, fullLevel - t / 2, fullLevel - t / 4, fullLevel - t / 4);
        }
    }
}

void StretchingTitle() {
    SetTextStyle(tripleScriptFont, 0, 1);
    SetTextJustify(centerText, centerText);
    for (int i = 1; i <= stretchSteps && !QuitRequested(); ++i) {
        SetUserCharSize(i, stretchDivisor, 3, 1);
        SetColor(Random(colourCount));
        OutTextXY(titleX, thicketY, "Thicket");
        SetColor(Random(colourCount));
        OutTextXY(titleX, raidY, "Raid");
        WaitForRetrace();
        SetColor(colours::black0);
        OutTextXY(titleX, thicketY, "Thicket");
        OutTextXY(titleX, raidY, "Raid");
    }
}

} // namespace

// Both sequences cut their animations short once the window is being closed, so the game still
// reaches its end at once.
void ShowGameOver() {
    SetTextJustify(centerText, centerText);
    SetTextStyle(tripleScriptFont, 0, gameOverSize);
    SetColor(colours::yellow);
    for (const int shift : {-1, 1}) {
        OutTextXY(gameOverX + shift, gameY + shift, "GAME");
        OutTextXY(gameOverX + shift, overY + shift, "OVER");
    }
    SetColor(gameOverColour);
    OutTextXY(gameOverX, gameY, "GAME");
    OutTextXY(gameOverX, overY, "OVER");
    FlipPages(gameState.activePage);

    const int room = std::clamp<int>(gameState.currentRoom, 1, roomCount);
    StartFade(gameOverColour, gameOverFadeSteps,
              BackgroundColour(rooms[static_cast<std::size_t>(room)].background));
    while (!QuitRequested() && FadeStep()) {
    }

    WaitForRetrace();
    SetBkColor(colours::black0);
    ClearDevice();
    SetDacColour(colours::black0, 0, 0, 0);
    FlipPages(gameState.activePage);
    ClearDevice();
    FlipPages(gameState.activePage);
}

void ShowEnding() {
    gameState.score += endingBonus;
    ShowText(endingText, false);

    DrawRoom(Room::bodwinsHouse);
    ShowStatusPanel(true, false, false);
    WaitForRetrace();
    FlipPages(gameState.activePage);
    DrawRoom(Room::bodwinsHouse);
    WaitForRetrace();
    FlipPages(gameState.activePage);

    // From here on everything is drawn straight onto the page on view.
    SetActivePage(0);
    SetVisualPage(0);
    SetFillStyle(solidFill, colours::black0);
    Randomize();
    // The evening sky, and the stars unseen in it until night falls.
    const PaletteEntry evening = roomBackgrounds[2];
    SetDacColour(colours::black0, evening.red, evening.green, evening.blue);
    SetDacColour(colours::white, evening.red, evening.green, evening.blue);

    Stars();
    Nightfall();
    StretchingTitle();
}
