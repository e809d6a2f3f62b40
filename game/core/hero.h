// Hero movement, room changes and drawing.
#pragma once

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

#include <array>
#include <cstdint>

// Rise per jump phase 1..24 is the stored value / 2, rounded halves away from zero.
extern const std::array<std::int16_t, 25> jumpCurve;
std::int16_t JumpRise(int phase);
// The tile attribute under a pixel of the current room.
std::uint8_t Probe(int x, int y);
