// The goal list: its format, and that the committed list asks for the whole game.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/world_tables.h"
#include "goals.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

const fs::path committed = fs::path(WALKTHROUGH_DIR) / "walkthrough_goals.txt";

// The outcome of one ReadGoals call; error holds whatever it wrote to stderr meanwhile.
struct Parsed {
    bool ok;
    std::vector<Goal> goals;
    std::string error;
};

// ReadGoals takes a file name, so the text goes through a file in a scratch folder that is gone
// once this returns; the goals and the error text are held by value and outlive it. The capture
// starts just before the call and must be ended by GetCapturedStderr, as gtest allows one stderr
// capture at a time.
Parsed Parse(const std::string& text) {
    const ScratchFolder scratch("goals", ScratchFolder::stayOutside);
    const fs::path name = scratch.Path() / "goals.txt";
    WriteFile(name, text);
    Parsed p;
    testing::internal::CaptureStderr();
    p.ok = ReadGoals(name.string(), p.goals);
    p.error = testing::internal::GetCapturedStderr();
    return p;
}

TEST(GoalList, ReadsEveryVerbWithNamesOrNumbers) {
    const Parsed p = Parse("# a comment\n"
                           "\n"
                           "go 14 120   # to the lift\n"
                           "coin 3\n"
                           "pickup \"Mr. Rat\"\n"
                           "drop Explosives 17 250 320 40 130\n"
                           "give \"Mad Ambrin\" 29\n"
                           "give Roger coins\n"
                           "take Q Explosives\n"
                           "use Sword\n"
                           "speak 5\n"
                           "escape\n");
    ASSERT_TRUE(p.ok) << p.error;
    ASSERT_EQ(p.goals.size(), 10u);
    EXPECT_EQ(p.goals[0].verb, Verb::go);
    EXPECT_EQ(p.goals[0].room, 14);
    EXPECT_EQ(p.goals[0].x, 120);
    EXPECT_EQ(p.goals[0].line, 3);
    // Names and numbers must lead to the same values: "Mr. Rat" here and 29 in goal 4 are both
    // Object::mrRat, and "Mad Ambrin" is character 5.
    EXPECT_EQ(p.goals[2].object, Object::mrRat);
    EXPECT_EQ(p.goals[3].room, 17);
    EXPECT_EQ(p.goals[3].maxY, 130);
    EXPECT_EQ(p.goals[4].character, 5);
    EXPECT_EQ(p.goals[4].object, Object::mrRat);
    // The word coins in place of an object turns give into a verb of its own.
    EXPECT_EQ(p.goals[5].verb, Verb::giveCoins);
    EXPECT_EQ(p.goals[5].character, 14);
    EXPECT_EQ(p.goals[6].object, Object::explosives);
    EXPECT_EQ(p.goals[7].object, Object::sword);
    EXPECT_EQ(p.goals[8].character, 5);
    EXPECT_EQ(p.goals[9].verb, Verb::escape);
}

TEST(GoalList, RefusesAFaultyLineNamingIt) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"walk 3", "unknown goal 'walk'"},
        {"go 51", "go needs a room number 1 to 50"},
        {"go 3 left", "the x must be a number"},
        {"coin", "coin needs a room number"},
        {"pickup \"Mr. Cat\"", "pickup needs an object"},
        {"drop Brick 41 1 2 3", "four numbers"},
        {"give Nobody Brick", "give needs a character"},
        {"take Q", "take needs an object"},
        {"use Brick now", "unexpected 'now'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Parsed p = Parse(std::string("coin 1\n") + c.line + "\n");
        EXPECT_FALSE(p.ok);
        EXPECT_NE(p.error.find("line 2: "), std::string::npos) << p.error;
        EXPECT_NE(p.error.find(c.message), std::string::npos) << p.error;
    }
}

TEST(GoalList, CommittedListAsksForEveryCoinGiftAndUse) {
    const Parsed p = Parse(ReadFile(committed));
    ASSERT_TRUE(p.ok) << p.error;
    // Tallies by room, character and object. Reading a missing key with [] inserts a 0, so gifts
    // is only indexed when a gift is counted; its size is then the number of characters given
    // something.
    std::map<int, int> coins, gifts, uses;
    int unwanted = 0;
    for (const Goal& g : p.goals) {
        if (g.verb == Verb::coin) ++coins[g.room];
        if (g.verb == Verb::giveCoins) ++gifts[g.character];
        if (g.verb == Verb::give) {
            // An object counts as a gift only if it is the one that character wants; other objects
            // go to unwanted.
            if (characters[static_cast<std::size_t>(g.character)].wantedObject == g.object)
                ++gifts[g.character];
            else
                ++unwanted;
        }
        if (g.verb == Verb::use) ++uses[g.object];
    }
    for (int room = 1; room <= roomCount; ++room) {
        // Rooms without a coin must have no coin goal, so a needless one fails as well as a
        // missing one.
        const bool hasCoin = HasCoin(rooms[static_cast<std::size_t>(room)].coin);
        EXPECT_EQ(coins[room], hasCoin ? 1 : 0) << "coin of room " << room;
    }
    // Sixteen welcome gifts (the Knight is beaten, not given to), nothing thrown away.
    EXPECT_EQ(gifts.size(), 16u);
    // Together with the size check this means sixteen different characters with one gift each; a
    // second gift to one cannot stand in for another.
    for (const auto& [character, count] : gifts) EXPECT_EQ(count, 1) << "gift to " << character;
    EXPECT_EQ(unwanted, 0);
    for (int room = 1; room <= roomCount; ++room) {
        const int object = rooms[static_cast<std::size_t>(room)].useObject;
        if (object != 0) {
            // uses counts over the whole list, not by room, so the sword's 2 is its total,
            // compared again in each room that uses it.
            EXPECT_EQ(uses[object], object == Object::sword ? 2 : 1) << "use in room " << room;
        }
    }
    // Calling back() on an empty vector is undefined, so an empty list must stop the test here.
    ASSERT_FALSE(p.goals.empty());
    EXPECT_EQ(p.goals.back().verb, Verb::escape);
}

} // namespace
