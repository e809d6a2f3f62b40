// The frame loop. RunFrame is one iteration, so a test can step frames without a window.
#pragma once

void RunMainLoop();
void RunFrame(); // steps 1 to 41 of one frame (the end test is the caller's)
