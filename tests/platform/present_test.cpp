// The window's present: the page-to-picture mapping, changed rows and their runs, enlarged rows,
// and presents to a window on SDL's offscreen video driver.
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/graphics.h"
#include "platform/key_events.h"
#include "platform/keyboard.h"
#include "platform/present.h"
#include "platform/startup.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {

// Checks the present from its parts up to a real window. MapSide gives each picture column or row
// a tap: one or two neighbouring page pixels and the weight of the second in 256ths.
// TakeChangedRows finds the page rows that differ from the last copy, ChangedRuns turns them into
// runs of picture rows, and EnlargeRow draws a row through the taps. PlainEnlargedRow is a slow,
// simple version of the same drawing that serves as the reference. The window tests change
// something, pump events where the window itself changed, call PresentWindow, and then read
// LastPresent and the surface.
std::vector<SourceTap> Taps(int source, int size) {
    std::vector<SourceTap> taps(static_cast<std::size_t>(size));
    MapSide(source, taps);
    return taps;
}

bool operator==(const SourceTap& a, const SourceTap& b) {
    return a.first == b.first && a.second == b.second && a.weight == b.weight;
}

TEST(PresentMapping, TapsOfKnownSizes) {
    struct Case {
        int source, size;
        std::vector<SourceTap> start; // the first taps
    };
    // A weight is the share of the picture pixel that lies in the second page pixel. For 350 in
    // 480, a picture row spans 350/480 = 0.729 page rows, so row 1 runs from 0.729 to 1.458. Of
    // that, 0.458 lies in page row 1, and 0.458 / 0.729 * 256 rounds to 161.
    const Case cases[] = {
        {640, 640, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}},
        {640, 1280, {{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 1, 0}}},
        {350, 480, {{0, 0, 0}, {0, 1, 161}, {1, 2, 66}, {2, 2, 0}}}, // 350 rows in 480
        {640, 752, {{0, 0, 0}, {0, 1, 211}, {1, 2, 166}}},
        {640, 320, {{1, 1, 0}, {3, 3, 0}, {5, 5, 0}}}, // shrinking: the pixel under the centre
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << " in " << c.size);
        const auto taps = Taps(c.source, c.size);
        for (std::size_t i = 0; i < c.start.size(); ++i) {
            EXPECT_EQ(taps[i].first, c.start[i].first) << i;
            EXPECT_EQ(taps[i].second, c.start[i].second) << i;
            EXPECT_EQ(taps[i].weight, c.start[i].weight) << i;
        }
    }
}

// Stretched to 4:3, 350 rows become 480: sharp, each picture row is a whole page row, in order,
// every page row shown once or twice; smooth, rows across an edge mix their two page rows.
TEST(PresentMapping, StretchedRowsAtFourThree) {
    constexpr int width = 2, height = 350;
    static_assert(AspectHeight(height) == 480);
    std::vector<std::uint8_t> page(width * height * 3);
    for (int y = 0; y < height; ++y)
        std::fill_n(page.begin() + y * width * 3, width * 3,
                    static_cast<std::uint8_t>(y % 2 * 200));
    std::vector<std::uint8_t> sharp(width * 480 * 3), smooth(width * 480 * 3);
    ASSERT_TRUE(StretchRows(page, width, height, false, sharp));
    ASSERT_TRUE(StretchRows(page, width, height, true, smooth));
    std::vector<int> shown(height);
    int row = 0, mixed = 0;
    const auto taps = Taps(height, 480);
    for (std::size_t y = 0; y < 480; ++y) {
        const std::uint8_t v = sharp[y * width * 3];
        ASSERT_TRUE(v == 0 || v == 200) << y;
        // The page row this picture row shows: the same as the row above, or the next one.
        const int from = taps[y].weight >= 128 ? taps[y].second : taps[y].first;
        ASSERT_TRUE(from == row || from == row + 1) << y;
        row = from;
        EXPECT_EQ(v, from % 2 * 200) << y;
        ++shown[static_cast<std::size_t>(from)];
        const std::uint8_t m = smooth[y * width * 3];
        if (m != 0 && m != 200) ++mixed;
    }
    EXPECT_EQ(row, height - 1);
    for (int n : shown) EXPECT_TRUE(n == 1 || n == 2);
    EXPECT_GT(mixed, 0);
    // Sizes that do not fit are refused.
    EXPECT_FALSE(StretchRows(page, width, height - 1, false, sharp));
    EXPECT_FALSE(StretchRows(page, width, height, false, std::span(smooth).first(10)));
}

// Enlarged, every page pixel covers the same share of the picture, edges mix two neighbours only,
// and at whole multiples nothing mixes at all.
TEST(PresentMapping, EveryPagePixelKeepsAnEvenSize) {
    for (int source : {350, 640})
        for (int size = source; size <= 4 * source + 7; size += 13) {
            SCOPED_TRACE(testing::Message() << source << " in " << size);
            const auto taps = Taps(source, size);
            // Collects how much of the picture each page pixel gets, in 256ths of a picture pixel.
            std::vector<int> cover(static_cast<std::size_t>(source));
            int previous = 0;
            for (const SourceTap& t : taps) {
                ASSERT_GE(t.first, previous);
                ASSERT_LT(t.second, source);
                ASSERT_LT(t.weight, 256);
                // A weight of 0 goes with second equal to first; otherwise second is the next
                // pixel. The last page pixel can therefore not name a neighbour past the edge.
                ASSERT_EQ(t.second, t.weight == 0 ? t.first : t.first + 1);
                // Each picture pixel hands out 256 parts in total. An even split gives a page
                // pixel 256 * size / source of them, about 265.5 for 350 in 363, and the tolerance
                // of 2 takes up the rounding of the weights.
                cover[t.first] += 256 - t.weight;
                cover[t.second] += t.weight;
                previous = t.first;
            }
            for (int x = 0; x < source; ++x)
                ASSERT_NEAR(cover[static_cast<std::size_t>(x)], 256.0 * size / source, 2.0) << x;
            if (size % source == 0) {
                for (std::size_t d = 0; d < taps.size(); ++d) {
                    const auto x = static_cast<std::uint16_t>(d * static_cast<unsigned>(source) /
                                                              static_cast<unsigned>(size));
                    ASSERT_TRUE((taps[d] == SourceTap{x, x, 0})) << d;
                }
            }
        }
}

