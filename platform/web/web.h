// The browser backend's own calls between its files.
#pragma once

// Draws the shown page and the border colour on the page's canvas now (also without a window,
// for the shots of headless runs).
void ShowOnCanvas();
// The controllers' buttons and sticks since the last poll, as key events.
void PollGamepads();
// Gives the browser a turn when the program has not slept for a while (events, painting).
void YieldIfStarved();
