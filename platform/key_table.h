// The keyboard in one table: per key its script name, its set-1 make code, whether it is sent
// after the prefix 224, the window's physical key (an SDL scan code, kept as a plain number so
// that the table needs no SDL header) and what the BIOS-like handler types for it without and
// with Shift, Ctrl and Alt. The window's translation, the script's key names and typed text, the
// BIOS translation and the controller mapping are all read from it; the browser's key codes reach
// it through the script names (web/dom_keys.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A typed value: 0 none, 1..255 an ASCII code, Ext(n) the extended code n (0, then n).
constexpr int Ext(int code) {
    return 0x100 | code;
}

struct KeyRow {
    std::string_view name;
    std::uint8_t code; // set-1 make code
    bool extended;     // sent after the prefix 224
    int windowKey;     // SDL scan code of the physical key (its USB usage number)
    // Typed by the BIOS-like handler; rows sent after 224 type by their own rule.
    int normal, shift, ctrl, alt;
};

// The first row of a name or a code is the one the script and the recording use; a later row
// with the same code is a second physical key.
constexpr auto keyTable = std::to_array<KeyRow>({
    {"Left", 0x4B, false, 92, Ext(0x4B), '4', Ext(0x73), 0},
    {"Right", 0x4D, false, 94, Ext(0x4D), '6', Ext(0x74), 0},
    {"Up", 0x48, false, 96, Ext(0x48), '8', Ext(0x8D), 0},
    {"Down", 0x50, false, 90, Ext(0x50), '2', Ext(0x91), 0},
    {"GreyLeft", 0x4B, true, 80, 0, 0, 0, 0},
    {"GreyRight", 0x4D, true, 79, 0, 0, 0, 0},
    {"GreyUp", 0x48, true, 82, 0, 0, 0, 0},
    {"GreyDown", 0x50, true, 81, 0, 0, 0, 0},
    {"Ctrl", 0x1D, false, 224, 0, 0, 0, 0},
    {"RCtrl", 0x1D, true, 228, 0, 0, 0, 0},
    {"Alt", 0x38, false, 226, 0, 0, 0, 0},
    {"RAlt", 0x38, true, 230, 0, 0, 0, 0},
    {"LShift", 0x2A, false, 225, 0, 0, 0, 0},
    {"RShift", 0x36, false, 229, 0, 0, 0, 0},
    {"CapsLock", 0x3A, false, 57, 0, 0, 0, 0},
    {"Space", 0x39, false, 44, ' ', ' ', ' ', ' '},
    {"Enter", 0x1C, false, 40, 13, 13, 10, Ext(0x1C)},
    {"Esc", 0x01, false, 41, 27, 27, 27, Ext(0x01)},
    {"Backspace", 0x0E, false, 42, 8, 8, 127, Ext(0x0E)},
    {"Tab", 0x0F, false, 43, 9, Ext(0x0F), Ext(0x94), Ext(0xA5)},
    {"F1", 0x3B, false, 58, Ext(0x3B), Ext(0x54), Ext(0x5E), Ext(0x68)},
    {"F2", 0x3C, false, 59, Ext(0x3C), Ext(0x55), Ext(0x5F), Ext(0x69)},
    {"F3", 0x3D, false, 60, Ext(0x3D), Ext(0x56), Ext(0x60), Ext(0x6A)},
    {"F4", 0x3E, false, 61, Ext(0x3E), Ext(0x57), Ext(0x61), Ext(0x6B)},
    {"F5", 0x3F, false, 62, Ext(0x3F), Ext(0x58), Ext(0x62), Ext(0x6C)},
    {"F6", 0x40, false, 63, Ext(0x40), Ext(0x59), Ext(0x63), Ext(0x6D)},
    {"F7", 0x41, false, 64, Ext(0x41), Ext(0x5A), Ext(0x64), Ext(0x6E)},
    {"F8", 0x42, false, 65, Ext(0x42), Ext(0x5B), Ext(0x65), Ext(0x6F)},
    {"F9", 0x43, false, 66, Ext(0x43), Ext(0x5C), Ext(0x66), Ext(0x70)},
    {"F10", 0x44, false, 67, Ext(0x44), Ext(0x5D), Ext(0x67), Ext(0x71)},
    {"F11", 0x57, false, 68, Ext(0x85), Ext(0x87), Ext(0x89), Ext(0x8B)},
    {"F12", 0x58, false, 69, Ext(0x86), Ext(0x88), Ext(0x8A), Ext(0x8C)},
    {"a", 0x1E, false, 4, 'a', 'A', 1, Ext(0x1E)},
    {"b", 0x30, false, 5, 'b', 'B', 2, Ext(0x30)},
    {"c", 0x2E, false, 6, 'c', 'C', 3, Ext(0x2E)},
    {"d", 0x20, false, 7, 'd', 'D', 4, Ext(0x20)},
    {"e", 0x12, false, 8, 'e', 'E', 5, Ext(0x12)},
    {"f", 0x21, false, 9, 'f', 'F', 6, Ext(0x21)},
    {"g", 0x22, false, 10, 'g', 'G', 7, Ext(0x22)},
    {"h", 0x23, false, 11, 'h', 'H', 8, Ext(0x23)},
    {"i", 0x17, false, 12, 'i', 'I', 9, Ext(0x17)},
    {"j", 0x24, false, 13, 'j', 'J', 10, Ext(0x24)},
    {"k", 0x25, false, 14, 'k', 'K', 11, Ext(0x25)},
    {"l", 0x26, false, 15, 'l', 'L', 12, Ext(0x26)},
    {"m", 0x32, false, 16, 'm', 'M', 13, Ext(0x32)},
    {"n", 0x31, false, 17, 'n', 'N', 14, Ext(0x31)},
    {"o", 0x18, false, 18, 'o', 'O', 15, Ext(0x18)},
    {"p", 0x19, false, 19, 'p', 'P', 16, Ext(0x19)},
    {"q", 0x10, false, 20, 'q', 'Q', 17, Ext(0x10)},
    {"r", 0x13, false, 21, 'r', 'R', 18, Ext(0x13)},
    {"s", 0x1F, false, 22, 's', 'S', 19, Ext(0x1F)},
    {"t", 0x14, false, 23, 't', 'T', 20, Ext(0x14)},
    {"u", 0x16, false, 24, 'u', 'U', 21, Ext(0x16)},
    {"v", 0x2F, false, 25, 'v', 'V', 22, Ext(0x2F)},
    {"w", 0x11, false, 26, 'w', 'W', 23, Ext(0x11)},
    {"x", 0x2D, false, 27, 'x', 'X', 24, Ext(0x2D)},
    {"y", 0x15, false, 28, 'y', 'Y', 25, Ext(0x15)},
    {"z", 0x2C, false, 29, 'z', 'Z', 26, Ext(0x2C)},
    {"0", 0x0B, false, 39, '0', ')', 0, Ext(0x81)},
    {"1", 0x02, false, 30, '1', '!', 0, Ext(0x78)},
    {"2", 0x03, false, 31, '2', '@', Ext(0x03), Ext(0x79)},
    {"3", 0x04, false, 32, '3', '#', 0, Ext(0x7A)},
    {"4", 0x05, false, 33, '4', '$', 0, Ext(0x7B)},
    {"5", 0x06, false, 34, '5', '%', 0, Ext(0x7C)},
    {"6", 0x07, false, 35, '6', '^', 30, Ext(0x7D)},
    {"7", 0x08, false, 36, '7', '&', 0, Ext(0x7E)},
    {"8", 0x09, false, 37, '8', '*', 0, Ext(0x7F)},
    {"9", 0x0A, false, 38, '9', '(', 0, Ext(0x80)},
    {"Minus", 0x0C, false, 45, '-', '_', 31, Ext(0x82)},
    {"Equals", 0x0D, false, 46, '=', '+', 0, Ext(0x83)},
    {"LBracket", 0x1A, false, 47, '[', '{', 27, Ext(0x1A)},
    {"RBracket", 0x1B, false, 48, ']', '}', 29, Ext(0x1B)},
    {"Backslash", 0x2B, false, 49, '\\', '|', 28, Ext(0x2B)},
    // The key beside Enter on ISO keyboards sends the same code.
    {"Backslash", 0x2B, false, 50, '\\', '|', 28, Ext(0x2B)},
    {"Semicolon", 0x27, false, 51, ';', ':', 0, Ext(0x27)},
    {"Quote", 0x28, false, 52, '\'', '"', 0, Ext(0x28)},
    {"Backquote", 0x29, false, 53, '`', '~', 0, Ext(0x29)},
    {"Comma", 0x33, false, 54, ',', '<', 0, Ext(0x33)},
    {"Period", 0x34, false, 55, '.', '>', 0, Ext(0x34)},
    {"Slash", 0x35, false, 56, '/', '?', 0, Ext(0x35)},
    {"Home", 0x47, false, 95, Ext(0x47), '7', Ext(0x77), 0},
    {"PgUp", 0x49, false, 97, Ext(0x49), '9', Ext(0x84), 0},
    {"End", 0x4F, false, 89, Ext(0x4F), '1', Ext(0x75), 0},
    {"PgDn", 0x51, false, 91, Ext(0x51), '3', Ext(0x76), 0},
    {"Insert", 0x52, false, 98, Ext(0x52), '0', Ext(0x92), 0},
    {"Delete", 0x53, false, 99, Ext(0x53), '.', Ext(0x93), 0},
    {"Pad5", 0x4C, false, 93, Ext(0x4C), '5', Ext(0x8F), 0},
    {"PadStar", 0x37, false, 85, '*', '*', Ext(0x96), Ext(0x37)},
    {"PadMinus", 0x4A, false, 86, '-', '-', Ext(0x8E), Ext(0x4A)},
    {"PadPlus", 0x4E, false, 87, '+', '+', Ext(0x90), Ext(0x4E)},
    {"PadSlash", 0x35, true, 84, 0, 0, 0, 0},
    {"PadEnter", 0x1C, true, 88, 0, 0, 0, 0},
    {"NumLock", 0x45, false, 83, 0, 0, 0, 0},
    {"ScrollLock", 0x46, false, 71, 0, 0, 0, 0},
    {"GreyHome", 0x47, true, 74, 0, 0, 0, 0},
    {"GreyPgUp", 0x49, true, 75, 0, 0, 0, 0},
    {"GreyEnd", 0x4F, true, 77, 0, 0, 0, 0},
    {"GreyPgDn", 0x51, true, 78, 0, 0, 0, 0},
    {"GreyInsert", 0x52, true, 73, 0, 0, 0, 0},
    {"GreyDelete", 0x53, true, 76, 0, 0, 0, 0},
    {"Key102", 0x56, false, 100, 0, 0, 0, 0},
    {"LWin", 0x5B, true, 227, 0, 0, 0, 0},
    {"RWin", 0x5C, true, 231, 0, 0, 0, 0},
});

