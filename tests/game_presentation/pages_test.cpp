// Page flipping, the DAC table and fades.
#include <gtest/gtest.h>

#include "game/presentation/pages.h"
#include "platform/graphics.h"

namespace {

// Compares one entry of the colour table, part by part, for tests that drive page roles, palette
// writes and fades and then read the graphics layer back. A fade is set up by StartFade and moved
// on by calling FadeStep until it returns false. The tests share the colour table and the page
// roles, so each sets the state it depends on first. Counters of retraces and data writes are
// compared as differences, since earlier tests have already moved them.
void ExpectDac(int index, int red, int green, int blue) {
    const DacColour c = DacEntry(index);
    EXPECT_EQ(c.red, red) << "colour " << index;
    EXPECT_EQ(c.green, green) << "colour " << index;
    EXPECT_EQ(c.blue, blue) << "colour " << index;
}

TEST(Pages, FlipTwiceRestoresThePageRoles) {
    std::int16_t page = 0;
    ShowPages(page);
    EXPECT_EQ(GetActivePage(), 0);
    EXPECT_EQ(GetVisualPage(), 1);
    // The page number is changed in place, so the caller's variable keeps naming the active page.
    FlipPages(page);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(GetActivePage(), 1);
    EXPECT_EQ(GetVisualPage(), 0);
    FlipPages(page);
    EXPECT_EQ(page, 0);
    EXPECT_EQ(GetActivePage(), 0);
    EXPECT_EQ(GetVisualPage(), 1);
}

TEST(Pages, WriteDacBlockKeepsToTheTable) {
    struct Case {
        int first, count;
        std::uint64_t dataBytes;
    };
    // The table has 256 entries of three bytes. 250 + 7 is 257, one too many, so nothing at all is
    // written; 240 + 16 just fits and gives 48 bytes.
    for (const Case c : {Case{250, 7, 0}, Case{0, 0, 0}, Case{-1, 2, 0}, Case{0, 16, 48},
                         Case{240, 16, 48}, Case{255, 1, 3}}) {
        const std::uint64_t before = DacDataWrites();
        WriteDacBlock(c.first, c.count);
        EXPECT_EQ(DacDataWrites() - before, c.dataBytes) << c.first << ", " << c.count;
    }
    paletteBuffer[5] = {1, 2, 3};
    paletteBuffer[6] = {4, 5, 6};
    WriteDacBlock(5, 2);
    ExpectDac(5, 1, 2, 3);
    ExpectDac(6, 4, 5, 6);
}

TEST(Pages, PaletteLoadsAndBlacksOut) {
    LoadGamePalette();
    for (int i = 0; i < 16; ++i) {
        const PaletteEntry& e = gamePalette[static_cast<std::size_t>(i)];
        ExpectDac(i, e.red, e.green, e.blue);
    }
    BlackOutPalette();
    for (int i = 0; i < 16; ++i) ExpectDac(i, 0, 0, 0);
}

TEST(Pages, BackgroundColoursOfTheThreeModes) {
    struct Case {
        int mode;
        PaletteEntry colour;
    };
    for (const Case c : {Case{0, {0, 0, 0}}, Case{1, {20, 20, 20}}, Case{2, {0, 40, 40}}}) {
        const PaletteEntry got = BackgroundColour(c.mode);
        EXPECT_EQ(got.red, c.colour.red) << c.mode;
        EXPECT_EQ(got.green, c.colour.green) << c.mode;
        EXPECT_EQ(got.blue, c.colour.blue) << c.mode;
    }
}

// Game over in a room of background mode 2: red over 201 retraces, colour 4 never touched.
TEST(Pages, FadeToRedFromADarkCyanRoom) {
    LoadGamePalette();
    StartFade(4, 200, BackgroundColour(2));
    int frames = 0;
    bool more = true;
    while (more) {
        more = FadeStep();
        ++frames;
        ExpectDac(4, 40, 7, 7);
        // The first frame shows the starting colours unchanged, with the room's background in
        // entry 0. That is why 200 steps take 201 frames.
        if (frames == 1) {
            ExpectDac(0, 0, 40, 40);
            ExpectDac(11, 0, 0, 0);
            ExpectDac(15, 63, 63, 63);
        }
        if (frames == 6) ExpectDac(0, 1, 39, 39); // five steps of 0.2 and -0.165
        // Stops the loop if the fade never reports its end.
        ASSERT_LE(frames, 201);
    }
    EXPECT_EQ(frames, 201);
    for (int i = 0; i < 16; ++i) ExpectDac(i, 40, 7, 7);
    EXPECT_FALSE(FadeStep());
}

// Each frame of a fade waits one retrace; a fade of no steps or of no colour waits none and
// leaves the colours as they are.
TEST(Pages, FadeWaitsOneRetracePerFrame) {
    struct Case {
        int target, steps;
        std::uint64_t retraces;
    };
    LoadGamePalette();
    for (const Case c : {Case{4, 200, 201}, Case{4, 0, 0}, Case{16, 10, 0}}) {
        const std::uint64_t before = RetraceCount();
        StartFade(c.target, c.steps, BackgroundColour(2));
        while (FadeStep()) {
        }
        EXPECT_EQ(RetraceCount() - before, c.retraces) << c.target << ", " << c.steps;
    }
    // The first case turned everything red; the two empty fades after it must leave that as it is.
    for (int i = 0; i < 16; ++i) ExpectDac(i, 40, 7, 7);
}

} // namespace
