// The game played in-process, frame by frame, with every key event written down as the input
// script that makes the real program do the same.
//
// The platform runs headless with its own script player, so time is the program's retrace count
// and every key reaches the game the way a script line delivers it: the keys of a frame are sent
// at the retrace that ended the frame before (a line with that time), a menu's keys are queued
// ahead a few retraces apart, and each text window is answered from its hook a while after it
// is up. The real program replaying the written lines therefore meets the same keys at the same
// moments. Searches save and restore the game's changing state; only committed play is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/game_state.h"
#include "game/world/world_state.h"

// Held keys of one frame.
enum HeldKey : std::uint8_t { holdLeft = 1, holdRight = 2, holdJump = 4, holdFire = 8 };

struct ScriptLine {
    std::uint64_t time;
    std::string action; // "press Left", "shot x.png", or a comment starting with '#'
};

// Loads the data files from the stage folder and runs the game up to its first frame.
void StartSession(const std::string& stageDir);

// The retrace count of the program (the script's clock).
std::uint64_t Now();

// --- Committed play: what happens here is written to the script.
// One frame with the given keys held (changes are sent at the frame's start).
void CommitFrame(std::uint8_t held);
// Frames without keys until the hero stands still with an empty key buffer.
void Settle();
// Types the keys of a menu action at the start of a frame and runs that frame. Each name is a
// key tapped in order (Space first opens the menu); text windows are dismissed as they appear.
void CommitAction(const std::vector<std::string>& taps);
// The ending sequence after the escape frame.
void CommitEnding(const std::string& shotName);
void Comment(const std::string& text);
// A shot of the shown page a few retraces from now (written by the real program).
void ShotSoon(const std::string& name, std::uint64_t after);
// Text windows: when set, the next text window is also shot under this name.
void ShotNextText(const std::string& name);
const std::vector<ScriptLine>& Script();

// --- Search: frames whose effects are undone by Restore.
struct Snapshot {
    std::vector<std::uint8_t> game; // the saved fields of GameState, one after another
    std::array<std::uint8_t, characterCount + 1> met;
    std::uint8_t held;
};
void BeginSearch(); // the committed state becomes the base of Restore
void EndSearch();   // back to the committed state
void Save(Snapshot& s);
void Restore(const Snapshot& s);
void SearchFrame(std::uint8_t held);
