// The game's tiles and room maps from the data files, and the world as a new game starts it.
#pragma once

void LoadGameData(); // once per program; later calls only reset the world

// The room with the most to draw: tiles, loose objects, a character and a coin (the dark room,
// drawn as one bar until it is lit, is left out).
int BusiestRoom();
