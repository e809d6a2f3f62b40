// Score, coins, energy and carried objects below the play area, on both pages.
#pragma once

void ShowStatusPanel(bool showScore, bool showEnergy, bool showInventory);
