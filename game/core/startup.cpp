// Program start-up, a new game's set-up and shutdown.
#include "game/core/startup.h"

#include <cstdlib>
#include <string_view>

#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/core/hand_off.h"
#include "game/core/keyboard_handler.h"
#include "game/core/main_loop.h"
#include "game/presentation/data_files.h"
#include "game/presentation/fatal_error.h"
#include "game/presentation/pages.h"
#include "game/presentation/room_drawing.h"
#include "game/presentation/status_panel.h"
#include "game/world/text_window.h"
#include "game/world/world_state.h"
#include "platform/files.h"
#include "platform/graphics.h"

namespace {

// Brings the program from the command line to a running game and back out again. StartUp checks
// the launch word and the data files before it touches the graphics, then loads tiles and maps.
// BeginNewGame puts the shared gameState and the world back to their opening values and paints
// both pages before it brings the palette up. InitGame wraps that and the main loop between
// installing and removing the keyboard handler, and ShutDown closes the graphics, hands the score
// on and ends the process.
GameState& g = gameState;

} // namespace

void StartUp(int argc, char** argv) {
    // A missing argument becomes an empty string, which fails the exact, case-sensitive comparison
    // below.
    std::string_view parameter = argc > 1 && argv[1] != nullptr ? argv[1] : "";
    if (parameter != "BEGIN") FatalError("You must start Thicket Raid by typing TRAID");
    if (!FileExists("ZUNK4DAT.GFX")) FatalError("File ZUNK4DAT.GFX not found");
    if (!FileExists("ZUNK42.DAT")) FatalError("File ZUNK42.DAT not found");

    InitGraph();
    ClearDevice();
    // Maps colour i to DAC register i, so that later writes to register i change drawing colour i.
    for (int i = 0; i < 16; ++i) SetPalette(i, i);
    BlackOutPalette();
    SetBorderColour(11);

    // Tiles, room maps, page 0 drawn and page 1 shown. The background buffers live in
    // gameState and the hero's pictures are linked in.
    LoadDataFiles();
    g.activePage = 0;
    ShowPages(g.activePage);
}

void BeginNewGame() {
    g.ghostX = g.prevGhostX = g.prev2GhostX = 320;
    g.ghostY = g.prevGhostY = g.prev2GhostY = 150;
    g.ghostDirection = 1;
    g.creaturePresent = 0;
    g.shotState = 0;

    ResetWorld();

    SetTextJustify(centerText, centerText);
    SetTextStyle(tripleScriptFont, 0, 1);

    g.heroX = 400;
    g.heroY = 156;
    g.score = 0;
    g.energy = 5;
    ResetHeroHistory();
    g.invulnerableTimer = 0;
    g.jumpDrift = 0;

    g.animTick = 0;
    g.animTickLimit = 7;
    g.animPhase = 1;
    g.animRedrawPending = 0;
    g.recoiling = 0;

    InstallKeyboardHandler();

    g.victory = 0;
    g.gameOver = 0;
    g.heroStep = 1;
    g.heroFacing = facingRight;
    g.stepCounter = 0;
    g.idleCounter = 0;
    g.lastKey = 0;
    g.liftY = 160;
    g.liftStep = -2;
    g.currentRoom = Room::bodwinsCell;
    g.airborne = 0;
    g.redrawCountdown = 2;

    // The frame goes on the page on view first, then on the drawing page, which stays selected for
    // what follows.
    SetActivePage(1 - g.activePage);
    DrawScreenFrame();
    SetActivePage(g.activePage);
    DrawScreenFrame();

    ShowStatusPanel(true, true, true);

    WaitForRetrace();
    LoadGamePalette();
    // Colour 11 is the panel's backdrop and the border colour, so it is black during play whatever
    // gamePalette holds. This must follow LoadGamePalette, which would overwrite it.
    SetDacColour(11, 0, 0, 0);
    SetDacColour(0, 20, 20, 20);

    ShowText(introTexts[1], false);
    WaitForRetrace();
    ShowText(introTexts[2], false);

    DrawRoom(g.currentRoom);
}

void InitGame() {
    BeginNewGame();
    RunMainLoop();

    RemoveKeyboardHandler();
    SetBorderColour(0);
}

void ShutDown() {
    CloseGraph();
    WriteHandOff(g.score);
    std::exit(0);
}
