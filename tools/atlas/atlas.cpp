// Draws all fifty rooms with the game's own room drawing, laid out on their grid, once as at
// the start and once with every room solved:
//   atlas <data folder> <output folder> [--rooms] [--aspect | --aspect=smooth]
// Writes atlas_start.png and atlas_solved.png (each room at half size under its number and
// name) and tiles_contact.png (every tile on both backgrounds, numbered); with --rooms also
// room_NN.png, each room's whole screen as the player sees it (frame, status panel and the name
// in its strip), at the start and solved side by side. --aspect stretches every picture to the
// window's 4:3 (each row 480/350 as high), rows sharp; --aspect=smooth mixes them as the window.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/game_palette.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/core/lift.h"
#include "game/presentation/data_files.h"
#include "game/presentation/pages.h"
#include "game/presentation/room_drawing.h"
#include "game/presentation/status_panel.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "platform/present.h"
#include "tools/artkit/font5x7.h"
#include "tools/worldpack/world_format.h"

namespace {

constexpr int cellW = 320, cellH = 134; // half-size room and its label strip
constexpr int gap = 8;

// Colour 0 is the room's background, which may also be black.
Rgb8 Colour8(int index, int backgroundMode) {
    if (index != 0) return PlayRgb8(index, false);
    const PaletteEntry p = BackgroundColour(backgroundMode);
    return {Level8(p.red), Level8(p.green), Level8(p.blue)};
}

struct Canvas {
    int width, height;
    std::vector<std::uint8_t> rgb;
    void Set(int x, int y, Rgb8 c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
        rgb[at] = c.r;
        rgb[at + 1] = c.g;
        rgb[at + 2] = c.b;
    }
};

// How the pictures are shaped: as the page's own pixels, or 4:3 with sharp or smooth rows.
enum class Aspect { square, sharp, smooth };
Aspect aspect = Aspect::square;

bool Save(const std::string& path, const Canvas& canvas) {
    std::string error;
    if (aspect == Aspect::square) {
        if (WriteRgbPng(path, canvas.width, canvas.height, canvas.rgb, error)) return true;
    } else {
        const int rows = AspectHeight(canvas.height);
        std::vector<std::uint8_t> out(static_cast<std::size_t>(canvas.width) * rows * 3);
        if (!StretchRows(canvas.rgb, canvas.width, canvas.height, aspect == Aspect::smooth, out))
            error = path + ": too tall to stretch";
        else if (WriteRgbPng(path, canvas.width, rows, out, error))
            return true;
    }
    std::fprintf(stderr, "atlas: %s\n", error.c_str());
    return false;
}

// 3x5 digits for the room and tile numbers.
constexpr std::array<const char*, 10> digits = {
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111"};

void Number(Canvas& c, int x, int y, int n, int scale, Rgb8 colour) {
    const std::string text = std::to_string(n);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* glyph = digits[static_cast<std::size_t>(text[i] - '0')];
        for (int gy = 0; gy < 5; ++gy)
            for (int gx = 0; gx < 3; ++gx)
                if (glyph[gy * 3 + gx] == '1')
                    for (int sy = 0; sy < scale; ++sy)
                        for (int sx = 0; sx < scale; ++sx)
                            c.Set(x + (static_cast<int>(i) * 4 + gx) * scale + sx,
                                  y + gy * scale + sy, colour);
    }
}

// Text in the 5x7 picture font, top-left at (x, y).
void Text(Canvas& c, int x, int y, std::string_view text, int scale, Rgb8 colour) {
    art::DrawText(text, x, y, scale, scale, 1, [&](int px, int py) { c.Set(px, py, colour); });
}

constexpr Rgb8 labelNumber{255, 255, 160}, labelName{255, 255, 255};

std::string_view RoomName(int room) {
    return rooms[static_cast<std::size_t>(room)].name.View();
}

// Grid position of every room, walked from room 1 along the exits.
void Layout(std::array<int, roomCount + 1>& gx, std::array<int, roomCount + 1>& gy) {
    std::array<bool, roomCount + 1> placed{};
    std::vector<int> queue{1};
    gx[1] = gy[1] = 0;
    placed[1] = true;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int r = queue[i];
        const ExitRecord& e = rooms[static_cast<std::size_t>(r)].exits;
        const int next[4] = {e.right, e.down, e.left, e.up};
        const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
        for (int k = 0; k < 4; ++k) {
            const int n = next[k];
            if (n == 0 || placed[static_cast<std::size_t>(n)]) continue;
            placed[static_cast<std::size_t>(n)] = true;
            gx[static_cast<std::size_t>(n)] = gx[static_cast<std::size_t>(r)] + dx[k];
            gy[static_cast<std::size_t>(n)] = gy[static_cast<std::size_t>(r)] + dy[k];
            queue.push_back(n);
        }
    }
}

