// The platform's own: the player's keys file (key_map.cpp), which turns a pressed key or a pad
// button into the key the programs see.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A key as the programs see it; none when a pressed key is mapped to nothing.
struct MappedKey {
    std::uint8_t code;
    bool extended;
    bool none;
};

// Parses a whole keys file: lines "PRESSED = SEEN" by the key table's names (pad.a ... for the
// pad's buttons, none for nothing), # comments, blank lines. On a fault returns false with
// "line N: <what is wrong>" in error and leaves the map as it was.
bool ParseKeyMap(std::string_view text, std::string& error);
void ClearKeyMap(); // every key itself, the pad as it was built (tests)
// The key the programs see for a pressed one.
MappedKey MapPressedKey(std::uint8_t code, bool extended);
// The map a player who sets nothing plays with, in the keys file's format.
std::string DefaultKeyMapText();