// The row of a script name (exact case); a missing name fails the compilation where it is used
// as a constant.
constexpr const KeyRow& KeyNamed(std::string_view name) {
    for (const KeyRow& k : keyTable)
        if (k.name == name) return k;
    throw "no such key";
}

// Make codes the programs test by name.
constexpr std::uint8_t scanEsc = KeyNamed("Esc").code;
constexpr std::uint8_t scanEnter = KeyNamed("Enter").code;
constexpr std::uint8_t scanSpace = KeyNamed("Space").code;
constexpr std::uint8_t scanUp = KeyNamed("Up").code;
constexpr std::uint8_t scanDown = KeyNamed("Down").code;
constexpr std::uint8_t scanLeft = KeyNamed("Left").code;
constexpr std::uint8_t scanRight = KeyNamed("Right").code;
constexpr std::uint8_t scanCtrl = KeyNamed("Ctrl").code;
constexpr std::uint8_t scanAlt = KeyNamed("Alt").code;
constexpr std::uint8_t scanLShift = KeyNamed("LShift").code;
constexpr std::uint8_t scanRShift = KeyNamed("RShift").code;
constexpr std::uint8_t scanCapsLock = KeyNamed("CapsLock").code;
constexpr std::uint8_t scanNumLock = KeyNamed("NumLock").code;
constexpr std::uint8_t scanQ = KeyNamed("q").code;
constexpr std::uint8_t scanSlash = KeyNamed("Slash").code;
constexpr std::uint8_t scanPad5 = KeyNamed("Pad5").code;

// Typed characters the menus test by name.
constexpr std::uint8_t asciiBackspace = static_cast<std::uint8_t>(KeyNamed("Backspace").normal);
constexpr std::uint8_t asciiEnter = static_cast<std::uint8_t>(KeyNamed("Enter").normal);
constexpr std::uint8_t asciiEsc = static_cast<std::uint8_t>(KeyNamed("Esc").normal);
constexpr std::uint8_t asciiSpace = static_cast<std::uint8_t>(KeyNamed("Space").normal);
