// The keyboard as a PC sends it: set-1 scan-code bytes through an interrupt slot, and a BIOS-like
// default handler that fills a 15-character typed-key buffer. Key events (window, controller,
// script) arrive at retraces: in WaitVerticalRetrace, Delay and the key waits, never in between,
// so that a recorded run replays exactly.
#pragma once

#include <cstdint>

using KeyboardHandler = void (*)();

// The byte being delivered (the data port), valid inside a handler.
std::uint8_t ReadKeyboardPort();
KeyboardHandler GetKeyboardVector();
void SetKeyboardVector(KeyboardHandler handler);
void CallKeyboardHandler(KeyboardHandler handler); // chain to a saved handler

// Typed keys: ASCII, or 0 followed by the scan code for extended keys.
bool KeyPressed();
std::uint8_t ReadKey(); // blocking; 0 once a quit is requested and the buffer is empty
void WaitKey();         // blocks until a key is waiting or a quit is requested
void ClearKeyBuffer();

// The window's close request (or a scripted close).
bool QuitRequested();

// Delivers one scan-code byte to the installed handler (platform events and tests).
void FeedScanCode(std::uint8_t code);
