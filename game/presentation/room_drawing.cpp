// Draws rooms, their animated tiles and the masked moving pictures.
#include "game/presentation/room_drawing.h"

#include <array>

#include "common/colour_names.h"
#include "common/play_geometry.h"
#include "content/pictures.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/presentation/data_files.h"
#include "game/presentation/pages.h"
#include "game/presentation/picture_slots.h"
#include "game/presentation/tile_rules.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"

namespace {

// Where Bodwin's house stands in his home room.
constexpr int houseX = 200, houseY = 90;

// Entry index of a table indexed from 1; an empty record for an index with no picture.
template <std::size_t M> ImageRecord Picture(const std::array<ImageRecord, M>& table, int index) {
    if (index < 1 || index >= static_cast<int>(M)) return {};
    return table[static_cast<std::size_t>(index)];
}

// A cell of code 0, or of a code with no picture (217 to 255), is a block of colour 0.
void DrawCell(int column, int row, int tile) {
    // Cells count from 1 and pixels from 0: with tiles 64 wide and 40 high, column 3 of row 2
    // starts at (128, 40).
    const int x = tileWidth * (column - 1), y = tileHeight * (row - 1);
    if (tile >= 1 && tile <= tileCount) {
        DrawTile(x, y, tile);
    } else {
        SetFillStyle(solidFill, colours::black0);
        Bar(x, y, x + tileWidth - 1, y + tileHeight - 1);
    }
}

// Does not check the room number; DrawRoom has already done so.
bool Solved(int room) {
    return worldState.rooms[static_cast<std::size_t>(room)].solved != 0;
}

} // namespace

// Paints from back to front on the page being drawn: name bar, cells, house, objects, character,
// coin. Later pictures cover earlier ones, so the order matters. The page is not flipped here.
void DrawRoom(int room) {
    if (room < 1 || room > roomCount) return;
    const auto r = static_cast<std::size_t>(room);
    SetTextJustify(centerText, centerText);
    SetTextStyle(tripleScriptFont, 0, 1);

    SetFillStyle(solidFill, colours::yellow);
    Bar(roomNameBar.left, roomNameBar.top, roomNameBar.right, roomNameBar.bottom);
    SetColor(colours::navy);
    OutTextXY(roomNameX, roomNameY, rooms[r].name.View());

    SetFillStyle(solidFill, colours::black0);
    const PaletteEntry background = BackgroundColour(rooms[r].background);
    // Changing DAC entry 0 recolours whatever is already drawn in colour 0, on both pages at once.
    SetDacColour(0, background.red, background.green, background.blue);

    // Until the dark room is solved its cells are replaced by one block of colour 11, but the
    // objects, character and coin below are still drawn over it.
    if (room == Room::darkness && !Solved(Room::darkness)) {
        SetFillStyle(solidFill, colours::ink);
        Bar(playArea.left, playArea.top, playArea.right, playArea.bottom);
        SetFillStyle(solidFill, colours::black0);
    } else {
        for (int column = 1; column <= mapColumns; ++column)
            for (int row = 1; row <= mapRows; ++row)
                DrawCell(column, row, TileAt(room, column, row, false));
    }

    if (room == Room::bodwinsHouse)
        PutImage(houseX, houseY, Picture(scenePictures, scenePicture::house), copyPut);

    const RoomState& state = worldState.rooms[r];
    for (int place = 1; place <= 3; ++place) {
        const ObjectPlace& p = state.places[static_cast<std::size_t>(place)];
        if (p.object == 0) continue;
        // The object in place 1 of this room stays undrawn until the room is solved, which
        // PickUpObject brings about when the cog is taken there.
        if (room == Room::josAtari && place == 1 && !Solved(Room::josAtari)) continue;
        PutImage(p.x, p.y, Picture(objectPictures, p.object), copyPut);
    }

    const int character = worldState.roomCharacter[r];
    if (character != 0) {
        const Look look = CharacterLook(character);
        PutImage(look.x, look.y, Picture(characterPictures, look.picture), copyPut);
    }

    if (worldState.coinPresent[r] != 0) {
        const CoinPosition& coin = rooms[r].coin;
        // The mask must come first: AND cuts the coin's shape out of the background and OR then
        // fills the hole. In the reverse order the mask would wipe out the coin.
        PutImage(coin.x, coin.y, Picture(smallPictures, smallPicture::coinMask), andPut);
        PutImage(coin.x, coin.y, Picture(smallPictures, smallPicture::coin), orPut);
    }
}

void RedrawAnimatedTiles(int room) {
    if (room < 1 || room > roomCount) return;
    for (int column = 1; column <= mapColumns; ++column)
        for (int row = 1; row <= mapRows; ++row) {
            // Each TileAt call overwrites tileChanged, so the flag has to be read before the next
            // cell is looked up. It is also set in phase 1, where the stored tile itself is due,
            // so that the first picture of an animation comes back after the third.
            const int tile = TileAt(room, column, row, true);
            if (tileChanged) DrawCell(column, row, tile);
        }
}

void RestoreBackground(int x, int y, std::span<const std::uint8_t> buffer) {
    PutImage(x, y, buffer, copyPut);
}

void DrawMasked(int x, int y, int w, int h, std::span<std::uint8_t> buffer, ImageRecord mask,
                ImageRecord picture, int pictureDy) {
    // The background has to be saved before anything is drawn, or RestoreBackground would put the
    // picture back too. The saved rectangle starts at y, not y + pictureDy, so a shifted picture
    // is removed whole only if it still lies inside it. Where moving pictures overlap, restore
    // them in the reverse order of drawing.
    GetImage(x, y, x + w - 1, y + h - 1, buffer);
    PutImage(x, y + pictureDy, mask, andPut);
    if (!picture.empty()) PutImage(x, y + pictureDy, picture, orPut);
}
