// The geometry of play, in pixels of the 640 x 350 surface: the room of 10 x 6 tiles above the
// status panel, the hero, the patrolling creature, the ghost, the shot and the lift, and the
// panel's rectangles. A moving thing's position is the top-left corner of its picture.
#pragma once

#include <array>

#include "common/data_file_layout.h"

// An inclusive rectangle, as Bar and GetImage take it.
struct PixelRect {
    int left, top, right, bottom;
};

// The play area: x 0 to 639, y 0 to 239; the status panel lies below it.
constexpr int playWidth = mapColumns * tileWidth; // 640
constexpr int playHeight = mapRows * tileHeight;  // 240
constexpr int playRight = playWidth - 1;          // 639
constexpr int playBottom = playHeight - 1;        // 239
constexpr PixelRect playArea = {0, 0, playRight, playBottom};
// The strip between the play area and the panel that the menu's box reaches into.
constexpr PixelRect panelStrip = {0, playHeight, playRight, 250};
// The top of the bottom tile row, the floor of most rooms.
constexpr int floorTop = playHeight - tileHeight; // 200

// The hero's picture is 40 x 45; heroFeet is the row of his feet below heroY.
constexpr int heroWidth = 40, heroHeight = 45;
constexpr int heroFeet = heroHeight - 1; // 44
// His y standing on the floor row, and where he enters a room from below.
constexpr int heroFloorY = floorTop - heroFeet; // 156
// Beyond these he leaves the room to the right (and enters from the left at the far side), or
// downwards.
constexpr int heroRightmostX = playWidth - heroWidth; // 600
constexpr int heroLowestY = 190;
// Walking probes one pixel above his feet, falls and drifts one below them; on the stairway the
// hazard reaches up to this row of his picture.
constexpr int heroWalkProbe = heroFeet - 1; // 43
constexpr int heroFallProbe = heroFeet + 1; // 45
constexpr int heroStairsProbe = 30;
// His body (what touches walls and objects): 15 pixels wide, 20 pixels in when he faces left,
// 4 when he faces right; turning round while walking shifts the picture by the difference.
constexpr int bodyWidth = 15;
constexpr int bodyInsetFacingLeft = 20, bodyInsetFacingRight = 4;
constexpr int heroTurnShift = bodyInsetFacingLeft - bodyInsetFacingRight; // 16
// The box creatures and the ghost touch: 21 x 35 pixels of his picture.
constexpr int heroTouchRight = 20, heroTouchBottom = 34;
// Pixels per frame: walking, drifting in a jump, pushed back in recoil.
constexpr int walkStep = 4, driftStep = 8, recoilStep = 4;
// Where he stands on entering the first room.
constexpr int heroStartX = 400;

// The creature patrols the floor between x 80 and 520, rows 135 to 199; its picture is 39 x 65,
// and a shot or the hero touches it within 41 pixels of creatureX.
constexpr int creatureTop = 135, creatureBottom = 199;
constexpr int creatureWidth = 39, creatureHeight = creatureBottom - creatureTop + 1; // 65
constexpr int creatureTouchRight = 40;
constexpr int creatureLeftmostX = 80, creatureRightmostX = 520, creatureStartX = 160;
constexpr int creatureStep = 8;

// The ghost of room 32: a 36 x 48 picture flying to and fro between x 60 and 540 on an arch
// whose height is 120 cos(|320 - x| / 200).
constexpr int ghostWidth = 36, ghostHeight = 48;
constexpr int ghostLeftmostX = 60, ghostRightmostX = 540, ghostStep = 12;
constexpr int ghostStartX = 320, ghostStartY = 150;
constexpr int ghostArchCentreX = 320;
constexpr double ghostArchHeight = 120.0, ghostArchWidth = 200.0;

// The shot: a 12 x 12 picture fired from 15 pixels below heroY, 8 pixels a frame; it touches
// within 16 pixels and is gone left of x 0 or right of x 620.
constexpr int shotSize = 12, shotTouch = 16;
constexpr int shotDy = 15, shotStep = 8, shotRightmostX = 620;

// The lift of rooms 14 and 15 fills tile columns 2 and 3; liftY (its top in room 14) runs between
// -40 and 160, 2 pixels a frame, and room 15 below shows it 156 pixels lower. A rider's body
// must lie inside the shaft, and his feet within 10 pixels above the lift's top to board it.
constexpr int liftLeft = tileWidth, liftRight = 3 * tileWidth - 1; // 64, 191
constexpr int liftHighestY = -40, liftLowestY = 160, liftSpeed = 2;
constexpr int liftBelowDy = 156;
constexpr int liftBoarding = 10;

// The status panel: the room's name, score and coins, the energy bar and the three
// boxes of carried objects, each object centred in its box.
constexpr PixelRect roomNameBar = {50, 256, 575, 274};
constexpr int roomNameX = 320, roomNameY = 260;
constexpr PixelRect scoreBox = {100, 280, 232, 298}, coinsBox = {322, 280, 372, 298};
constexpr int scoreTextX = 166, coinsTextX = 347, numbersTextY = 285;
constexpr PixelRect energyBar = {100, 304, 232, 322};
// Entries 1 to 3, as the places of the inventory.
constexpr std::array<PixelRect, 4> inventoryBoxes = {
    {{}, {396, 280, 452, 322}, {465, 280, 521, 322}, {534, 280, 591, 322}}};
constexpr std::array<int, 4> inventoryCentreX = {0, 425, 493, 563};
constexpr int inventoryCentreY = 300;
// The panel's frame picture.
constexpr int panelFrameX = 10, panelFrameY = 255;
