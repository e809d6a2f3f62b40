// A 5x7 pixel font for the pictures' lettering and the contact sheets' labels.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace art {

// Nine rows per glyph, bit 4 the leftmost pixel: seven down to the baseline, then two for the
// descenders of g, j, p, q and y; characters 32..126.
const std::array<std::uint8_t, 9>& Glyph(char ch);

// Draws text with its top-left at (x, y): each glyph pixel becomes a scaleX x scaleY block, and
// glyphs advance by (5 + gap) * scaleX. plot(x, y) is called for every set pixel.
template <typename Plot>
int DrawText(std::string_view text, int x, int y, int scaleX, int scaleY, int gap, Plot plot) {
    for (char ch : text) {
        const auto& rows = Glyph(ch);
        for (int r = 0; r < 9; ++r)
            for (int col = 0; col < 5; ++col)
                if ((rows[static_cast<std::size_t>(r)] >> (4 - col)) & 1)
                    for (int sy = 0; sy < scaleY; ++sy)
                        for (int sx = 0; sx < scaleX; ++sx)
                            plot(x + col * scaleX + sx, y + r * scaleY + sy);
        x += (5 + gap) * scaleX;
    }
    return x;
}

constexpr int TextWidth(std::string_view text, int scaleX, int gap) {
    return text.empty() ? 0 : static_cast<int>(text.size()) * (5 + gap) * scaleX - gap * scaleX;
}

} // namespace art
