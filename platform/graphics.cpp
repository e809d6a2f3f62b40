// The two-page surface, drawing state, palette registers, the DAC and the border colour.
#include "platform/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/game_palette.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {

constexpr std::size_t pageBytes = static_cast<std::size_t>(screenWidth) * screenHeight;

std::array<std::array<std::uint8_t, pageBytes>, 2> pages{};
int activePage = 0;
int visualPage = 0;
int drawColour = 15;
int fillStyle = solidFill;
int fillColour = 15;
bool userPattern = false;
std::array<std::uint8_t, 8> fillPattern{};
bool graphicsOpen = false;
std::uint64_t pageWrites = 0; // drawing calls that may have changed a page
// The rows of each page that drawing may have changed since the present last took them.
std::array<std::array<bool, screenHeight>, 2> writtenRows{};

std::array<std::uint8_t, 16> paletteRegs{};
std::array<DacColour, 256> dac{};
int dacIndex = 0;
int dacComponent = 0;
std::uint64_t dacWrites = 0;
int overscanColour = 0;

// The 16 colours the DAC holds after a mode set.
constexpr std::array<DacColour, 16> defaultColours = {{
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {0, 42, 42},
    {42, 0, 0},
    {42, 0, 42},
    {42, 21, 0},
    {42, 42, 42},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {21, 63, 63},
    {63, 21, 21},
    {63, 21, 63},
    {63, 63, 21},
    {63, 63, 63},
}};

std::uint8_t ColourByte(int colour) {
    return static_cast<std::uint8_t>(colour & 15);
}

std::uint8_t* ActiveRow(int y) {
    return pages[static_cast<std::size_t>(activePage)].data() +
           static_cast<std::size_t>(y) * screenWidth;
}

// Rows top..bottom of the page, clipped, count as written.
void MarkRows(int page, int top, int bottom) {
    top = std::max(top, 0);
    bottom = std::min(bottom, screenHeight - 1);
    if (top > bottom) return;
    auto& rows = writtenRows[static_cast<std::size_t>(page)];
    std::fill(rows.begin() + top, rows.begin() + bottom + 1, true);
}

void MarkPage(int page) {
    MarkRows(page, 0, screenHeight - 1);
}

// Rows top..bottom of the active page, width pixels from column left, in one colour: sixteen
// pixels a store, the last sixteen of a row overlapping. A memset of rows this short (a tile is
// 64 pixels) costs more in its start than in its stores.
void FillRows(int top, int bottom, int left, std::size_t width, std::uint8_t colour) {
    std::array<std::uint8_t, 16> block{};
    block.fill(colour);
    for (int y = top; y <= bottom; ++y) {
        std::uint8_t* row = ActiveRow(y) + left;
        if (width < block.size()) {
            for (std::size_t i = 0; i < width; ++i) row[i] = colour;
            continue;
        }
        std::size_t i = 0;
        for (; i + block.size() <= width; i += block.size())
            std::memcpy(row + i, block.data(), block.size());
        if (i < width) std::memcpy(row + width - block.size(), block.data(), block.size());
    }
}

// A pixel of the active page; off the page nothing.
inline void Plot(int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) return;
    ActiveRow(y)[x] = colour;
}

// While a text is recorded (StartLineRecord), the page offsets its lines write, in order;
// lineNoted counts past the record's end when they do not fit.
bool lineRecording = false;
std::span<std::uint32_t> lineRecord;
std::size_t lineNoted = 0;

inline void NoteLinePixel(int at) {
    if (lineNoted < lineRecord.size()) lineRecord[lineNoted] = static_cast<std::uint32_t>(at);
    ++lineNoted;
}

// Plot for a line with an end off the page, noted while recording.
inline void PlotLine(int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) return;
    ActiveRow(y)[x] = colour;
    if (lineRecording) NoteLinePixel(y * screenWidth + x);
}

void ResetDevice() {
    for (auto& page : pages) page.fill(0);
    ++pageWrites;
    MarkPage(0);
    MarkPage(1);
    activePage = 0;
    visualPage = 0;
    drawColour = 15;
    fillStyle = solidFill;
    fillColour = 15;
    userPattern = false;
    for (std::size_t i = 0; i < paletteRegs.size(); ++i)
        paletteRegs[i] = static_cast<std::uint8_t>(i);
    dac.fill({0, 0, 0});
    std::copy(defaultColours.begin(), defaultColours.end(), dac.begin());
    dacIndex = 0;
    dacComponent = 0;
    overscanColour = 0;
}

