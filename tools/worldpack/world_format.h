// The world's source formats and what they become: the tile sheet (an indexed PNG in the game's
// sixteen colours) and the room text, packed into ZUNK4DAT.GFX / ZUNK42.DAT, and the tile
// catalogue, written out as the game's tile tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data_file_layout.h"
#include "common/game_palette.h"

namespace world {

constexpr int tileCodes = tileCount;
constexpr int sheetColumns = 12, sheetRows = 18; // code c sits at ((c-1) % 12, (c-1) / 12)
constexpr int sheetWidth = sheetColumns * tileWidth, sheetHeight = sheetRows * tileHeight;

using Rgb = Rgb8;

// The game's colours as play shows them (PlayRgb8).
std::array<Rgb, 16> GamePalette8(bool outdoorBackground);

struct IndexedImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels; // colour index per pixel, row by row

    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void Set(int x, int y, std::uint8_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[static_cast<std::size_t>(y) * width + x] = c;
    }
};

IndexedImage MakeImage(int width, int height, std::uint8_t fill = 0);

// Reads a palette PNG; every index must be below 16. Returns false with a message.
bool ReadIndexedPng(const std::string& path, IndexedImage& image, std::string& error);
bool WriteIndexedPng(const std::string& path, const IndexedImage& image,
                     const std::array<Rgb, 16>& palette, std::string& error);

// The 64x40 image record of the tile at (x0, y0) of an indexed image (colour 0 outside it).
std::array<std::uint8_t, tileRecordBytes> EncodeTile(const IndexedImage& image, int x0, int y0);

int SheetX(int code);
int SheetY(int code);
// The 216 records in file order (TileCodeOfRecord).
std::vector<std::uint8_t> PackTiles(const IndexedImage& sheet);

// Room maps: map[room 1..50][column 1..10][row 1..6], index 0 unused.
using RoomMaps =
    std::array<std::array<std::array<std::uint8_t, mapRows + 1>, mapColumns + 1>, mapRooms + 1>;

// Parses the room text. Errors carry line numbers; false when there is any.
bool ParseRooms(std::string_view text, RoomMaps& maps, std::vector<std::string>& errors);
std::vector<std::uint8_t> PackMaps(const RoomMaps& maps);

// One line of the tile catalogue tiles.txt: the tile's attribute, how it is drawn, its rules and
// what it shows.
struct TileEntry {
    int attribute = 0;
    std::string set, drawing, shows;
    std::optional<int> solved;  // the code shown once the room is solved
    int phase2 = 0, phase3 = 0; // the animation's other two pictures, 0 for a still tile
    std::optional<int> stopped; // the code shown in the machine room once it is stopped
};
using TileCatalogue = std::array<TileEntry, tileCodes + 1>; // by code, entry 0 unused

// Parses the tile catalogue: every code once, each rule known and leading to a tile that has no
// rule of the same kind itself. Errors carry line numbers; false when there is any.
bool ParseTiles(std::string_view text, TileCatalogue& tiles, std::vector<std::string>& errors);

// The game's tile tables (content/tile_tables.h) as a C++ source file.
std::string TileTablesSource(const TileCatalogue& tiles);

bool ReadFile(const std::string& path, std::string& contents);
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace world
