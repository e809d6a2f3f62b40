// Where things stand in the rooms: floors under characters, surfaces under objects and coins,
// the special rooms, and the tiles that change when a room is solved.
#include <set>

#include <gtest/gtest.h>

#include "content/pictures.h"
#include "content/tile_tables.h"
#include "content/world_tables.h"
#include "tests/world/world_fixture.h"

namespace {

constexpr int solidAttr = 1, platformAttr = 2, hazardAttr = 3;

int AttributeAt(int room, int x, int y) {
    if (x < 0 || x > 639 || y < 0 || y > 239) return 0;
    return AttributeOfCode(Cell(room, x / 64 + 1, y / 40 + 1));
}

bool Carries(int room, int x, int y) {
    const int a = AttributeAt(room, x, y);
    return a == solidAttr || a == platformAttr || (a == hazardAttr && room != Room::stairway);
}

// A thing whose bottom row is at bottom - 1, from x to x + width - 1, rests on a surface: the
// bottom is at most 4 pixels off a row top and something carries under it there.
::testing::AssertionResult RestsOnSurface(int room, int x, int width, int bottom) {
    const int rowTop = (bottom + 20) / 40 * 40;
    if (std::abs(bottom - rowTop) > 4)
        return ::testing::AssertionFailure() << "bottom " << bottom << " is between rows";
    for (int px = x; px < x + width; px += 4)
        if (Carries(room, px, rowTop)) return ::testing::AssertionSuccess();
    if (Carries(room, x + width - 1, rowTop)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "nothing carries at y " << rowTop << " from x " << x;
}

TEST(Layout, CharactersStandOnTheFloorUnderTheirPictures) {
    for (int room = 1; room <= roomCount; ++room) {
        const int c = rooms[static_cast<std::size_t>(room)].character;
        if (c == Character::none) continue;
        std::vector<int> looks{c};
        using namespace Character;
        if (c == gumbi) looks = {gumbiWithBoots, gumbi, gumbiWithHandkerchief};
        if (c == knight) looks = {knight, knightOneArm, knightCutDown};
        if (c == ricardo) looks = {ricardo, ricardoInWig};
        for (int look : looks) {
            const CharacterRecord& ch = characters[static_cast<std::size_t>(look)];
            const ImageRecord pic = characterPictures[static_cast<std::size_t>(look)];
            const int y = ch.y + (look == Character::knightCutDown ? 20 : 0);
            EXPECT_TRUE(RestsOnSurface(room, ch.x, ImageWidth(pic), y + ImageHeight(pic)))
                << "room " << room << ", look " << look;
        }
    }
}

TEST(Layout, StartObjectsAndCoinsLieOnSurfaces) {
    for (int room = 1; room <= roomCount; ++room) {
        const RoomRecord& r = rooms[static_cast<std::size_t>(room)];
        if (r.startObject != Object::none) {
            const ObjectRecord& o = objects[static_cast<std::size_t>(r.startObject)];
            if (room == Room::josAtari) {
                // The cog lies hidden in the machine's tray.
                EXPECT_EQ(Cell(Room::josAtari, r.startObjectX / 64 + 1, r.startObjectY / 40 + 1),
                          151);
            } else {
                EXPECT_TRUE(RestsOnSurface(room, r.startObjectX, o.iconExtentX + 1,
                                           r.startObjectY + o.iconExtentY + 1))
                    << "object " << r.startObject << " in room " << room;
            }
        }
        const CoinPosition coin = rooms[static_cast<std::size_t>(room)].coin;
        if (!HasCoin(coin)) continue;
        if (room == Room::crypt) {
            // The crypt's coin hangs in the lift shaft, where the platform at the top of its run
            // brings the hero.
            EXPECT_TRUE(coin.x >= 64 && coin.x + 17 <= 192);
            continue;
        }
        EXPECT_TRUE(RestsOnSurface(room, coin.x, 17, coin.y + 13)) << "coin in room " << room;
    }
}

// Characters and objects are copied with their whole rectangle, whose empty pixels show the
// room's background colour: the cells behind them hold no furnishings to be cut into, and no
// walls (a picture may reach a few rows into the floor it stands on, or the wall above).
TEST(Layout, PicturesStandClearOfFurnishingsAndWalls) {
    auto clear = [](int room, int x, int y, int w, int h) {
        std::vector<int> cut;
        for (int column = x / 64 + 1; column <= (x + w - 1) / 64 + 1; ++column)
            for (int row = (y + 4) / 40 + 1; row <= std::min(6, (y + h - 5) / 40 + 1); ++row) {
                const int code = Cell(room, column, row);
                if (code != 0 && AttributeOfCode(code) != platformAttr) cut.push_back(code);
            }
        return cut;
    };
    for (int room = 1; room <= roomCount; ++room) {
        const RoomRecord& r = rooms[static_cast<std::size_t>(room)];
        if (r.character != Character::none) {
            std::vector<int> looks{r.character};
            using namespace Character;
            if (r.character == gumbi) looks = {gumbiWithBoots, gumbi, gumbiWithHandkerchief};
            if (r.character == knight) looks = {knight, knightOneArm, knightCutDown};
            if (r.character == ricardo) looks = {ricardo, ricardoInWig};
            for (int look : looks) {
                const CharacterRecord& ch = characters[static_cast<std::size_t>(look)];
                const ImageRecord pic = characterPictures[static_cast<std::size_t>(look)];
                EXPECT_EQ(clear(room, ch.x, ch.y, ImageWidth(pic), ImageHeight(pic)).size(), 0u)
                    << "room " << room << ", look " << look;
            }
        }
        if (r.startObject != Object::none && room != Room::josAtari) { // the cog hides in the tray
            const ObjectRecord& o = objects[static_cast<std::size_t>(r.startObject)];
            EXPECT_EQ(
                clear(room, r.startObjectX, r.startObjectY, o.iconExtentX + 1, o.iconExtentY + 1)
                    .size(),
                0u)
                << "object " << r.startObject << " in room " << room;
        }
    }
}

// Furnishings that stand (rather than hang) have ground under them, or more of their own kind;
// a trunk may also stand on the foot of its tree or go down behind the hedge, whose top stands
// on the hedge.
TEST(Layout, StandingFurnishingsHaveGroundUnderThem) {
    constexpr int trees = 181, treeFoot = 139;
    const std::set<int> hedge{184, 195, 197}, hedgeTop{193, 180, 194}; // a run, its two ends
    const std::set<int> standing{32,  33,  41,  65,  71,  105, 106, 110, 121, 122, 123, 124, 125,
                                 126, 139, 180, 181, 182, 183, 184, 185, 193, 194, 195, 197, 208};
    for (int room = 1; room <= roomCount; ++room)
        for (int column = 1; column <= 10; ++column)
            for (int row = 1; row <= 5; ++row) {
                const int code = Cell(room, column, row);
                if (standing.count(code) == 0) continue;
                const int below = Cell(room, column, row + 1);
                const bool onItsTree =
                    code == trees && (below == treeFoot || hedgeTop.count(below) != 0);
                const bool onTheHedge = hedgeTop.count(code) != 0 && hedge.count(below) != 0;
                EXPECT_TRUE(below == code || onItsTree || onTheHedge ||
                            Carries(room, (column - 1) * 64 + 32, row * 40))
                    << "tile " << code << " floats in room " << room << " at column " << column
                    << ", row " << row;
            }
}

TEST(Layout, HazardsLieOnlyInTheRoomsWhereTheyHurt) {
    const std::set<int> hurting{Room::deepWell, Room::stairway, Room::darkness, Room::volcano,
                                Room::moat};
    for (int room = 1; room <= roomCount; ++room) {
        int hazards = 0;
        for (int column = 1; column <= 10; ++column)
            for (int row = 1; row <= 6; ++row) {
                const int code = Cell(room, column, row);
                if (AttributeOfCode(code) != hazardAttr) continue;
                ++hazards;
                if (room == Room::stairway) {
                    EXPECT_EQ(code, 145) << "the stairway burns with the flames one sinks into";
                }
            }
        EXPECT_EQ(hazards > 0, hurting.count(room) == 1) << "room " << room;
    }
}

// Codes with a solved form change in every solved room, so each appears only where its change
// is meant (and the machine's pictures only in its room).
TEST(Layout, ChangingTilesOnlyWhereTheChangeIsMeant) {
    using namespace Room;
    const std::vector<std::pair<std::vector<int>, std::set<int>>> meant = {
        {{18, 27}, {bodwinsCell}},          // cell door
        {{145, 189}, {stairway}},           // flames, burning beam
        {{148, 150, 151, 171}, {josAtari}}, // the machine
        {{88}, {blockedEntrance}},          // ceiling slabs
        {{34, 97}, {tunnelEntrance}},       // rocks
        {{116}, {gatehouse}},               // castle door
        {{107}, {graveyardGate}},           // graveyard gate
        {{204}, {largeWindow}},             // window
        {{43, 52, 177}, {olli}},            // barrier and its handle
    };
    // Every tile that a solved room changes is one of these.
    std::set<int> listed;
    for (const auto& [codes, allowed] : meant) listed.insert(codes.begin(), codes.end());
    for (int code = 1; code <= tileCount; ++code)
        if (solvedTiles[static_cast<std::size_t>(code)] != code) {
            EXPECT_EQ(listed.count(code), 1u) << "tile " << code << " changes once solved";
        }
    for (const auto& [codes, allowed] : meant)
        for (int code : codes)
            for (int room = 1; room <= roomCount; ++room)
                for (int column = 1; column <= 10; ++column)
                    for (int row = 1; row <= 6; ++row)
                        if (Cell(room, column, row) == code) {
                            EXPECT_TRUE(allowed.count(room) == 1)
                                << "tile " << code << " in room " << room;
                        }
}

TEST(Layout, TheMachineAnimatesAndHidesTheCog) {
    std::set<int> codes;
    for (int column = 1; column <= 10; ++column)
        for (int row = 1; row <= 6; ++row) codes.insert(Cell(Room::josAtari, column, row));
    EXPECT_TRUE(codes.count(148) && codes.count(150) && codes.count(171));
    // The piston turns solid in its second picture: it sits where the hero cannot reach.
    for (int column = 1; column <= 10; ++column)
        for (int row = 3; row <= 6; ++row) EXPECT_NE(Cell(Room::josAtari, column, row), 150);
}

TEST(Layout, TheLiftShaftIsClearAboveItsPlatform) {
    for (int column = 2; column <= 3; ++column) {
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(Cell(Room::lift, column, row), 0) << column << row;
        EXPECT_EQ(Cell(Room::lift, column, 5), 161 + column); // the platform at rest: 163, 164
        for (int row = 2; row <= 6; ++row)
            EXPECT_EQ(Cell(Room::crypt, column, row), 0) << column << row;
    }
}

TEST(Layout, TheHouseStandsOnClearGround) {
    // The house picture covers x 200-560, y 90-199: nothing solid behind it, ground below.
    for (int x = 200; x <= 560; x += 8) {
        for (int y = 90; y <= 199; y += 8)
            EXPECT_NE(AttributeAt(Room::bodwinsHouse, x, y), solidAttr) << x << "," << y;
        EXPECT_TRUE(Carries(Room::bodwinsHouse, x, 200)) << x;
    }
}

TEST(Layout, SidesWithoutAnExitAreWalled) {
    for (int room = 1; room <= roomCount; ++room) {
        const ExitRecord& e = rooms[static_cast<std::size_t>(room)].exits;
        for (int y : {156, 199}) {
            if (e.left == Room::none) {
                EXPECT_EQ(AttributeAt(room, 0, y), solidAttr) << "room " << room;
            }
            if (e.right == Room::none) {
                EXPECT_EQ(AttributeAt(room, 639, y), solidAttr) << "room " << room;
            }
        }
    }
}

} // namespace
