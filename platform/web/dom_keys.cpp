// Browser key codes to the script's key names: letters and digits by rule, the rest from a table.
#include "platform/web/dom_keys.h"

#include <array>
#include <utility>

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Browser code on the left, script name on the right. The separate arrow and navigation keys take
// the Grey names, while the keypad takes the plain ones: ArrowUp gives GreyUp, Numpad8 gives Up.
// Swapping them would report the wrong physical key. Two codes may share a name, as Backslash and
// IntlHash do, but a code repeated further down would never be reached.
constexpr auto named = std::to_array<Pair>({
    {"Escape", "Esc"},
    {"Enter", "Enter"},
    {"Backspace", "Backspace"},
    {"Tab", "Tab"},
    {"Space", "Space"},
    {"Minus", "Minus"},
    {"Equal", "Equals"},
    {"BracketLeft", "LBracket"},
    {"BracketRight", "RBracket"},
    {"Backslash", "Backslash"},
    {"IntlHash", "Backslash"},
    {"Semicolon", "Semicolon"},
    {"Quote", "Quote"},
    {"Backquote", "Backquote"},
    {"Comma", "Comma"},
    {"Period", "Period"},
    {"Slash", "Slash"},
    {"IntlBackslash", "Key102"},
    {"CapsLock", "CapsLock"},
    {"NumLock", "NumLock"},
    {"ScrollLock", "ScrollLock"},
    {"ControlLeft", "Ctrl"},
    {"ControlRight", "RCtrl"},
    {"AltLeft", "Alt"},
    {"AltRight", "RAlt"},
    {"ShiftLeft", "LShift"},
    {"ShiftRight", "RShift"},
    {"MetaLeft", "LWin"},
    {"MetaRight", "RWin"},
    {"ArrowLeft", "GreyLeft"},
    {"ArrowRight", "GreyRight"},
    {"ArrowUp", "GreyUp"},
    {"ArrowDown", "GreyDown"},
    {"Home", "GreyHome"},
    {"End", "GreyEnd"},
    {"PageUp", "GreyPgUp"},
    {"PageDown", "GreyPgDn"},
    {"Insert", "GreyInsert"},
    {"Delete", "GreyDelete"},
    {"Numpad0", "Insert"},
    {"Numpad1", "End"},
    {"Numpad2", "Down"},
    {"Numpad3", "PgDn"},
    {"Numpad4", "Left"},
    {"Numpad5", "Pad5"},
    {"Numpad6", "Right"},
    {"Numpad7", "Home"},
    {"Numpad8", "Up"},
    {"Numpad9", "PgUp"},
    {"NumpadDecimal", "Delete"},
    {"NumpadDivide", "PadSlash"},
    {"NumpadMultiply", "PadStar"},
    {"NumpadSubtract", "PadMinus"},
    {"NumpadAdd", "PadPlus"},
    {"NumpadEnter", "PadEnter"},
    {"F1", "F1"},
    {"F2", "F2"},
    {"F3", "F3"},
    {"F4", "F4"},
    {"F5", "F5"},
    {"F6", "F6"},
    {"F7", "F7"},
    {"F8", "F8"},
    {"F9", "F9"},
    {"F10", "F10"},
});

// One-character names are cut from these strings, in the order that the offset from 'A' or '0'
// expects.
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view digits = "0123456789";

} // namespace

// "KeyQ" gives offset 16 and so "q"; "Digit7" gives "7". The size tests come first, so the indexed
// character exists. The returned view points into static text and outlives the argument.
std::string_view KeyNameOfDomCode(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return letters.substr(static_cast<std::size_t>(code[3] - 'A'), 1);
    if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
        return digits.substr(static_cast<std::size_t>(code[5] - '0'), 1);
    for (const Pair& p : named)
        if (p.first == code) return p.second;
    // A code with no entry, such as F11, gives an empty name, which PumpWindowEvents skips.
    return {};
}
