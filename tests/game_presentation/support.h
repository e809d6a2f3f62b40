// Helpers of the presentation tests: a scratch folder, picture decoding, page access.
#pragma once

#include <cstdint>
#include <vector>

#include "common/image_record.h"
#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

// Colour of a pixel of a page, 0..15.
int PagePixel(int page, int x, int y);
void FillPage(int page, int colour);

// True when the page shows the record's pixels with its top-left corner at (x, y).
bool PageShows(int page, int x, int y, ImageRecord record);

// A 64x40 tile record of one colour; the trailing bytes hold tag.
std::vector<std::uint8_t> SolidTile(int colour, std::uint16_t tag);
// The colour of the tile of each code in the tile file made by WriteTestDataFiles.
constexpr int TestTileColour(int code) {
    return code % 15 + 1;
}

// Writes ZUNK4DAT.GFX and ZUNK42.DAT into the current folder (extra bytes appended to each).
void WriteTestDataFiles(std::size_t extraBytes = 0);
// Byte of the test map file at an offset.
constexpr std::uint8_t TestMapByte(int offset) {
    return static_cast<std::uint8_t>(offset % 217);
}

// Loads the test data files once for the whole run.
void LoadTestDataFiles();