// Clips the inclusive rectangle to the page; false when nothing is left.
bool ClipRect(int& left, int& top, int& right, int& bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, screenWidth - 1);
    bottom = std::min(bottom, screenHeight - 1);
    return left <= right && top <= bottom;
}

} // namespace

void InitGraph() {
    ResetDevice();
    if (!Headless()) OpenWindow();
    graphicsOpen = true;
}

void OpenDisplayEarly() {
    if (!Headless()) OpenWindow();
}

void CloseGraph() {
    if (WindowOpen()) CloseWindow();
    graphicsOpen = false;
}

bool GraphicsOpen() {
    return graphicsOpen;
}

void SetActivePage(int page) {
    if (page == 0 || page == 1) activePage = page;
}
void SetVisualPage(int page) {
    if (page == 0 || page == 1) visualPage = page;
}
int GetActivePage() {
    return activePage;
}
int GetVisualPage() {
    return visualPage;
}

void ClearDevice() {
    ++pageWrites;
    MarkPage(activePage);
    pages[static_cast<std::size_t>(activePage)].fill(0);
}

// The background is pixel value 0; choosing colour c shows register c's entry there.
void SetBkColor(int colour) {
    paletteRegs[0] = paletteRegs[static_cast<std::size_t>(colour & 15)];
}

void SetColor(int colour) {
    drawColour = colour & 15;
}

void SetFillStyle(int style, int colour) {
    fillStyle = style == emptyFill ? emptyFill : solidFill;
    fillColour = colour & 15;
    userPattern = false;
}

void SetFillPattern(const std::array<std::uint8_t, 8>& pattern, int colour) {
    fillPattern = pattern;
    fillColour = colour & 15;
    userPattern = true;
}

void Bar(int left, int top, int right, int bottom) {
    if (!ClipRect(left, top, right, bottom)) return;
    ++pageWrites;
    MarkRows(activePage, top, bottom);
    const auto width = static_cast<std::size_t>(right - left + 1);
    if (!userPattern) {
        FillRows(top, bottom, left, width,
                 static_cast<std::uint8_t>(fillStyle == emptyFill ? 0 : fillColour));
        return;
    }
    for (int y = top; y <= bottom; ++y) {
        std::uint8_t* row = ActiveRow(y) + left;
        // The row's eight pattern pixels as one word, byte j for the columns x with x & 7 == j,
        // stored eight at a time from the first column that is a multiple of eight.
        const std::uint8_t bits = fillPattern[static_cast<std::size_t>(y & 7)];
        const auto on = static_cast<std::uint8_t>(fillColour);
        std::array<std::uint8_t, 8> eight{};
        for (std::size_t j = 0; j < eight.size(); ++j)
            eight[j] = (bits & (0x80u >> j)) != 0 ? on : 0;
        int x = left;
        for (; x <= right && (x & 7) != 0; ++x)
            row[x - left] = eight[static_cast<std::size_t>(x & 7)];
        for (; x + 7 <= right; x += 8) std::memcpy(row + (x - left), eight.data(), eight.size());
        for (; x <= right; ++x) row[x - left] = eight[static_cast<std::size_t>(x & 7)];
    }
}

namespace {
__extension__ using Wide = __int128;

// Steps a line along its major axis: at major coordinate m the minor one is
// minor1 + floor(((m - major1) * 2 * dMinor + dMajor) / (2 * dMajor)), the exact line rounded
// half up, for any int endpoints. The quotient and remainder advance by integers; only a line
// that starts off the page divides, once, in 128 bits (its sides may be too long for 64).
struct LineStep {
    std::int64_t minor;     // minor coordinate at the current major one
    std::int64_t remainder; // of the division, 0 .. den - 1
    std::int64_t den, step; // 2 * dMajor and 2 * dMinor (|step| <= den)

    LineStep(std::int64_t major, std::int64_t major1, std::int64_t minor1, std::int64_t dMajor,
             std::int64_t dMinor)
        : minor(minor1), remainder(dMajor), den(2 * dMajor), step(2 * dMinor) {
        if (major == major1) return; // the usual start: on the page
        const Wide num = static_cast<Wide>(major - major1) * step + dMajor;
        Wide q = num / den, r = num % den;
        if (r < 0) {
            r += den;
            --q;
        }
        minor = minor1 + static_cast<std::int64_t>(q); // |q| <= |dMinor| + 1
        remainder = static_cast<std::int64_t>(r);
    }
    // The minor coordinate as a pixel index: far off the page stays off it.
    int At() const { return static_cast<int>(std::clamp<std::int64_t>(minor, -1, 1 << 20)); }
    void Next() {
        remainder += step;
        if (remainder >= den) {
            remainder -= den;
            ++minor;
        } else if (remainder < 0) {
            remainder += den;
            --minor;
        }
    }
};
} // namespace

