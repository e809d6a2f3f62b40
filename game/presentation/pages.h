// Display pages, the DAC palette and fades, shared by both programs. The page being drawn is
// passed by reference: the game's activePage, the front end's drawPage.
#pragma once

#include <array>
#include <cstdint>

#include "common/game_palette.h"

// The colours of both programs, and the entries of the DAC.
constexpr int colourCount = 16;
constexpr int dacEntries = 256;

extern std::array<std::array<std::uint8_t, 3>, dacEntries> paletteBuffer;

void ShowPages(std::int16_t page);
void FlipPages(std::int16_t& page);
void WaitForRetrace();
void SetDacColour(int index, int red, int green, int blue);
void WriteDacBlock(int first, int count);
void LoadGamePalette();
void BlackOutPalette();
void SetBorderColour(int colour);

// Colour 0 of a room of background mode 0 (black), 1 (grey) or 2 (dark cyan); black otherwise.
PaletteEntry BackgroundColour(int mode);

// Fades every colour but target to gamePalette[target] over steps + 1 retraces, one retrace at a
// time: colour 0 starts from background (the room's), colour 11 from black. StartFade sets it
// up, each FadeStep writes one frame and returns false once the last (target) frame has been
// written.
void StartFade(int target, int steps, PaletteEntry background);
bool FadeStep();
