// The world test fixture: a fresh world, typed keys and the texts shown.
#include "world_fixture.h"

#include <string>

#include "game/core/game_state.h"
#include "game/world/rules.h"
#include "game/world/text_window.h"
#include "platform/graphics.h"
#include "platform/key_events.h"
#include "platform/key_table.h"
#include "platform/keyboard.h"
#include "platform/startup.h"

std::vector<TextBlock> shownTexts;

namespace {

// Feeds the key's press and then its release, which is the same code with bit 7 set: code 80 goes
// in as 80 and then 208. For an extended key, 224 precedes each of the two.
void Stroke(std::uint8_t code, bool extended) {
    if (extended) FeedScanCode(224);
    FeedScanCode(code);
    if (extended) FeedScanCode(224);
    FeedScanCode(static_cast<std::uint8_t>(code | 0x80));
}

// Answers every text window at once with a Space.
void RecordAndDismiss(const TextBlock& block) {
    shownTexts.push_back(block);
    // The Space is typed from inside the hook because the window drops keys that were waiting
    // before it.
    TypeKeys("S");
}

} // namespace

void TypeKeys(std::string_view keys) {
    for (char key : keys) {
        switch (key) {
        case 'D': Stroke(scanDown, false); break; // keypad arrows: 0, then the scan code
        case 'U': Stroke(scanUp, false); break;
        case 'E': Stroke(scanEnter, false); break;
        case 'S': Stroke(scanSpace, false); break;
        // Any other letter presses the key named "a", whatever letter was given.
        default: Stroke(KeyNamed("a").code, false); break;
        }
    }
}

bool SameText(const TextBlock& a, const TextBlock& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].View() != b[i].View()) return false;
    return true;
}

void WorldTest::SetUp() {
    SetHeadless(true);
    if (!GraphicsOpen()) InitGraph();
    ResetKeyboard();
    shownTexts.clear();
    textWindowHook = RecordAndDismiss;
    ResetPlayState();
    gameState.activePage = 0;
    ComputeBody();
}

// The leftover-key check comes before ResetKeyboard, which would otherwise discard the evidence.
void WorldTest::TearDown() {
    textWindowHook = nullptr;
    EXPECT_FALSE(KeyPressed()) << "keys left over for the game";
    ResetKeyboard();
}

void WorldTest::PlaceHero(int room, int x, int y, int facing) {
    gameState.currentRoom = static_cast<std::int16_t>(room);
    gameState.heroX = static_cast<std::int16_t>(x);
    gameState.heroY = static_cast<std::int16_t>(y);
    gameState.heroFacing = static_cast<std::int16_t>(facing);
    gameState.airborne = 0;
    ComputeBody();
}

std::string WorldTest::DownsTo(const std::array<bool, 4>& offered, int line) {
    // The frame starts on the first offered line and each down arrow moves it to the next one;
    // the quit line is always offered.
    auto on = [&offered](int i) {
        // The quit line is tested first, so its number is not used as an index into the array.
        return i == choiceQuitLine || offered[static_cast<std::size_t>(i)];
    };
    // This records a failure without returning, so the keys are still built.
    if (line < 1 || line > choiceQuitLine || !on(line))
        ADD_FAILURE() << "line " << line << " is not offered";
    std::string keys;
    for (int i = 1; i < line && i < choiceQuitLine; ++i)
        if (on(i)) keys += 'D';
    return keys;
}

std::array<bool, 4> WorldTest::InventoryLines() {
    std::array<bool, 4> offered{};
    for (int i = 1; i <= 3; ++i) offered[i] = worldState.inventory[i] != 0;
    return offered;
}
