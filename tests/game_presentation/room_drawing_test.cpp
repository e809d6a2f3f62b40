// Room drawing: tiles, the name strip, hidden and dark rooms, masked pictures.
#include <vector>

#include <gtest/gtest.h>

#include "content/pictures.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/presentation/data_files.h"
#include "game/presentation/pages.h"
#include "game/presentation/room_drawing.h"
#include "game/presentation/tile_rules.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"
#include "support.h"
#include "tests/support/cells.h"

namespace {

// Draws rooms onto one page and compares the pixels with what the tile rules, picture records and
// masks predict. Each test sets up worldState, the room map and the animation phase, calls a
// drawing function, then reads the page back. The fixture first fills the page with colour 7, so a
// pixel still showing 7 was left alone. Test tiles are of a single colour each, which lets one
// cell be checked by its number.
constexpr int page = 0;

RoomState& Room(int room) {
    return worldState.rooms[static_cast<std::size_t>(room)];
}

ImageRecord ObjectPicture(int object) {
    return objectPictures[static_cast<std::size_t>(object)];
}

// The cell ends where the next one begins, so column 10 and row 6 ask for the edges of an eleventh
// column and a seventh row.
bool CellIs(int column, int row, int colour) {
    for (int y = CellTop(row); y < CellTop(row + 1); ++y)
        for (int x = CellLeft(column); x < CellLeft(column + 1); ++x)
            if (PagePixel(page, x, y) != colour) return false;
    return true;
}

// The colour a cell showing tile t has with the test tiles.
int TileColour(int t) {
    // Numbers without a picture leave the cell black: both 0 and 230 give 0.
    return t >= 1 && t <= tileCount ? TestTileColour(t) : 0;
}

// Some tests write into the shared room map, so it is saved before each test and put back
// afterwards; otherwise later tests would draw altered rooms.
class RoomDrawing : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { LoadTestDataFiles(); }
    void SetUp() override {
        savedMap_ = gameState.roomMap;
        worldState = {};
        gameState.animPhase = 1;
        gameState.liftY = 160;
        gameState.activePage = page;
        ShowPages(page);
        LoadGamePalette();
        FillPage(page, 7);
    }
    void TearDown() override {
        gameState.roomMap = savedMap_;
        worldState = {};
    }

  private:
    decltype(gameState.roomMap) savedMap_{};
};

TEST_F(RoomDrawing, TilesNameStripAndBackgroundColour) {
    const int room = 30;
    MapCell(room, 1, 1) = 0;
    MapCell(room, 2, 1) = 230; // no picture
    Room(room).solved = 1;
    MapCell(room, 3, 1) = 34; // shows 47 when solved
    DrawRoom(room);
    for (int column = 1; column <= 10; ++column)
        for (int row = 1; row <= 6; ++row)
            EXPECT_TRUE(CellIs(column, row, TileColour(TileAt(room, column, row, false))))
                << column << "/" << row;
    EXPECT_TRUE(CellIs(1, 1, 0));
    EXPECT_TRUE(CellIs(2, 1, 0));
    EXPECT_TRUE(CellIs(3, 1, TestTileColour(47)));
    // Corners of the name strip, which covers columns 50 to 575 and rows 256 to 274, both ends
    // included. The points in the next loop lie just outside it or elsewhere below the tiles.
    for (const auto [x, y] : {std::array{50, 256}, std::array{575, 274}, std::array{50, 274}})
        EXPECT_EQ(PagePixel(page, x, y), 14);
    for (const auto [x, y] : {std::array{49, 256}, std::array{576, 274}, std::array{50, 275},
                              std::array{0, 240}, std::array{639, 349}})
        EXPECT_EQ(PagePixel(page, x, y), 7) << "left alone: " << x << ", " << y;
    int nameInk = 0;
    for (int y = 256; y <= 274; ++y)
        for (int x = 50; x <= 575; ++x) nameInk += PagePixel(page, x, y) == 1;
    EXPECT_GT(nameInk, 20) << "the room name";
    // Colour 0 is the background, so drawing the room has also set the room's background colour in
    // the table.
    const DacColour c = DacEntry(0);
    EXPECT_EQ(c.red, 0);
    EXPECT_EQ(c.green, 40);
    EXPECT_EQ(c.blue, 40);
}

