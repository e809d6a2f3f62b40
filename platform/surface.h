// The platform's own: the surface (graphics.cpp) as the window's present, the image routines and
// the tests read it, without counting as drawing.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

std::uint32_t RegisterRgb(int reg); // 0xRRGGBB of a palette register through the DAC
std::uint32_t OverscanRgb();
// A page to read (nothing counts as written), and the count of drawing calls that may have
// written a page: while it stands still, no page has changed.
std::span<const std::uint8_t> ReadPage(int page);
std::uint64_t PageWrites();
// A page to draw on where the drawing writes rows top..bottom only: those rows count as written
// (PagePixels counts the whole page).
std::span<std::uint8_t> PageRows(int page, int top, int bottom);
// Marks in rows (true: written) the page's rows written since the last call, and forgets them.
void TakeWrittenRows(int page, std::span<bool> rows);
// Whether GetImage and PutImage take their fast paths (the default): records packed sixteen
// pixels at a time where the processor has vectors, and the pixels of records met before kept;
// or unpack and pack every record eight pixels at a time (tests). Returns which it is.
bool SetFastImages(bool wanted);
// From StartLineRecord to StopLineRecord the page offsets of the pixels every Line writes are
// noted in into, in order; StopLineRecord returns how many there were (more than into holds if
// they did not fit). PlotOffsets writes the drawing colour at offsets of the active page, rows
// top..bottom counted as written: a text drawn again as its lines drew it (text.cpp).
void StartLineRecord(std::span<std::uint32_t> into);
std::size_t StopLineRecord();
void PlotOffsets(std::span<const std::uint32_t> offsets, int top, int bottom);
// Whether OutTextXY draws a text met before from the pixels its lines wrote then (the default),
// or strokes every text (tests). Returns which it is.
bool SetKeptTexts(bool wanted);

// --- Shots (page_shot.cpp; the web edition's png.cpp writes them at once).
// The shown page as a PNG file, written off the frame by a worker thread from a copy of the
// page and its colours taken now; a failure is reported on standard error. Every shot is written
// before the program exits.
void QueuePageShot(std::string_view path);
