// Length-prefixed strings of a fixed capacity: text is cut to the capacity, never overflows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// Keeps text in a fixed array beside its length, without a terminating zero. Assign, Append and
// Truncate hold length at or below N, and View exposes just that many characters, so leftovers
// beyond length are ignored.
template <std::size_t N> struct PString {
    static_assert(N <= 255, "the length is one byte");
    std::uint8_t length = 0;
    std::array<char, N> chars{};

    constexpr PString() = default;
    constexpr PString(const char* text) : PString(std::string_view(text)) {}
    constexpr PString(std::string_view text) { Assign(text); }

    constexpr void Assign(std::string_view text) {
        // With N = 3, "abcd" gives length 3 and the text "abc".
        length = static_cast<std::uint8_t>(text.size() < N ? text.size() : N);
        for (std::size_t i = 0; i < length; ++i) chars[i] = text[i];
    }
    // Appends as much of text as fits.
    constexpr void Append(std::string_view text) {
        for (char c : text) {
            if (length >= N) break;
            chars[length++] = c;
        }
    }
    constexpr void Truncate(std::size_t n) {
        if (n < length) length = static_cast<std::uint8_t>(n);
    }
    constexpr bool Empty() const { return length == 0; }
    // The view points into this object, so it must not outlive it, and a later Assign changes the
    // characters it sees.
    constexpr std::string_view View() const { return {chars.data(), length}; }
    constexpr operator std::string_view() const { return View(); }
    static constexpr std::size_t Capacity() { return N; }
};

// Capacity plays no part: "ab" in a PString<5> equals "ab" in a PString<9>.
template <std::size_t N, std::size_t M>
constexpr bool operator==(const PString<N>& a, const PString<M>& b) {
    return a.View() == b.View();
}
