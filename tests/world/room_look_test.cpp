// How the rooms look with the game's own drawing: pictures stand on the room's background
// colour instead of in boxes cut into the wall, and no two rooms look alike.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/play_geometry.h"
#include "content/pictures.h"
#include "content/world_names.h"
#include "content/world_tables.h"
#include "game/core/game_state.h"
#include "game/core/lift.h"
#include "game/presentation/pages.h"
#include "game/presentation/room_drawing.h"
#include "game/presentation/tile_rules.h"
#include "game/world/world_state.h"
#include "platform/graphics.h"
#include "tests/world/world_fixture.h"

namespace {

// The world as at the start, or with every room solved and the characters' later looks.
enum class Stage { start, solvedFirstLooks, solvedLastLooks };

const char* StageName(Stage s) {
    switch (s) {
    case Stage::start: return "start";
    case Stage::solvedFirstLooks: return "solved";
    case Stage::solvedLastLooks: return "solved, last looks";
    }
    return "";
}

// Every call begins with ResetWorld, so stages don't build on one another. The animation phase and
// the lift get fixed values so that each room is drawn in the same known state. The world is
// global, which is why each test that uses this ends by going back to Stage::start.
void SetStage(Stage stage) {
    ResetWorld();
    gameState.animPhase = 1;
    gameState.liftY = 160;
    gameState.liftStep = -2;
    if (stage == Stage::start) return;
    // Rooms are numbered from 1, so slot 0 of the array is left alone.
    for (int r = 1; r <= roomCount; ++r) worldState.rooms[static_cast<std::size_t>(r)].solved = 1;
    worldState.roomCharacter[Room::conman] = Character::none; // Conman has run away
    worldState.characters[Character::ricardo].held = {Object::none, Object::wig, Object::none,
                                                      Object::none};
    worldState.characters[Character::gumbi].held = {Object::none, Object::knottedHandkerchief,
                                                    Object::none, Object::none};
    // The strike count is the only thing that differs between the two solved stages: 1 gives the
    // first looks, 2 the last ones.
    worldState.swordStrikes = stage == Stage::solvedFirstLooks ? 1 : 2;
}

// x and y are the top-left pixel on the page. Width and height are counts, so the last column is x
// + width - 1.
struct Picture {
    std::string what;
    int x, y, width, height;
};

// Draws the room as the game does and lists the copied pictures standing in it.
std::vector<Picture> DrawRoomAndList(int room) {
    // The room is drawn on page 0, and the tests read the result back with PagePixels(0). A later
    // call draws over it, so a caller that needs two drawings must copy the first.
    gameState.currentRoom = static_cast<std::int16_t>(room);
    gameState.activePage = 0;
    SetActivePage(0);
    DrawRoom(room);
    DrawLift();
    std::vector<Picture> list;
    const RoomState& state = worldState.rooms[static_cast<std::size_t>(room)];
    for (int place = 1; place <= 3; ++place) {
        const ObjectPlace& p = state.places[static_cast<std::size_t>(place)];
        // Empty places have no picture to measure. Place 1 of Room::josAtari is also left out
        // until that room is solved.
        if (p.object == Object::none || (room == Room::josAtari && place == 1 && state.solved == 0))
            continue;
        // The icon extents are the last offsets inside the picture, not sizes: an extent of 31
        // means 32 pixels, hence the + 1.
        const ObjectRecord& o = objects[static_cast<std::size_t>(p.object)];
        list.push_back(
            {"object " + std::to_string(p.object), p.x, p.y, o.iconExtentX + 1, o.iconExtentY + 1});
    }
    // The character is added after the objects, so it is the last entry whenever the room has one.
    // The floor test relies on this when it takes back().
    const int character = worldState.roomCharacter[static_cast<std::size_t>(room)];
    if (character != Character::none) {
        const Look look = CharacterLook(character);
        const ImageRecord pic = characterPictures[static_cast<std::size_t>(look.picture)];
        list.push_back({"character look " + std::to_string(look.picture), look.x, look.y,
                        ImageWidth(pic), ImageHeight(pic)});
    }
    return list;
}

// Share of colour 0 in the band 1 to 24 pixels outside the picture to its left, right and
// above (corners included), clipped to the play area.
double GroundShareAround(const Picture& p) {
    constexpr int band = 24;
    const auto pixels = PagePixels(0);
    // For a picture at x = 10 that is 32 wide, the band would run from -14 to 65, and clipping
    // makes it 0 to 65.
    const int x0 = std::max(0, p.x - band), x1 = std::min(639, p.x + p.width - 1 + band);
    // The band stops at the picture's bottom row, because what lies below is what the picture
    // stands on and need not be colour 0.
    const int y0 = std::max(0, p.y - band), y1 = std::min(239, p.y + p.height - 1);
    int all = 0, ground = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // No test for the lower edge is needed, since y never goes past the picture's last
            // row.
            const bool inside = x >= p.x && x < p.x + p.width && y >= p.y;
            if (inside) continue;
            ++all;
            if (pixels[static_cast<std::size_t>(y) * screenWidth + x] == 0) ++ground;
        }
    // With no pixels around the picture there is nothing to object to, so the share counts as
    // full, which also avoids dividing by zero.
    return all == 0 ? 1.0 : static_cast<double>(ground) / all;
}

