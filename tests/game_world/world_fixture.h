// A fresh world and game state for each test, typed keys, and a record of the texts shown.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "common/play_geometry.h"
#include "content/world_tables.h"
#include "game/world/world_state.h"

// Typed keys for the modal routines: 'D' down arrow, 'U' up arrow, 'E' Enter, 'S' Space,
// any other character a key that does nothing there.
void TypeKeys(std::string_view keys);

// Every block the text window showed since the test began; each was dismissed with a key.
extern std::vector<TextBlock> shownTexts;

bool SameText(const TextBlock& a, const TextBlock& b);

class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the hero into a room, standing, and computes his body.
    static void PlaceHero(int room, int x, int y = heroFloorY, int facing = facingRight);
    // Keys that move the choice frame from the first offered line to line `line`.
    static std::string DownsTo(const std::array<bool, 4>& offered, int line);
    static std::array<bool, 4> InventoryLines();
};
