// Cell codes by world state and the lift, and pixel attributes.
#include <gtest/gtest.h>

#include "game/core/game_state.h"
#include "game/presentation/tile_rules.h"
#include "game/world/world_state.h"
#include "tests/support/cells.h"

namespace {

// Checks which tile code TileAt shows for a stored map cell, and which attribute a pixel of a room
// gets from the shown tile. The tests write cells into gameState.roomMap, set solved flags, the
// animation phase and the lift height, then compare the answers with tables. TileAt also reports
// through the global tileChanged, which therefore has to be read straight after the call it
// belongs to. Rooms, columns and rows count from 1.
void SetSolved(int room, bool solved) {
    worldState.rooms[static_cast<std::size_t>(room)].solved = solved ? 1 : 0;
}

class TileRules : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tests overwrite cells of the shared room map, so it is kept here and put back in
        // TearDown for whatever runs next.
        savedMap_ = gameState.roomMap;
        worldState = {};
        gameState.animPhase = 1;
        gameState.liftY = 160;
    }
    void TearDown() override {
        gameState.roomMap = savedMap_;
        worldState = {};
    }

  private:
    decltype(gameState.roomMap) savedMap_{};
};

TEST_F(TileRules, StateRulesAnimationAndTheStoppedMachine) {
    struct Case {
        const char* what;
        int room;
        std::uint8_t stored;
        bool solved;
        int phase;
        bool skip;
        std::uint8_t shown;
        bool changed;
    };
    // The changed flag is not the same as "shown differs from stored": code 57 in phase 1 stays 57
    // but still reports a change, because it belongs to an animation. Skipping holds back the
    // solved replacement of 34 but not that of 145, nor the animation of 132. In the solved
    // machine room 148 and 150 stand still, and 171 turns into 177.
    const Case cases[] = {
        {"plain tile", Room::mrGumbi, 20, false, 1, false, 20, false},
        {"animated, phase 1", Room::mrGumbi, 57, false, 1, false, 57, true},
        {"animated, phase 2", Room::mrGumbi, 57, false, 2, false, 58, true},
        {"animated, phase 3", Room::mrGumbi, 57, false, 3, false, 66, true},
        {"132 phase 3", Room::mrGumbi, 132, false, 3, true, 134, true},
        {"148 phase 2", Room::mrGumbi, 148, false, 2, false, 149, true},
        {"150 phase 3", Room::mrGumbi, 150, false, 3, false, 162, true},
        {"150 phase 2", Room::mrGumbi, 150, false, 2, false, 153, true},
        {"unsolved 145 phase 2", Room::mrGumbi, 145, false, 2, false, 146, true},
        {"solved 145 phase 1", Room::mrGumbi, 145, true, 1, false, 190, true},
        {"solved 145 phase 2", Room::mrGumbi, 145, true, 2, false, 190, true},
        {"solved 145 phase 3, skipping", Room::mrGumbi, 145, true, 3, true, 190, true},
        {"solved 34", Room::mrGumbi, 34, true, 1, false, 47, true},
        {"solved 34, skipping", Room::mrGumbi, 34, true, 1, true, 34, false},
        {"solved 43 vanishes", Room::mrGumbi, 43, true, 2, false, 0, true},
        {"solved 88 opens onto the wall", Room::mrGumbi, 88, true, 2, false, 207, true},
        {"solved 177", Room::mrGumbi, 177, true, 1, false, 171, true},
        {"unsolved 34", Room::mrGumbi, 34, false, 1, false, 34, false},
        {"solved 57 still animates", Room::mrGumbi, 57, true, 2, false, 58, true},
        {"solved machine room: 148 phase 1", Room::josAtari, 148, true, 1, false, 148, true},
        {"solved machine room: 148 phase 2", Room::josAtari, 148, true, 2, false, 148, false},
        {"solved machine room: 148 phase 3", Room::josAtari, 148, true, 3, true, 148, false},
        {"solved machine room: 150 phase 3", Room::josAtari, 150, true, 3, false, 150, false},
        {"solved machine room: 177", Room::josAtari, 177, true, 2, false, 177, false},
        {"solved machine room: 171", Room::josAtari, 171, true, 2, true, 177, true},
        {"unsolved machine room: 148 phase 2", Room::josAtari, 148, false, 2, false, 149, true},
        {"unsolved machine room: 171", Room::josAtari, 171, false, 1, false, 171, false},
        {"code 0", Room::mrGumbi, 0, true, 3, false, 0, false},
        {"code 255", Room::mrGumbi, 255, true, 3, false, 255, false},
    };
    for (const Case& c : cases) {
        MapCell(c.room, 4, 3) = c.stored;
        SetSolved(c.room, c.solved);
        gameState.animPhase = static_cast<std::uint8_t>(c.phase);
        EXPECT_EQ(TileAt(c.room, 4, 3, c.skip), c.shown) << c.what;
        EXPECT_EQ(tileChanged, c.changed) << c.what;
    }
}

