// The object-choice list of the action menu.
#pragma once

#include <cstdint>
#include <string_view>

// Each choice an object id 1..31 or -1 for a line not offered; returns 1..3 or -1 for "Quit".
int ChooseObject(std::string_view title, std::int16_t choice1, std::int16_t choice2,
                 std::int16_t choice3);
