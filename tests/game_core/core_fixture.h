// Frame-stepped play without a window: a headless device, a cleared world and small room maps.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "game/core/game_state.h"

// Tile codes by what they are to movement.
constexpr std::uint8_t emptyTile = 0, solidTile = 5, platformTile = 12, hazardTile = 36;

class CoreTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite();
    void SetUp() override;

    // The hero stands at (x, heroFloorY) on a solid floor (row 6) of an otherwise empty room.
    void PlaceHero(int room, int x, int facing = facingRight);
    static void Cell(int room, int column, int row, std::uint8_t tile);
    static void Column(int room, int column, std::uint8_t tile); // rows 1..6
    static void Row(int room, int row, int firstColumn, int lastColumn, std::uint8_t tile);
    static void Hold(int key) { gameState.keyState[static_cast<std::size_t>(key)] = 1; }
    static void Release(int key) { gameState.keyState[static_cast<std::size_t>(key)] = 0; }
    static void Frames(int n);
};