void SetSolved(bool solved) {
    ResetWorld();
    gameState.animPhase = 1;
    gameState.liftY = 160;
    gameState.liftStep = -2;
    gameState.energy = 5;
    gameState.score = solved ? 1200 : 0;
    if (!solved) return;
    for (int r = 1; r <= roomCount; ++r) worldState.rooms[static_cast<std::size_t>(r)].solved = 1;
    for (int c = 1; c <= characterCount; ++c)
        worldState.characters[static_cast<std::size_t>(c)].satisfied = 1; // as after their gifts
    worldState.roomCharacter[Room::conman] = 0;                           // Conman has run away
    worldState.swordStrikes = 2;
}

// Draws the room on page 0, over the screen's frame if asked.
void DrawOnPage(int room, bool frame) {
    gameState.currentRoom = static_cast<std::int16_t>(room);
    gameState.activePage = 0;
    SetActivePage(0);
    if (frame) DrawScreenFrame();
    DrawRoom(room);
    DrawLift();
}

// Copies the top rows of page 0 into the canvas, every step-th pixel, in the room's colours.
void CopyPage(Canvas& canvas, int room, int left, int top, int rows, int step) {
    const auto pixels = PagePixels(0);
    const int mode = rooms[static_cast<std::size_t>(room)].background;
    for (int y = 0; y < rows; y += step)
        for (int x = 0; x < screenWidth; x += step)
            canvas.Set(left + x / step, top + y / step,
                       Colour8(pixels[static_cast<std::size_t>(y) * screenWidth + x], mode));
}

// Draws one room on page 0 and copies it, halved, into the canvas.
void PutRoom(Canvas& canvas, int room, int left, int top) {
    DrawOnPage(room, false);
    CopyPage(canvas, room, left, top, 240, 2);
    const std::string number = std::to_string(room);
    Text(canvas, left + 1, top + 123, number, 1, labelNumber);
    Text(canvas, left + 1 + art::TextWidth(number, 1, 1) + 6, top + 123, RoomName(room), 1,
         labelName);
}

bool WriteAtlas(const std::string& path, bool solved) {
    std::array<int, roomCount + 1> gx{}, gy{};
    Layout(gx, gy);
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int r = 1; r <= roomCount; ++r) {
        minX = std::min(minX, gx[static_cast<std::size_t>(r)]);
        maxX = std::max(maxX, gx[static_cast<std::size_t>(r)]);
        minY = std::min(minY, gy[static_cast<std::size_t>(r)]);
        maxY = std::max(maxY, gy[static_cast<std::size_t>(r)]);
    }
    Canvas canvas{(maxX - minX + 1) * (cellW + gap), (maxY - minY + 1) * (cellH + gap), {}};
    canvas.rgb.assign(static_cast<std::size_t>(canvas.width) * canvas.height * 3, 40);
    SetSolved(solved);
    for (int r = 1; r <= roomCount; ++r)
        PutRoom(canvas, r, (gx[static_cast<std::size_t>(r)] - minX) * (cellW + gap),
                (gy[static_cast<std::size_t>(r)] - minY) * (cellH + gap));
    return Save(path, canvas);
}