TEST_F(TileRules, LiftColumnsFollowTheLift) {
    struct Case {
        int room, liftY;
        int firstLiftRow; // 7: none
    };
    // For Room::lift the expected row is the first whose top edge, (row - 1) * 40, lies below
    // liftY: 100 gives row 4 with its top at 120, and 160 gives row 6, since the top of row 5 is
    // exactly 160. Room::crypt shows the same lift further down for the same liftY.
    const Case cases[] = {
        {Room::lift, 100, 4},  {Room::lift, -40, 1},  {Room::lift, 160, 6},
        {Room::lift, 200, 7},  {Room::lift, -300, 1}, {Room::crypt, 160, 9},
        {Room::crypt, -40, 4}, {Room::crypt, 100, 8}, {Room::crypt, -196, 1},
    };
    for (const Case& c : cases) {
        for (int column = 1; column <= 4; ++column)
            for (int row = 1; row <= 6; ++row) MapCell(c.room, column, row) = 20;
        // The solved flag of Room::lift runs the lift in both rooms, so it is set for the crypt
        // cases too.
        SetSolved(Room::lift, true);
        gameState.liftY = static_cast<std::int16_t>(c.liftY);
        for (int column = 1; column <= 4; ++column)
            for (int row = 1; row <= 6; ++row) {
                const bool liftColumn = column == 2 || column == 3;
                // Row 6 of Room::lift keeps its stored tile while the crypt uses all six rows. A
                // first row of 6 in Room::lift, or of 8 or 9 in the crypt, therefore means that no
                // lift tile is expected.
                const bool liftRow = row >= c.firstLiftRow && (c.room == Room::crypt || row <= 5);
                // Column 2 shows 169 and column 3 shows 170.
                const int expected = liftColumn && liftRow ? column + 167 : 20;
                EXPECT_EQ(TileAt(c.room, column, row, false), expected)
                    << "room " << c.room << " liftY " << c.liftY << " column " << column << " row "
                    << row;
                // Lift tiles replace the stored code without being reported as a change.
                EXPECT_FALSE(tileChanged);
            }
        SetSolved(Room::lift, false);
        EXPECT_EQ(TileAt(c.room, 2, 5, false), 20) << "lift stopped";
    }
}

TEST_F(TileRules, NothingOutsideTheMapIsRead) {
    // Each limit is passed by one step: rooms run from 1 to roomCount, columns from 1 to 10 and
    // rows from 1 to 6. Anything else reads as code 0.
    for (const auto [room, column, row] :
         {std::array{0, 1, 1}, std::array{roomCount + 1, 1, 1}, std::array{1, 0, 1},
          std::array{1, 11, 1}, std::array{1, 1, 0}, std::array{1, 1, 7}, std::array{-5, -5, -5}}) {
        EXPECT_EQ(TileAt(room, column, row, false), 0);
        EXPECT_FALSE(tileChanged);
    }
}

