// Number parsing and decimal text in the run-time's manner.
#include "frontend/number_text.h"

#include <array>
#include <limits>

namespace {

// Converts between text and signed 32-bit numbers. ParseNumber accepts an optional sign, an
// optional $ for hexadecimal, then digits up to the end of the text; blanks, stray characters and
// values out of range give nullopt. NumberText writes plain decimal.
constexpr int decimalBase = 10, hexBase = 16;
constexpr int firstHexLetter = 10; // "a" and "A"
constexpr std::uint64_t largestPattern = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t largestPositive = std::numeric_limits<std::int32_t>::max();
constexpr std::uint64_t largestNegative = largestPositive + 1;

} // namespace

std::optional<std::int32_t> ParseNumber(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool hex = false;
    if (!text.empty() && text.front() == '$') {
        hex = true;
        text.remove_prefix(1);
    }
    // A lone sign or $ is no number.
    if (text.empty()) return std::nullopt;

    std::uint64_t magnitude = 0;
    for (char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + firstHexLetter;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + firstHexLetter;
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * static_cast<std::uint64_t>(hex ? hexBase : decimalBase) +
                    static_cast<std::uint64_t>(digit);
        // Tested after each digit, so the next multiplication starts from at most 32 bits and
        // cannot overflow 64, however long the text.
        if (magnitude > largestPattern) return std::nullopt;
    }
    if (hex) {
        // A hexadecimal number is a 32-bit pattern.
        const auto bits = static_cast<std::uint32_t>(negative ? 0u - magnitude : magnitude);
        // $FFFFFFFF becomes -1, and so does -$1.
        return static_cast<std::int32_t>(bits);
    }
    if (negative) {
        // -2147483648 passes, although 2147483648 without the sign does not.
        if (magnitude > largestNegative) return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    }
    if (magnitude > largestPositive) return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

PString<numberTextChars> NumberText(std::int32_t value) {
    std::array<char, numberTextChars> digits{};
    std::size_t count = 0;
    // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    std::int64_t rest = value < 0 ? -static_cast<std::int64_t>(value) : value;
    // Digits come out lowest first, 120 as 0, 2, 1, and are appended in reverse below. Testing at
    // the end gives 0 its one digit.
    do {
        digits[count++] = static_cast<char>('0' + rest % decimalBase);
        rest /= decimalBase;
    } while (rest > 0 && count < digits.size());
    PString<numberTextChars> text;
    if (value < 0) text.Append("-");
    while (count > 0) text.Append(std::string_view(&digits[--count], 1));
    return text;
}
