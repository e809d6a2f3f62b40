// Reading a text file the run-time's way: a byte at a time through a small buffer, a Ctrl-Z or
// the end of the file ending the text, every read checked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/pstring.h"
#include "platform/files.h"

constexpr int endOfText = -1;
constexpr std::size_t textBufferBytes = 512;

struct TextInput {
    CheckedFile file;
    std::array<std::uint8_t, textBufferBytes> buffer{};
    std::size_t position = 0;
    std::size_t filled = 0;
    bool ended = false;
};

void OpenTextInput(TextInput& input, std::string_view name);
void CloseTextInput(TextInput& input);

// The next byte, or endOfText at the end of the file or at a Ctrl-Z (the text ends there).
int PeekText(TextInput& input);
void SkipText(TextInput& input); // past the byte PeekText shows; nothing at the end

// Past the next CR and an LF directly after it (to the end when there is no CR).
void SkipLine(TextInput& input);

// The characters of the current line up to its CR, the end of the text or the field's capacity.
template <std::size_t N> void ReadField(TextInput& input, PString<N>& field) {
    field.Assign("");
    while (field.length < N) {
        const int c = PeekText(input);
        if (c == endOfText || c == '\r') break;
        const char ch = static_cast<char>(c);
        field.Append(std::string_view(&ch, 1));
        SkipText(input);
    }
}
