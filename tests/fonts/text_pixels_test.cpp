// Texts draw exactly the pixels they drew when every line pixel and every stroke point was
// divided out on its own: the font sheet's texts in every face, size and justification.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/graphics.h"
#include "platform/startup.h"

namespace {

// Texts of the font sheet drawn in every face at every size and justification, at places on,
// across and off the page edges; a hash of both pages afterwards.
std::uint64_t DrawTextSheet() {
    constexpr std::array<std::string_view, 8> texts = {
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_",
        "`abcdefghijklmnopqrstuvwxyz{|}~ The quick brown fox jumps.",
        "BODWIN : 12345   ABCDEF : 2147483647   : 0   mixed Case Names",
        "Take which object from The Inquisition?",
        "Welcome, Bodwin. You wake on cold straw in the castle's cells,",
        "jumpy quizzical gypsy: g j p q y and 0123456789 - Good luck!",
        "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
        "Main Menu  Quit"};
    constexpr std::array<int, 5> faces = {smallFont, simplexFont, tripleScriptFont, complexFont,
                                          defaultFont};
    constexpr std::array<std::array<int, 2>, 6> places = {
        {{4, 4}, {320, 175}, {600, 340}, {-30, 100}, {200, -8}, {639, 349}}};
    for (int page = 0; page < 2; ++page) {
        SetActivePage(page);
        ClearDevice();
    }
    int n = 0;
    for (const int face : faces)
        for (int size = 1; size <= 10; ++size)
            for (const auto& text : texts) {
                ++n;
                SetActivePage(n & 1);
                SetColor(1 + n % 15);
                SetTextStyle(face, 0, size);
                if (n % 7 == 0) SetUserCharSize(5, 5 + n % 3, 8, 4);
                SetTextJustify(n % 3, (n / 3) % 3);
                const auto& at = places[static_cast<std::size_t>(n) % places.size()];
                OutTextXY(at[0], at[1] + (n % 11) * 3, text);
            }
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (int page = 0; page < 2; ++page)
        for (const std::uint8_t p : PagePixels(page)) hash = (hash ^ p) * 1099511628211ull;
    return hash;
}

TEST(TextPixels, TheSheetDrawsThePixelsOfExactDivision) {
    SetHeadless(true);
    InitGraph();
    // The hash of both pages as the divided lines and scaling drew them.
    EXPECT_EQ(DrawTextSheet(), 17211327655585422725ull);
    int inked = 0;
    for (int page = 0; page < 2; ++page)
        for (const std::uint8_t p : PagePixels(page)) inked += p != 0;
    EXPECT_GT(inked, 100000); // the sheet really draws
    CloseGraph();
}

} // namespace