// Up to a fifth of the surrounding band may be something other than ground, such as a neighbouring
// picture or tile, before a picture counts as boxed in.
TEST(RoomLook, PicturesStandOnTheBackgroundColourNotInBoxes) {
    for (Stage stage : {Stage::start, Stage::solvedFirstLooks, Stage::solvedLastLooks}) {
        SetStage(stage);
        for (int room = 1; room <= roomCount; ++room)
            for (const Picture& p : DrawRoomAndList(room))
                EXPECT_GE(GroundShareAround(p), 0.8)
                    << "room " << room << " (" << StageName(stage) << "), " << p.what << " at "
                    << p.x << ", " << p.y;
    }
    SetStage(Stage::start);
}

// A stunned creature is drawn in colour 0: where it patrols, the wall behind is patterned, except
// in the cells next to a picture, which keep their colour-0 ground.
TEST(RoomLook, TheCreaturesPatrolBandIsPatterned) {
    // The limits are inclusive, so the band measures 479 by 65 pixels.
    constexpr int left = 80, right = 558, top = 135, bottom = 199, band = 24;
    for (Stage stage : {Stage::start, Stage::solvedLastLooks}) {
        SetStage(stage);
        for (int room = 1; room <= roomCount; ++room) {
            if (!rooms[static_cast<std::size_t>(room)].hasCreature) continue;
            const std::vector<Picture> pictures = DrawRoomAndList(room);
            // The pixel is rounded down to its 64 by 40 cell, and the whole cell is tested against
            // the picture widened by the band to the left, right and above. Pixel (130, 150)
            // belongs to the cell from (128, 120) to (191, 159), so it is skipped if any part of
            // that cell comes near a picture.
            auto nearPicture = [&](int x, int y) {
                const int cx = x / 64 * 64, cy = y / 40 * 40;
                for (const Picture& p : pictures)
                    if (cx <= p.x + p.width - 1 + band && cx + 63 >= p.x - band &&
                        cy <= p.y + p.height - 1 && cy + 39 >= p.y - band)
                        return true;
                return false;
            };
            const auto pixels = PagePixels(0);
            int all = 0, patterned = 0;
            for (int y = top; y <= bottom; ++y)
                for (int x = left; x <= right; ++x) {
                    if (nearPicture(x, y)) continue;
                    ++all;
                    if (pixels[static_cast<std::size_t>(y) * screenWidth + x] != 0) ++patterned;
                }
            // At least one pixel must remain after the cells near pictures are taken out,
            // otherwise the division below would have a zero divisor.
            ASSERT_GT(all, 0) << "room " << room;
            EXPECT_GE(static_cast<double>(patterned) / all, 0.7)
                << "room " << room << " (" << StageName(stage) << ")";
        }
    }
    SetStage(Stage::start);
}

