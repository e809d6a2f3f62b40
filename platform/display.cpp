// The window: the shown page at a 4:3 aspect with sharp, even pixels, the border colour in the
// margin, and the window's key and close events.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display_choices.h"
#include "platform/files.h"
#include "platform/gamepad.h"
#include "platform/graphics.h"
#include "platform/key_events.h"
#include "platform/key_map.h"
#include "platform/key_table.h"
#include "platform/png.h"
#include "platform/present.h"
#include "platform/retrace.h"
#include "platform/startup.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {

SDL_Window* window = nullptr;

// What the window's surface shows: the page copy, the 16 register colours and the border colour
// (0xRRGGBB), at this surface size. wholeNext redraws and sends all of it at the next present.
std::array<std::uint8_t, screenWidth * screenHeight> shownPage{};
std::array<std::uint32_t, 17> shownColours{};
int shownWidth = -1, shownHeight = -1;
bool wholeNext = true;

// The picture in the surface and its taps, kept for the surface size.
PictureArea picture{};
bool pictureFits = false;
std::array<SourceTap, maxPictureSide> columnTaps{};
std::array<SourceTap, maxPictureSide> rowTaps{};
ColumnPlan columnPlan{};
PresentColours presentColours{};
// The page-write count and the shown page at the last comparison: while neither moves, no row
// can differ and the comparison is skipped.
std::uint64_t comparedWrites = 0;
int comparedPage = -1;

// The picture pixels each page column and row shows, kept with the taps.
std::array<TapReach, screenWidth> columnReach{};
std::array<TapReach, screenHeight> rowReach{};

// The rows where each page may differ from shownPage: written since it was last compared, or
// changed in shownPage by the other page since.
std::array<std::array<bool, screenHeight>, 2> mayDiffer{};
std::array<RowChange, screenHeight> changedRows{};
RowColours rowColours{}; // of shownPage
// The changed rectangles of a present, and what it sends: those in the picture, then the
// border's four sides.
constexpr std::size_t maxRects = 64;
std::array<PageRect, maxRects> pageRects{};
std::array<SDL_Rect, maxRects + 5> rects{};            // and the timer's
std::array<std::uint32_t, maxPictureSide> rowPixels{}; // a row for surfaces of other formats
PresentReport lastPresent{};
int sentRects = 0; // of rects, by the last present unless it sent the whole window

// The game's time in the border (--timer), as last drawn: "M:SS.hh" from the retrace count.
using TimerText = std::array<char, 24>;
TimerText shownTimer{};

// The largest window side in pixels: beyond it SDL's surface sizes overflow, and no display
// shows more.
constexpr int maxWindowSide = 16384;

// The picture fills this share of the 4:3 screen area; the border colour shows around it.
constexpr int pictureShare = 94; // percent

// No window: says what failed, then SDL's reason unless one is given, and stops the run.
[[noreturn]] void NoWindow(const char* what, const char* reason = nullptr) {
    std::fprintf(stderr,
                 "Thicket Raid cannot open its window: %s (%s).\n"
                 "To run without a window, set TRAID_VIDEO=headless.\n",
                 what, reason != nullptr ? reason : SDL_GetError());
    std::exit(startFailureExit);
}

// The picture at a whole multiple of 640 columns, 4:3, with its border: the chosen multiple, or
// the largest that fits nine tenths of the desktop.
void DefaultWindowSize(int& width, int& height) {
    if (const int k = ChosenDisplay().scale; k > 0) { // the launcher's --scale
        width = 640 * k * 100 / pictureShare;
        height = width * 3 / 4;
        return;
    }
    width = 680;
    height = 510;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    for (int k = 4; k >= 1; --k) {
        const int w = 640 * k * 100 / pictureShare;
        const int h = w * 3 / 4;
        if (w * 10 <= usable.w * 9 && h * 10 <= usable.h * 9) {
            width = w;
            height = h;
            return;
        }
    }
}

struct Key {
    std::uint8_t code;
    bool extended;
};

