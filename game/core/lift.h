// The lift of rooms 14 and 15.
#pragma once

bool LiftRunning();
void MoveLift();
void RideLift();
void DrawLift();
