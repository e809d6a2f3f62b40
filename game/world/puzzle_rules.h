// Uses, gifts, meetings, guards and the escape.
#pragma once

void ApplyUse(int object, int inventoryPlace);
void ApplyGift(int character, int inventoryPlace); // inventoryPlace 0 for the coins
bool CheckMeeting();
bool CheckGuard();
void CheckEscape();