using Page = std::array<std::uint8_t, screenWidth * screenHeight>;

TEST(PresentRows, OnlyRowsThatDifferAreChangedAndCopied) {
    struct Case {
        std::vector<std::array<int, 2>> pixels; // x, y set to colour 9
        bool whole;
        std::vector<int> changed;
    };
    const Case cases[] = {
        {{}, false, {}},
        {{{0, 0}}, false, {0}},
        {{{639, 349}}, false, {349}},
        {{{5, 7}, {600, 7}, {1, 200}}, false, {7, 200}},
        {{}, true, {}}, // whole: every row
    };
    for (const Case& c : cases) {
        Page page{}, shown{};
        std::array<bool, screenHeight> changed{};
        // Starts with every flag set, so the call has to clear the flags of unchanged rows and not
        // just set those of changed ones.
        changed.fill(true);
        for (auto [x, y] : c.pixels) page[static_cast<std::size_t>(y * screenWidth + x)] = 9;
        // Returns the number of rows, not pixels: the case with two pixels in row 7 and one in row
        // 200 gives 2. The call also brings shown up to date, which the next line checks.
        const int count = TakeChangedRows(page, shown, c.whole, changed);
        EXPECT_EQ(shown, page);
        // The page and the copy are equal in this case, yet the count must be the full height. The
        // flags are not looked at.
        if (c.whole) {
            EXPECT_EQ(count, screenHeight);
            continue;
        }
        EXPECT_EQ(count, static_cast<int>(c.changed.size()));
        for (int y = 0; y < screenHeight; ++y)
            EXPECT_EQ(changed[static_cast<std::size_t>(y)],
                      std::find(c.changed.begin(), c.changed.end(), y) != c.changed.end())
                << y;
        EXPECT_EQ(TakeChangedRows(page, shown, false, changed), 0); // the copy is up to date
    }
}

using Spans = std::vector<std::array<int, 2>>; // left, right

Spans SpansOf(const RowChange& c) {
    Spans spans;
    for (int i = 0; i < c.count; ++i)
        spans.push_back({c.spans[static_cast<std::size_t>(i)].left,
                         c.spans[static_cast<std::size_t>(i)].right});
    return spans;
}

// Changed columns come in blocks of sixteen, near ones joined, at most four spans a row.
TEST(PresentRows, ChangedSpansCoverTheChangedColumns) {
    struct Case {
        std::vector<int> columns; // of row 7 set to colour 9
        Spans spans;
    };
    const Case cases[] = {
        {{}, {}},
        {{0}, {{0, 16}}},
        {{639}, {{624, 640}}},
        {{15, 16}, {{0, 32}}},
        {{5, 40}, {{0, 48}}},           // one block apart: joined
        {{5, 50}, {{0, 16}, {48, 64}}}, // two blocks apart: not
        {{100, 120, 500}, {{96, 128}, {496, 512}}},
        {{0, 100, 200, 300, 400, 500, 600}, {{0, 16}, {96, 112}, {192, 208}, {288, 608}}},
        {{3, 639}, {{0, 640}}}, // changed at both ends: the whole row
        {{3, 300, 630}, {{0, 640}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns.size() << " columns");
        Page page{}, shown{};
        for (int x : c.columns) page[static_cast<std::size_t>(7 * screenWidth + x)] = 9;
        std::array<RowChange, screenHeight> changed{};
        std::array<bool, screenHeight> look{};
        look.fill(true);
        const int rows = TakeChangedSpans(page, shown, false, look, changed);
        EXPECT_EQ(shown, page);
        EXPECT_EQ(rows, c.columns.empty() ? 0 : 1);
        EXPECT_EQ(SpansOf(changed[7]), c.spans);
        for (int y = 0; y < screenHeight; ++y)
            if (y != 7) {
                ASSERT_EQ(changed[static_cast<std::size_t>(y)].count, 0) << y;
            }
    }
    Page page{}, shown{};
    std::array<RowChange, screenHeight> changed{};
    std::array<bool, screenHeight> look{};
    page[5 * screenWidth] = 1;
    page[6 * screenWidth] = 1;
    look[6] = true;
    EXPECT_EQ(TakeChangedSpans(page, shown, false, look, changed), 1); // only the rows looked at
    EXPECT_EQ(changed[5].count, 0);
    EXPECT_EQ(SpansOf(changed[6]), (Spans{{0, 16}}));
    EXPECT_EQ(shown[5 * screenWidth], 0);
    EXPECT_EQ(TakeChangedSpans(page, shown, true, {}, changed), screenHeight); // whole: every row
    EXPECT_EQ(shown, page);
    for (const RowChange& c : changed) ASSERT_EQ(SpansOf(c), (Spans{{0, screenWidth}}));
}

// The colours a row uses, sixteen columns at a time and one at a time; the rows that use a
// changed colour become changed from edge to edge, each row's colours worked out once.
class ColourRows : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        // The call returns the mode that is really in use. Where the processor cannot do the
        // sixteen-pixel version, asking for it gives false and the test is skipped instead of
        // running the other version twice.
        if (SetVectorRows(GetParam()) != GetParam()) GTEST_SKIP() << "no byte shuffles here";
    }
    // The mode is kept outside the fixture, so it has to be turned back on for the tests that
    // follow.
    void TearDown() override { SetVectorRows(true); }
};

