// The title and the score scene drawn headless, in process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <vector>

#include "frontend/frontend_loop.h"
#include "frontend/high_scores.h"
#include "frontend/score_scene.h"
#include "frontend/title.h"
#include "frontend/trig_tables.h"
#include "platform/graphics.h"
#include "platform/platform.h"

namespace {
constexpr double pi = std::numbers::pi;

class Screens : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("TRAID_VIDEO", "headless", 1);
        unsetenv("TRAID_INPUT");
        unsetenv("TRAID_RECORD");
        static char name[] = "frontend_tests";
        static char* argv[] = {name, nullptr};
        PlatformStart(1, argv);
        InitGraph();
        for (int i = 0; i < 16; ++i) SetPalette(i, i);
        BuildTrigTables();
    }
};

bool Black(DacColour c) {
    return c.red == 0 && c.green == 0 && c.blue == 0;
}

// Frames (counted from 1) at which an index changes, over a number of frames.
std::vector<int> Changes(const std::vector<int>& values) {
    std::vector<int> frames;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] != values[i - 1]) frames.push_back(static_cast<int>(i));
    return frames;
}
} // namespace

TEST(ChooseByKey, OnlyTheThreeLowerCaseChoices) {
    struct Case {
        std::uint8_t key;
        bool start, scores, quit;
    };
    const Case cases[] = {{'s', true, false, false},  {'h', false, true, false},
                          {27, false, false, true},   {'S', false, false, false},
                          {'H', false, false, false}, {0, false, false, false},
                          {13, false, false, false},  {115, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        ClearChoices();
        ChooseByKey(c.key);
        EXPECT_EQ(startChosen, c.start);
        EXPECT_EQ(scoresChosen, c.scores);
        EXPECT_EQ(quitChosen, c.quit);
    }
    ClearChoices();
}

TEST_F(Screens, TitlePulsesAndPatterns) {
    EnterTitle();
    EXPECT_TRUE(Black(DacEntry(2)));
    EXPECT_TRUE(Black(DacEntry(5)));
    EXPECT_EQ(DacEntry(9).blue, 63); // the words' colours are loaded

    std::vector<int> hues{title.colourIndex};
    std::vector<int> patterns{title.patternIndex};
    int brightestGreen = 0;
    for (int frame = 1; frame <= 6 * 80 + 10; ++frame) {
        DrawTitleFrame();
        hues.push_back(title.colourIndex);
        patterns.push_back(title.patternIndex);
        const DacColour logo = DacEntry(2);
        const PulseColour& on = pulseColours[static_cast<std::size_t>(title.colourIndex - 1)];
        EXPECT_EQ(logo.red, on.red * title.logoLevel);
        EXPECT_EQ(logo.green, on.green * title.logoLevel);
        EXPECT_EQ(logo.blue, on.blue * title.logoLevel);
        const DacColour dots = DacEntry(5);
        EXPECT_EQ(dots.red, dots.green);
        EXPECT_LE(dots.red, 31);
        if (title.colourIndex == 1 && logo.green > brightestGreen) brightestGreen = logo.green;
    }
    EXPECT_EQ(brightestGreen, 62); // a full green pulse before the first change of hue

    // The hue changes once per 80-frame pulse, at its dark spell, through all six and round.
    const std::vector<int> hueChanges = Changes(hues);
    ASSERT_EQ(hueChanges.size(), 6u);
    EXPECT_NEAR(hueChanges[0], 80, 3);
    for (std::size_t i = 1; i < hueChanges.size(); ++i)
        EXPECT_EQ(hueChanges[i] - hueChanges[i - 1], 80);
    EXPECT_EQ(hues.back(), 1);
    // The pattern starts bright and so changes first after 60 frames, then every 80.
    const std::vector<int> patternChanges = Changes(patterns);
    ASSERT_GE(patternChanges.size(), 3u);
    EXPECT_NEAR(patternChanges[0], 60, 3);
    EXPECT_EQ(patternChanges[1] - patternChanges[0], 80);
    EXPECT_EQ(patterns[static_cast<std::size_t>(patternChanges[2])], 1);
}

TEST_F(Screens, TitleBandIsTheLetterPattern) {
    EnterTitle();
    for (int frame = 0; frame < 70; ++frame) DrawTitleFrame(); // second pattern by now
    ASSERT_EQ(title.patternIndex, 2);
    const auto page = PagePixels(drawPage); // the band freshly filled, no words yet
    const FillPattern& pattern = letterPatterns[1];
    int wrong = 0;
    for (int y = 0; y <= 206; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            const bool set = (pattern[static_cast<std::size_t>(y % 8)] >> (7 - x % 8)) & 1;
            if (page[static_cast<std::size_t>(y * screenWidth + x)] != (set ? 5 : 0)) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    // Below the band the help picture and the logo are left as they were drawn at entry.
    int below = 0;
    for (int y = 207; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (page[static_cast<std::size_t>(y * screenWidth + x)] != 0) ++below;
    EXPECT_GT(below, 0);
}

TEST_F(Screens, ScoreSceneGeometry) {
    SetDefaultScores();
    entryMode = false;
    PrepareScoreScene(); // draws one frame
    for (int i = 1; i <= 5; ++i)
        EXPECT_NEAR(entryAngle[static_cast<std::size_t>(i)], 2 * i * pi / 5 - pi / 200, 1e-9);
    for (std::size_t j = 1; j <= starCount; ++j) {
        EXPECT_GE(starAngle[j], 0);
        EXPECT_LT(starAngle[j], 6 + pi / 200 + 1e-9);
        EXPECT_GE(starRadius[j], 2);
        EXPECT_LT(starRadius[j], 300 + 5.2);
    }

    // A star passing 400 comes back 20 from the centre on its angle.
    starRadius[1] = 399;
    starSpeed[1] = 2;
    starAngle[1] = 1;
    DrawScoreFrame();
    EXPECT_EQ(starRadius[1], 20);
    EXPECT_NEAR(starAngle[1], 1 + pi / 200, 1e-12);

    // Rows turn one way and wrap below 0.
    entryAngle[1] = pi / 400;
    DrawScoreFrame();
    EXPECT_NEAR(entryAngle[1], 2 * pi - pi / 400, 1e-12);
}