// Room 21 in the dark: one black block, yet its object, character and coin are drawn.
TEST_F(RoomDrawing, DarkRoomStillShowsWhatIsInIt) {
    const int room = 21, object = 2, character = 5;
    Room(room).places[1] = {object, 300, 60};
    worldState.roomCharacter[room] = character;
    worldState.coinPresent[room] = 1;
    DrawRoom(room);

    const Look look = CharacterLook(character);
    const ImageRecord characterPicture = characterPictures[static_cast<std::size_t>(look.picture)];
    EXPECT_TRUE(PageShows(page, 300, 60, ObjectPicture(object)));
    EXPECT_TRUE(PageShows(page, look.x, look.y, characterPicture));
    const CoinPosition coin = rooms[room].coin;
    const ImageRecord coinPicture = smallPictures[9], coinMask = smallPictures[10];
    // One flag for each pixel of the tile area, 640 by 240. Pixels under the object, the character
    // and the coin are marked, and the rest must be plain darkness.
    std::vector<bool> covered(640 * 240, false);
    auto cover = [&](int left, int top, ImageRecord r) {
        for (int y = top; y < top + ImageHeight(r); ++y)
            for (int x = left; x < left + ImageWidth(r); ++x)
                if (x >= 0 && x < 640 && y >= 0 && y < 240)
                    covered[static_cast<std::size_t>(y * 640 + x)] = true;
    };
    cover(300, 60, ObjectPicture(object));
    cover(look.x, look.y, characterPicture);
    cover(coin.x, coin.y, coinPicture);
    for (int y = 0; y < ImageHeight(coinPicture); ++y)
        for (int x = 0; x < ImageWidth(coinPicture); ++x) {
            // The mask is ANDed with the darkness, colour 11, and the picture ORed on top. Where
            // the mask is 15 and the picture 0, 11 stays; where the mask is 0, the picture's own
            // colour shows.
            const int under = (11 & ImagePixel(coinMask, x, y)) | ImagePixel(coinPicture, x, y);
            ASSERT_EQ(PagePixel(page, coin.x + x, coin.y + y), under) << x << ", " << y;
        }
    int uncovered = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 640; ++x)
            if (!covered[static_cast<std::size_t>(y * 640 + x)]) {
                ASSERT_EQ(PagePixel(page, x, y), 11) << x << ", " << y;
                ++uncovered;
            }
    // The area has 153600 pixels, so this makes sure the pictures did not cover so much that the
    // check above had little left to compare.
    EXPECT_GT(uncovered, 100000);

    // Solving the room lifts the darkness: the top right cell shows its tile again.
    Room(room).solved = 1;
    DrawRoom(room);
    EXPECT_TRUE(CellIs(10, 1, TileColour(TileAt(room, 10, 1, false))));
}

// Unsolved room 11 hides the object of its first place.
TEST_F(RoomDrawing, RoomElevenHidesItsFirstPlaceUntilSolved) {
    const int room = 11;
    DrawRoom(room);
    // A copy of the room with no objects in it, taken because the next DrawRoom overwrites the
    // page.
    const std::vector<std::uint8_t> bare(PagePixels(page).begin(), PagePixels(page).end());
    Room(room).places[1] = {3, 20, 20};
    Room(room).places[2] = {4, 300, 100};
    Room(room).places[3] = {5, 500, 150};
    DrawRoom(room);
    EXPECT_TRUE(PageShows(page, 300, 100, ObjectPicture(4)));
    EXPECT_TRUE(PageShows(page, 500, 150, ObjectPicture(5)));
    // The first object's rectangle must equal the bare room, pixel for pixel, while the other two
    // objects are drawn.
    for (int y = 20; y < 20 + ImageHeight(ObjectPicture(3)); ++y)
        for (int x = 20; x < 20 + ImageWidth(ObjectPicture(3)); ++x)
            ASSERT_EQ(PagePixel(page, x, y), bare[static_cast<std::size_t>(y * 640 + x)]);
    Room(room).solved = 1;
    DrawRoom(room);
    EXPECT_TRUE(PageShows(page, 20, 20, ObjectPicture(3)));
}

TEST_F(RoomDrawing, HouseComesBeforeTheObjects) {
    const int room = 37;
    // Placed so that it overlaps the house, whose corner is at 200, 90. Drawn in the wrong order,
    // the house would cover it.
    Room(room).places[1] = {6, 210, 100};
    DrawRoom(room);
    EXPECT_TRUE(PageShows(page, 210, 100, ObjectPicture(6)));
    const ImageRecord house = scenePictures[2];
    for (int y = 0; y < ImageHeight(house); ++y)
        for (int x = 0; x < ImageWidth(house); ++x) {
            // Pixels inside the object's rectangle are skipped, as they belong to the object and
            // were checked above.
            if (x + 200 >= 210 && x + 200 < 210 + ImageWidth(ObjectPicture(6)) && y + 90 >= 100 &&
                y + 90 < 100 + ImageHeight(ObjectPicture(6)))
                continue;
            ASSERT_EQ(PagePixel(page, 200 + x, 90 + y), ImagePixel(house, x, y)) << x << ", " << y;
        }
}

