// Texts draw exactly the pixels they drew when every line pixel and every stroke point was
// divided out on its own: the font sheet's texts in every face, size and justification.
#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/internal.h"
#include "tests/fonts/text_sheet.h"

namespace {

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
