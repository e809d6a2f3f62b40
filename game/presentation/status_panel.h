// Score, coins, energy and carried objects below the play area, on both pages.
#pragma once

void ShowStatusPanel(bool showScore, bool showEnergy, bool showInventory);

// The panel's backdrop in colour 11 and its frame picture on the page being drawn.
void DrawScreenFrame();