// Physical key -> set-1 make code (0: no such key on a PC keyboard), from the key table.
constexpr int windowKeys = SDL_NUM_SCANCODES;
constexpr std::array<Key, windowKeys> MakeWindowKeys() {
    std::array<Key, windowKeys> t{};
    for (const KeyRow& k : keyTable)
        if (k.windowKey > 0 && k.windowKey < windowKeys)
            t[static_cast<std::size_t>(k.windowKey)] = {k.code, k.extended};
    return t;
}
constexpr std::array<Key, windowKeys> windowKeyCodes = MakeWindowKeys();
static_assert(KeyNamed("a").windowKey == SDL_SCANCODE_A &&
              KeyNamed("Esc").windowKey == SDL_SCANCODE_ESCAPE &&
              KeyNamed("GreyUp").windowKey == SDL_SCANCODE_UP &&
              KeyNamed("Pad5").windowKey == SDL_SCANCODE_KP_5 &&
              KeyNamed("RWin").windowKey == SDL_SCANCODE_RGUI);

Key ScanCodeOf(int s) {
    return s > 0 && s < windowKeys ? windowKeyCodes[static_cast<std::size_t>(s)] : Key{0, false};
}

void ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
    RememberFullScreen(!full);
    wholeNext = true;
}

// The shown page as thicket-raid-NNN.png in the current folder (the player's own folder when
// installed), the first free number; standard error names the whole path.
void Screenshot() {
    std::array<char, 4096> folder{};
    if (::getcwd(folder.data(), folder.size()) == nullptr)
        std::snprintf(folder.data(), folder.size(), ".");
    for (int n = 1; n < 1000; ++n) {
        std::array<char, 32> name{};
        std::snprintf(name.data(), name.size(), "thicket-raid-%03d.png", n);
        if (FileExists(name.data())) continue;
        if (WritePng(name.data()))
            std::fprintf(stderr, "Screenshot saved as %s/%s\n", folder.data(), name.data());
        else
            std::fprintf(stderr, "Screenshot %s/%s could not be written\n", folder.data(),
                         name.data());
        return;
    }
    std::fprintf(stderr, "Screenshot not saved: %s already holds thicket-raid-001 to -999.png\n",
                 folder.data());
}

std::uint32_t MapColour(const SDL_Surface& surface, std::uint32_t rgb);

// The window's title: the game's name, and what the player's options change.
void ShowTitle() {
    if (window == nullptr) return;
    const PlayerOptions& o = ChosenOptions();
    std::string title = "Thicket Raid";
    if (o.speed != 100) title += " - speed " + std::to_string(o.speed) + "%";
    if (o.replayControls) {
        title += " - replay";
        if (ClockHeld(ClockHold::replayPause))
            title += " paused";
        else if (FastForward() > 1)
            title += " x" + std::to_string(FastForward());
        title += ": P pause, N next frame, 1 2 4 8 speed";
    }
    if (ClockHeld(ClockHold::focus)) title += " - stopped while out of sight";
    SDL_SetWindowTitle(window, title.c_str());
}

// A replay's controls on the window's keys; the game sees none of them.
void ReplayControl(SDL_Scancode key) {
    switch (key) {
    case SDL_SCANCODE_P:
        HoldClock(ClockHold::replayPause, !ClockHeld(ClockHold::replayPause));
        break;
    case SDL_SCANCODE_N:
        if (ClockHeld(ClockHold::replayPause))
            StepOneRetrace();
        else
            HoldClock(ClockHold::replayPause, true);
        break;
    case SDL_SCANCODE_1: SetFastForward(1); break;
    case SDL_SCANCODE_2: SetFastForward(2); break;
    case SDL_SCANCODE_4: SetFastForward(4); break;
    case SDL_SCANCODE_8: SetFastForward(8); break;
    default: return;
    }
    ShowTitle();
}

// Whether the window is in sight: focused, shown and not minimised.
bool focused = true;
bool visible = true;

void SightChanged() {
    if (!ChosenOptions().pauseOnFocusLoss) return;
    HoldClock(ClockHold::focus, !(focused && visible));
    ShowTitle();
}

TimerText CurrentTimer() {
    TimerText text{};
    if (!ChosenOptions().timer) return text;
    const std::uint64_t hundredths = RetraceCount() * 100 / 70;
    std::snprintf(text.data(), text.size(), "%llu:%02llu.%02llu",
                  static_cast<unsigned long long>(hundredths / 6000),
                  static_cast<unsigned long long>(hundredths / 100 % 60),
                  static_cast<unsigned long long>(hundredths % 100));
    return text;
}

// Glyphs of three by five pixels, a row in three bits (the left pixel the high bit).
constexpr std::string_view timerGlyphs = "0123456789:.";
constexpr std::array<std::array<std::uint8_t, 5>, 12> glyphRows = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
    {0, 2, 0, 2, 0},
    {0, 0, 0, 0, 2},
}};