TEST_P(ColourRows, RowsThatUseAChangedColourAreChanged) {
    struct Case {
        std::vector<std::uint8_t> row;
        std::uint16_t used;
    };
    const Case cases[] = {
        {{}, 0},
        {{0}, 0x0001},
        {std::vector<std::uint8_t>(640, 7), 0x0080},
        {{15, 0x23, 8, 8, 1}, 0x810A}, // only the low four bits count
    };
    for (const Case& c : cases) EXPECT_EQ(ColoursUsed(c.row), c.used);
    for (std::size_t at = 0; at < 40; ++at) { // one odd pixel anywhere in a row, short ones too
        std::vector<std::uint8_t> row(at + 2 + at % 19, 4);
        row[at] = 12;
        ASSERT_EQ(ColoursUsed(row), 0x1010) << at;
    }

    Page shown{};
    for (int x = 0; x < screenWidth; ++x) {
        shown[static_cast<std::size_t>(10 * screenWidth + x)] = 3;
        shown[static_cast<std::size_t>(20 * screenWidth + x)] = x == 300 ? 5 : 3;
    }
    RowColours rows;
    std::array<RowChange, screenHeight> changed{};
    changed[30].count = 1;
    changed[30].spans[0] = {16, 32};
    EXPECT_EQ(TakeColourRows(shown, 1u << 5, rows, changed), 2);
    EXPECT_EQ(SpansOf(changed[20]), (Spans{{0, screenWidth}}));
    EXPECT_EQ(SpansOf(changed[30]), (Spans{{16, 32}})); // changed before, colours or not
    EXPECT_EQ(changed[10].count, 0);
    EXPECT_TRUE(rows.known[10]);
    EXPECT_EQ(rows.used[20], 0x0028);
    for (RowChange& c : changed) c.count = 0;
    EXPECT_EQ(TakeColourRows(shown, 1u << 3, rows, changed), 2);
    EXPECT_EQ(changed[0].count, 0); // colour 0 is not among those changed
    shown[10 * screenWidth] = 5;    // what the present forgets after a change of the row
    rows.known[10] = false;
    for (RowChange& c : changed) c.count = 0;
    EXPECT_EQ(TakeColourRows(shown, 1u << 5, rows, changed), 2);
    EXPECT_EQ(SpansOf(changed[10]), (Spans{{0, screenWidth}}));
    for (RowChange& c : changed) c.count = 0;
    EXPECT_EQ(TakeColourRows(shown, 1u << 0, rows, changed), screenHeight - 2);
}

INSTANTIATE_TEST_SUITE_P(PresentRows, ColourRows, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& p) {
                             return p.param ? "SixteenAtATime" : "OneAtATime";
                         });

