// What each map cell shows and what each pixel means to movement.
#include "game/presentation/tile_rules.h"

#include <utility>

#include "common/play_geometry.h"
#include "game/core/game_state.h"
#include "game/core/lift.h"
#include "game/world/world_state.h"

namespace {

// Every value of a tile code byte; codes past the last tile read as the attribute 9.
constexpr int codeValues = 256;
constexpr std::uint8_t noTileAttribute = 9;

// Tiles that solved rooms change: the stairway's flames burnt out, and the stopped machine of
// room 11 with its dials and piston at rest and its lever up.
constexpr int flames = 145, charred = 190;
constexpr int dials1 = 148, dials2 = 149, dials3 = 152;
constexpr int piston1 = 150, piston2 = 153, piston3 = 162;
constexpr int leverDown = 171, leverUp = 177;
// The lift's tile columns 2 and 3; the bottom row of room 14 is not part of its shaft.
constexpr int liftFirstColumn = 2, liftLastColumn = 3, liftShaftLastRow = mapRows - 1;

struct CodeRange {
    int first, last;
};

constexpr CodeRange solidCodes[] = {
    {5, 11},    {13, 13},   {18, 20},   {22, 23},   {25, 28},   {34, 35},   {38, 39},   {43, 46},
    {48, 49},   {52, 53},   {55, 55},   {61, 62},   {67, 67},   {70, 71},   {73, 80},   {82, 85},
    {88, 88},   {93, 94},   {97, 97},   {100, 100}, {107, 107}, {109, 109}, {116, 116}, {118, 118},
    {127, 131}, {135, 135}, {137, 144}, {153, 155}, {163, 170}, {172, 176}, {178, 180}, {189, 189},
    {194, 198}, {202, 207}, {209, 211}, {216, 216},
};
constexpr CodeRange platformCodes[] = {
    {12, 12}, {14, 16}, {24, 24}, {29, 29}, {91, 92}, {99, 99}, {191, 191}, {199, 199}, {213, 215},
};
constexpr CodeRange hazardCodes[] = {
    {36, 36}, {57, 58}, {66, 66}, {132, 134}, {145, 147}, {156, 156},
};

template <std::size_t N>
constexpr void Mark(std::array<std::uint8_t, codeValues>& table, const CodeRange (&ranges)[N],
                    std::uint8_t value) {
    for (const CodeRange& r : ranges)
        for (int code = r.first; code <= r.last; ++code)
            table[static_cast<std::size_t>(code)] = value;
}

constexpr std::array<std::uint8_t, codeValues> MakeAttributes() {
    std::array<std::uint8_t, codeValues> table{};
    Mark(table, solidCodes, 1);
    Mark(table, platformCodes, 2);
    Mark(table, hazardCodes, 3);
    for (int code = tileCount + 1; code < codeValues; ++code)
        table[static_cast<std::size_t>(code)] = noTileAttribute;
    return table;
}

// Replacements in a solved room, tried in this order, each on the current value.
constexpr std::pair<int, int> solvedReplacements[] = {
    {1, 64},    {27, 90},   {18, 90},   {34, 0},   {43, 159},  {44, 159},  {52, 159},
    {53, 159},  {61, 159},  {62, 159},  {88, 0},   {97, 0},    {116, 117}, {189, 190},
    {204, 136}, {213, 136}, {145, 190}, {107, 72}, {177, 171},
};

// The five animated sequences: base code, phase 2, phase 3.
struct Animation {
    int base, phase2, phase3;
};
constexpr Animation animations[] = {
    {57, 58, 66}, {132, 133, 134}, {145, 146, 147}, {148, 149, 152}, {150, 153, 162},
};

int LiftTopRow(int room) {
    const int y = gameState.liftY + (room == Room::lift ? 0 : liftBelowDy) + tileHeight;
    return y / tileHeight + 1; // integer division truncates toward zero
}

} // namespace

const std::array<std::uint8_t, codeValues> tileAttributes = MakeAttributes();
bool tileChanged = false;

std::uint8_t TileAt(int room, int column, int row, bool skipStateRules) {
    tileChanged = false;
    if (room < 1 || room > roomCount || column < 1 || column > mapColumns || row < 1 ||
        row > mapRows)
        return 0;
    const int stored =
        gameState.roomMap[static_cast<std::size_t>(room)][static_cast<std::size_t>(column)]
                         [static_cast<std::size_t>(row)];
    const bool solved = worldState.rooms[static_cast<std::size_t>(room)].solved != 0;
    int t = stored;

    if (!skipStateRules && solved)
        for (const auto& [from, to] : solvedReplacements)
            if (t == from) t = to;

    if (t == flames && solved) t = charred;

    for (const Animation& a : animations) {
        if (t != a.base) continue;
        switch (gameState.animPhase) {
        case 1: tileChanged = true; break;
        case 2: t = a.phase2; break;
        case 3: t = a.phase3; break;
        default: break;
        }
        break;
    }

    if (room == Room::josAtari && solved) {
        if (t == dials1 || t == dials2 || t == dials3)
            t = dials1;
        else if (t == piston1 || t == piston2 || t == piston3)
            t = piston1;
        else if (t == leverDown)
            t = leverUp;
    }

    if (t != stored) tileChanged = true;

    if (LiftRunning() && (column == liftFirstColumn || column == liftLastColumn)) {
        if ((room == Room::lift && row <= liftShaftLastRow) || room == Room::crypt)
            if (row >= LiftTopRow(room)) t = liftColumnTile + column - liftFirstColumn;
    }
    return static_cast<std::uint8_t>(t);
}

// Divisions truncate toward zero, so x from -63 and y from -39 still fall into the first column
// and row. Points beyond that, or from y 240 down, lie in no cell: they are empty (0), so
// nothing above or below the room carries or blocks the hero.
std::uint8_t TileAttributeAt(int room, int x, int y) {
    int column = x / tileWidth + 1;
    if (column > mapColumns) column = mapColumns;
    const int row = y / tileHeight + 1;
    if (column < 1 || row < 1 || row > mapRows) return 0;
    return tileAttributes[TileAt(room, column, row, false)];
}
