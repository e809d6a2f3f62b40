#include "game/presentation/pages.h"

#include "common/rounding.h"
#include "platform/graphics.h"

const std::array<PaletteEntry, 16> gamePalette = {{
    {0, 0, 0},    {0, 0, 40},   {0, 40, 0},   {0, 40, 40},  {40, 7, 7},   {40, 0, 40},
    {40, 30, 0},  {49, 49, 49}, {26, 26, 26}, {0, 0, 63},   {9, 63, 9},   {0, 63, 63},
    {63, 10, 10}, {44, 0, 63},  {63, 63, 18}, {63, 63, 63},
}};

std::array<std::array<std::uint8_t, 3>, 256> paletteBuffer{};

void ShowPages(std::int16_t page) {
    SetActivePage(page);
    SetVisualPage(1 - page);
}

void FlipPages(std::int16_t& page) {
    page = static_cast<std::int16_t>(1 - page);
    ShowPages(page);
}

void WaitForRetrace() { WaitVerticalRetrace(); }

void SetDacColour(int index, int red, int green, int blue) {
    DacWriteIndex(static_cast<std::uint8_t>(index));
    DacWriteData(static_cast<std::uint8_t>(red));
    DacWriteData(static_cast<std::uint8_t>(green));
    DacWriteData(static_cast<std::uint8_t>(blue));
}

void WriteDacBlock(int first, int count) {
    if (count <= 0 || first < 0 || first + count > 256) return;
    DacWriteIndex(static_cast<std::uint8_t>(first));
    for (int i = first; i < first + count; ++i)
        for (std::uint8_t level : paletteBuffer[static_cast<std::size_t>(i)]) DacWriteData(level);
}

void LoadGamePalette() {
    for (int i = 0; i < 16; ++i) {
        const PaletteEntry& e = gamePalette[static_cast<std::size_t>(i)];
        SetDacColour(i, e.red, e.green, e.blue);
    }
}

void BlackOutPalette() {
    for (int i = 0; i < 16; ++i) SetDacColour(i, 0, 0, 0);
}

void SetBorderColour(int colour) { SetOverscanColour(colour); }

void FadePaletteTo(int target, int steps, PaletteEntry background) {
    if (steps <= 0 || target < 0 || target > 15) return;
    struct Real {
        double red, green, blue;
    };
    std::array<Real, 16> current{};
    std::array<Real, 16> change{};
    const PaletteEntry& goal = gamePalette[static_cast<std::size_t>(target)];
    for (std::size_t i = 0; i < 16; ++i) {
        PaletteEntry start = gamePalette[i];
        if (i == 0) start = background;
        if (i == 11) start = {0, 0, 0};
        SetPalette(static_cast<int>(i), static_cast<int>(i));
        current[i] = {double(start.red), double(start.green), double(start.blue)};
        change[i] = {double(goal.red - start.red) / steps, double(goal.green - start.green) / steps,
                     double(goal.blue - start.blue) / steps};
        paletteBuffer[i] = {static_cast<std::uint8_t>(RoundHalfAway(current[i].red)),
                            static_cast<std::uint8_t>(RoundHalfAway(current[i].green)),
                            static_cast<std::uint8_t>(RoundHalfAway(current[i].blue))};
    }
    for (int frame = 1; frame <= steps + 1; ++frame) {
        for (std::size_t i = 0; i < 16; ++i) {
            if (static_cast<int>(i) == target) continue;
            paletteBuffer[i] = {static_cast<std::uint8_t>(RoundHalfAway(current[i].red)),
                                static_cast<std::uint8_t>(RoundHalfAway(current[i].green)),
                                static_cast<std::uint8_t>(RoundHalfAway(current[i].blue))};
            current[i].red += change[i].red;
            current[i].green += change[i].green;
            current[i].blue += change[i].blue;
        }
        WaitForRetrace();
        WriteDacBlock(0, 16);
    }
}