TEST(PresentRows, SpansGatherIntoRectangles) {
    struct Row {
        int y;
        Spans spans;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::size_t room;
        std::vector<PageRect> rects;
    };
    const Case cases[] = {
        {"nothing", {}, 8, {}},
        {"one span", {{5, {{16, 48}}}}, 8, {{16, 5, 48, 6}}},
        {"a sprite moving", {{5, {{16, 48}}}, {6, {{0, 48}}}, {7, {{16, 64}}}}, 8, {{0, 5, 64, 8}}},
        {"two sprites on the same rows",
         {{5, {{16, 48}, {400, 448}}}, {6, {{16, 48}, {400, 448}}}},
         8,
         {{16, 5, 48, 7}, {400, 5, 448, 7}}},
        {"a row between: two",
         {{5, {{16, 48}}}, {7, {{16, 48}}}},
         8,
         {{16, 5, 48, 6}, {16, 7, 48, 8}}},
        {"columns near enough join", {{5, {{16, 48}}}, {6, {{64, 96}}}}, 8, {{16, 5, 96, 7}}},
        {"columns too far apart",
         {{5, {{16, 48}}}, {6, {{80, 96}}}},
         8,
         {{16, 5, 48, 6}, {80, 6, 96, 7}}},
        {"a span bridging two",
         {{5, {{16, 48}, {400, 448}}}, {6, {{16, 448}}}},
         8,
         {{16, 5, 448, 7}, {400, 5, 448, 6}}},
        {"no room: the last grows",
         {{1, {{0, 16}}}, {3, {{0, 16}}}, {5, {{600, 640}}}},
         2,
         {{0, 1, 16, 2}, {0, 3, 640, 6}}},
        {"no room at all", {{1, {{0, 16}}}}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<RowChange, screenHeight> changed{};
        for (const Row& r : c.rows) {
            RowChange& row = changed[static_cast<std::size_t>(r.y)];
            for (auto [left, right] : r.spans)
                row.spans[static_cast<std::size_t>(row.count++)] = {
                    static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(right)};
        }
        std::vector<PageRect> rects(c.room);
        const int count = ChangedRects(changed, rects);
        ASSERT_EQ(count, static_cast<int>(c.rects.size()));
        for (std::size_t i = 0; i < c.rects.size(); ++i) {
            EXPECT_EQ(rects[i].left, c.rects[i].left) << i;
            EXPECT_EQ(rects[i].top, c.rects[i].top) << i;
            EXPECT_EQ(rects[i].right, c.rects[i].right) << i;
            EXPECT_EQ(rects[i].bottom, c.rects[i].bottom) << i;
        }
    }
}

// Each page pixel reaches exactly the picture pixels whose taps name it, enlarged or shrunk.
TEST(PresentMapping, ReachIsThePicturePixelsThatShowAPagePixel) {
    for (int source : {350, 640})
        for (const int size :
             {source, source * 2, source * 3, 480, 500, 752, 961, 1441, 320, 211}) {
            SCOPED_TRACE(testing::Message() << source << " in " << size);
            const auto taps = Taps(source, size);
            std::vector<TapReach> reach(static_cast<std::size_t>(source));
            MapReach(taps, reach);
            for (int x = 0; x < source; ++x) {
                const TapReach r = reach[static_cast<std::size_t>(x)];
                ASSERT_LE(r.begin, r.end) << x;
                for (int d = 0; d < size; ++d) {
                    const SourceTap t = taps[static_cast<std::size_t>(d)];
                    const bool shows = t.first == x || t.second == x;
                    ASSERT_EQ(shows, d >= r.begin && d < r.end) << x << " at " << d;
                }
            }
        }
}

TEST(PresentRows, EnlargedRowsMixOnlyAtEdgesAndStayInTheirBuffer) {
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t i = 0; i < 16; ++i) colours[i] = static_cast<std::uint32_t>(i) * 0x100010u;
    colours[1] = 0xFF0000;
    colours[2] = 0x0000FF;
    std::array<std::uint8_t, screenWidth> upper{}, lower{};
    upper[0] = 1;
    upper[1] = 2;
    upper[2] = 0x21; // only the low four bits count
    lower.fill(2);

    PresentColours mixing;
    SetPresentColours(mixing, colours);
    std::array<std::uint32_t, 8> out{};
    // A marker value, so that a write past the span handed to EnlargeRow shows up in the remaining
    // entries.
    out.fill(0x12345678u);
    const auto doubled = Taps(screenWidth, 2 * screenWidth);
    // With a row weight of 0 the lower row has no effect. The five pixels are page pixel 0 twice,
    // pixel 1 twice and pixel 2 once, cut off in the middle of its pair.
    EnlargeRow(upper, lower, 0, mixing, PlanColumns(doubled), std::span(out).first(5));
    EXPECT_EQ(out,
              (std::array<std::uint32_t, 8>{0xFFFF0000u, 0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu,
                                            0xFFFF0000u, 0x12345678u, 0x12345678u, 0x12345678u}));

    const std::array<SourceTap, 2> edge{{{0, 1, 128}, {0, 0, 0}}};
    EnlargeRow(upper, lower, 64, mixing, PlanColumns(edge), std::span(out).first(2));
    // The rows are mixed first, 64/256 towards the lower one, and the two columns are mixed
    // afterwards. Column 1 is 0x0000FF in both rows, so it is unchanged by the first step.
    EXPECT_EQ(out[0], 0xFF000000u | Blend(Blend(0xFF0000, 0x0000FF, 64), 0x0000FF, 128));
    EXPECT_EQ(out[1], 0xFF000000u | Blend(0xFF0000, 0x0000FF, 64));
    // Half of 255 is 127.5 and the fraction is dropped, which gives 0x7F in both channels.
    EXPECT_EQ(Blend(0xFF0000, 0x0000FF, 128), 0x7F007Fu);
    EXPECT_EQ(Blend(0x102030, 0xFFFFFF, 0), 0x102030u);

    // Second names pixel 640, one past the row, and has to be held at 639. Both halves of the mix
    // are then the same colour.
    const std::array<SourceTap, 1> outside{{{639, 640, 10}}}; // past the row: its last pixel
    upper[639] = 1;
    EnlargeRow(upper, lower, 0, mixing, PlanColumns(outside), std::span(out).first(1));
    EXPECT_EQ(out[0], 0xFFFF0000u);

    EnlargeRow(upper, lower, 0, mixing, PlanColumns({}), std::span(out).first(3)); // as it is
    EXPECT_EQ(out[0], 0xFFFF0000u);
    EXPECT_EQ(out[1], 0xFF0000FFu);
    EXPECT_EQ(out[2], 0xFFFF0000u);
    EXPECT_EQ(out[3], 0xFF0000FFu); // untouched from before
}

// The enlarged row as it was first drawn: the mixing table built for every row, then every
// column spread through its tap.
void PlainEnlargedRow(std::span<const std::uint8_t> upper, std::span<const std::uint8_t> lower,
                      unsigned weight, const std::array<std::uint32_t, 16>& colours,
                      std::span<const SourceTap> columns, std::span<std::uint32_t> out) {
    const std::size_t n = std::min(columns.size(), out.size());
    const std::size_t width = std::min({upper.size(), lower.size(), std::size_t{screenWidth}});
    std::array<std::uint32_t, screenWidth> row{};
    // Without columns the page pixels go straight into out. In that case n is 0, so the last loop
    // does nothing.
    const std::span<std::uint32_t> colour =
        columns.empty() ? out.first(std::min(width, out.size())) : std::span(row).first(width);
    // Indexed by the upper colour in the high four bits and the lower colour in the low four.
    // Upper 1 over lower 2 is entry 18, which mixes colours 1 and 2 by the row weight.
    std::array<std::uint32_t, 256> mixed{};
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = 0xFF000000u | (weight == 0 ? colours[i >> 4]
                                              : Blend(colours[i >> 4], colours[i & 15], weight));
    for (std::size_t x = 0; x < colour.size(); ++x)
        colour[x] = mixed[static_cast<std::size_t>((upper[x] & 15) << 4 | (lower[x] & 15))];
    for (std::size_t x = 0; x < n; ++x) {
        const SourceTap& t = columns[x];
        // Both taps are held at the last pixel of the row, so a tap past the edge repeats that
        // pixel.
        const std::size_t first = std::min<std::size_t>(t.first, width - 1);
        out[x] =
            t.weight == 0
                ? row[first]
                : 0xFF000000u |
                      Blend(row[first], row[std::min<std::size_t>(t.second, width - 1)], t.weight);
    }
}

// Unsigned arithmetic wraps, and the top eight bits are returned, so results run from 0 to 255.
// The same seed gives the same page on each run, which makes a failing row repeatable.
std::uint32_t Noise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 24;
}

// Every row of pictures of many sizes, whole multiples and not, as the plain rows, made
// thirty-two, sixteen and one pixel at a time (the parameter: 32, 16, 1); the tables are kept
// across sizes and follow a change of colours.
class EnlargedRows : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        const bool vector = GetParam() > 1, wide = GetParam() > 16;
        if (SetVectorRows(vector) != vector || SetWideRows(wide) != wide)
            GTEST_SKIP() << "no such byte shuffles here";
    }
    void TearDown() override {
        SetVectorRows(true);
        SetWideRows(true);
    }
};

