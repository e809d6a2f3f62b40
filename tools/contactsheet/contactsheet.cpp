// Renders every picture of both programs, labelled with its table and number, into contact
// sheets: contactsheet <output folder> writes sprites, scenes, objects, characters and frontend
// PNGs there. Game pictures are shown as during play (11 black), once on each room background
// (colour 0 grey, then dark cyan), masked ones also drawn through their masks over a striped
// ground; front-end pictures in the plain palette. --aspect stretches every sheet to the
// window's 4:3 (each row 480/350 as high), rows sharp; --aspect=smooth mixes them as the window.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "common/game_palette.h"
#include "common/image_record.h"
#include "content/frontend_pictures.h"
#include "content/pictures.h"
#include "platform/png.h"
#include "platform/present.h"
#include "tools/artkit/font5x7.h"

namespace {

struct Cell {
    std::string label;
    ImageRecord picture;
    ImageRecord mask; // empty: drawn as it is
    int scale;
};

struct Sheet {
    int width, height;
    std::vector<std::uint8_t> rgb;
    Sheet(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w * h * 3), 40) {}
    void Put(int x, int y, Rgb8 c) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        std::uint8_t* p = &rgb[static_cast<std::size_t>((y * width + x) * 3)];
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }
};

// One showing of the picture: itself, and beside it through its mask.
int ShowingWidth(const Cell& c) {
    return ImageWidth(c.picture) * c.scale * (c.mask.empty() ? 1 : 2) + (c.mask.empty() ? 0 : 4);
}
// Play pictures are shown twice, on the grey and on the dark cyan background.
int CellWidth(const Cell& c, bool play) {
    const int w = play ? ShowingWidth(c) * 2 + 6 : ShowingWidth(c);
    return std::max(w, art::TextWidth(c.label, 1, 1)) + 12;
}
int CellHeight(const Cell& c) {
    return ImageHeight(c.picture) * c.scale + 22;
}

// play: colours as during play on the background of a grey (false) or cyan (true) room.
void DrawShowing(Sheet& s, const Cell& c, int x, int y, bool play, bool cyanRoom) {
    const int w = ImageWidth(c.picture), h = ImageHeight(c.picture);
    auto colourOf = [&](int col) { return play ? PlayRgb8(col, cyanRoom) : PaletteRgb8(col); };
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            for (int k = 0; k < c.scale * c.scale; ++k)
                s.Put(x + px * c.scale + k % c.scale, y + py * c.scale + k / c.scale,
                      colourOf(ImagePixel(c.picture, px, py)));
    if (c.mask.empty() || !WholeImage(c.mask)) return;
    // Through the mask: AND with the mask, then OR with the picture, over stripes of 8 and 6.
    const int ox = x + w * c.scale + 4;
    const int mw = ImageWidth(c.mask), mh = ImageHeight(c.mask);
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            int ground = ((px + py) / 3) % 2 ? 8 : 6;
            if (px < mw && py < mh) ground &= ImagePixel(c.mask, px, py);
            ground |= ImagePixel(c.picture, px, py);
            for (int k = 0; k < c.scale * c.scale; ++k)
                s.Put(ox + px * c.scale + k % c.scale, y + py * c.scale + k / c.scale,
                      colourOf(ground));
        }
    }
}

void DrawCell(Sheet& s, const Cell& c, int x, int y, bool play) {
    art::DrawText(c.label, x, y, 1, 1, 1, [&](int px, int py) { s.Put(px, py, {255, 255, 255}); });
    y += 12;
    if (!WholeImage(c.picture)) {
        art::DrawText("BAD RECORD", x, y, 1, 1, 1, [&](int px, int py) {
            s.Put(px, py, {255, 0, 0});
        });
        return;
    }
    DrawShowing(s, c, x, y, play, false);
    if (play) DrawShowing(s, c, x + ShowingWidth(c) + 6, y, play, true);
}

// How the sheets are shaped: as the pictures' own pixels, or 4:3 with sharp or smooth rows.
enum class Aspect { square, sharp, smooth };