// A character's picture reaches a few rows into the floor it stands on: there it shows the
// floor under its feet, not its colour-0 ground.
TEST(RoomLook, CharactersShowTheFloorTheirPicturesReachInto) {
    for (Stage stage : {Stage::start, Stage::solvedFirstLooks, Stage::solvedLastLooks}) {
        SetStage(stage);
        for (int room = 1; room <= roomCount; ++room) {
            const auto r = static_cast<std::size_t>(room);
            const int character = worldState.roomCharacter[r];
            if (character == Character::none) continue;
            // The room has a character, so the list is not empty and its last entry is that
            // character.
            const Picture p = DrawRoomAndList(room).back();
            const auto shown = PagePixels(0);
            // This has to be a copy, because the second drawing below goes to the same page.
            const std::vector<std::uint8_t> withPicture(shown.begin(), shown.end());
            // The character is taken out just long enough to draw the same room without it, then
            // put back so the world is unchanged for the next room.
            worldState.roomCharacter[r] = Character::none;
            DrawRoomAndList(room);
            worldState.roomCharacter[r] = static_cast<std::int16_t>(character);
            const auto bare = PagePixels(0);
            int holes = 0;
            // Only rows from the floor's top to the picture's last row count. A picture that ends
            // above the floor gives no rows and passes.
            for (int y = floorTop; y < p.y + p.height; ++y)
                for (int x = p.x; x < p.x + p.width; ++x) {
                    const auto i = static_cast<std::size_t>(y) * screenWidth + x;
                    // A hole is a pixel that is colour 0 with the character but not without it.
                    // Colour 0 that belongs to the floor itself is not counted.
                    if (withPicture[i] == 0 && bare[i] != 0) ++holes;
                }
            EXPECT_EQ(holes, 0) << "room " << room << " (" << StageName(stage) << "), " << p.what;
        }
    }
    SetStage(Stage::start);
}

// The tile codes a room shows, cell by cell.
std::vector<int> ShownCells(int room) {
    // The order is the same for every room, column by column, so entry i is the same cell in any
    // two lists. Each list has 10 x 6 = 60 entries.
    std::vector<int> cells;
    for (int column = 1; column <= 10; ++column)
        for (int row = 1; row <= 6; ++row) cells.push_back(TileAt(room, column, row, false));
    return cells;
}

TEST(RoomLook, EveryRoomDiffersFromEveryOtherInAQuarterOfItsCells) {
    // A quarter of the 60 cells.
    constexpr int minimumDifferent = 15;
    for (Stage stage : {Stage::start, Stage::solvedLastLooks}) {
        SetStage(stage);
        // One extra slot lets the lists be indexed by room number; slot 0 stays empty.
        std::vector<std::vector<int>> shown(roomCount + 1);
        for (int room = 1; room <= roomCount; ++room)
            shown[static_cast<std::size_t>(room)] = ShownCells(room);
        // b starts after a, so each pair is compared once and no room is compared with itself.
        for (int a = 1; a <= roomCount; ++a)
            for (int b = a + 1; b <= roomCount; ++b) {
                const auto& ca = shown[static_cast<std::size_t>(a)];
                const auto& cb = shown[static_cast<std::size_t>(b)];
                int different = 0;
                for (std::size_t i = 0; i < ca.size(); ++i) different += ca[i] != cb[i] ? 1 : 0;
                EXPECT_GE(different, minimumDifferent)
                    << "rooms " << a << " and " << b << " (" << StageName(stage) << ")";
            }
    }
    SetStage(Stage::start);
}

} // namespace
