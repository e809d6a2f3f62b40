// Loads the tile pictures and room maps from the two data files.
#include "game/presentation/data_files.h"

#include "game/core/game_state.h"
#include "game/presentation/pages.h"
#include "platform/files.h"
#include "platform/graphics.h"

PictureTable<tileCount> tilePictures{};

static_assert(mapRooms == roomCount);

namespace {

// The tile records, by tile code - 1; filled once at start-up.
std::array<std::array<std::uint8_t, tileRecordBytes>, tileCount> tileStore{};
std::array<std::uint8_t, mapFileBytes> mapBytes{};
// The loaded records unpacked, one byte a pixel; a tile whose record did not unpack is drawn
// from its record.
std::array<std::array<std::uint8_t, tileWidth * tileHeight>, tileCount> tilePixels{};
std::array<bool, tileCount> tileUnpacked{};

void LoadTiles() {
    CheckedFile file = OpenRead("ZUNK4DAT.GFX");
    for (int k = 0; k < tileCount; ++k) {
        const int code = TileCodeOfRecord(k);
        auto& record = tileStore[static_cast<std::size_t>(code - 1)];
        ReadBytes(file, record);
        tilePictures[static_cast<std::size_t>(code)] = record;
        tileUnpacked[static_cast<std::size_t>(code - 1)] =
            UnpackImage(record, tilePixels[static_cast<std::size_t>(code - 1)]);
    }
    Close(file);
}

void LoadMaps() {
    CheckedFile file = OpenRead("ZUNK42.DAT");
    ReadBytes(file, mapBytes);
    Close(file);
    for (int room = 1; room <= mapRooms; ++room)
        for (int column = 1; column <= mapColumns; ++column)
            for (int row = 1; row <= mapRows; ++row)
                gameState.roomMap[static_cast<std::size_t>(room)][static_cast<std::size_t>(column)]
                                 [static_cast<std::size_t>(row)] =
                    mapBytes[static_cast<std::size_t>(MapOffset(room, column, row))];
}

} // namespace

void DrawTile(int x, int y, int code) {
    if (code < 1 || code > tileCount) return;
    const auto k = static_cast<std::size_t>(code - 1);
    const ImageRecord record = tilePictures[k + 1];
    if (tileUnpacked[k] && record.data() == tileStore[k].data() && record.size() == tileRecordBytes)
        PutPixels(x, y, tileWidth, tileHeight, tilePixels[k]);
    else
        PutImage(x, y, record, copyPut);
}

void LoadDataFiles() {
    LoadTiles();
    LoadMaps();
    gameState.activePage = 0;
    ShowPages(gameState.activePage);
}