TEST_F(RoomDrawing, AnimatedRedrawTouchesOnlyChangedCells) {
    const int room = 6;
    // Fills the room with a tile that does not animate, so only the cells set below can change.
    FillRoom(gameState.roomMap, room, 20);
    MapCell(room, 2, 2) = 57;
    MapCell(room, 9, 5) = 150;
    MapCell(room, 4, 4) = 1; // changes only through the state rules, which the redraw skips
    MapCell(room, 5, 5) = 145;
    worldState.coinPresent[room] = 1;
    gameState.animPhase = 3;
    RedrawAnimatedTiles(room);
    // In phase 3 tile 57 shows as 66, 150 as 162 and 145 as 147.
    EXPECT_TRUE(CellIs(2, 2, TestTileColour(66)));
    EXPECT_TRUE(CellIs(9, 5, TestTileColour(162)));
    EXPECT_TRUE(CellIs(5, 5, TestTileColour(147)));
    EXPECT_TRUE(CellIs(4, 4, 7));
    EXPECT_TRUE(CellIs(1, 1, 7));
    EXPECT_EQ(PagePixel(page, 320, 260), 7) << "no name strip";

    // Clears the page to 7 again so that the second redraw is judged by itself. In phase 1 tiles
    // 57 and 150 show as themselves and must still be drawn, while 145 becomes 190 because the
    // room is now solved.
    FillPage(page, 7);
    Room(room).solved = 1;
    gameState.animPhase = 1;
    RedrawAnimatedTiles(room);
    EXPECT_TRUE(CellIs(2, 2, TestTileColour(57)));
    EXPECT_TRUE(CellIs(9, 5, TestTileColour(150)));
    EXPECT_TRUE(CellIs(5, 5, TestTileColour(190)));
    EXPECT_TRUE(CellIs(4, 4, 7));
    int redrawn = 0;
    for (int column = 1; column <= 10; ++column)
        for (int row = 1; row <= 6; ++row) redrawn += !CellIs(column, row, 7);
    // Exactly the three animated cells: the other 57 still hold the fill colour.
    EXPECT_EQ(redrawn, 3);
}

TEST_F(RoomDrawing, MaskedPictureSavesDrawsAndPutsBack) {
    // Neighbouring rows differ by one colour, so a background put back a row too high or too low
    // would be noticed.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 640; ++x)
            PagePixels(page)[static_cast<std::size_t>(y * 640 + x)] =
                static_cast<std::uint8_t>((x / 3 + y) % 16);
    const std::vector<std::uint8_t> before(PagePixels(page).begin(), PagePixels(page).end());
    std::array<std::uint8_t, heroBackgroundBytes> buffer{};
    const ImageRecord mask = heroPictures[5], picture = heroPictures[6];
    // The last argument moves the picture one row down inside the saved area of 40 by 45.
    DrawMasked(100, 100, 40, 45, buffer, mask, picture, 1);
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 40; ++x) {
            const int under = before[static_cast<std::size_t>((100 + y) * 640 + 100 + x)];
            // Row 0 lies above the moved picture and keeps the background; row 1 shows picture row
            // 0. Rows past the picture's height keep the background too.
            const int expected =
                y == 0 || y > ImageHeight(picture)
                    ? under
                    : (under & ImagePixel(mask, x, y - 1)) | ImagePixel(picture, x, y - 1);
            ASSERT_EQ(PagePixel(page, 100 + x, 100 + y), expected) << x << ", " << y;
        }
    RestoreBackground(100, 100, buffer);
    // Compares the whole page, so a stray pixel outside the saved area would also fail.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), PagePixels(page).begin()));

    // A stunned creature: its silhouette, the mask alone.
    std::array<std::uint8_t, creatureBackgroundBytes> creatureBuffer{};
    // With an empty picture only the mask is ANDed in. No offset is given, so row 0 of the mask
    // falls on row 0 of the area.
    DrawMasked(200, 135, 39, 65, creatureBuffer, scenePictures[5], {});
    for (int y = 0; y < 65; ++y)
        for (int x = 0; x < 39; ++x) {
            const int under = before[static_cast<std::size_t>((135 + y) * 640 + 200 + x)];
            ASSERT_EQ(PagePixel(page, 200 + x, 135 + y),
                      under & ImagePixel(scenePictures[5], x, y));
        }
    RestoreBackground(200, 135, creatureBuffer);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), PagePixels(page).begin()));
}

} // namespace
