// Typing the name of a new high score into its row while the score scene keeps turning.
#pragma once

#include <cstdint>

extern int nameLength; // characters typed so far, 0 to 6

// One typed character applied to the name of editRow; true for Enter.
bool TakeNameKey(std::uint8_t key);
// Until Enter (or a close request, taken as Enter); entryMode stays on.
void EnterName();
