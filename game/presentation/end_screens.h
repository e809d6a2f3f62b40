// The ending after the escape and the game-over screen.
#pragma once

void ShowEnding();
void ShowGameOver();
