// The game-core record: one instance for the whole run, reachable from every routine.
#pragma once

#include <array>
#include <cstdint>

#include "common/play_geometry.h"
#include "content/world_names.h"
#include "content/world_tables.h"
#include "platform/keyboard.h"

using Flag = std::uint8_t; // 0 false, 1 true

// The room change, a modal routine and the new game redraw the room over this many frames.
constexpr int roomRedrawFrames = 2;

// Background buffer sizes (bytes) of the moving pictures.
constexpr std::size_t heroBackgroundBytes = 906;
constexpr std::size_t creatureBackgroundBytes = 1406;
constexpr std::size_t ghostBackgroundBytes = 1000;
constexpr std::size_t shotBackgroundBytes = 102;

struct GameState {
    // Hero
    std::int16_t heroX, heroY, prevHeroX, prevHeroY, prev2HeroX, prev2HeroY;
    std::int16_t heroFacing, heroStep, stepCounter, idleCounter;
    std::int16_t bodyLeft, bodyRight;
    // Jump and damage
    Flag airborne;
    std::int16_t jumpPhase, jumpDrift;
    Flag recoiling;
    std::int16_t invulnerableTimer, energy;
    // Room and flow
    std::int16_t currentRoom;
    std::int32_t score;
    std::int16_t redrawCountdown;
    Flag victory, gameOver;
    std::uint8_t lastKey;
    std::int16_t activePage;
    // Tile animation clock
    std::uint8_t animTick, animTickLimit, animPhase;
    Flag animPhaseChanged, animRedrawPending;
    // Keyboard (written by the keyboard handler)
    std::array<volatile Flag, keyCount> keyState;
    std::array<Flag, keyCount> frameKeys;
    volatile std::uint8_t lastScanCode;
    KeyboardHandler savedKeyboardVector;
    // Shot
    std::int16_t shotState, shotFrameCounter, shotX, prevShotX, prev2ShotX, shotY, shotDirection;
    // Patrolling creature
    std::int16_t creaturePresent, creatureDirection, creatureX, prevCreatureX, prev2CreatureX,
        creatureStunTimer;
    // Ghost of room 32
    std::int16_t ghostX, prevGhostX, prev2GhostX, ghostY, prevGhostY, prev2GhostY, ghostDirection;
    // Lift of rooms 14 and 15
    std::int16_t liftY, liftStep;
    // Room maps: [room 1..50][column 1..10][row 1..6], index 0 unused
    std::array<std::array<std::array<std::uint8_t, mapRows + 1>, mapColumns + 1>, roomCount + 1>
        roomMap;
    // Background buffers, one per page
    std::array<std::array<std::uint8_t, heroBackgroundBytes>, 2> heroBackground;
    std::array<std::array<std::uint8_t, creatureBackgroundBytes>, 2> creatureBackground;
    std::array<std::array<std::uint8_t, ghostBackgroundBytes>, 2> ghostBackground;
    std::array<std::array<std::uint8_t, shotBackgroundBytes>, 2> shotBackground;
};

extern GameState gameState;

// Adds to a 16-bit field, wrapping as the field does.
inline void AddToField(std::int16_t& field, int delta) {
    field = static_cast<std::int16_t>(field + delta);
}

void ComputeBody();
void ResetHeroHistory();
void HurtHero(std::int16_t invulnerableTime);

// A new game's energy and tile animation speed (the animated tiles step every eighth frame).
constexpr int fullEnergy = 5;
constexpr int animTicksPerPhase = 7;
// Directions of the creature, the ghost and the shot (the hero's facing uses the same numbers).
constexpr int directionLeft = facingLeft, directionRight = facingRight;

// The game record as a new game begins it: the hero standing in his cell with full energy and
// no score, the clocks, the shot, the creature, the ghost and the lift at their start. Leaves
// the room maps, the page, the background buffers and the keyboard handler alone.
void ResetGameState();
// ResetGameState and the world as its tables begin it (ResetWorld).
void ResetPlayState();
