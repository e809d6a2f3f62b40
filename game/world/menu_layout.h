// The layout the action menu and the object choice share: a yellow panel in a brown border over
// the play area, red titles, navy lines and a green frame round the chosen line.
#pragma once

#include "common/colour_names.h"
#include "common/play_geometry.h"

constexpr PixelRect menuBorder = {35, 0, 605, 250};
constexpr PixelRect menuPanel = {38, 3, 602, 247};
constexpr int menuCentreX = 320;
constexpr int frameLeft = 65, frameRight = 575;
constexpr int titleSize = 4, choiceTitleSize = 3;

constexpr int borderColour = colours::brown, panelColour = colours::yellow;
constexpr int titleColour = colours::red, lineColour = colours::navy;
constexpr int frameColour = colours::green;
