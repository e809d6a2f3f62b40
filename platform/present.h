// Presenting the shown page into a window's pixels: which page rows changed since the last
// present, how the page maps onto a picture of any size, and the enlarged rows themselves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/graphics.h"

// Pictures larger than this on either side are drawn at this size, centred.
constexpr int maxPictureSide = 8192;

// One picture column (or row): the page pixel it shows and, where it straddles the edge between
// two page pixels, the share (0..256) of the second.
struct SourceTap {
    std::uint16_t first = 0;
    std::uint16_t second = 0; // first, or the next pixel at an edge
    std::uint16_t weight = 0; // share of second; 0 when second == first
};

// The taps of taps.size() picture pixels over source page pixels. Enlarging samples by area:
// every page pixel keeps an even size and only the picture pixels across an edge mix the two.
// Shrinking takes the nearest pixel.
void MapSide(int source, std::span<SourceTap> taps);

// A picture of page pixels as the window shows them, at 4:3: every row 480/350 times as high,
// for reviewing art and shots as the player sees it. AspectHeight is the stretched height;
// StretchRows fills out (width * AspectHeight(height) RGB pixels) from rgb (width * height),
// each picture row from the window's row taps: the two page rows across an edge mixed by their
// shares when smooth, else the one with the larger share. False when the sizes do not fit
// (heights up to maxPictureSide once stretched).
constexpr int AspectHeight(int height) {
    return (height * 480 + 175) / 350;
}
bool StretchRows(std::span<const std::uint8_t> rgb, int width, int height, bool smooth,
                 std::span<std::uint8_t> out);

// Marks the rows of page (640 a row) that differ from shown, copies them into shown, and returns
// how many there are; with whole set every row counts as changed.
int TakeChangedRows(std::span<const std::uint8_t> page, std::span<std::uint8_t> shown, bool whole,
                    std::span<bool> changed);

// Page columns [left, right) of one page row.
struct ColumnSpan {
    std::uint16_t left = 0, right = 0;
};
// The changed columns of one page row, left to right; count 0 when the row is unchanged.
constexpr std::size_t maxRowSpans = 4;
struct RowChange {
    std::array<ColumnSpan, maxRowSpans> spans{};
    int count = 0;
};
// Columns are compared sixteen at a time; changes less than this many columns apart share a span.
constexpr int spanBlock = 16;
constexpr int spanGap = 32;

// As TakeChangedRows, with the changed columns of each row: spans of whole blocks of spanBlock
// columns, those closer than spanGap joined, the last span reaching on where a row has more
// than maxRowSpans; a row changed in its first and last blocks is one span. Only the rows marked in
// look are compared, the others taken as equal; with whole set every row is compared and changed
// from edge to edge. Returns the rows changed.
int TakeChangedSpans(std::span<const std::uint8_t> page, std::span<std::uint8_t> shown, bool whole,
                     std::span<const bool> look, std::span<RowChange> changed);

// The colours 0..15 a page row uses, one bit each (bit c for colour c; the low four bits count).
std::uint16_t ColoursUsed(std::span<const std::uint8_t> row);

// Which colours each row of a page copy uses, worked out when first asked after a change.
struct RowColours {
    std::array<std::uint16_t, screenHeight> used{};
    std::array<bool, screenHeight> known{};
};
// Every row of shown (640 a row) that uses one of colours (a bit each) becomes changed from edge
// to edge; returns how many rows are changed then.
int TakeColourRows(std::span<const std::uint8_t> shown, std::uint16_t colours, RowColours& rows,
                   std::span<RowChange> changed);

// Page pixels [left, right) x [top, bottom).
struct PageRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// The changed spans gathered into rectangles, top to bottom: a span joins a rectangle that
// reached the row above when their columns overlap or lie less than spanGap apart. When there
// are more than rects can hold, the last one grows to take in the rest. Returns the count.
int ChangedRects(std::span<const RowChange> rows, std::span<PageRect> rects);

// The picture pixels [begin, end) along a side that show a page pixel, for each page pixel;
// begin == end where none does (a shrunk picture).
struct TapReach {
    std::uint16_t begin = 0, end = 0;
};
void MapReach(std::span<const SourceTap> taps, std::span<TapReach> reach);

// a and b (0xRRGGBB) mixed, weight/256 of b.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, unsigned weight);

// The 16 register colours of the present (0xRRGGBB) and its tables: each colour opaque, its bytes
// as planes, and for each share of the lower page row that picture rows use, every pair of
// colours mixed. A mixing table is built when first used and kept until a colour changes.
struct PresentColours {
    std::array<std::uint32_t, 16> rgb{};
    std::array<std::uint32_t, 16> opaque{};
    std::array<std::array<std::uint32_t, 256>, 256> mixed{}; // [weight][upper << 4 | lower]
    std::array<bool, 256> built{};
    std::array<std::uint8_t, 48> planes{}; // blue, green, red of each colour, 16 bytes a plane
    bool held = false;                     // rgb holds colours
};
// Takes these colours; the tables stay when they are the ones already held.
void SetPresentColours(PresentColours& p, std::span<const std::uint32_t, 16> colours);

// How page columns spread over picture columns: by taps, or, when every page pixel becomes
// exactly `repeat` picture pixels (no taps: the page row as it is), by repeating each.
struct ColumnPlan {
    std::span<const SourceTap> taps;
    int repeat = 0; // 0: by taps
};
ColumnPlan PlanColumns(std::span<const SourceTap> taps);

// One picture row as opaque 0xFFRRGGBB: page row upper, mixed with page row lower by weight,
// through the colours, across the columns. Writes no more than out holds; taps past the row
// take its last pixel.
void EnlargeRow(std::span<const std::uint8_t> upper, std::span<const std::uint8_t> lower,
                unsigned weight, PresentColours& colours, const ColumnPlan& columns,
                std::span<std::uint32_t> out);
// Picture columns [from, from + out.size()) of the same row, as EnlargeRow makes them; the taps
// of a part of a row are to be in order, as MapSide makes them.
void EnlargeSpan(std::span<const std::uint8_t> upper, std::span<const std::uint8_t> lower,
                 unsigned weight, PresentColours& colours, const ColumnPlan& columns,
                 std::size_t from, std::span<std::uint32_t> out);

// Whether rows are made sixteen page pixels at a time with the processor's byte shuffles, where
// it has them (the default), or a pixel at a time through the tables. Returns which it is.
bool SetVectorRows(bool wanted);
// Whether those rows are made thirty-two page pixels at a time where the processor has the wide
// shuffles (the default), or sixteen. Returns which it is.
bool SetWideRows(bool wanted);

// What the last present to the window did (tests): the whole window, some rows, or nothing.
struct PresentReport {
    bool whole = false;
    int rows = 0;            // picture rows drawn, a row once for each rectangle it is in
    std::int64_t pixels = 0; // picture pixels drawn
    int runs = 0;            // rectangles of the picture sent (1 for the whole window)
    bool border = false;     // the border filled and sent
    bool compared = false;   // the page was compared with the shown copy
};
PresentReport LastPresent();