// The whole screen of a room as the game leaves it after a full redraw: the frame and panel
// picture, the room with its name in the strip, the status panel.
void PutScreen(Canvas& canvas, int room, int left, int top) {
    DrawOnPage(room, true);
    ShowStatusPanel(true, true, true);
    SetActivePage(0);
    CopyPage(canvas, room, left, top, screenHeight, 1);
}

// One room at the start and solved, side by side, under its number and name.
bool WriteRoomSheet(const std::string& path, int room) {
    Canvas canvas{2 * screenWidth + gap, screenHeight + 14, {}};
    canvas.rgb.assign(static_cast<std::size_t>(canvas.width) * canvas.height * 3, 40);
    for (int solved = 0; solved <= 1; ++solved) {
        SetSolved(solved != 0);
        const int left = solved * (screenWidth + gap);
        const std::string number = std::to_string(room);
        Text(canvas, left + 2, 3, number, 1, labelNumber);
        const int x = left + 2 + art::TextWidth(number, 1, 1) + 6;
        Text(canvas, x, 3, RoomName(room), 1, labelName);
        Text(canvas, x + art::TextWidth(RoomName(room), 1, 1) + 12, 3,
             solved ? "solved" : "at the start", 1, {170, 170, 170});
        PutScreen(canvas, room, left, 14);
    }
    return Save(path, canvas);
}

// Every tile at full size on the grey and on the dark cyan background, with its code.
bool WriteContactSheet(const std::string& path) {
    constexpr int across = 12, boxW = 64 * 2 + 6, boxH = 40 + 12;
    Canvas canvas{across * boxW, (tileCount + across - 1) / across * boxH, {}};
    canvas.rgb.assign(static_cast<std::size_t>(canvas.width) * canvas.height * 3, 0);
    for (int code = 1; code <= tileCount; ++code) {
        const int left = (code - 1) % across * boxW, top = (code - 1) / across * boxH;
        const ImageRecord rec = tilePictures[static_cast<std::size_t>(code)];
        for (int mode = 1; mode <= 2; ++mode)
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 64; ++x)
                    canvas.Set(left + (mode - 1) * 66 + x, top + 11 + y,
                               Colour8(ImagePixel(rec, x, y), mode));
        Number(canvas, left + 1, top + 2, code, 1, {255, 255, 255});
    }
    return Save(path, canvas);
}

} // namespace

int main(int argc, char** argv) {
    bool roomSheets = false, usage = argc < 3;
    for (int i = 3; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--rooms")
            roomSheets = true;
        else if (option == "--aspect")
            aspect = Aspect::sharp;
        else if (option == "--aspect=smooth")
            aspect = Aspect::smooth;
        else
            usage = true;
    }
    if (usage) {
        std::fprintf(stderr, "usage: atlas <data folder> <output folder> [--rooms] "
                             "[--aspect | --aspect=smooth]\n");
        return 2;
    }
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    std::filesystem::current_path(argv[1], ec);
    if (ec) {
        std::fprintf(stderr, "atlas: cannot enter %s\n", argv[1]);
        return 1;
    }
    setenv("TRAID_VIDEO", "headless", 1);
    PlatformStart(1, argv);
    InitGraph();
    LoadDataFiles();
    const bool ok = WriteAtlas((out / "atlas_start.png").string(), false) &&
                    WriteAtlas((out / "atlas_solved.png").string(), true) &&
                    WriteContactSheet((out / "tiles_contact.png").string());
    if (ok && roomSheets) {
        for (int r = 1; r <= roomCount; ++r) {
            char name[20];
            std::snprintf(name, sizeof name, "room_%02d.png", r);
            if (!WriteRoomSheet((out / name).string(), r)) return 1;
        }
    }
    return ok ? 0 : 1;
}
