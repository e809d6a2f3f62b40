// The ending after the escape and the game-over screen.
#include "game/presentation/end_screens.h"

#include <algorithm>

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

constexpr int endingBonus = 110;

// Moves every pixel row y of page 0 (0..347) to row y + 2.
void ScrollPageDownTwoRows() {
    const auto pixels = PagePixels(0);
    constexpr std::size_t shift = 2 * screenWidth;
    if (pixels.size() < shift) return;
    std::copy_backward(pixels.begin(), pixels.end() - shift, pixels.end());
}

void Stars() {
    for (int y = 0; y < 200; ++y) {
        const int x = Random(screenWidth);
        if (GetPixel(x, y) == 0) PutPixel(x, y, 15);
    }
}

void Nightfall() {
    int t = 120;
    for (int step = 0; step < 200 && !QuitRequested(); ++step) {
        --t;
        WaitForRetrace();
        ScrollPageDownTwoRows();
        Bar(0, 0, 639, 1);
        PutPixel(Random(screenWidth), 0, 15);
        if (t >= 0 && t <= 80) {
            SetDacColour(0, 0, t / 2, t / 2);
            SetDacColour(15, 63 - t / 2, 63 - t / 4, 63 - t / 4);
        }
    }
}

void StretchingTitle() {
    SetTextStyle(tripleScriptFont, 0, 1);
    SetTextJustify(centerText, centerText);
    for (int i = 1; i <= 70 && !QuitRequested(); ++i) {
        SetUserCharSize(i, 20, 3, 1);
        SetColor(Random(16));
        OutTextXY(320, 100, "Thicket");
        SetColor(Random(16));
        OutTextXY(320, 200, "Raid");
        WaitForRetrace();
        SetColor(0);
        OutTextXY(320, 100, "Thicket");
        OutTextXY(320, 200, "Raid");
    }
}

} // namespace

// Both sequences cut their animations short once the window is being closed, so the game still
// reaches its end at once.
void ShowGameOver() {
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
    FlipPages(gameState.activePage);

    const int room = std::clamp<int>(gameState.currentRoom, 1, roomCount);
    StartFade(4, 200, BackgroundColour(rooms[static_cast<std::size_t>(room)].background));
    while (!QuitRequested() && FadeStep()) {
    }

    WaitForRetrace();
    SetBkColor(0);
    ClearDevice();
    SetDacColour(0, 0, 0, 0);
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
    SetFillStyle(solidFill, 0);
    Randomize();
    SetDacColour(0, 0, 40, 40);
    SetDacColour(15, 0, 40, 40);

    Stars();
    Nightfall();
    StretchingTitle();
}