bool Write(const std::string& path, const Sheet& sheet, Aspect aspect) {
    std::string error;
    bool ok = false;
    if (aspect == Aspect::square) {
        ok = WriteRgbPng(path, sheet.width, sheet.height, sheet.rgb, error);
    } else {
        const int rows = AspectHeight(sheet.height);
        std::vector<std::uint8_t> out(static_cast<std::size_t>(sheet.width) * rows * 3);
        if (!StretchRows(sheet.rgb, sheet.width, sheet.height, aspect == Aspect::smooth, out))
            error = path + ": too tall to stretch";
        else
            ok = WriteRgbPng(path, sheet.width, rows, out, error);
    }
    if (!ok) std::cerr << "contactsheet: " << error << "\n";
    return ok;
}

bool Render(const std::string& path, const std::vector<Cell>& cells, bool play, Aspect aspect) {
    int sheetWidth = 1600; // or wide enough for the widest cell
    for (const Cell& c : cells) sheetWidth = std::max(sheetWidth, CellWidth(c, play) + 16);
    // Flow layout: rows of cells, as many as fit.
    std::vector<std::pair<int, int>> at;
    int x = 8, y = 8, rowHeight = 0;
    for (const Cell& c : cells) {
        if (x + CellWidth(c, play) > sheetWidth && x > 8) x = 8, y += rowHeight, rowHeight = 0;
        at.emplace_back(x, y);
        x += CellWidth(c, play);
        rowHeight = std::max(rowHeight, CellHeight(c));
    }
    Sheet sheet(sheetWidth, y + rowHeight + 8);
    for (std::size_t i = 0; i < cells.size(); ++i)
        DrawCell(sheet, cells[i], at[i].first, at[i].second, play);
    return Write(path, sheet, aspect);
}

template <std::size_t M>
void AddTable(std::vector<Cell>& cells, const char* name, const std::array<ImageRecord, M>& table,
              int scale) {
    for (std::size_t i = 1; i < M; ++i)
        cells.push_back({std::string(name) + " " + std::to_string(i), table[i], {}, scale});
}

} // namespace

int main(int argc, char** argv) {
    const std::string option = argc == 3 ? argv[2] : "";
    const Aspect aspect = option == "--aspect"          ? Aspect::sharp
                          : option == "--aspect=smooth" ? Aspect::smooth
                                                        : Aspect::square;
    if (argc < 2 || argc > 3 || (argc == 3 && aspect == Aspect::square)) {
        std::cerr << "usage: contactsheet <output folder> [--aspect | --aspect=smooth]\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::vector<Cell> sprites;
    AddTable(sprites, "heroPictures", heroPictures, 3);
    for (std::size_t i = 2; i <= 8; i += 2)
        sprites.push_back({"hero " + std::to_string(i) + " over mask " + std::to_string(i - 1),
                           heroPictures[i], heroPictures[i - 1], 3});
    AddTable(sprites, "smallPictures", smallPictures, 4);
    for (std::size_t i = 1; i <= 4; ++i)
        sprites.push_back({"shot " + std::to_string(i) + " over mask " + std::to_string(i + 4),
                           smallPictures[i], smallPictures[i + 4], 4});
    sprites.push_back({"coin 9 over mask 10", smallPictures[9], smallPictures[10], 4});
    sprites.push_back({"creature 3 over mask 5", scenePictures[3], scenePictures[5], 2});
    sprites.push_back({"creature 4 over mask 6", scenePictures[4], scenePictures[6], 2});
    sprites.push_back({"ghost 7 over mask 8", scenePictures[7], scenePictures[8], 2});
    std::vector<Cell> scenes;
    AddTable(scenes, "scenePictures", scenePictures, 2);
    std::vector<Cell> objects;
    AddTable(objects, "objectPictures", objectPictures, 3);
    std::vector<Cell> characters;
    AddTable(characters, "characterPictures", characterPictures, 2);

    std::vector<Cell> front;
    front.push_back({"titlePicture", titlePicture, {}, 2});
    front.push_back({"scoresPicture", scoresPicture, {}, 3});
    front.push_back({"enterNamePicture", enterNamePicture, {}, 3});
    AddTable(front, "logoLetters", logoLetters, 2);

    const bool ok = Render(folder + "/sprites.png", sprites, true, aspect) &&
                    Render(folder + "/scenes.png", scenes, true, aspect) &&
                    Render(folder + "/objects.png", objects, true, aspect) &&
                    Render(folder + "/characters.png", characters, true, aspect) &&
                    Render(folder + "/frontend.png", front, false, aspect);
    return ok ? 0 : 1;
}