TEST_P(EnlargedRows, AreThePlainRowsAtEverySize) {
    std::vector<std::uint8_t> page(std::size_t{screenWidth} * screenHeight);
    std::uint32_t seed = 5;
    for (auto& p : page) p = static_cast<std::uint8_t>(Noise(seed));
    // Rows alike, and runs of columns alike, in the rows above and below: they mix to themselves.
    for (std::size_t y = 1; y < screenHeight; ++y) {
        std::uint8_t* row = page.data() + y * screenWidth;
        const std::size_t from = y % 3 == 0 ? 0 : (y * 37) % 600, n = y % 3 == 0 ? 640 : y % 40;
        std::copy_n(row - screenWidth + from, n, row + from);
    }
    PresentColours kept;
    std::array<std::uint32_t, 16> colours{};
    for (const auto [w, h] :
         {std::array{640, 480}, std::array{640, 350}, std::array{1280, 960}, std::array{1920, 1440},
          std::array{2560, 1920}, std::array{1000, 750}, std::array{500, 375}, std::array{961, 721},
          std::array{3200, 2400}, std::array{6400, 4800}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        for (auto& c : colours) c = (Noise(seed) << 16 | Noise(seed) << 8 | Noise(seed)) & 0xFFFFFF;
        SetPresentColours(kept, colours);
        const auto columns = Taps(screenWidth, w), rows = Taps(screenHeight, h);
        const auto own = w == screenWidth ? std::span<const SourceTap>() : std::span(columns);
        const ColumnPlan plan = PlanColumns(own);
        EXPECT_EQ(plan.repeat, w % screenWidth == 0 ? w / screenWidth : 0);
        std::vector<std::uint32_t> expected(static_cast<std::size_t>(w)), got(expected.size());
        for (const SourceTap& r : rows) {
            const auto upper =
                std::span(page).subspan(std::size_t{r.first} * screenWidth, screenWidth);
            const auto lower =
                std::span(page).subspan(std::size_t{r.second} * screenWidth, screenWidth);
            PlainEnlargedRow(upper, lower, r.weight, colours, own, expected);
            std::fill(got.begin(), got.end(), 0u);
            EnlargeRow(upper, lower, r.weight, kept, plan, got);
            ASSERT_EQ(got, expected) << "row of " << r.first << "/" << r.second << "/" << r.weight;
            // Short buffers take a prefix of the same row, spans their part of it.
            std::vector<std::uint32_t> shortOut(static_cast<std::size_t>(w) / 3 + 1);
            EnlargeRow(upper, lower, r.weight, kept, plan, shortOut);
            ASSERT_TRUE(std::equal(shortOut.begin(), shortOut.end(), expected.begin()));
            for (const auto [from, size] : {std::array{w / 2, w / 3}, std::array{1, 37},
                                            std::array{w - 19, 19}, std::array{w / 7, 1}}) {
                const auto part = std::span(got).first(static_cast<std::size_t>(size));
                std::fill(part.begin(), part.end(), 0u);
                EnlargeSpan(upper, lower, r.weight, kept, plan, static_cast<std::size_t>(from),
                            part);
                ASSERT_TRUE(std::equal(part.begin(), part.end(), expected.begin() + from))
                    << "columns " << from << " to " << from + size;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PresentRows, EnlargedRows, testing::Values(32, 16, 1),
                         [](const testing::TestParamInfo<int>& p) {
                             return p.param == 32   ? "ThirtyTwoAtATime"
                                    : p.param == 16 ? "SixteenAtATime"
                                                    : "OneAtATime";
                         });

// A window on the offscreen driver with a picture on the shown page.
class PresentWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        // The driver has to be chosen before InitGraph opens the window, since SDL reads the
        // variable when its video part starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SetHeadless(false);
        InitGraph();
        ASSERT_TRUE(WindowOpen());
        // Nothing here hands out the window, so it is looked for among the low SDL window ids.
        for (Uint32 id = 1; window == nullptr && id < 64; ++id) window = SDL_GetWindowFromID(id);
        ASSERT_NE(window, nullptr);
        SetActivePage(1);
        // The colour changes every 8 columns and every 5 rows, so each row holds many colours and
        // differs from a plain one.
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) PutPixel(x, y, (x / 8 + y / 5) % 16);
        SetVisualPage(1);
        SetOverscanColour(4);
        // Leaves the window up to date, so a test begins with a finished whole present and nothing
        // left to send.
        PresentWindow();
    }
    void TearDown() override {
        CloseGraph();
        SetHeadless(true);
        unsetenv("SDL_VIDEODRIVER");
    }
    // Copies as many bytes as the surface's format uses and lets SDL unpack them, giving 0xRRGGBB
    // with no alpha, the form RegisterRgb is compared in.
    static std::uint32_t Rgb(const SDL_Surface* s, int x, int y) {
        std::uint32_t pixel = 0;
        const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch +
                        x * s->format->BytesPerPixel;
        std::memcpy(&pixel, p, s->format->BytesPerPixel);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(pixel, s->format, &r, &g, &b);
        return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
    }
    // Includes the padding at the end of the rows, so the result is meant for comparing surfaces
    // of the same size and format.
    static std::vector<std::uint8_t> Pixels(const SDL_Surface* s) {
        const auto* p = static_cast<const std::uint8_t*>(s->pixels);
        return {p, p + static_cast<std::ptrdiff_t>(s->h) * s->pitch};
    }
    void Expose() {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        e.window.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&e);
        PumpWindowEvents();
    }
    SDL_Window* window = nullptr;
};

