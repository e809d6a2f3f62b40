// Game controllers as keys, whatever reports their buttons and sticks: the d-pad and left stick
// are the grey cursor keys, A jumps (Ctrl), B fires (Alt), X is Space (the action menu), Y and
// Start are Enter, Back is Esc.
#pragma once

enum PadKey {
    padLeft,
    padRight,
    padUp,
    padDown,
    padJump,
    padFire,
    padMenu,
    padEnter,
    padEsc,
    padKeys
};

// A button or stick direction takes hold of a key or lets go of it: the key goes down with the
// first holder and up with the last.
void HoldPadKey(int key, bool down);
// One stick axis (-32768..32767): the negative and positive direction (the cursor keys padLeft to
// padDown) with some play between press and release.
void MovePadStick(int value, int negative, int positive);
// Every held key goes up (the controllers are closed).
void ReleasePadKeys();