// The timer in the border below the picture, right-aligned with it, or beside it in a wide
// window; false when the border has no room for it. The place it took is in area.
bool DrawTimer(SDL_Surface& surface, const TimerText& text, std::uint32_t borderRgb,
               SDL_Rect& area) {
    if (!pictureFits) return false;
    const int chars = static_cast<int>(std::string_view(text.data()).size());
    const int below = surface.h - picture.y - picture.height;
    const int beside = surface.w - picture.x - picture.width;
    int scale = 0;
    if (below >= 7) {
        scale = std::min((below - 2) / 7 + 1, std::max(1, picture.height / 120));
        scale = std::min(scale, (below - 2) / 5);
        area = {0, 0, chars * 4 * scale, 5 * scale};
        area.x = picture.x + picture.width - area.w;
        area.y = picture.y + picture.height + (below - area.h) / 2;
    } else if (beside >= chars * 4 + 2) {
        scale = std::max(1, std::min((beside - 2) / (chars * 4), picture.height / 120));
        area = {0, 0, chars * 4 * scale, 5 * scale};
        area.x = picture.x + picture.width + (beside - area.w) / 2;
        area.y = picture.y + picture.height - area.h;
    }
    if (scale < 1) return false;
    const int r = static_cast<int>(borderRgb >> 16 & 255),
              g = static_cast<int>(borderRgb >> 8 & 255), b = static_cast<int>(borderRgb & 255);
    const std::uint32_t ink = r * 3 + g * 6 + b > 1200 ? 0x000000 : 0xAAAAAA;
    SDL_FillRect(&surface, &area, MapColour(surface, borderRgb));
    const std::uint32_t inkColour = MapColour(surface, ink);
    for (int i = 0; i < chars; ++i) {
        const std::size_t glyph = timerGlyphs.find(text[static_cast<std::size_t>(i)]);
        if (glyph == std::string_view::npos) continue;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x) {
                if ((glyphRows[glyph][static_cast<std::size_t>(y)] >> (2 - x) & 1) == 0) continue;
                const SDL_Rect dot{area.x + (i * 4 + x) * scale, area.y + y * scale, scale, scale};
                SDL_FillRect(&surface, &dot, inkColour);
            }
    }
    return true;
}

} // namespace

// 4:3, inside the border, centred. The width snaps to a whole multiple of 640 when one is close,
// so that columns stay even.
PictureArea PictureRect(int outW, int outH) {
    const int areaW = std::min(outW, outH * 4 / 3);
    int w = std::max(4, areaW * pictureShare / 100);
    const int whole = (areaW / screenWidth) * screenWidth;
    if (whole > 0 && whole >= w - w / 16) w = std::min(whole, areaW);
    PictureArea r{};
    r.width = w;
    r.height = std::max(3, w * 3 / 4);
    r.x = (outW - r.width) / 2;
    r.y = (outH - r.height) / 2;
    return r;
}

bool WindowOpen() {
    return window != nullptr;
}

void HandleWindowKey(int scancode, bool down) {
    const Key k = ScanCodeOf(scancode);
    if (k.code == 0) return;
    const MappedKey seen = MapPressedKey(k.code, k.extended);
    if (!seen.none) SendKeyEvent(seen.code, seen.extended, down);
}

void OpenWindow() {
    if (window != nullptr) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // Ctrl+C in the terminal stops the program
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");       // the retrace clock paces presentation
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) NoWindow("the video system did not start");
    // Without a display SDL falls back to drivers that show nothing; only take them on request.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        NoWindow("no display was found", "neither DISPLAY nor WAYLAND_DISPLAY leads to one");
    }
    // These drivers keep the window's pixels in memory of their own: draw there, without a
    // renderer (which, with no GPU, would load and run a software rasteriser for every frame).
    // Elsewhere SDL backs the window surface with a texture.
    if (driver == "x11" || driver == "offscreen" || driver == "dummy")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int width = 0, height = 0;
    DefaultWindowSize(width, height);
    const bool full = ChosenDisplay().fullScreen;
    window = SDL_CreateWindow("Thicket Raid", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                  (full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window == nullptr) NoWindow("the window could not be created");
    if (full) SDL_ShowCursor(SDL_DISABLE);
    SDL_SetWindowMinimumSize(window, 320, 240);
    SDL_SetWindowMaximumSize(window, maxWindowSide, maxWindowSide);
    if (SDL_GetWindowSurface(window) == nullptr) NoWindow("the window cannot be drawn in");
    focused = visible = true;
    ShowTitle();
    wholeNext = true;
    shownWidth = shownHeight = -1;
    SDL_StopTextInput();
    OpenGamepads();
    PresentWindow();
}

