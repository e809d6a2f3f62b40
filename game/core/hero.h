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

// A jump rises in phases 1 to 12 and falls from phase 13 on, at its fastest from phase 24; a
// fall off a ledge starts at phase 13. Landing takes feet no deeper than landingDepth into a
// tile row.
constexpr int jumpFirstPhase = 1, jumpFallPhase = 13, jumpLastPhase = 24;
constexpr int landingDepth = 10;
// Frames of one walking step; standing still as long shows him at rest.
constexpr int stepFrames = 10;

// Rise per jump phase 1..24 is the stored value / 2, rounded halves away from zero.
extern const std::array<std::int16_t, 25> jumpCurve;
std::int16_t JumpRise(int phase);
// The tile attribute under a pixel of the current room.
std::uint8_t Probe(int x, int y);
