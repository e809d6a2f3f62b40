// Buffered byte-at-a-time reading of text files, as the run-time reads them.
#include "frontend/text_input.h"

namespace {
constexpr int ctrlZ = 26;
}

void OpenTextInput(TextInput& input, std::string_view name) {
    input.file = OpenRead(name);
    input.position = 0;
    input.filled = 0;
    input.ended = false;
}

void CloseTextInput(TextInput& input) {
    Close(input.file);
}

int PeekText(TextInput& input) {
    if (input.ended) return endOfText;
    // Refills only once the buffer is used up, so repeated peeks show the same byte.
    if (input.position == input.filled) {
        input.filled = ReadSome(input.file, input.buffer);
        input.position = 0;
        if (input.filled == 0) {
            input.ended = true;
            return endOfText;
        }
    }
    const int c = input.buffer[input.position];
    if (c == ctrlZ) {
        // The flag makes the end permanent: later peeks return at once without reading on.
        input.ended = true;
        return endOfText;
    }
    return c;
}

void SkipText(TextInput& input) {
    // The peek refills the buffer when needed, so position never passes filled.
    if (PeekText(input) != endOfText) ++input.position;
}

void SkipLine(TextInput& input) {
    for (;;) {
        const int c = PeekText(input);
        if (c == endOfText) return;
        SkipText(input);
        if (c == '\r') break;
    }
    // Peeking again finds the LF even when it falls in the next buffer. An LF without a CR before
    // it does not end a line.
    if (PeekText(input) == '\n') SkipText(input);
}