TEST_F(PresentWindowTest, ThePictureSitsInTheBorderWithEvenPixels) {
    for (const auto [w, h] :
         {std::array{680, 510}, std::array{1361, 1021}, std::array{1000, 600}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        SDL_SetWindowSize(window, w, h);
        // The size change has to be pumped before the present, so that the present works with the
        // new size and a new surface.
        PumpWindowEvents();
        PresentWindow();
        SDL_Surface* s = SDL_GetWindowSurface(window);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, w);
        ASSERT_EQ(s->h, h);
        const PictureArea p = PictureRect(w, h);
        EXPECT_EQ(Rgb(s, 0, 0), RegisterRgb(4));
        EXPECT_EQ(Rgb(s, w - 1, h - 1), RegisterRgb(4));
        EXPECT_EQ(Rgb(s, p.x - 1, p.y + p.height / 2), RegisterRgb(4));
        // Picture pixels that no edge crosses show their page pixel's colour.
        const auto columns = Taps(screenWidth, p.width), rows = Taps(screenHeight, p.height);
        for (int y = 0; y < p.height; y += 7)
            for (int x = 0; x < p.width; x += 5) {
                const SourceTap c = columns[static_cast<std::size_t>(x)];
                const SourceTap r = rows[static_cast<std::size_t>(y)];
                // Pixels mixed across an edge have no single page colour, so they are passed over.
                // The others must match the pattern SetUp drew.
                if (c.weight != 0 || r.weight != 0) continue;
                ASSERT_EQ(Rgb(s, p.x + x, p.y + y), RegisterRgb((c.first / 8 + r.first / 5) % 16))
                    << x << "," << y;
            }
    }
}

TEST_F(PresentWindowTest, OnlyChangesAreSentAndTheyLeaveTheSamePictureAsAWholePresent) {
    EXPECT_TRUE(LastPresent().border); // the set-up's border colour, with its new page
    EXPECT_EQ(LastPresent().rows, PictureRect(680, 510).height);
    PresentWindow();
    EXPECT_FALSE(LastPresent().whole);
    EXPECT_EQ(LastPresent().runs, 0); // nothing changed, nothing sent

    // Where columns and rows mix across edges, and back at the page's own width.
    for (const auto [w, h] : {std::array{1000, 600}, std::array{680, 510}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        SDL_SetWindowSize(window, w, h);
        PumpWindowEvents();
        PresentWindow();
        EXPECT_TRUE(LastPresent().whole); // a new size: all of it
        SetActivePage(1);
        for (int y : {0, 100, 101, 349}) PutPixel(y % 640, y, 15 - GetPixel(y % 640, y));
        SetActivePage(0);
        PutPixel(5, 5, 15 - GetPixel(5, 5)); // the hidden page does not count
        PresentWindow();
        const auto rows = Taps(screenHeight, PictureRect(w, h).height);
        int expected = 0;
        for (const SourceTap& r : rows)
            for (int y : {0, 100, 101, 349})
                if (r.first == y || r.second == y) {
                    ++expected;
                    break;
                }
        EXPECT_FALSE(LastPresent().whole);
        EXPECT_EQ(LastPresent().runs, 3);
        EXPECT_EQ(LastPresent().rows, expected);

        const std::vector<std::uint8_t> changedOnly = Pixels(SDL_GetWindowSurface(window));
        Expose();
        PresentWindow();
        EXPECT_TRUE(LastPresent().whole);
        EXPECT_EQ(Pixels(SDL_GetWindowSurface(window)), changedOnly);
    }

    SetPalette(3, 20); // a colour changes: the rows that use it (every row here), no border
    PresentWindow();
    EXPECT_FALSE(LastPresent().whole);
    EXPECT_FALSE(LastPresent().border);
    EXPECT_EQ(LastPresent().runs, 1);
    EXPECT_EQ(LastPresent().rows, PictureRect(680, 510).height);
    PresentWindow();
    EXPECT_EQ(LastPresent().runs, 0);
    SetOverscanColour(2); // the border alone
    PresentWindow();
    EXPECT_FALSE(LastPresent().whole);
    EXPECT_TRUE(LastPresent().border);
    EXPECT_EQ(LastPresent().rows, 0);
    EXPECT_EQ(Rgb(SDL_GetWindowSurface(window), 0, 0), RegisterRgb(2));
    SetVisualPage(0); // another page: the rows that differ
    PresentWindow();
    EXPECT_FALSE(LastPresent().whole);
    EXPECT_EQ(LastPresent().rows, PictureRect(680, 510).height);

    SDL_Event f11{}; // full screen and back: all of it, whatever the size
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.scancode = SDL_SCANCODE_F11;
    f11.key.state = SDL_PRESSED;
    for (int i = 0; i < 2; ++i) {
        SDL_PushEvent(&f11);
        PumpWindowEvents();
        PresentWindow();
        EXPECT_TRUE(LastPresent().whole) << i;
    }
}

TEST_F(PresentWindowTest, AHugeWindowIsBoundedAndThePictureSurvivesShrinkingBack) {
    const std::vector<std::uint8_t> before = Pixels(SDL_GetWindowSurface(window));
    // Asked of the window, and forced on it as a window manager might, past its maximum.
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "asked");
        // Raising the window's own maximum lets the oversized request through, so the limit of
        // 16384 has to hold without it.
        if (forced) SDL_SetWindowMaximumSize(window, 40000, 40000);
        SDL_SetWindowSize(window, 32767, 32767);
        PumpWindowEvents();
        PresentWindow();
        PresentWindow();
        const SDL_Surface* big = SDL_GetWindowSurface(window);
        ASSERT_NE(big, nullptr);
        EXPECT_LE(big->w, 16384);
        EXPECT_LE(big->h, 16384);
        SDL_SetWindowSize(window, 680, 510);
        PumpWindowEvents();
        PresentWindow();
        const SDL_Surface* back = SDL_GetWindowSurface(window);
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(back->w, 680);
        ASSERT_EQ(back->h, 510);
        // Byte for byte what SetUp left, which relies on the window having started at 680 by 510.
        EXPECT_EQ(Pixels(back), before);
    }
}

