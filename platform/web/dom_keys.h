// The browser's physical key names (KeyboardEvent.code) as the keys of the input script.
#pragma once

#include <string_view>

// The script's name of the key (for FindKey); empty when the game has no such key or the key
// belongs to the browser (F11 full screen, F12 its tools).
std::string_view KeyNameOfDomCode(std::string_view code);
