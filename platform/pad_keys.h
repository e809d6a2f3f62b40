// Game controllers as keys, whatever reports their buttons and sticks. What each button is
// depends on the screen (SetPadLayout):
// - play: the d-pad and left stick are the grey cursor keys, A jumps (Ctrl), B fires (Alt), X is
//   Space (the action menu), Y and Start are Enter, Back is Esc;
// - the front end's title and tables: A and Start start a game (S), Y shows the high scores (H),
//   Back quits (Esc), the other buttons are the play's;
// - name entry: up and down run through a row of letters, the one shown typed in the name at
//   once; right or A keeps it and goes on to the next place, left or B takes a letter back, Start
//   or Y ends the name (Enter).
#pragma once

#include <string_view>

#include "platform/key_map.h"

enum PadKey {
    padLeft,
    padRight,
    padUp,
    padDown,
    padJump,  // A
    padFire,  // B
    padMenu,  // X
    padEnter, // Y
    padEsc,   // Back
    padStart, // Start
    padKeys
};

enum class PadLayout { play, titles, naming };

// The screen's layout from now on; held keys are let go first. Play's is the one at the start.
void SetPadLayout(PadLayout layout);
// A button or stick direction takes hold of a key or lets go of it: the key goes down with the
// first holder and up with the last.
void HoldPadKey(int key, bool down);
// One stick axis (-32768..32767): the negative and positive direction (the cursor keys padLeft to
// padDown) with some play between press and release.
void MovePadStick(int value, int negative, int positive);
// Every held key goes up (the controllers are closed).
void ReleasePadKeys();
// The pad's buttons in the keys file (pad.a ...): the index of a name (any case), -1 when
// unknown, and the name of an index.
int PadKeyNamed(std::string_view name);
std::string_view PadKeyName(int key);
// The key a button gives in play as built, and as the keys file maps it; the title's buttons
// other than A, Y, Back and Start follow play's.
MappedKey PlayPadKeyBuilt(int key);
void SetPlayPadKey(int key, MappedKey seen);
