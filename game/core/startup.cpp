// Program start-up, a new game's set-up and shutdown.
#include "game/core/startup.h"

#include <cstdlib>
#include <string_view>

#include "common/colour_names.h"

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
    std::string_view parameter = argc > 1 && argv[1] != nullptr ? argv[1] : "";
    if (parameter != "BEGIN") FatalError("You must start Thicket Raid by typing TRAID");
    if (!FileExists("ZUNK4DAT.GFX")) FatalError("File ZUNK4DAT.GFX not found");
    if (!FileExists("ZUNK42.DAT")) FatalError("File ZUNK42.DAT not found");

    InitGraph();
    ClearDevice();
    for (int i = 0; i < colourCount; ++i) SetPalette(i, i);
    BlackOutPalette();
    SetBorderColour(colours::ink);

    // Tiles, room maps, page 0 drawn and page 1 shown. The background buffers live in
    // gameState and the hero's pictures are linked in.
    LoadDataFiles();
    g.activePage = 0;
    ShowPages(g.activePage);
}

void BeginNewGame() {
    ResetPlayState();
    SetTextJustify(centerText, centerText);
    SetTextStyle(tripleScriptFont, 0, 1);
    InstallKeyboardHandler();
    // The first two frames draw the room on both pages.
    g.redrawCountdown = roomRedrawFrames;

    SetActivePage(1 - g.activePage);
    DrawScreenFrame();
    SetActivePage(g.activePage);
    DrawScreenFrame();

    ShowStatusPanel(true, true, true);

    WaitForRetrace();
    LoadGamePalette();
    // The first room is grey; colour 11 shows black during play.
    SetDacColour(colours::ink, 0, 0, 0);
    const PaletteEntry grey = roomBackgrounds[1];
    SetDacColour(colours::black0, grey.red, grey.green, grey.blue);

    ShowText(introTexts[1], false);
    WaitForRetrace();
    ShowText(introTexts[2], false);

    DrawRoom(g.currentRoom);
}

void InitGame() {
    BeginNewGame();
    RunMainLoop();

    RemoveKeyboardHandler();
    SetBorderColour(colours::black0);
}

void ShutDown() {
    CloseGraph();
    WriteHandOff(g.score);
    std::exit(0);
}
