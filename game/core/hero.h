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
