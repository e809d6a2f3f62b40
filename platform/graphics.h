// The graphics device: a 640x350, 16-colour surface with two pages, 16 palette registers that
// select entries of a 256-entry DAC of 6-bit levels, and the border (overscan) colour.
// Every operation clips to the page; no coordinates or record can make one write out of bounds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/image_record.h"

constexpr int screenWidth = 640;
constexpr int screenHeight = 350;

// Opens the device (a window, or none in headless runs), both pages cleared, identity palette
// registers. Exits with a clear message (exit code 3) when no window can be opened.
void InitGraph();
// Opens the window ahead of InitGraph when one is wanted, so that a display that cannot be opened
// ends the program before it touches any file; InitGraph then takes that window.
void OpenDisplayEarly();
// Back to text mode: the window goes away.
void CloseGraph();
bool GraphicsOpen();

void SetActivePage(int page);
void SetVisualPage(int page);
int GetActivePage();
int GetVisualPage();

void ClearDevice(); // active page in the background colour
void SetBkColor(int colour);
void SetColor(int colour);

enum FillStyle { emptyFill = 0, solidFill = 1 };
void SetFillStyle(int style, int colour);
// 8x8 pattern, one byte a row from the top, high bit left: set bits in colour, clear bits in 0.
void SetFillPattern(const std::array<std::uint8_t, 8>& pattern, int colour);

void Bar(int left, int top, int right, int bottom); // corners inclusive, no outline
void Line(int x1, int y1, int x2, int y2);          // current colour, one pixel wide
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y); // 0 off the page

enum PutMode { copyPut = 0, xorPut = 1, orPut = 2, andPut = 3, notPut = 4 };
std::size_t ImageSize(int left, int top, int right, int bottom);
// Writes the record of the rectangle into buffer (colour 0 outside the page). Does nothing when
// the buffer is smaller than the record.
void GetImage(int left, int top, int right, int bottom, std::span<std::uint8_t> buffer);
// Draws what falls on the page; a record shorter than its header claims is refused.
void PutImage(int x, int y, ImageRecord image, int mode);
// The record's pixels, one byte each (0..15), rows top to bottom; false, with nothing written,
// when the record is refused or pixels is not width x height bytes.
bool UnpackImage(ImageRecord image, std::span<std::uint8_t> pixels);
// Unpacked pixels (width x height, one byte each) drawn as PutImage draws their record in
// copyPut mode: what falls on the page.
void PutPixels(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

// Palette register (0..15) -> DAC entry (0..255).
void SetPalette(int reg, int dacEntry);

// The DAC ports: an index, then red, green, blue (0..63) per entry, the index advancing.
void DacWriteIndex(std::uint8_t index);
void DacWriteData(std::uint8_t level);
struct DacColour {
    std::uint8_t red, green, blue;
    friend bool operator==(const DacColour&, const DacColour&) = default;
};
DacColour DacEntry(int index);
std::uint64_t DacDataWrites(); // data bytes written so far (tests)

void SetOverscanColour(int colour); // border colour, a palette register number

// Vertical retrace at 70 Hz: returns at the start of the next retrace (at once while one is under
// way and not yet waited for), sleeping meanwhile; then takes the window's events and presents the
// shown page. Headless runs count one retrace per call.
void WaitVerticalRetrace();
std::uint64_t RetraceCount();

// Direct page access for tests, tools and the ending's scroll: one byte per pixel, 0..15.
// Taking it counts as drawing: write through it before the next retrace, not later.
std::span<std::uint8_t> PagePixels(int page);
// The shown page as a person sees it, through the registers and the DAC, as 8-bit RGB.
void RenderShownPage(std::span<std::uint8_t> rgb); // 640*350*3 bytes
bool WritePng(std::string_view path); // the shown page as a PNG (640x350, or 4:3: platform.h)

// Stroked text.
enum Fonts {
    defaultFont = 0,
    smallFont = 2,
    simplexFont = 6,
    tripleScriptFont = 7,
    complexFont = 8
};
enum Justify { leftText = 0, centerText = 1, rightText = 2, bottomText = 0, topText = 2 };
void SetTextStyle(int font, int direction, int size);
void SetUserCharSize(int mx, int dx, int my, int dy);
void SetTextJustify(int horizontal, int vertical);
void OutTextXY(int x, int y, std::string_view text);
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);
