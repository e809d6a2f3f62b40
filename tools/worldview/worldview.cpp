// Writes review pictures of the interaction screens: the "Main Menu", an object list, and text
// windows of every size, each over room 2 (or a black screen when the data files are missing),
// drawn as the game shows them: the screen frame and status panel, colour 11 black, colour 0 the
// room's background.
//
// usage: worldview <data folder> <output folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/presentation/data_files.h"
#include "game/presentation/pages.h"
#include "game/presentation/room_drawing.h"
#include "game/presentation/status_panel.h"
#include "game/world/action_menu.h"
#include "game/world/menu_selector.h"
#include "game/world/text_window.h"
#include "game/world/world_state.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "platform/startup.h"

namespace {

std::string nextShot;
int shots = 0;
std::filesystem::path outFolder;

void Save(const std::string& file) {
    const std::string name = (outFolder / file).string();
    if (!WritePng(name)) {
        std::fprintf(stderr, "worldview: cannot write %s\n", name.c_str());
        return;
    }
    std::printf("%s\n", name.c_str());
    ++shots;
}

void Type(std::uint8_t make) {
    FeedScanCode(make);
    FeedScanCode(static_cast<std::uint8_t>(make | 0x80));
}

void ShotAndDismiss(const TextBlock&) {
    Save(nextShot);
    Type(scanSpace);
}

bool haveRoom = false;

// The screen as a new game leaves it: the frame around the panel in colour 11, the panel, the
// room on top.
void Backdrop() {
    for (int page : {0, 1}) {
        SetActivePage(page);
        DrawScreenFrame();
        if (haveRoom) DrawRoom(gameState.currentRoom);
    }
    ShowStatusPanel(true, true, true);
    ShowPages(gameState.activePage);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: worldview <data folder> <output folder>\n");
        return 2;
    }
    std::error_code ec;
    outFolder = std::filesystem::absolute(argv[2], ec);
    std::filesystem::create_directories(outFolder, ec);
    std::filesystem::current_path(argv[1], ec);
    if (ec) {
        std::fprintf(stderr, "worldview: cannot enter %s\n", argv[1]);
        return 1;
    }
    SetHeadless(true);
    InitGraph();
    LoadGamePalette();
    SetDacColour(11, 0, 0, 0); // black during play
    SetDacColour(0, 20, 20, 20);
    ResetWorld();
    gameState.activePage = 0;
    gameState.currentRoom = Room::bodwinsCell;
    gameState.heroX = 400;
    gameState.heroY = 156;
    gameState.energy = 5;
    gameState.score = 120;
    worldState.coinsCollected = 12;
    worldState.inventory = {0, Object::mrRat, Object::wellingtonBoots, Object::phasar};
    haveRoom = FileExists("ZUNK4DAT.GFX") && FileExists("ZUNK42.DAT");
    if (haveRoom) LoadDataFiles();
    textWindowHook = ShotAndDismiss;

    Backdrop();
    Type(scanUp); // "Quit menu"
    Type(scanEnter);
    OpenActionMenu();
    Save("world-menu.png");

    Backdrop();
    SetActivePage(GetVisualPage());
    Type(scanDown);
    Type(scanEnter);
    ChooseObject("Give which object to Mr. Gumbi?", Object::mrRat, Object::wellingtonBoots,
                 Object::phasar);
    Save("world-list.png");

    struct Shown {
        const char* name;
        const TextBlock* block;
    };
    TextBlock full{};
    full[0] = characters[Character::gumbi].name.View();
    full[1] = "is carrying too much";
    const Shown texts[] = {
        {"world-text-refusal.png", &uiTexts[UiText::nothingHappens]},
        {"world-text-full.png", &full},
        {"world-text-empty.png", &useTexts[Object::fakeCv]},
        {"world-text-meeting.png", &meetTexts[Character::madAmbrin]},
        {"world-text-sword.png", &useTexts[Object::sword]},
        {"world-text-intro.png", &introTexts[1]},
    };
    for (const Shown& t : texts) {
        Backdrop();
        nextShot = t.name;
        ShowText(*t.block, false);
    }
    return shots == 8 ? 0 : 1;
}