// The window shows, row for row, the plain enlarged rows of the shown page, whether a row was
// drawn, copied from the one above or kept from an earlier present.
TEST_F(PresentWindowTest, TheWindowHoldsThePlainRowsAtEverySize) {
    std::array<std::uint32_t, 16> colours{};
    for (int i = 0; i < 16; ++i) colours[static_cast<std::size_t>(i)] = RegisterRgb(i);
    const auto page = ReadPage(1);
    for (const auto [w, h] : {std::array{680, 510}, std::array{1361, 1021}, std::array{2042, 1531},
                              std::array{1000, 600}, std::array{700, 900}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        SDL_SetWindowSize(window, w, h);
        PumpWindowEvents();
        PresentWindow();
        SDL_Surface* s = SDL_GetWindowSurface(window);
        ASSERT_EQ(s->w, w);
        const PictureArea p = PictureRect(w, h);
        const auto columns = Taps(screenWidth, p.width), rows = Taps(screenHeight, p.height);
        // At the page's own width the reference copies page pixels directly, so it is given no
        // columns.
        const auto own = p.width == screenWidth ? std::span<const SourceTap>() : std::span(columns);
        std::vector<std::uint32_t> expected(static_cast<std::size_t>(p.width));
        for (int y = 0; y < p.height; ++y) {
            const SourceTap r = rows[static_cast<std::size_t>(y)];
            PlainEnlargedRow(page.subspan(std::size_t{r.first} * screenWidth, screenWidth),
                             page.subspan(std::size_t{r.second} * screenWidth, screenWidth),
                             r.weight, colours, own, expected);
            for (int x = 0; x < p.width; ++x)
                ASSERT_EQ(Rgb(s, p.x + x, p.y + y),
                          expected[static_cast<std::size_t>(x)] & 0xFFFFFF)
                    << x << "," << y;
        }
    }
}

// Frame after frame of sprites moving, colours, the border and the shown page changing, the
// window's surface holds the plain rows in the border colour, and the rectangles sent carry all
// of what was drawn; a frame in which only two sprites move sends a small part of the picture.
TEST_F(PresentWindowTest, TheRectanglesSentCarryEveryChange) {
    std::uint32_t seed = 11;
    for (const int page : {0, 1}) { // rows of few colours, which the sprites add to
        SetActivePage(page);
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) PutPixel(x, y, (x / 320 + y / 3 + page) % 16);
    }
    for (const auto [w, h] : {std::array{680, 510}, std::array{1000, 600}, std::array{700, 900}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        SDL_SetWindowSize(window, w, h);
        PumpWindowEvents();
        PresentWindow();
        SDL_Surface* s = SDL_GetWindowSurface(window);
        ASSERT_EQ(s->w, w);
        ASSERT_EQ(s->format->BytesPerPixel, 4);
        std::vector<std::uint8_t> sent = Pixels(s); // what the window was sent
        const PictureArea p = PictureRect(w, h);
        const auto columns = Taps(screenWidth, p.width), rows = Taps(screenHeight, p.height);
        const auto own = p.width == screenWidth ? std::span<const SourceTap>() : std::span(columns);
        std::vector<std::uint32_t> expected(static_cast<std::size_t>(p.width));
        for (int frame = 0; frame < 24; ++frame) {
            SCOPED_TRACE(testing::Message() << "frame " << frame);
            SetActivePage(GetVisualPage());
            // Two sprites of noise, moving: one pixel by pixel, one as a picture; now and then a
            // line, a bar or a write through the page's span.
            const int left = frame * 7 % 600, top = 100 + frame % 5;
            for (int y = top; y < top + 40; ++y)
                for (int x = left; x < left + 40; ++x)
                    PutPixel(x, y, static_cast<int>(Noise(seed) % 16));
            std::array<std::uint8_t, ImageRecordBytes(40, 40)> picture{};
            GetImage(left, top, left + 39, top + 39, picture);
            PutImage((left + 300) % 600, 120 + frame % 5, picture, frame % 2 ? copyPut : xorPut);
            SetColor(frame % 16);
            if (frame % 4 == 1) Line(frame * 20, 340, frame * 20 + 30, 300);
            SetFillStyle(solidFill, frame % 16);
            if (frame % 4 == 2) Bar(600, frame * 10, 610, frame * 10 + 3);
            if (frame % 4 == 3) PagePixels(GetActivePage())[frame * 3000] ^= 1;
            const bool sprites = frame % 6 != 5 && frame % 8 != 3;
            if (frame % 6 == 5) SetPalette(frame % 16, static_cast<int>(Noise(seed) % 64));
            if (frame % 8 == 3) SetOverscanColour(static_cast<int>(Noise(seed) % 16));
            if (frame == 13 || frame == 20) SetVisualPage(GetVisualPage() ^ 1);
            PresentWindow();
            if (sprites && frame != 13 && frame != 20 && frame > 0) {
                EXPECT_LT(LastPresent().pixels, std::int64_t{p.width} * p.height / 5);
            }
            std::array<PictureArea, 80> areas{};
            const int count = LastPresentRects(areas);
            ASSERT_LE(count, static_cast<int>(areas.size()));
            const auto* drawn = static_cast<const std::uint8_t*>(s->pixels);
            for (const PictureArea& a : std::span(areas).first(static_cast<std::size_t>(count)))
                for (int y = a.y; y < a.y + a.height; ++y) {
                    const auto at = static_cast<std::size_t>(y * s->pitch + a.x * 4);
                    std::memcpy(sent.data() + at, drawn + at,
                                static_cast<std::size_t>(a.width) * 4);
                }
            ASSERT_EQ(sent, Pixels(s)) << "drawn but not sent";
            std::array<std::uint32_t, 16> colours{};
            for (int i = 0; i < 16; ++i) colours[static_cast<std::size_t>(i)] = RegisterRgb(i);
            const auto page = ReadPage(GetVisualPage());
            const auto word = [&](int x, int y) {
                std::uint32_t v = 0;
                std::memcpy(&v, drawn + y * s->pitch + x * 4, 4);
                return v & 0xFFFFFF;
            };
            for (int y = 0; y < h; y += 5) {
                if (y < p.y || y >= p.y + p.height) {
                    ASSERT_EQ(word(w / 2, y), OverscanRgb()) << y;
                }
            }
            for (int y = 0; y < p.height; ++y) {
                ASSERT_EQ(word(p.x - 1 + (p.x == 0 ? p.width + 1 : 0), p.y + y), OverscanRgb());
                const SourceTap r = rows[static_cast<std::size_t>(y)];
                PlainEnlargedRow(page.subspan(std::size_t{r.first} * screenWidth, screenWidth),
                                 page.subspan(std::size_t{r.second} * screenWidth, screenWidth),
                                 r.weight, colours, own, expected);
                for (int x = 0; x < p.width; ++x)
                    ASSERT_EQ(word(p.x + x, p.y + y),
                              expected[static_cast<std::size_t>(x)] & 0xFFFFFF)
                        << x << "," << y;
            }
        }
    }
}

// While nothing draws, a present does not even compare the page with what the window shows.
TEST_F(PresentWindowTest, AnIdlePresentSkipsTheComparison) {
    PresentWindow();
    EXPECT_FALSE(LastPresent().compared);
    EXPECT_EQ(LastPresent().runs, 0);
    SetActivePage(0);
    PutPixel(3, 3, GetPixel(3, 3)); // a write to the hidden page: compared, nothing to send
    PresentWindow();
    EXPECT_TRUE(LastPresent().compared);
    EXPECT_EQ(LastPresent().runs, 0);
    PresentWindow();
    EXPECT_FALSE(LastPresent().compared);
    SetVisualPage(0); // another page shown
    PresentWindow();
    EXPECT_TRUE(LastPresent().compared);
    EXPECT_GT(LastPresent().rows, 0);
    PagePixels(0)[100] = 7; // written through the page's span
    PresentWindow();
    EXPECT_TRUE(LastPresent().compared);
    EXPECT_EQ(LastPresent().runs, 1);
    SetPalette(2, 30); // a new colour that the page does not use: nothing drawn or compared
    PresentWindow();
    EXPECT_FALSE(LastPresent().compared);
    EXPECT_EQ(LastPresent().rows, 0);
    SetPalette(7, 30); // one it uses in its first row: that row drawn
    PresentWindow();
    EXPECT_FALSE(LastPresent().compared);
    EXPECT_FALSE(LastPresent().whole);
    EXPECT_EQ(LastPresent().runs, 1);
    EXPECT_EQ(LastPresent().rows, PictureRect(680, 510).height > screenHeight ? 2 : 1);
}

// A key wait may sleep only while the window shows everything: any change that the next present
// would draw or send keeps it awake.
TEST_F(PresentWindowTest, TheWindowShowsAllOnlyUntilSomethingChanges) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Some of these leave the picture as it was, such as rewriting a hidden pixel with its own
    // colour. They must still clear the state, because it takes a present to find out that nothing
    // differs.
    const Change changes[] = {
        {"a pixel on the shown page", [] { PutPixel(7, 7, 15 - GetPixel(7, 7)); }},
        {"a write to the hidden page",
         [] {
             SetActivePage(0);
             PutPixel(3, 3, GetPixel(3, 3));
             // Makes page 1 active again, as SetUp left it.
             SetActivePage(1);
         }},
        {"the page's span handed out", [] { PagePixels(1)[100] ^= 1; }},
        {"another page shown", [] { SetVisualPage(GetVisualPage() ^ 1); }},
        {"a register colour", [] { SetPalette(5, 40); }},
        {"the border colour", [] { SetOverscanColour(9); }},
        {"an expose", [this] { Expose(); }},
        {"a new size",
         [this] {
             SDL_SetWindowSize(window, 900, 700);
             PumpWindowEvents();
         }},
    };
    PresentWindow();
    EXPECT_TRUE(WindowShowsAll());
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        EXPECT_FALSE(WindowShowsAll());
        // Each change has to start from a window that shows everything; otherwise its own effect
        // could not be told from the one before.
        PresentWindow();
        EXPECT_TRUE(WindowShowsAll());
    }
    // The offscreen driver has no wait of its own: SDL would poll it every millisecond.
    EXPECT_FALSE(EventWaitSleeps());
}

