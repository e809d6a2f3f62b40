// The shot, the patrolling creature, the ghost of room 32, hazards and recoil.
#pragma once

// The ghost haunts the graveyard until it is laid to rest there.
bool GhostAbout();
void FireShot();
void WalkCreature();
void FlyShot();
void CheckCreatureTouch();
void CheckGhostTouch();
void FadeShot();
void FlyGhost();
void CheckHazards();
void StepRecoil();
void DrawCreature();
void DrawGhost();
void DrawShot();