namespace {

// A line with both ends on the page, from (x1, y1) along its major axis: majorStep and minorStep
// are the page offsets of one step along either axis, n the major length, d the signed minor one.
// With Record, each pixel's offset is noted too.
template <bool Record>
void LineOnPage(std::uint8_t* page, int x1, int y1, int majorStep, int minorStep, int n, int d,
                std::uint8_t colour) {
    const int den = 2 * n, step = 2 * (d < 0 ? -d : d);
    // Halves round up: towards a negative minor side a step is taken one later.
    int at = y1 * screenWidth + x1, remainder = d >= 0 ? n : n - 1;
    // The record's place kept here, where the page's stores cannot touch it.
    std::size_t noted = lineNoted;
    const std::span<std::uint32_t> record = lineRecord;
    for (int i = 0;; ++i) {
        page[at] = colour;
        if constexpr (Record) {
            if (noted < record.size()) record[noted] = static_cast<std::uint32_t>(at);
            ++noted;
        }
        if (i == n) {
            if constexpr (Record) lineNoted = noted;
            return;
        }
        at += majorStep;
        remainder += step;
        if (remainder >= den) {
            remainder -= den;
            at += minorStep;
        }
    }
}

// A line with an end off the page: only what falls on it.
[[gnu::noinline]] void LineClipped(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    const std::int64_t dx = static_cast<std::int64_t>(x2) - x1;
    const std::int64_t dy = static_cast<std::int64_t>(y2) - y1;
    if (std::abs(dx) >= std::abs(dy)) {
        if (dx < 0) {
            LineClipped(x2, y2, x1, y1, colour);
            return;
        }
        if (dx == 0) {
            PlotLine(x1, y1, colour);
            return;
        }
        const std::int64_t from = std::max<std::int64_t>(x1, 0);
        const std::int64_t to = std::min<std::int64_t>(x2, screenWidth - 1);
        if (from > to) return;
        LineStep y(from, x1, y1, dx, dy);
        for (std::int64_t x = from; x <= to; ++x, y.Next())
            PlotLine(static_cast<int>(x), y.At(), colour);
    } else {
        if (dy < 0) {
            LineClipped(x2, y2, x1, y1, colour);
            return;
        }
        const std::int64_t from = std::max<std::int64_t>(y1, 0);
        const std::int64_t to = std::min<std::int64_t>(y2, screenHeight - 1);
        if (from > to) return;
        LineStep x(from, y1, x1, dy, dx);
        for (std::int64_t y = from; y <= to; ++y, x.Next())
            PlotLine(x.At(), static_cast<int>(y), colour);
    }
}

// A line with both ends on the page, from the end its exact line rounds from.
template <bool Record>
void LineBothOnPage(std::uint8_t* page, int x1, int y1, int x2, int y2, std::uint8_t colour) {
    const int dx = x2 - x1, dy = y2 - y1;
    if (std::abs(dx) >= std::abs(dy)) {
        if (dx < 0) // from the left end, as the exact line rounds
            LineOnPage<Record>(page, x2, y2, 1, dy > 0 ? -screenWidth : screenWidth, -dx, -dy,
                               colour);
        else
            LineOnPage<Record>(page, x1, y1, 1, dy < 0 ? -screenWidth : screenWidth, dx, dy,
                               colour);
    } else if (dy < 0) {
        LineOnPage<Record>(page, x2, y2, screenWidth, dx > 0 ? -1 : 1, -dy, -dx, colour);
    } else {
        LineOnPage<Record>(page, x1, y1, screenWidth, dx < 0 ? -1 : 1, dy, dx, colour);
    }
}

// Out of line, so that the plain lines' code stays as small as it was.
[[gnu::noinline]] void LineRecorded(std::uint8_t* page, int x1, int y1, int x2, int y2,
                                    std::uint8_t colour) {
    LineBothOnPage<true>(page, x1, y1, x2, y2, colour);
}

} // namespace

void Line(int x1, int y1, int x2, int y2) {
    const std::uint8_t colour = ColourByte(drawColour);
    ++pageWrites;
    MarkRows(activePage, std::min(y1, y2), std::max(y1, y2));
    const auto onPage = [](int x, int y) {
        return static_cast<unsigned>(x) < unsigned{screenWidth} &&
               static_cast<unsigned>(y) < unsigned{screenHeight};
    };
    if (!onPage(x1, y1) || !onPage(x2, y2)) {
        LineClipped(x1, y1, x2, y2, colour);
        return;
    }
    std::uint8_t* page = pages[static_cast<std::size_t>(activePage)].data();
    if (lineRecording)
        LineRecorded(page, x1, y1, x2, y2, colour);
    else
        LineBothOnPage<false>(page, x1, y1, x2, y2, colour);
}