void CloseWindow() {
    CloseGamepads();
    if (window != nullptr) SDL_DestroyWindow(window);
    window = nullptr;
    wholeNext = true;
    shownWidth = shownHeight = -1;
    lastPresent = {};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

namespace {

// A window resized past maxWindowSide pixels on a side (by the window manager, past the maximum
// it was given) is asked back within it before SDL makes a surface of that size; true then.
bool ClampWindowSize() {
    int pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSizeInPixels(window, &pixelsW, &pixelsH);
    if (pixelsW <= maxWindowSide && pixelsH <= maxWindowSide) return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const auto bounded = [](int points, int pixels) {
        return pixels <= maxWindowSide
                   ? points
                   : static_cast<int>(static_cast<long long>(points) * maxWindowSide / pixels);
    };
    SDL_SetWindowSize(window, bounded(w, pixelsW), bounded(h, pixelsH));
    return true;
}

std::uint32_t MapColour(const SDL_Surface& surface, std::uint32_t rgb) {
    return SDL_MapRGB(surface.format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                      static_cast<Uint8>(rgb));
}

// The picture's place in a surface of this size, and its column and row taps.
void LayOut(int width, int height) {
    picture = PictureRect(width, height);
    if (picture.width > maxPictureSide || picture.height > maxPictureSide) {
        const PictureArea capped = PictureRect(maxPictureSide, maxPictureSide * 3 / 4);
        picture = {(width - capped.width) / 2, (height - capped.height) / 2, capped.width,
                   capped.height};
    }
    pictureFits = picture.x >= 0 && picture.y >= 0 && picture.x + picture.width <= width &&
                  picture.y + picture.height <= height;
    if (!pictureFits) return;
    const auto columns = std::span(columnTaps).first(static_cast<std::size_t>(picture.width));
    MapSide(screenWidth, columns);
    const auto rows = std::span(rowTaps).first(static_cast<std::size_t>(picture.height));
    MapSide(screenHeight, rows);
    columnPlan = PlanColumns(columns);
    MapReach(columns, columnReach);
    MapReach(rows, rowReach);
}

// Picture columns [left, right) of picture row y of the shown copy into the locked surface; a row
// that shows the same as the one above, already drawn, is a copy of it.
void DrawRow(SDL_Surface& surface, int y, int left, int right, bool aboveDrawn, bool direct) {
    const SourceTap r = rowTaps[static_cast<std::size_t>(y)];
    auto* line = static_cast<std::uint8_t*>(surface.pixels) +
                 static_cast<std::ptrdiff_t>(picture.y + y) * surface.pitch;
    const auto width = static_cast<std::size_t>(right - left);
    const std::size_t bytes = surface.format->BytesPerPixel;
    const std::size_t offset = static_cast<std::size_t>(picture.x + left) * bytes;
    if (aboveDrawn) {
        const SourceTap a = rowTaps[static_cast<std::size_t>(y - 1)];
        if (a.first == r.first && a.second == r.second && a.weight == r.weight) {
            std::memcpy(line + offset, line - surface.pitch + offset, width * bytes);
            return;
        }
    }
    const std::span<const std::uint8_t> page(shownPage);
    const auto upper = page.subspan(std::size_t{r.first} * screenWidth, screenWidth);
    const auto lower = page.subspan(std::size_t{r.second} * screenWidth, screenWidth);
    const auto from = static_cast<std::size_t>(left);
    if (direct) { // the surface holds 0x??RRGGBB words: write in place
        auto* first = reinterpret_cast<std::uint32_t*>(line) + picture.x + left;
        EnlargeSpan(upper, lower, r.weight, presentColours, columnPlan, from,
                    std::span(first, width));
        return;
    }
    EnlargeSpan(upper, lower, r.weight, presentColours, columnPlan, from,
                std::span(rowPixels).first(width));
    SDL_ConvertPixels(right - left, 1, SDL_PIXELFORMAT_ARGB8888, rowPixels.data(),
                      (right - left) * 4, surface.format->format, line + offset, surface.pitch);
}

// The border colour around the picture (all of the surface when the picture does not fit);
// returns the sides filled, to be sent, into sides.
int FillBorder(SDL_Surface& surface, std::uint32_t rgb, std::span<SDL_Rect, 4> sides) {
    const std::uint32_t colour = MapColour(surface, rgb);
    if (!pictureFits) {
        SDL_FillRect(&surface, nullptr, colour);
        sides[0] = {0, 0, surface.w, surface.h};
        return 1;
    }
    const int below = picture.y + picture.height;
    const std::array<SDL_Rect, 4> all = {{
        {0, 0, surface.w, picture.y},
        {0, below, surface.w, surface.h - below},
        {0, picture.y, picture.x, picture.height},
        {picture.x + picture.width, picture.y, surface.w - picture.x - picture.width,
         picture.height},
    }};
    int count = 0;
    for (const SDL_Rect& side : all) {
        if (side.w <= 0 || side.h <= 0) continue;
        SDL_FillRect(&surface, &side, colour);
        sides[static_cast<std::size_t>(count++)] = side;
    }
    return count;
}

// The sixteen register colours and the border colour as the window shows them.
std::array<std::uint32_t, 17> CurrentColours() {
    std::array<std::uint32_t, 17> colours{};
    for (int i = 0; i < 16; ++i) colours[static_cast<std::size_t>(i)] = RegisterRgb(i);
    colours[16] = OverscanRgb();
    return colours;
}

// No page written since the last comparison, and the same page shown.
bool NoPageWritten() {
    return PageWrites() == comparedWrites && GetVisualPage() == comparedPage;
}

} // namespace

// Draws what changed since the last present into the window's surface and sends it: the
// rectangles of changed pixels and of the rows that use a changed colour, and the border when its
// colour changed; the whole window after a change of size, an expose or a switch to or from full
// screen.
void PresentWindow() {
    if (window == nullptr) return;
    if (ClampWindowSize()) { // drawn again at the bounded size
        wholeNext = true;
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) { // e.g. lost in a resize: try again at the next retrace
        wholeNext = true;
        return;
    }
    const std::array<std::uint32_t, 17> colours = CurrentColours();
    const bool resized = surface->w != shownWidth || surface->h != shownHeight;
    const bool whole = wholeNext || resized;
    if (resized) LayOut(surface->w, surface->h);
    lastPresent = {};
    sentRects = 0;
    const bool written = !NoPageWritten();
    const TimerText timer = CurrentTimer();
    const bool timerDue = timer != shownTimer;
    if (!whole && !written && colours == shownColours && !timerDue) return;
    if (whole || written) {
        comparedWrites = PageWrites();
        comparedPage = GetVisualPage();
        const auto shown = static_cast<std::size_t>(comparedPage), other = shown ^ 1;
        TakeWrittenRows(0, mayDiffer[0]);
        TakeWrittenRows(1, mayDiffer[1]);
        TakeChangedSpans(ReadPage(comparedPage), shownPage, whole, mayDiffer[shown], changedRows);
        lastPresent.compared = true;
        for (std::size_t y = 0; y < changedRows.size(); ++y) {
            if (changedRows[y].count == 0) continue;
            rowColours.known[y] = false;
            mayDiffer[other][y] = true;
        }
        mayDiffer[shown].fill(false);
    } else {
        for (RowChange& c : changedRows) c.count = 0;
    }
    std::uint16_t newColours = 0;
    for (std::size_t i = 0; i < 16; ++i)
        if (colours[i] != shownColours[i]) newColours |= static_cast<std::uint16_t>(1u << i);
    const bool border = whole || colours[16] != shownColours[16];
    const int changed =
        whole ? screenHeight : TakeColourRows(shownPage, newColours, rowColours, changedRows);
    shownColours = colours;
    if (changed == 0 && !border && !timerDue) return;

    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        wholeNext = true;
        return;
    }
    shownWidth = surface->w;
    shownHeight = surface->h;
    wholeNext = false;
    std::array<SDL_Rect, 4> sides{};
    const int sideCount = border ? FillBorder(*surface, colours[16], sides) : 0;
    int count = 0;
    if (pictureFits && changed > 0) {
        const Uint32 format = surface->format->format;
        const bool direct = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
        SetPresentColours(presentColours, std::span<const std::uint32_t, 16>(colours.data(), 16));
        const int pageCount = ChangedRects(changedRows, pageRects);
        for (int i = 0; i < pageCount; ++i) {
            const PageRect& p = pageRects[static_cast<std::size_t>(i)];
            const int left = columnReach[static_cast<std::size_t>(p.left)].begin;
            const int right = columnReach[static_cast<std::size_t>(p.right - 1)].end;
            const int top = rowReach[static_cast<std::size_t>(p.top)].begin;
            const int bottom = rowReach[static_cast<std::size_t>(p.bottom - 1)].end;
            if (left >= right || top >= bottom) continue; // not shown at this size
            for (int y = top; y < bottom; ++y) DrawRow(*surface, y, left, right, y > top, direct);
            rects[static_cast<std::size_t>(count++)] = {picture.x + left, picture.y + top,
                                                        right - left, bottom - top};
            lastPresent.rows += bottom - top;
            lastPresent.pixels += static_cast<std::int64_t>(right - left) * (bottom - top);
        }
    }
    SDL_Rect timerArea{};
    const bool timerDrawn = (border || timerDue) && timer[0] != '\0' &&
                            DrawTimer(*surface, timer, colours[16], timerArea);
    shownTimer = timer;
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    lastPresent.border = border;
    if (whole) {
        SDL_UpdateWindowSurface(window);
        lastPresent.whole = true;
        lastPresent.runs = 1;
        return;
    }
    lastPresent.runs = count;
    for (int i = 0; i < sideCount; ++i)
        rects[static_cast<std::size_t>(count++)] = sides[static_cast<std::size_t>(i)];
    if (timerDrawn && !border) rects[static_cast<std::size_t>(count++)] = timerArea;
    sentRects = count;
    if (count > 0) SDL_UpdateWindowSurfaceRects(window, rects.data(), count);
}

