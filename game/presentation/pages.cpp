// Page flipping, the retrace wait, the DAC palette and its fades.
#include "game/presentation/pages.h"

#include "common/colour_names.h"
#include "common/rounding.h"
#include "platform/graphics.h"

// Switches between two display pages and sets the DAC's colours. A page number is 0 or 1, and
// while one page is drawn on, the other is shown. Single colours go straight to the DAC, whereas a
// fade works through paletteBuffer: StartFade fills its first 16 entries and works out the change
// per frame, then the caller repeats FadeStep until it returns false. The fade's progress lives in
// one shared object, so a new StartFade replaces a fade still under way.
std::array<std::array<std::uint8_t, 3>, dacEntries> paletteBuffer{};

void ShowPages(std::int16_t page) {
    SetActivePage(page);
    SetVisualPage(1 - page);
}

void FlipPages(std::int16_t& page) {
    page = static_cast<std::int16_t>(1 - page);
    ShowPages(page);
}

void WaitForRetrace() {
    WaitVerticalRetrace();
}

void SetDacColour(int index, int red, int green, int blue) {
    // The three levels must follow the index in the order red, green, blue; the DAC moves to its
    // next entry after the third.
    DacWriteIndex(static_cast<std::uint8_t>(index));
    DacWriteData(static_cast<std::uint8_t>(red));
    DacWriteData(static_cast<std::uint8_t>(green));
    DacWriteData(static_cast<std::uint8_t>(blue));
}

void WriteDacBlock(int first, int count) {
    if (count <= 0 || first < 0 || first + count > dacEntries) return;
    // One index write serves the whole block, since the DAC advances by itself.
    DacWriteIndex(static_cast<std::uint8_t>(first));
    for (int i = first; i < first + count; ++i)
        for (std::uint8_t level : paletteBuffer[static_cast<std::size_t>(i)]) DacWriteData(level);
}

void LoadGamePalette() {
    for (int i = 0; i < colourCount; ++i) {
        const PaletteEntry& e = gamePalette[static_cast<std::size_t>(i)];
        SetDacColour(i, e.red, e.green, e.blue);
    }
}

void BlackOutPalette() {
    for (int i = 0; i < colourCount; ++i) SetDacColour(i, 0, 0, 0);
}

void SetBorderColour(int colour) {
    SetOverscanColour(colour);
}

PaletteEntry BackgroundColour(int mode) {
    return roomBackgrounds[mode == 1 || mode == 2 ? static_cast<std::size_t>(mode) : 0];
}

namespace {

struct RealColour {
    double red, green, blue;
};

struct Fade {
    int target = 0;
    int steps = 0;
    int frame = 0;
    // Kept as real numbers so that fractions of a level add up over the frames instead of being
    // lost to rounding.
    std::array<RealColour, colourCount> current{};
    std::array<RealColour, colourCount> change{};
};

Fade fade;

std::array<std::uint8_t, 3> Rounded(const RealColour& c) {
    return {static_cast<std::uint8_t>(RoundHalfAway(c.red)),
            static_cast<std::uint8_t>(RoundHalfAway(c.green)),
            static_cast<std::uint8_t>(RoundHalfAway(c.blue))};
}

} // namespace

void StartFade(int target, int steps, PaletteEntry background) {
    fade.steps = 0;
    fade.frame = 1; // nothing to fade: FadeStep is done at once
    if (steps <= 0 || target < 0 || target >= colourCount) return;
    fade.frame = 0;
    fade.target = target;
    fade.steps = steps;
    const PaletteEntry& goal = gamePalette[static_cast<std::size_t>(target)];
    for (std::size_t i = 0; i < colourCount; ++i) {
        PaletteEntry start = gamePalette[i];
        if (i == colours::black0) start = background;
        if (i == colours::ink) start = {0, 0, 0};
        // Ties colour i to DAC entry i, so that the entries 0 to 15 written by FadeStep are the
        // ones these colours use.
        SetPalette(static_cast<int>(i), static_cast<int>(i));
        fade.current[i] = {double(start.red), double(start.green), double(start.blue)};
        fade.change[i] = {double(goal.red - start.red) / steps,
                          double(goal.green - start.green) / steps,
                          double(goal.blue - start.blue) / steps};
        paletteBuffer[i] = Rounded(fade.current[i]);
    }
}

bool FadeStep() {
    if (fade.frame > fade.steps) return false;
    ++fade.frame;
    for (std::size_t i = 0; i < colourCount; ++i) {
        if (static_cast<int>(i) == fade.target) continue;
        // Written before the change is added, so the first frame shows the start colour: from 0 to
        // 40 in 4 steps, five calls write 0, 10, 20, 30 and 40.
        paletteBuffer[i] = Rounded(fade.current[i]);
        fade.current[i].red += fade.change[i].red;
        fade.current[i].green += fade.change[i].green;
        fade.current[i].blue += fade.change[i].blue;
    }
    WaitForRetrace();
    WriteDacBlock(0, colourCount);
    return fade.frame <= fade.steps;
}
