#include "game/core/hand_off.h"

#include <array>
#include <charconv>

#include "platform/files.h"

void WriteHandOff(std::int32_t score) {
    std::array<char, 16> line{};
    auto [end, error] = std::to_chars(line.data(), line.data() + line.size() - 2, score);
    (void)error; // eleven characters always fit
    *end++ = '\r';
    *end++ = '\n';
    CheckedFile file = CreateAtomic(handOffFileName);
    WriteText(file, std::string_view(line.data(), static_cast<std::size_t>(end - line.data())));
    Close(file);
}
