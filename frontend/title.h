// The title screen: "Thicket" and "Raid" circling about a horizontal axis over a pulsing
// pattern, the key help picture, and the logo word whose colour pulses and changes hue.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct LogoLetter {
    int picture; // index into logoLetters
    int x, y;    // top-left corner
};
extern const std::array<LogoLetter, 9> logoPlacement;

constexpr std::size_t patternRows = 8;
using FillPattern = std::array<std::uint8_t, patternRows>;
extern const std::array<FillPattern, 3> letterPatterns; // "H", "U", "K"

struct PulseColour {
    std::uint8_t red, green, blue; // 0 or 1
};
extern const std::array<PulseColour, 6> pulseColours;

// The animation's four phases: "Thicket", the pattern, the logo, "Raid".
constexpr std::size_t titlePhases = 4;

struct TitleState {
    std::array<double, titlePhases + 1> phase{};     // 1 to 4
    std::array<double, titlePhases + 1> phaseStep{}; // 1 to 4
    int logoLevel = 0;
    int backgroundLevel = 0;
    int colourIndex = 1;  // row of pulseColours, 1 to 6
    int patternIndex = 1; // row of letterPatterns, 1 to 3
    bool colourLatch = true;
    bool patternLatch = true;
};
extern TitleState title;

// A typed character on the title: "h", "s" or Esc set their choice flag.
void ChooseByKey(std::uint8_t key);

void EnterTitle();
void DrawTitleFrame(); // one frame, keys included
// Until a choice flag is set; a close request chooses Esc.
void RunTitle();
