// The room text format: keys, groups and the errors a writer of rooms meets.
#include <gtest/gtest.h>

#include "tools/worldpack/world_format.h"

namespace {

// Fifty plain rooms; room 1 uses a group and a room key that overrides it.
std::string PlainWorld() {
    // The group redefines both global keys with other codes, so a lookup in the wrong scope shows
    // up as a wrong number.
    std::string text = "; a comment\nkey # 5\nkey = 14\ngroup stone\nkey = 12\nkey # 6\nend\n";
    for (int r = 1; r <= 50; ++r) {
        text += "room " + std::to_string(r) + " Somewhere\n";
        // Room keys have to stand between the heading and the first map line.
        if (r == 1) text += "use stone\nkey x 36\n";
        // The '=' is the third character of the fourth line, hence column 3, row 4 in the checks.
        text += "##########\n..........\n..........\n..=.......\n";
        text += r == 1 ? "....x.....\n" : "..........\n";
        text += "##########\n";
    }
    return text;
}

// Changes the first match only. When nothing matches, the text comes back intact and still parses,
// so the tests that expect an error fail and show the outdated pattern.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(RoomText, KeysGroupsAndRoomKeysGiveTheCodes) {
    world::RoomMaps maps;
    std::vector<std::string> errors;
    // The message is evaluated only if parsing fails, so the empty error list of a good run is not
    // read.
    ASSERT_TRUE(world::ParseRooms(PlainWorld(), maps, errors)) << errors.front();
    EXPECT_EQ(maps[1][1][1], 6);  // the group's '#' wins over the global one in room 1
    EXPECT_EQ(maps[2][1][1], 5);  // the global '#' elsewhere
    EXPECT_EQ(maps[1][3][4], 12); // '=' from the group, column 3, row 4
    EXPECT_EQ(maps[2][3][4], 14);
    EXPECT_EQ(maps[1][5][5], 36); // the room's own key
    EXPECT_EQ(maps[1][2][2], 0);  // '.' is an empty cell
    const auto bytes = world::PackMaps(maps);
    // 50 rooms of 10 columns and 6 rows make 3000 bytes; the maps count from 1, the bytes from 0,
    // so the last cell is byte 2999.
    ASSERT_EQ(bytes.size(), 3000u);
    EXPECT_EQ(bytes[static_cast<std::size_t>(MapOffset(1, 3, 4))], 12);
    EXPECT_EQ(bytes[2999], maps[50][10][6]);
}

TEST(RoomText, ReportsEveryMistakeWithItsLine) {
    const std::string good = PlainWorld();
    struct Case {
        std::string text, expected;
    };
    // Each text spoils the good world in one place. The 'x' in room 2 also shows that a key of
    // room 1 does not carry over.
    const Case cases[] = {
        {Replace(good, "room 7 Somewhere\n", "room 6 Again\n"), "room 6 appears twice"},
        {Replace(good, "room 7 Somewhere\n", "room 51 Beyond\n"),
         "expected \"room <1-50> <name>\""},
        {Replace(good, "room 9 Somewhere\n##########\n", "room 9 Somewhere\n"),
         "5 map lines, not 6"},
        {Replace(good, "..=.......", "..=......"), "10 cells, this one 9"},
        {Replace(good, "room 2 Somewhere\n##########", "room 2 Somewhere\n#########x"),
         "no key for 'x' in room 2"},
        {Replace(good, "key x 36", "key x 217"), "expected \"key <character> <code 0-216>\""},
        {Replace(good, "use stone", "use marble"), "no group named marble"},
        {Replace(good, "end\n", ""), "group stone has no \"end\""},
        {good + "key z 5\n", "the keys of a room come before its map"},
        {good + "##########\n", "more than 6 map lines"},
    };
    for (const Case& c : cases) {
        world::RoomMaps maps;
        std::vector<std::string> errors;
        const bool ok = world::ParseRooms(c.text, maps, errors);
        ASSERT_FALSE(ok) << c.expected;
        // All messages are searched, since one slip can cause several: renaming room 7 to 6 also
        // leaves the world without a room 7.
        bool found = false;
        for (const auto& e : errors) found |= e.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << "expected \"" << c.expected << "\", got \"" << errors.front() << "\"";
        // With a start position of 0, rfind matches only at the very beginning of the message.
        EXPECT_EQ(errors.front().rfind("line ", 0), 0u) << errors.front();
    }
}

TEST(RoomText, AMissingRoomIsNamed) {
    const std::string text = Replace(PlainWorld(), "room 50 Somewhere\n", "; room 50 left out\n");
    world::RoomMaps maps;
    std::vector<std::string> errors;
    // The text is cut at the replaced heading, because the map lines after it would otherwise
    // count as extra lines of room 49.
    EXPECT_FALSE(world::ParseRooms(text.substr(0, text.find("; room 50")), maps, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "room 50 is missing");
}

} // namespace