// The event a window wait wakes on is handled first by the next pump, before those behind it.
TEST_F(PresentWindowTest, TheEventAWaitWakesOnKeepsItsPlace) {
    // Empties the queue, so that the first event the wait meets is the press of A.
    PumpWindowEvents(); // the window's own events from its start
    ResetKeyboard();
    for (const SDL_Scancode key : {SDL_SCANCODE_A, SDL_SCANCODE_B, SDL_SCANCODE_C}) {
        for (const bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.scancode = key;
            e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            e.key.windowID = SDL_GetWindowID(window);
            SDL_PushEvent(&e);
        }
    }
    WaitWindowEvent(10'000); // returns at once: events are waiting
    // The wait has taken an event from SDL but not handled it. The window must not count as up to
    // date while it is held, and the empty buffer on the next line shows that no key was typed
    // yet.
    EXPECT_FALSE(WindowShowsAll());
    EXPECT_TRUE(KeyBufferEmpty());
    PumpWindowEvents();
    // If the held event were put behind the others, 'a' would come after 'b' and 'c'; if it were
    // dropped, 'a' would be missing.
    for (const char expected : {'a', 'b', 'c'}) {
        ASSERT_TRUE(KeyPressed()) << expected;
        EXPECT_EQ(ReadKey(), expected);
    }
    EXPECT_TRUE(KeyBufferEmpty());
    PresentWindow();
    EXPECT_TRUE(WindowShowsAll());
}

} // namespace
