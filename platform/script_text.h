// Reading the platform's line-based texts (input scripts, keys files): blanks, words compared
// without regard to case, and the "line N: ..." of a fault.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "platform/input_script.h"

// s without blanks and tabs at either end (nor the CR of a CR LF line end).
inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

inline bool SameWordAnyCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Sets error to "line N: what"; false, for returning at once.
inline bool LineFault(std::string& error, int line, const std::string& what) {
    error = "line " + std::to_string(line) + ": " + what;
    return false;
}

// The text in a message, quoted and printable.
inline std::string Quoted(std::string_view text) {
    return "'" + Printable(text) + "'";
}
