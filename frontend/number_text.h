// Whole numbers as text: the run-time's conversion rules and the decimal form of a score.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/pstring.h"

// The whole of text as a 32-bit number: an optional "+" or "-", then decimal digits, or "$" and
// hexadecimal digits (up to 32 bits of them). Nothing may come before or after.
std::optional<std::int32_t> ParseNumber(std::string_view text);

// Decimal digits with a "-" for a negative value, no blanks, no leading zeros.
constexpr std::size_t numberTextChars = 11; // a sign and ten digits
PString<numberTextChars> NumberText(std::int32_t value);
