// Hero movement, room changes and drawing.
#pragma once

#include <array>
#include <cstdint>

// Tile attributes as movement sees them.
constexpr std::uint8_t attrEmpty = 0, attrSolid = 1, attrPlatform = 2, attrHazard = 3;

void StartJump();
void WalkHero();
void CheckSideEdges();
void StartFall();
void StepJump();
void CheckRoomEdges();
void LeaveRight();
void LeaveLeft();
void LeaveUp();
void LeaveDown();
void EnterRoom();
// The hero-side steps after a guard has set heroX and heroFacing and shown its text.
void ThrowBackHero();
void RestoreHeroBackground();
void DrawHero();

// Rise per jump phase 1..24 is the stored value / 2, rounded halves away from zero.
extern const std::array<std::int16_t, 25> jumpCurve;
std::int16_t JumpRise(int phase);
// The tile attribute under a pixel of the current room.
std::uint8_t Probe(int x, int y);