void StartLineRecord(std::span<std::uint32_t> into) {
    lineRecord = into;
    lineNoted = 0;
    lineRecording = true;
}

std::size_t StopLineRecord() {
    lineRecording = false;
    return lineNoted;
}

void PlotOffsets(std::span<const std::uint32_t> offsets, int top, int bottom) {
    if (offsets.empty()) return;
    ++pageWrites;
    MarkRows(activePage, top, bottom);
    const std::uint8_t colour = ColourByte(drawColour);
    auto& page = pages[static_cast<std::size_t>(activePage)];
    for (const std::uint32_t at : offsets)
        if (at < page.size()) page[at] = colour;
}

void PutPixel(int x, int y, int colour) {
    ++pageWrites;
    MarkRows(activePage, y, y);
    Plot(x, y, ColourByte(colour));
}

int GetPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) return 0;
    return ActiveRow(y)[x];
}

void SetPalette(int reg, int dacEntry) {
    if (reg < 0 || reg > 15) return;
    paletteRegs[static_cast<std::size_t>(reg)] = static_cast<std::uint8_t>(dacEntry & 255);
}

void DacWriteIndex(std::uint8_t index) {
    dacIndex = index;
    dacComponent = 0;
}

void DacWriteData(std::uint8_t level) {
    ++dacWrites;
    DacColour& entry = dac[static_cast<std::size_t>(dacIndex)];
    const auto value = static_cast<std::uint8_t>(level & 63);
    if (dacComponent == 0)
        entry.red = value;
    else if (dacComponent == 1)
        entry.green = value;
    else
        entry.blue = value;
    if (++dacComponent == 3) {
        dacComponent = 0;
        dacIndex = (dacIndex + 1) & 255;
    }
}

DacColour DacEntry(int index) {
    return dac[static_cast<std::size_t>(index & 255)];
}
std::uint64_t DacDataWrites() {
    return dacWrites;
}

void SetOverscanColour(int colour) {
    overscanColour = colour & 15;
}

std::span<std::uint8_t> PagePixels(int page) {
    if (page != 0 && page != 1) return {};
    ++pageWrites;
    MarkPage(page);
    return pages[static_cast<std::size_t>(page)];
}

std::span<std::uint8_t> PageRows(int page, int top, int bottom) {
    if (page != 0 && page != 1) return {};
    ++pageWrites;
    MarkRows(page, top, bottom);
    return pages[static_cast<std::size_t>(page)];
}

void TakeWrittenRows(int page, std::span<bool> rows) {
    if (page != 0 && page != 1) return;
    auto& written = writtenRows[static_cast<std::size_t>(page)];
    for (std::size_t y = 0; y < std::min(rows.size(), written.size()); ++y)
        rows[y] = rows[y] || written[y];
    written.fill(false);
}

std::span<const std::uint8_t> ReadPage(int page) {
    if (page != 0 && page != 1) return {};
    return pages[static_cast<std::size_t>(page)];
}

std::uint64_t PageWrites() {
    return pageWrites;
}

std::uint32_t RegisterRgb(int reg) {
    const DacColour c = dac[paletteRegs[static_cast<std::size_t>(reg & 15)]];
    return std::uint32_t{Level8(c.red)} << 16 | std::uint32_t{Level8(c.green)} << 8 |
           Level8(c.blue);
}

std::uint32_t OverscanRgb() {
    return RegisterRgb(overscanColour);
}

void RenderShownPage(std::span<std::uint8_t> rgb) {
    if (rgb.size() < pageBytes * 3) return;
    std::array<std::uint32_t, 16> lut{};
    for (int i = 0; i < 16; ++i) lut[static_cast<std::size_t>(i)] = RegisterRgb(i);
    const auto& page = pages[static_cast<std::size_t>(visualPage)];
    for (std::size_t i = 0; i < pageBytes; ++i) {
        const std::uint32_t c = lut[page[i] & 15];
        rgb[i * 3] = static_cast<std::uint8_t>(c >> 16);
        rgb[i * 3 + 1] = static_cast<std::uint8_t>(c >> 8);
        rgb[i * 3 + 2] = static_cast<std::uint8_t>(c);
    }
}
