// The shot, the patrolling creature, the ghost of room 32, hazards and recoil.
#pragma once

// The ghost haunts the graveyard until it is laid to rest there.
bool GhostAbout();
// The shot is on its way (and drawn) in its phases 1 to 4.
bool ShotFlying();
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
