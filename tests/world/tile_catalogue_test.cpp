// The tile catalogue: its format, the mistakes it reports, and the game's tables written from it.
#include <gtest/gtest.h>

#include "content/tile_tables.h"
#include "tools/worldpack/world_format.h"

namespace {

// 216 plain background tiles; tile 1 changes once solved, 2 animates, 3 stops.
std::string PlainCatalogue() {
    // The text opens with a comment and a blank line, which the parser has to skip. They also put
    // a newline before every tile line, including the first, so patterns such as "\n7 0" match
    // only at the start of a line.
    std::string text = "; a comment\n\n";
    for (int code = 1; code <= tileCount; ++code) {
        // Only tile 5 has attribute 1. The tests below match these exact spaces, so a change to
        // the layout must be made in their patterns too.
        text += std::to_string(code) + (code == 5 ? " 1" : " 0") + " dungeon   plain   ";
        if (code == 1) text += "solved=4 ";
        if (code == 2) text += "frames=6,7 ";
        if (code == 3) text += "stopped=8 ";
        text += "Tile number " + std::to_string(code) + "\n";
    }
    return text;
}

// Only the first match is replaced. If the pattern isn't found the text comes back unchanged, so a
// mistyped case below still parses and fails its ASSERT_FALSE instead of passing unnoticed.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(TileCatalogue, LinesGiveAttributesRulesAndText) {
    world::TileCatalogue tiles;
    std::vector<std::string> errors;
    // The message is built only when the assertion fails, so errors.front() is not reached with an
    // empty list after a good parse.
    ASSERT_TRUE(world::ParseTiles(PlainCatalogue(), tiles, errors)) << errors.front();
    EXPECT_EQ(tiles[5].attribute, 1);
    EXPECT_EQ(tiles[5].set, "dungeon");
    EXPECT_EQ(tiles[5].drawing, "plain");
    EXPECT_EQ(tiles[5].shows, "Tile number 5");
    EXPECT_EQ(tiles[1].solved, 4);
    EXPECT_EQ(tiles[1].shows, "Tile number 1");
    EXPECT_EQ(tiles[2].phase2, 6);
    EXPECT_EQ(tiles[2].phase3, 7);
    EXPECT_EQ(tiles[3].stopped, 8);
    // solved and stopped are optional values, so this asks whether a rule was given at all, not
    // whether its code is zero. For frames, a phase2 of 0 means the tile has no such rule.
    EXPECT_FALSE(tiles[4].solved || tiles[4].stopped || tiles[4].phase2 != 0);
}

TEST(TileCatalogue, ReportsEveryMistakeWithItsLine) {
    const std::string good = PlainCatalogue();
    struct Case {
        std::string text, expected;
    };
    // Each case spoils the good catalogue and names part of the message it should cause. The
    // nested Replace builds a chain, tile 1 solved to 9 and tile 9 solved to 10, because a solved
    // tile may not change again. Some edits have a second effect: renaming 7 to 6 lists tile 6
    // twice and also leaves tile 7 out.
    const Case cases[] = {
        {Replace(good, "\n7 0", "\n6 0"), "tile 6 is listed twice"},
        {Replace(good, "\n7 0", "\n217 0"), "expected \"<code 1-216>"},
        {Replace(good, "\n7 0", "\n7 4"), "expected \"<code 1-216>"},
        {Replace(good, "\n7 0 dungeon   plain   Tile number 7", "\n7 0"),
         "expected \"<code 1-216>"},
        {Replace(good, "solved=4", "solved=217"), "solved= needs a tile code 0-216"},
        {Replace(good, "frames=6,7", "frames=6"), "frames= needs two tile codes"},
        {Replace(good, "frames=6,7", "frames=0,7"), "frames= needs two tile codes"},
        {Replace(good, "stopped=8", "shown=8"), "no rule called shown"},
        {Replace(good, "solved=4", "solved=1"), "tile 1 is solved to 1"},
        {Replace(Replace(good, "solved=4", "solved=9"), "\n9 0 dungeon   plain   ",
                 "\n9 0 dungeon   plain   solved=10 "),
         "tile 1 is solved to 9, which has a solved= rule"},
        {Replace(good, "stopped=8", "stopped=3"), "tile 3 is stopped to 3"},
        {Replace(good, "frames=6,7", "frames=2,7"), "tile 2 has frames that are animated"},
        {Replace(good, "frames=6,7", "frames=6,6"), "not three pictures"},
    };
    for (const Case& c : cases) {
        world::TileCatalogue tiles;
        std::vector<std::string> errors;
        ASSERT_FALSE(world::ParseTiles(c.text, tiles, errors)) << c.expected;
        bool found = false;
        // Any of the errors may match, since one edit can lead to several.
        for (const auto& e : errors) found |= e.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << "expected \"" << c.expected << "\", got \"" << errors.front() << "\"";
        // Searching backwards from position 0 makes this a test of the prefix: the first error
        // must begin with its line.
        EXPECT_EQ(errors.front().rfind("line ", 0), 0u) << errors.front();
    }
}

TEST(TileCatalogue, AMissingTileIsNamed) {
    world::TileCatalogue tiles;
    std::vector<std::string> errors;
    // The semicolon turns the last tile's line into a comment. With no line left to point at, the
    // expected message has no line prefix, unlike those above.
    const std::string text = Replace(PlainCatalogue(), "\n216 0", "\n; 216 0");
    EXPECT_FALSE(world::ParseTiles(text, tiles, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "tile 216 is missing");
}

// The catalogue lists every code once, saying what it shows, and the game's tables are the ones
// written from it (a stale build would differ here).
TEST(TileCatalogue, ListsEveryCodeWithTheGamesTables) {
    std::string text;
    ASSERT_TRUE(world::ReadFile(std::string(WORLD_SOURCE_DIR) + "/tiles.txt", text));
    world::TileCatalogue tiles;
    std::vector<std::string> errors;
    ASSERT_TRUE(world::ParseTiles(text, tiles, errors)) << errors.front();
    for (int code = 1; code <= tileCount; ++code) {
        const world::TileEntry& t = tiles[static_cast<std::size_t>(code)];
        const auto at = static_cast<std::size_t>(code);
        EXPECT_GT(t.shows.size(), 5u) << "tile " << code << " says what it shows";
        EXPECT_EQ(tileAttributes[at], t.attribute) << "tile " << code;
        // A tile without a solved= rule maps to itself in the table, so code 40 with no rule must
        // hold 40. The stopped table below works the same way, while missing frames are stored as
        // 0.
        EXPECT_EQ(solvedTiles[at], t.solved.value_or(code)) << "tile " << code;
        EXPECT_EQ(tileFrames[at].phase2, t.phase2) << "tile " << code;
        EXPECT_EQ(tileFrames[at].phase3, t.phase3) << "tile " << code;
        EXPECT_EQ(stoppedTiles[at], t.stopped.value_or(code)) << "tile " << code;
    }
    // Codes outside the catalogue: 0, the first one past the end, and the last slot of the table.
    // They map to themselves and have no frames, and those past the end carry attribute 9 where
    // code 0 has 0.
    for (int code : {0, tileCount + 1, tileTableSize - 1}) {
        const auto at = static_cast<std::size_t>(code);
        EXPECT_EQ(tileAttributes[at], code == 0 ? 0 : 9) << code;
        EXPECT_EQ(solvedTiles[at], code) << code;
        EXPECT_EQ(stoppedTiles[at], code) << code;
        EXPECT_EQ(tileFrames[at].phase2, 0) << code;
    }
}

} // namespace