PresentReport LastPresent() {
    return lastPresent;
}

int LastPresentRects(std::span<PictureArea> out) {
    if (lastPresent.whole) {
        if (!out.empty()) out[0] = {0, 0, shownWidth, shownHeight};
        return 1;
    }
    for (std::size_t i = 0; i < std::min(out.size(), static_cast<std::size_t>(sentRects)); ++i)
        out[i] = {rects[i].x, rects[i].y, rects[i].w, rects[i].h};
    return sentRects;
}

bool CaptureWindow(std::string_view path) {
    if (window == nullptr) return false;
    wholeNext = true;
    PresentWindow();
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return false;
    const int w = surface->w, h = surface->h;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    const bool read =
        SDL_ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGB24, rgb.data(), w * 3) == 0;
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!read) return false;
    std::string error;
    return WriteRgbPng(path, w, h, rgb, error);
}

namespace {

// An event taken by WaitWindowEvent, handled first by the next PumpWindowEvents.
SDL_Event heldEvent{};
bool eventHeld = false;

void HandleWindowEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: RequestQuit(); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // F11 and F12 belong to the window: full screen and screenshots.
        if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
            if (e.type == SDL_KEYDOWN && e.key.repeat == 0) ToggleFullScreen();
        } else if (e.key.keysym.scancode == SDL_SCANCODE_F12) {
            if (e.type == SDL_KEYDOWN && e.key.repeat == 0) Screenshot();
        } else if (ChosenOptions().replayControls) {
            if (e.type == SDL_KEYDOWN && e.key.repeat == 0) ReplayControl(e.key.keysym.scancode);
        } else {
            HandleWindowKey(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
        }
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: wholeNext = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            SightChanged();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            SightChanged();
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            visible = false;
            SightChanged();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            visible = true;
            SightChanged();
            break;
        default: break;
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        // A replay plays the recorded keys only.
        if (!ChosenOptions().replayControls) HandleGamepadEvent(e);
        break;
    default: HandleGamepadEvent(e); break;
    }
}

} // namespace

void PumpWindowEvents() {
    if (window == nullptr) return;
    if (eventHeld) {
        eventHeld = false;
        HandleWindowEvent(heldEvent);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) HandleWindowEvent(e);
}

bool WindowShowsAll() {
    if (window == nullptr || wholeNext || eventHeld || !NoPageWritten()) return false;
    if (CurrentTimer() != shownTimer) return false;
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || surface->w != shownWidth || surface->h != shownHeight) return false;
    return CurrentColours() == shownColours;
}

bool EventWaitSleeps() {
    if (window == nullptr) return false;
    // Drivers without a wait of their own, and any attached joystick (read by polling), make SDL's
    // event wait poll every millisecond: far dearer than a wake-up each retrace.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "x11" || driver == "wayland") && SDL_NumJoysticks() == 0;
}

void WaitWindowEvent(int milliseconds) {
    if (window == nullptr || eventHeld || milliseconds <= 0) return;
    eventHeld = SDL_WaitEventTimeout(&heldEvent, milliseconds) != 0;
}
