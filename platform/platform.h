// Start of every program: reads the environment and refuses a malformed input script before
// anything else happens ("TRAID_INPUT line N: ..." on stderr, exit code 3).
//
//   TRAID_VIDEO=headless  no window, no sleeping; time is virtual (one retrace per wait, Delay in
//                         retraces of 1/70 s, a key wait jumps to the next scripted event)
//   TRAID_INPUT=FILE      key events from a script, headless or in a window
//   TRAID_RECORD=FILE     every key event of the run written in the script format; a write that
//                         fails ends the run with "TRAID_RECORD: cannot write FILE: ..." (exit 3)
//   TRAID_FRAME_TIMES=FILE each frame's working time (retrace wait to retrace wait, without
//                         the wait and the present) in microseconds, one a line
//   TRAID_SEED=N          the seed of Randomize in headless, scripted and recorded runs (12345
//                         when unset): a whole number from 0 to 4294967295
//   TRAID_SHOT_ASPECT=4:3 shots (script and screenshot key) at 640x480 as the window shows the
//                         page, each row the nearer page row; 4:3-smooth mixes the two rows
//                         across an edge as the window does; page (the default) is 640x350
//   TRAID_KEYS=FILE       the keys file: "PRESSED = SEEN" lines mapping window keys, a key
//                         script's keys and pad buttons (pad.a ...) to the keys the program sees
//   TRAID_SPEED=PERCENT   the window's retrace clock at 50..100% of 70 Hz (headless: no change)
//   TRAID_TIMER=1         the retrace count as M:SS.hh in the border below the picture
//   TRAID_PAUSE_ON_FOCUS_LOSS=1  the window's clock stops while it is hidden or unfocused
//   TRAID_REPLAY=1        the window's keys are a replay's controls: P, N, 1 2 4 8
//
// A recording's first line is "# Thicket Raid recording 1: version V, seed N": a script that
// starts with one of another format or version is refused, and its seed is the run's.
//
// Script: one event a line; blank lines are ignored; # starts a comment (at the start of a line
// or after a blank; a type line's text runs to the end of the line).
//   TIME press KEY | release KEY | tap KEY (released a retrace later)
//   TIME type TEXT (each character tapped two retraces apart, with Shift where needed)
//   TIME shot FILE.png (the shown page as seen) | TIME close (the window's close request)
// TIME counts retraces from the start (120) or from the previous line's time (+30). KEY names:
// Left Right Up Down (keypad), GreyLeft GreyRight GreyUp GreyDown, Ctrl RCtrl Alt RAlt LShift
// RShift CapsLock Space Enter Esc Backspace Tab F1-F12 a-z 0-9, and Minus Equals LBracket
// RBracket Backslash Semicolon Quote Backquote Comma Period Slash Home End PgUp PgDn Insert Delete
// Pad5 PadStar PadMinus PadPlus PadSlash PadEnter NumLock ScrollLock GreyHome GreyEnd GreyPgUp
// GreyPgDn GreyInsert GreyDelete Key102 LWin RWin.
// A script holds at most 16 MiB, lines of at most 4096 bytes and 4,194,304 key events (a typed
// character makes two to four); bytes of the script shown in a message are escaped as \xHH.
// A headless run that waits for a key after the last event, or runs 100,000 retraces past it,
// stops with "input script exhausted at retrace N" (exit code 3).
#pragma once

void PlatformStart(int argc, char** argv);
bool Headless();