TEST_F(TileRules, AttributeTable) {
    struct Case {
        int code, attribute;
    };
    const Case cases[] = {
        {0, 0},   {4, 0},   {5, 1},   {11, 1},  {12, 2},  {13, 1},  {14, 2},  {16, 2},  {17, 0},
        {36, 3},  {57, 3},  {58, 3},  {59, 0},  {66, 3},  {72, 0},  {73, 1},  {80, 1},  {81, 0},
        {90, 0},  {91, 2},  {132, 3}, {134, 3}, {136, 0}, {144, 1}, {145, 3}, {147, 3}, {148, 0},
        {156, 0}, {159, 0}, {169, 1}, {170, 1}, {171, 0}, {177, 0}, {190, 0}, {191, 2}, {199, 2},
        {212, 0}, {213, 0}, {215, 2}, {216, 0}, {217, 9}, {255, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tileAttributes[static_cast<std::size_t>(c.code)], c.attribute) << c.code;
    // The pairs above sample the edges of the runs; the totals also notice a wrong entry between
    // them. The 39 entries of attribute 9 match codes 217 to 255.
    std::array<int, 10> count{};
    for (std::uint8_t a : tileAttributes) ++count[a];
    EXPECT_EQ(count[1], 67);
    EXPECT_EQ(count[2], 13);
    EXPECT_EQ(count[3], 10);
    EXPECT_EQ(count[9], 39);
}

TEST_F(TileRules, AttributeAtPixelEdges) {
    // A distinct tile in each corner cell and next to it.
    FillRoom(gameState.roomMap, Room::deepWell, 0);
    MapCell(Room::deepWell, 1, 1) = 5;   // solid
    MapCell(Room::deepWell, 10, 1) = 12; // platform
    MapCell(Room::deepWell, 10, 6) = 36; // hazard
    MapCell(Room::deepWell, 1, 6) = 217; // no tile
    struct Case {
        int x, y, attribute;
    };
    // The cell is x / 64 + 1, y / 40 + 1 with division truncating toward zero, so (-63, -39) still
    // falls in cell (1, 1) while x = -64 gives column 0 and attribute 0. To the right the column
    // is held at 10, so x = 9000 reads the platform; rows are not held, and y = 240 gives 0.
    const Case cases[] = {
        {0, 0, 1},     {63, 39, 1},    {64, 0, 0},     {0, 40, 0},  {-1, -1, 1},  {-63, -39, 1},
        {-64, 0, 0},   {0, -40, 0},    {639, 0, 2},    {640, 0, 2}, {9000, 0, 2}, {639, 239, 3},
        {700, 239, 3}, {639, 240, 0},  {0, 239, 9},    {0, 200, 9}, {0, 240, 0},  {-63, -40, 0},
        {0, 32000, 0}, {0, -32000, 0}, {-32000, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TileAttributeAt(Room::deepWell, c.x, c.y), c.attribute) << c.x << ", " << c.y;
}

TEST_F(TileRules, AttributeAtSeesTheDisplayedTile) {
    MapCell(Room::lift, 2, 5) = 0;
    MapCell(Room::stairway, 5, 5) = 1;
    SetSolved(Room::lift, true);
    gameState.liftY = 100;
    // The pixel lies in column 2, row 5. With liftY at 100 the lift covers rows 4 and 5, so the
    // stored 0 is shown as 169, which has attribute 1.
    EXPECT_EQ(TileAttributeAt(Room::lift, 64 + 10, 4 * 40 + 10), 1); // the lift carries
    SetSolved(Room::stairway, true);
    MapCell(Room::stairway, 5, 5) = 34;
    EXPECT_EQ(TileAttributeAt(Room::stairway, 4 * 64, 4 * 40),
              0); // the solved room's rocks are gone
    // Only the flag changes here, so the same stored 34 goes from the replaced tile's attribute 0
    // back to its own 1.
    SetSolved(Room::stairway, false);
    EXPECT_EQ(TileAttributeAt(Room::stairway, 4 * 64, 4 * 40), 1);
}

} // namespace
