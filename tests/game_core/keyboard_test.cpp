// The game's keyboard handler and its held keys.
#include "game/core/keyboard_handler.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "game/core/game_state.h"
#include "platform/keyboard.h"

namespace {

// Plays raw scan codes into the game's handler and checks the held-key table, the last code and
// the character buffer they leave behind. The fixture installs the handler after the base set-up,
// so a case starts with an empty table, and Held() turns that table into a list of key indexes to
// compare in one go. Frames then shows when the table reaches the game. The handler and gameState
// are global, so the clean-up matters to later tests.
class KeyboardTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        InstallKeyboardHandler();
    }
    void TearDown() override {
        // Let go of the modifiers the cases hold, so typed keys of later tests are plain.
        Feed({29 + 128, 56 + 128, 42 + 128, 54 + 128, 224, 29 + 128, 224, 56 + 128});
        RemoveKeyboardHandler();
        ClearKeyBuffer();
    }
    // A code has to fit in a byte; a release is the press code plus 128, and 224 is the prefix of
    // the grey keys.
    static void Feed(std::initializer_list<int> codes) {
        for (int code : codes) FeedScanCode(static_cast<std::uint8_t>(code));
    }
    static std::vector<int> Held() {
        std::vector<int> held;
        // The scan runs by index, so expected lists stand in ascending key order whatever the
        // order of the presses.
        for (int key = 0; key < keyCount; ++key)
            if (gameState.keyState[static_cast<std::size_t>(key)]) held.push_back(key);
        return held;
    }
};

struct ScanCase {
    const char* name;
    std::vector<int> codes;
    std::vector<int> held;
};
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.name;
}

class ScanCodes : public KeyboardTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ScanCodes, SetTheHeldKeys) {
    for (int code : GetParam().codes) FeedScanCode(static_cast<std::uint8_t>(code));
    EXPECT_EQ(Held(), GetParam().held);
}

// Two physical keys can share one entry, and there is no count of them: 29 and 16 both set
// keyJump, so releasing 16 clears it although 29 is still down.
INSTANTIATE_TEST_SUITE_P(
    Keys, ScanCodes,
    ::testing::Values(ScanCase{"EveryKey", {75, 77, 72, 80, 29, 56, 42}, {0, 1, 2, 3, 4, 5, 6}},
                      ScanCase{"QJumps", {16}, {keyJump}}, ScanCase{"RightShift", {54}, {keyShift}},
                      ScanCase{"Break", {75, 77, 75 + 128}, {keyRight}},
                      ScanCase{"GreyCursorKeys", {224, 77, 224, 72, 224, 72 + 128}, {keyRight}},
                      ScanCase{"RightCtrlAndAlt", {224, 29, 224, 56}, {keyJump, keyFire}},
                      ScanCase{"SharedEntryReleasedByEither", {29, 16, 16 + 128}, {}},
                      ScanCase{"BothShiftsReleaseOne", {42, 54, 54 + 128}, {}},
                      ScanCase{"AutoRepeat", {56, 56, 56}, {keyFire}},
                      ScanCase{"OtherKeys", {30, 30 + 128, 1, 57, 250}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(KeyboardTest, RemembersTheLastCodeWithoutTheReleaseBit) {
    Feed({77});
    EXPECT_EQ(gameState.lastScanCode, 77);
    Feed({77 + 128});
    EXPECT_EQ(gameState.lastScanCode, 77);
    // The prefix is recorded like a key, without its top bit: 224 - 128 = 96.
    Feed({224});
    EXPECT_EQ(gameState.lastScanCode, 96);
}

TEST_F(KeyboardTest, TypedCharactersStillArrive) {
    ClearKeyBuffer();
    Feed({30, 30 + 128, 57, 57 + 128}); // "a", space
    ASSERT_TRUE(KeyPressed());
    EXPECT_EQ(ReadKey(), 'a');
    EXPECT_EQ(ReadKey(), ' ');
    EXPECT_FALSE(KeyPressed());
}

TEST_F(KeyboardTest, InstallingReleasesEveryKeyAndRemovingRestoresTheOldHandler) {
    Feed({75, 56});
    KeyboardHandler ours = GetKeyboardVector();
    EXPECT_EQ(ours, &KeyboardInterrupt);
    // Removing leaves the table as it stood, so left and fire stay held; the next install is what
    // empties it.
    RemoveKeyboardHandler();
    EXPECT_NE(GetKeyboardVector(), &KeyboardInterrupt);
    Feed({77}); // no longer ours to see
    EXPECT_EQ(Held(), (std::vector<int>{keyLeft, keyFire}));
    InstallKeyboardHandler();
    EXPECT_TRUE(Held().empty());
}

TEST_F(KeyboardTest, FrameCopiesTheKeysOnce) {
    Feed({77});
    Frames(1);
    EXPECT_EQ(gameState.frameKeys[keyRight], 1);
    EXPECT_EQ(gameState.heroX, 304);
    // A release between frames changes keyState at once, but frameKeys keeps its copy.
    Feed({77 + 128});
    EXPECT_EQ(gameState.frameKeys[keyRight], 1); // until the next frame
    Frames(1);
    EXPECT_EQ(gameState.frameKeys[keyRight], 0);
}

} // namespace
