// The surface: image records, PutImage modes and clipping, bars, patterns, lines, the DAC.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/startup.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {

// Most of these tests draw through the surface and compare the 640 by 350 page with a plainer
// drawing worked out here pixel by pixel, or with the same drawing made with a faster path
// switched off. Noise fills the page first, so that pixels wrongly touched or wrongly left alone
// both show. The graphics state is shared by the whole program: SetUp asks for headless mode
// before InitGraph, and tests that switch the fast images or kept texts turn them on again at the
// end. The window layout test at the bottom is plain arithmetic and needs none of this.
class Surface : public ::testing::Test {
  protected:
    void SetUp() override {
        SetHeadless(true);
        InitGraph();
    }
};

// A linear congruential step that relies on unsigned arithmetic wrapping at 32 bits. The top byte
// is returned, 0 to 255, because the low bits of such a generator repeat after short runs. The
// caller's state moves on, so one seed always gives one sequence.
std::uint32_t Noise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 24;
}

// The seed is a copy, so the same seed gives the same page again; tests use this to give two runs
// or two pages an equal start. The mask keeps the colours in 0 to 15.
void FillNoise(int page, std::uint32_t seed) {
    for (auto& p : PagePixels(page)) p = static_cast<std::uint8_t>(Noise(seed) & 15);
}

// A record built pixel by pixel, the plain way.
std::vector<std::uint8_t> MakeRecord(int width, int height, std::uint32_t seed) {
    std::vector<std::uint8_t> rec(ImageRecordBytes(width, height), 0);
    WriteImageHeader(rec, width, height);
    // Pixel data lies between the four header bytes and the last two bytes, which stay zero.
    // Padding bits past the width get noise as well, so drawing has to ignore them.
    for (std::size_t i = 4; i < rec.size() - 2; ++i)
        rec[i] = static_cast<std::uint8_t>(Noise(seed));
    return rec;
}

// The reference for one pixel of PutImage, on colours from 0 to 15.
int Combined(int dest, int src, int mode) {
    switch (mode) {
    case xorPut: return dest ^ src;
    case orPut: return dest | src;
    case andPut: return dest & src;
    // The page's colour plays no part here. The complement of an int sets all the high bits too,
    // so the mask is needed: 5 becomes 10.
    case notPut: return ~src & 15;
    default: return src;
    }
}

// Takes a copy, so it can be held while drawing goes on. It goes through PagePixels, which counts
// as a write to the page; a test that watches writes needs ReadPage instead.
std::vector<std::uint8_t> Page(int page) {
    auto p = PagePixels(page);
    return {p.begin(), p.end()};
}

TEST_F(Surface, ImageSizeFollowsTheRecordLayout) {
    struct Case {
        int l, t, r, b;
        std::size_t size;
    };
    // Each row takes four planes of whole bytes, plus six bytes around the data: 40 by 45 is 5 * 4
    // * 45 + 6 = 906, and 11 columns need as much as 12. Swapped corners give the same size, and a
    // rectangle too big for a record gives 0.
    for (const Case& c :
         {Case{0, 0, 39, 44, 906}, Case{0, 0, 11, 11, 102}, Case{0, 0, 10, 11, 102},
          Case{0, 0, 63, 39, 1286}, Case{0, 0, 0, 0, 10}, Case{7, 9, 7, 9, 10},
          Case{39, 44, 0, 0, 906}, Case{-20, -20, 19, 24, 906}, Case{INT_MIN, 0, INT_MAX, 0, 0}})
        EXPECT_EQ(ImageSize(c.l, c.t, c.r, c.b), c.size)
            << c.l << "," << c.t << "," << c.r << "," << c.b;
}

TEST_F(Surface, GetImageWritesPlanesThreeToZeroHighBitLeft) {
    // Nine pixels force a second byte in each plane. The first four colours set one plane each, 15
    // sets all four, and the 9 lands in the top bit of the second byte.
    const int colours[9] = {8, 4, 2, 1, 15, 0, 0, 0, 9};
    for (int x = 0; x < 9; ++x) PutPixel(100 + x, 50, colours[x]);
    // The filler shows that the padding bits and the two closing bytes are really written as zero.
    std::vector<std::uint8_t> rec(ImageSize(100, 50, 108, 50), 0xAA);
    ASSERT_EQ(rec.size(), 14u);
    GetImage(100, 50, 108, 50, rec);
    // The header holds width and height less one, low byte first, so 9 by 1 is 8, 0, 0, 0. Plane
    // three follows: pixels 0, 4 and 8 have bit 8 set, which gives 0x88, 0x80.
    const std::vector<std::uint8_t> expected = {8,    0,    0,    0,    0x88, 0x80, 0x48,
                                                0x00, 0x28, 0x00, 0x18, 0x80, 0,    0};
    EXPECT_EQ(rec, expected);
}

TEST_F(Surface, GetImageReadsColourZeroOffThePageAndNeedsABigEnoughBuffer) {
    FillNoise(0, 7);
    // 24 by 9 pixels, of which the first eight columns and the first three rows lie off the page.
    std::vector<std::uint8_t> rec(ImageSize(-8, -3, 15, 5));
    GetImage(-8, -3, 15, 5, rec);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(ImagePixel(rec, x, y), GetPixel(x - 8, y - 3)) << x << "," << y;

    // 905 bytes where 906 are needed: the call must leave the buffer wholly alone, not fill what
    // fits.
    std::vector<std::uint8_t> small(ImageSize(0, 0, 39, 44) - 1, 0x5A);
    GetImage(0, 0, 39, 44, small);
    EXPECT_EQ(small, std::vector<std::uint8_t>(small.size(), 0x5A));
    GetImage(INT_MIN, INT_MIN, INT_MAX, INT_MAX, small); // no record this big: nothing written
    EXPECT_EQ(small, std::vector<std::uint8_t>(small.size(), 0x5A));
}

TEST_F(Surface, GetThenPutCopiesTheRectangle) {
    FillNoise(0, 3);
    // 45 by 31 pixels starting at column 13, so neither edge falls on a byte boundary of the page.
    std::vector<std::uint8_t> rec(ImageSize(13, 7, 13 + 44, 7 + 30));
    GetImage(13, 7, 13 + 44, 7 + 30, rec);
    const auto source = Page(0);
    SetActivePage(1);
    PutImage(200, 100, rec, copyPut);
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 45; ++x)
            ASSERT_EQ(GetPixel(200 + x, 100 + y),
                      source[static_cast<std::size_t>((7 + y) * 640 + 13 + x)]);
    // The columns just outside 200 to 244. A row of 45 pixels takes six bytes and so carries three
    // spare bits, which would land from column 245 on.
    EXPECT_EQ(GetPixel(199, 100), 0);
    EXPECT_EQ(GetPixel(245, 100), 0);
}

// Every mode, at places that clip at each edge, each corner and far off the page.
TEST_F(Surface, PutImageModesMatchPixelByPixelDrawingWhereverThePictureFalls) {
    struct Place {
        int x, y;
    };
    // At 639,349 a single pixel shows. At -37 the 37 columns end just left of the page, although
    // the last row would fall on row 0.
    const Place places[] = {{0, 0},     {3, 7},       {-5, -3},           {630, 345},
                            {-20, 100}, {600, -20},   {620, 200},         {300, 340},
                            {-37, -20}, {639, 349},   {640, 0},           {0, 350},
                            {-38, 0},   {1 << 30, 0}, {INT_MIN, INT_MIN}, {INT_MAX, 5}};
    const auto rec = MakeRecord(37, 21, 11);
    for (int mode : {copyPut, xorPut, orPut, andPut, notPut}) {
        for (const Place& p : places) {
            // The same seed before each drawing, so the expected page and the real one start alike
            // and no mode sees the result of the one before.
            FillNoise(0, 99);
            std::vector<std::uint8_t> expected = Page(0);
            for (int y = 0; y < 21; ++y)
                for (int x = 0; x < 37; ++x) {
                    // Wider than int, because INT_MAX plus a column would overflow.
                    const long long px = static_cast<long long>(p.x) + x;
                    const long long py = static_cast<long long>(p.y) + y;
                    if (px < 0 || py < 0 || px >= 640 || py >= 350) continue;
                    auto& d = expected[static_cast<std::size_t>(py * 640 + px)];
                    d = static_cast<std::uint8_t>(Combined(d, ImagePixel(rec, x, y), mode));
                }
            PutImage(p.x, p.y, rec, mode);
            ASSERT_EQ(Page(0), expected) << "mode " << mode << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(Surface, PutImageIgnoresBitsPastTheWidth) {
    auto rec = MakeRecord(11, 12, 5);
    // Eleven pixels take two bytes per plane; the second holds columns 8 to 10 in its top three
    // bits, and 0x1F sets the five spare ones. For row 0 and the first plane that is byte 5.
    for (int y = 0; y < 12; ++y)
        for (int k = 0; k < 4; ++k) rec[static_cast<std::size_t>(4 + (y * 4 + k) * 2 + 1)] |= 0x1F;
    PutImage(0, 0, rec, copyPut);
    for (int y = 0; y < 12; ++y) EXPECT_EQ(GetPixel(11, y), 0);
}

TEST_F(Surface, PutImageRefusesRecordsShorterThanTheirHeader) {
    const auto good = MakeRecord(16, 4, 1);
    // One byte short of its size, cut inside the header, and empty.
    const std::vector<ImageRecord> bad = {
        ImageRecord(good).first(good.size() - 1),
        ImageRecord(good).first(3),
        ImageRecord(),
    };
    std::vector<std::uint8_t> huge = good;
    huge[0] = huge[1] = huge[2] = huge[3] = 0xFF; // claims 65536 x 65536
    for (ImageRecord r : bad) PutImage(0, 0, r, copyPut);
    // Placed so that the claimed picture would cover the page; drawing it would read far past the
    // record's end.
    PutImage(-100, -100, huge, copyPut);
    PutImage(0, 0, good, 9); // no such mode
    EXPECT_EQ(Page(0), std::vector<std::uint8_t>(640 * 350, 0));
}

TEST_F(Surface, BarFillsInclusiveCornersClippedWithSolidOrPattern) {
    SetFillStyle(solidFill, 9);
    Bar(10, 20, 12, 21);
    Bar(630, 340, 1000, 1000);
    // Lies wholly above and to the left of the page, so it adds nothing to the count.
    Bar(INT_MIN, INT_MIN, -1, -1);
    Bar(5, 8, 3, 6); // corners given the other way round
    int count = 0;
    for (auto p : PagePixels(0)) count += p == 9;
    // 3 by 2 for the first bar, the 10 by 10 left of the clipped one, and 3 by 3 for the swapped
    // corners.
    EXPECT_EQ(count, 6 + 100 + 9);
    EXPECT_EQ(GetPixel(12, 21), 9);
    EXPECT_EQ(GetPixel(13, 21), 0);

    // Noise under the pattern shows that its clear bits are painted as colour 0 and do not let the
    // page through.
    FillNoise(0, 1);
    SetFillPattern({0x80, 0x01, 0xFF, 0x00, 0xAA, 0x55, 0x0F, 0xF0}, 14);
    // Starting at -3, -2 shows that the pattern is tied to page coordinates and not to the bar's
    // corner: row 0 begins with 0x80 and lights columns 0, 8, 16 and so on.
    Bar(-3, -2, 639, 349);
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) {
            const std::uint8_t row =
                std::array<std::uint8_t, 8>{0x80, 0x01, 0xFF, 0x00, 0xAA, 0x55, 0x0F, 0xF0}[y & 7];
            ASSERT_EQ(GetPixel(x, y), (row & (0x80 >> (x & 7))) ? 14 : 0) << x << "," << y;
        }
    for (const auto [left, right] :
         {std::array{3, 5}, std::array{5, 22}, std::array{8, 15}, std::array{1, 638},
          std::array{9, 9}}) { // edges off the eights
        FillNoise(0, 2);
        const std::vector<std::uint8_t> before = Page(0);
        Bar(left, 3, right, 4);
        // One row above and one below the bar are included, to catch a fill that spills over.
        for (int y = 2; y <= 5; ++y)
            for (int x = 0; x < 640; ++x) {
                const std::uint8_t row = y == 3 ? 0x00 : 0xAA; // the pattern's rows 3 and 4
                const bool inside = y >= 3 && y <= 4 && x >= left && x <= right;
                ASSERT_EQ(GetPixel(x, y), inside ? ((row & (0x80 >> (x & 7))) ? 14 : 0)
                                                 : before[static_cast<std::size_t>(y * 640 + x)])
                    << left << "-" << right << ": " << x << "," << y;
            }
    }
    // An empty fill paints colour 0 whatever colour is given with it, so the 12 must not appear.
    SetFillStyle(emptyFill, 12);
    Bar(0, 0, 639, 349);
    EXPECT_EQ(Page(0), std::vector<std::uint8_t>(640 * 350, 0));
}

// Solid bars are stored sixteen pixels at a time with an overlapping last store: every width
// from 1 to 48 and a whole row, from columns on and off the sixteens, leaves exactly the bar.
TEST_F(Surface, SolidBarsOfEveryWidthTouchOnlyTheirPixels) {
    SetFillStyle(solidFill, 11);
    for (const int width : {1, 2, 7, 15, 16, 17, 31, 32, 33, 47, 48, 64, 640})
        for (const int left : {0, 1, 5, 15, 16, 63, 640 - width})
            for (const int cut : {0, 1}) { // cut: the right end past the page
                // Only bars that fit from this column are wanted; running off the page is tried
                // separately through cut.
                if (left + width > 640) continue;
                FillNoise(0, static_cast<std::uint32_t>(width * 1000 + left));
                const std::vector<std::uint8_t> before = Page(0);
                // Adding 700 takes the end past column 639 from every start, so a cut bar runs to
                // the edge whatever its width.
                const int right = cut != 0 ? left + width - 1 + 700 : left + width - 1;
                Bar(left, 100, right, 102);
                const int last = std::min(right, 639);
                for (int y = 99; y <= 103; ++y)
                    for (int x = 0; x < 640; ++x) {
                        const bool inside = y >= 100 && y <= 102 && x >= left && x <= last;
                        // The noise has no bearing on the bar's own pixels but pins down all
                        // others, including those an overlapping last store might reach.
                        ASSERT_EQ(GetPixel(x, y),
                                  inside ? 11 : before[static_cast<std::size_t>(y * 640 + x)])
                            << width << " from " << left << ": " << x << "," << y;
                    }
            }
}

// A text met before is drawn from the pixels its lines wrote then. Drawn in turn with kept texts
// and with strokes only, a run of texts (each twice in a row, in another colour and on the other
// page the second time; in every face, at sizes and user scales, justified every way, across every
// edge, a huge one mostly off the page, more texts than are kept) leaves the same pages, and every
// row a text changes counts as written.
TEST_F(Surface, KeptTextsDrawAsTheirStrokes) {
    struct TextCase {
        int font, size, mx, dx, h, v, x, y;
        std::string text;
    };
    std::vector<TextCase> cases = {
        {tripleScriptFont, 1, 1, 1, centerText, centerText, 320, 260, "The Bridge of Sighs"},
        {complexFont, 1, 1, 1, centerText, centerText, 320, 125,
         "The troll grunts: no coin, no bridge. Go and find some gold!"},
        {complexFont, 2, 1, 1, leftText, topText, -40, 2, "Main Menu"},
        {simplexFont, 3, 3, 2, rightText, bottomText, 650, 352, "Off the corner"},
        {smallFont, 1, 1, 1, leftText, centerText, 600, -3, "Top edge"},
        {complexFont, 1, 2, 3, centerText, topText, 320, 340, "Bottom\x01\xff edge"},
        {simplexFont, 1, 1, 1, leftText, topText, 10, 10, ""},
        {complexFont, 10, 1, 1, leftText, topText, -3000, 0, std::string(300, 'W')},
    };
    for (int i = 0; i < 300; ++i) // more than are kept
        cases.push_back({complexFont, 1, 1, 1, leftText, topText, i * 2, i, "Item"});
    // Index 0 holds the pages drawn with strokes only and index 1 those drawn with kept texts, in
    // the same order.
    std::array<std::vector<std::vector<std::uint8_t>>, 2> pagesSeen;
    for (const bool keep : {false, true}) {
        // Each run begins anew with InitGraph and the same noise, so that only the switch differs
        // between them.
        SetKeptTexts(keep);
        InitGraph();
        FillNoise(0, 7);
        FillNoise(1, 8);
        std::array<bool, 350> rows{};
        for (const TextCase& c : cases)
            for (int round = 0; round < 2; ++round) {
                const int page = round;
                SetActivePage(page);
                SetColor(round == 0 ? 14 : 3);
                SetTextStyle(c.font, 0, c.size);
                SetUserCharSize(c.mx, c.dx, c.mx, c.dx);
                SetTextJustify(c.h, c.v);
                // Takes the rows already marked, so that the call after the drawing reports what
                // OutTextXY wrote and not the noise or earlier texts.
                TakeWrittenRows(page, rows);
                const auto read = [page] { // without counting the page as written
                    const auto p = ReadPage(page);
                    return std::vector<std::uint8_t>(p.begin(), p.end());
                };
                // Read through ReadPage, because PagePixels would itself mark the page as written
                // and hide a row that OutTextXY failed to mark.
                const std::vector<std::uint8_t> before = read();
                OutTextXY(c.x, c.y, c.text);
                const std::vector<std::uint8_t> after = read();
                rows.fill(false);
                TakeWrittenRows(page, rows);
                for (std::size_t y = 0; y < rows.size(); ++y) {
                    // The check goes one way only: a row may be marked without changing, but an
                    // unmarked row must be the same as before.
                    if (rows[y]) continue;
                    ASSERT_TRUE(std::equal(before.begin() + static_cast<long>(y * 640),
                                           before.begin() + static_cast<long>(y * 640 + 640),
                                           after.begin() + static_cast<long>(y * 640)))
                        << c.text.substr(0, 20) << ": row " << y << " changed, not written";
                }
                pagesSeen[keep ? 1 : 0].push_back(after);
            }
    }
    // Later tests expect the kept texts to be on.
    SetKeptTexts(true);
    ASSERT_EQ(pagesSeen[0].size(), pagesSeen[1].size());
    // Two pages were pushed per text, one for each round, so i / 2 is the text's index in cases.
    for (std::size_t i = 0; i < pagesSeen[0].size(); ++i)
        ASSERT_EQ(pagesSeen[0][i], pagesSeen[1][i]) << "text " << i / 2;
}

TEST_F(Surface, LinesIncludeBothEndsAndClipAbsurdCoordinates) {
    SetColor(5);
    Line(10, 10, 20, 15);
    EXPECT_EQ(GetPixel(10, 10), 5);
    EXPECT_EQ(GetPixel(20, 15), 5);
    int count = 0;
    for (auto p : PagePixels(0)) count += p == 5;
    // The line runs 10 columns across and 5 rows down, so it has one pixel in each of the columns
    // 10 to 20.
    EXPECT_EQ(count, 11);

    ClearDevice();
    SetColor(3);
    Line(-1000, -1000, 1000, 1000);
    // The difference between these ends is 2^32 - 1, more than an int holds, so clipping has to
    // work in a wider type.
    Line(INT_MIN, 200, INT_MAX, 200);
    Line(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    // The diagonals lie on x = y, so clipping must not shift them by even a pixel; the rows end at
    // 349, before the columns do.
    for (int i = 0; i < 350; ++i) EXPECT_EQ(GetPixel(i, i), 3);
    for (int x = 0; x < 640; ++x) EXPECT_EQ(GetPixel(x, 200), 3);
    EXPECT_EQ(GetPixel(-1, -1), 0);
    EXPECT_EQ(GetPixel(640, 0), 0);
}

TEST_F(Surface, DrawingGoesToTheActivePageAndTheShownPageIsSeen) {
    SetActivePage(1);
    PutPixel(1, 1, 4);
    SetActivePage(7); // no such page: unchanged
    EXPECT_EQ(GetActivePage(), 1);
    EXPECT_EQ(GetPixel(1, 1), 4);
    // 641 is row 1, column 1: the pixel set on page 1 must not show on page 0.
    EXPECT_EQ(PagePixels(0)[641], 0);
    // Only pages 0 and 1 exist; another number gives an empty span.
    EXPECT_TRUE(PagePixels(2).empty());

    // A pixel's colour goes through two tables: the palette sends 4 to DAC entry 40, and the entry
    // gives red, green and blue.
    SetPalette(4, 40);
    DacWriteIndex(40);
    for (std::uint8_t v : {std::uint8_t{63}, std::uint8_t{0}, std::uint8_t{21}}) DacWriteData(v);
    std::vector<std::uint8_t> rgb(640 * 350 * 3);
    // Page 1 is still the active one, so this shows that rendering follows the visual page alone.
    SetVisualPage(0);
    RenderShownPage(rgb);
    EXPECT_EQ(rgb[641 * 3], 0); // page 0 is blank, colour 0 is black
    SetVisualPage(1);
    RenderShownPage(rgb);
    // Six-bit levels are stretched to eight bits: 63 becomes 255 and 21 becomes 85.
    EXPECT_EQ(rgb[641 * 3], 255);
    EXPECT_EQ(rgb[641 * 3 + 1], 0);
    EXPECT_EQ(rgb[641 * 3 + 2], 85);
}

TEST_F(Surface, DacIndexAdvancesAfterEachTripleAndWraps) {
    // The count runs on across tests, so only the difference is compared.
    const std::uint64_t before = DacDataWrites();
    DacWriteIndex(254);
    // Three full triples: entry 254, entry 255, and then entry 0 after the wrap. The last level,
    // 0xFF, is cut to 63.
    const std::uint8_t levels[] = {1, 2, 3, 4, 5, 6, 7, 8, 0xFF};
    for (std::uint8_t v : levels) DacWriteData(v);
    EXPECT_EQ(DacDataWrites() - before, 9u);
    EXPECT_EQ((DacEntry(254)), (DacColour{1, 2, 3}));
    EXPECT_EQ((DacEntry(255)), (DacColour{4, 5, 6}));
    EXPECT_EQ((DacEntry(0)), (DacColour{7, 8, 63})); // levels keep six bits

    DacWriteIndex(9);
    // This lone level must be dropped; were it kept, the entry would end up as 10, 11, 12.
    DacWriteData(10);
    DacWriteIndex(9); // a new index starts a new triple
    for (std::uint8_t v : {std::uint8_t{11}, std::uint8_t{12}, std::uint8_t{13}}) DacWriteData(v);
    EXPECT_EQ((DacEntry(9)), (DacColour{11, 12, 13}));
}

// A record unpacks to its pixels, and the unpacked pixels draw what the record draws in copy
// mode, wherever they fall.
// Both ways: with the fast images PutPixels stores thirty-two pixels at a time where the
// processor has AVX2, without them sixteen.
TEST_F(Surface, UnpackedPixelsDrawAsTheirRecord) {
    for (const bool fast : {true, false})
        for (const auto [w, h] :
             {std::array{1, 1}, std::array{7, 3}, std::array{8, 5}, std::array{9, 2},
              std::array{31, 2}, std::array{32, 3}, std::array{33, 2}, std::array{37, 21},
              std::array{64, 40}, std::array{65, 3}, std::array{100, 4}}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << (fast ? " fast" : " plain"));
            SetFastImages(fast);
            const auto rec = MakeRecord(w, h, static_cast<std::uint32_t>(w * 31 + h));
            // 0xEE is no colour from 0 to 15, so any pixel UnpackImage left out would fail the
            // comparison.
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h), 0xEE);
            ASSERT_TRUE(UnpackImage(rec, pixels));
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(pixels[static_cast<std::size_t>(y * w + x)], ImagePixel(rec, x, y))
                        << x << "," << y;
            for (const auto [x, y] :
                 {std::array{0, 0}, std::array{3, 7}, std::array{-5, -3}, std::array{630, 345},
                  std::array{-20, 100}, std::array{600, -20}, std::array{639, 349},
                  std::array{640, 0}, std::array{-64, 0}, std::array{INT_MIN, INT_MIN},
                  std::array{INT_MAX, 5}, std::array{5, INT_MAX}}) {
                // Both pages start from the same noise, so comparing them whole also catches
                // pixels touched outside the picture.
                FillNoise(0, 7);
                FillNoise(1, 7);
                SetActivePage(0);
                PutImage(x, y, rec, copyPut);
                SetActivePage(1);
                PutPixels(x, y, w, h, pixels);
                ASSERT_EQ(Page(1), Page(0)) << "at " << x << "," << y;
            }
            SetActivePage(0);
        }
    SetFastImages(true);
    const auto rec = MakeRecord(9, 2, 1);
    std::vector<std::uint8_t> wrong(17, 0xEE);
    // 17 bytes where 18 are needed: the call reports failure and leaves the buffer as it was,
    // which the next line checks.
    EXPECT_FALSE(UnpackImage(rec, wrong)); // not 9 x 2 bytes
    EXPECT_EQ(wrong, std::vector<std::uint8_t>(17, 0xEE));
    EXPECT_FALSE(UnpackImage(ImageRecord(rec).first(rec.size() - 1), wrong));
    ClearDevice();
    PutPixels(0, 0, 9, 2, wrong); // fewer bytes than 9 x 2: nothing drawn
    // 40 by 4 is 160 bytes, so this one is drawn; 0xF3 shows as colour 3.
    PutPixels(0, 0, 40, 4, std::vector<std::uint8_t>(160, 0xF3)); // values keep four bits
    EXPECT_EQ(GetPixel(3, 3), 3);
    EXPECT_EQ(GetPixel(39, 0), 3);
    EXPECT_EQ(GetPixel(40, 0), 0);
}

// The fast paths (records packed sixteen pixels at a time, the pixels of records met before
// kept) and the plain one make the same records and the same pages: every width from 1 to 48
// and a wide one, at places on the page, across each edge and off it, in every mode; a record
// put again, changed in place, or saved again into the same buffer over a changed page.
TEST_F(Surface, FastImagesMatchPlainImages) {
    struct Place {
        int x, y;
    };
    const Place places[] = {{0, 0},   {5, 9},     {-3, 2},    {-17, -4}, {613, 300}, {627, 340},
                            {631, 7}, {320, 345}, {-40, 100}, {639, 0},  {-900, 0},  {200, -1}};
    std::vector<int> widths(48);
    for (std::size_t i = 0; i < widths.size(); ++i) widths[i] = static_cast<int>(i) + 1;
    // Wider than the 640 columns of the page, so a picture can be cut at both sides at once.
    widths.push_back(653);
    // Runs the same drawing plain first and then fast, and leaves the fast images on. The function
    // passed in must set up all it reads, as the second run starts from the state the first one
    // left.
    const auto both = [](const std::function<std::vector<std::uint8_t>()>& run) {
        SetFastImages(false);
        auto plain = run();
        SetFastImages(true);
        return std::pair{plain, run()};
    };
    std::vector<std::uint8_t> saved;
    for (const int w : widths)
        for (const Place& p : places) {
            SCOPED_TRACE(testing::Message() << w << " wide at " << p.x << "," << p.y);
            const auto [plainRecord, fastRecord] = both([&] {
                // Refilled for each run, so a byte that one path fails to write cannot pass by
                // holding the other path's result.
                saved.assign(ImageSize(p.x, p.y, p.x + w - 1, p.y + 4), 0xAA);
                FillNoise(0, static_cast<std::uint32_t>(w * 7 + p.x));
                GetImage(p.x, p.y, p.x + w - 1, p.y + 4, saved);
                FillNoise(1, 3);
                SetActivePage(1);
                PutImage(p.x, p.y, saved, xorPut);
                SetActivePage(0);
                FillNoise(0, static_cast<std::uint32_t>(w * 5 + p.y)); // saved again, same buffer
                // The buffer has the same address and size but now holds other pixels; a fast path
                // that went by those alone would draw the first picture again below.
                GetImage(p.x, p.y, p.x + w - 1, p.y + 4, saved);
                SetActivePage(1);
                // One column to the right of the first drawing, so the record meets the page at
                // another alignment.
                PutImage(p.x + 1, p.y, saved, copyPut);
                SetActivePage(0);
                // Record and page are returned as one vector, so a single comparison covers both
                // what was saved and what was drawn.
                auto out = saved;
                const auto page = Page(1);
                out.insert(out.end(), page.begin(), page.end());
                return out;
            });
            ASSERT_EQ(fastRecord, plainRecord);
            const auto record = MakeRecord(w, 5, static_cast<std::uint32_t>(w + p.y));
            for (int mode : {copyPut, xorPut, orPut, andPut, notPut}) {
                const auto [plainPage, fastPage] = both([&] {
                    // A copy for each run, because the byte changed below would otherwise carry
                    // over into the next one.
                    auto rec = record;
                    FillNoise(0, 5);
                    PutImage(p.x, p.y, rec, mode);
                    PutImage(p.x + 2, p.y + 1, rec, mode); // met before
                    // The index falls in the pixel data even for the smallest record: at width 1
                    // it has 26 bytes, data in 4 to 23, and byte 17 is changed.
                    rec[4 + rec.size() / 2] ^= 0x5A;       // changed in place
                    PutImage(p.x, p.y + 2, rec, mode);
                    return Page(0);
                });
                ASSERT_EQ(fastPage, plainPage) << "mode " << mode;
            }
        }
}

// The line as it was first drawn: every pixel's minor coordinate divided out in 128 bits.
__extension__ using Wide = __int128;
// Gives the minor coordinate rounded to the nearest pixel, with halves going up, by taking the
// floor of (2 * steps * dMinor + dMajor) / (2 * dMajor). From 10,10 to 20,15 at x = 11 that is 20
// / 20 = 1, so y is 11. dMajor must be above zero. The doubled product can pass 64 bits, hence the
// wide type.
int MinorAt(std::int64_t major, std::int64_t major1, std::int64_t minor1, std::int64_t dMajor,
            std::int64_t dMinor) {
    const Wide num = static_cast<Wide>(major - major1) * dMinor * 2 + dMajor;
    const Wide den = static_cast<Wide>(dMajor) * 2;
    Wide q = num / den;
    // Division in C++ rounds toward zero, but a floor is needed for lines that go up. With dMajor
    // 10 and dMinor -8, one step gives -6 / 20, which truncates to 0 and is corrected to -1.
    if ((num % den != 0) && ((num < 0) != (den < 0))) --q;
    // Both limits lie off the page, so a distant coordinate stays invisible while fitting into an
    // int.
    return static_cast<int>(std::clamp<Wide>(minor1 + q, -1, 1 << 20));
}
// Walks along the longer axis and asks MinorAt for the other coordinate, so each step gives one
// pixel and the line has no gaps. The differences are taken in 64 bits because the ends may be
// INT_MIN and INT_MAX.
void DividedLine(int x1, int y1, int x2, int y2, int colour) {
    const std::int64_t dx = static_cast<std::int64_t>(x2) - x1;
    const std::int64_t dy = static_cast<std::int64_t>(y2) - y1;
    if (std::abs(dx) >= std::abs(dy)) {
        // Swapping the ends makes dMajor positive, and gives a line the same pixels whichever end
        // is named first.
        if (dx < 0) return DividedLine(x2, y2, x1, y1, colour);
        // Since dx is the longer side, zero here means both are zero: a single point, which would
        // otherwise divide by zero.
        if (dx == 0) return PutPixel(x1, y1, colour);
        // Only the major axis is clipped to the page; PutPixel is left to drop points whose minor
        // coordinate falls outside.
        for (std::int64_t x = std::max<std::int64_t>(x1, 0);
             x <= std::min<std::int64_t>(x2, screenWidth - 1); ++x)
            PutPixel(static_cast<int>(x), MinorAt(x, x1, y1, dx, dy), colour);
    } else {
        // dy cannot be zero here, as it is longer than dx.
        if (dy < 0) return DividedLine(x2, y2, x1, y1, colour);
        for (std::int64_t y = std::max<std::int64_t>(y1, 0);
             y <= std::min<std::int64_t>(y2, screenHeight - 1); ++y)
            PutPixel(MinorAt(y, y1, x1, dy, dx), static_cast<int>(y), colour);
    }
}

// Stepped lines put the same pixels as divided ones: every short segment in every direction
// from places on, at and off the edges, and long and absurd ones.
TEST_F(Surface, SteppedLinesMatchDividedLines) {
    std::vector<std::array<int, 4>> segments;
    for (const auto [x, y] : {std::array{5, 7}, std::array{-10, 3}, std::array{633, 343},
                              std::array{320, -5}, std::array{200, 349}})
        for (int dy = -24; dy <= 24; ++dy)
            for (int dx = -24; dx <= 24; ++dx) segments.push_back({x, y, x + dx, y + dy});
    std::uint32_t seed = 17;
    // Two noise bytes give 0 to 65535, which is brought into the range and shifted down by a
    // third: a range of 4000 yields -1333 to 2666, so ends fall on every side of the page.
    auto coordinate = [&](int range) {
        return static_cast<int>((Noise(seed) << 8 | Noise(seed)) %
                                static_cast<std::uint32_t>(range)) -
               range / 3;
    };
    for (int i = 0; i < 2000; ++i)
        segments.push_back(
            {coordinate(4000), coordinate(3000), coordinate(4000), coordinate(3000)});
    // Pairs the extremes of int with page edges and moderate values, to strain the arithmetic of
    // both drawings.
    for (const int a : {INT_MIN, -100000, 0, 639, INT_MAX})
        for (const int b : {INT_MIN, -7, 349, 100000, INT_MAX}) {
            segments.push_back({a, b, b, a});
            segments.push_back({a, 100, b, 200});
            segments.push_back({300, a, 310, b});
        }
    for (const auto& s : segments) {
        // The line under test goes on page 0 and the divided one on page 1, each cleared first so
        // that nothing is left from the previous segment.
        SetActivePage(0);
        ClearDevice();
        SetColor(9);
        Line(s[0], s[1], s[2], s[3]);
        SetActivePage(1);
        ClearDevice();
        DividedLine(s[0], s[1], s[2], s[3], 9);
        ASSERT_TRUE(std::equal(PagePixels(0).begin(), PagePixels(0).end(), PagePixels(1).begin()))
            << s[0] << "," << s[1] << " to " << s[2] << "," << s[3];
    }
}

// Every call that may draw moves the page-write count; reading does not.
TEST_F(Surface, DrawingCallsMoveThePageWriteCount) {
    const auto rec = MakeRecord(9, 4, 3);
    std::vector<std::uint8_t> buffer(ImageSize(0, 0, 8, 3));
    // 9 by 4 pixels, exactly the size the PutPixels case names; with fewer bytes nothing would be
    // drawn.
    const std::vector<std::uint8_t> pixels(36, 5);
    struct Case {
        const char* call;
        std::function<void()> run;
        // PagePixels counts as writing because it hands out pixels that can be changed, while
        // ReadPage gives the same page without moving the count.
        bool writes;
    };
    const Case cases[] = {
        {"ClearDevice", [] { ClearDevice(); }, true},
        {"Bar", [] { Bar(1, 1, 5, 5); }, true},
        {"Line", [] { Line(0, 0, 9, 9); }, true},
        {"PutPixel", [] { PutPixel(3, 3, 3); }, true},
        {"PutImage", [&] { PutImage(2, 2, rec, orPut); }, true},
        {"PutPixels", [&] { PutPixels(2, 2, 9, 4, pixels); }, true},
        {"OutTextXY", [] { OutTextXY(9, 9, "Ab"); }, true},
        {"PagePixels", [] { PagePixels(1)[0] = 1; }, true},
        {"GetPixel", [] { (void)GetPixel(3, 3); }, false},
        {"GetImage", [&] { GetImage(0, 0, 8, 3, buffer); }, false},
        {"ReadPage", [] { (void)ReadPage(0)[5]; }, false},
        {"TextWidth", [] { (void)TextWidth("Ab"); }, false},
        {"SetVisualPage", [] { SetVisualPage(1); }, false},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = PageWrites();
        c.run();
        // Only whether the count moved is compared, since one call may move it by more than one.
        EXPECT_EQ(PageWrites() != before, c.writes) << c.call;
    }
}

} // namespace

namespace {

TEST(WindowLayout, ThePictureIsFourByThreeCentredWithABorderAndEvenColumnsWhenClose) {
    struct Case {
        int w, h;
        PictureArea picture;
    };
    // At 1920 by 1080 the picture is 1280 by 960, twice 640 columns, with half of the remaining
    // 640 and 120 as margins. At 1000 by 600 no multiple of 640 is close enough, so it becomes 752
    // by 564. Odd remainders round down: 81 spare columns give x = 40.
    for (const Case& c : {Case{1361, 1021, {40, 30, 1280, 960}}, Case{680, 510, {20, 15, 640, 480}},
                          Case{1000, 600, {124, 18, 752, 564}}, Case{700, 900, {30, 210, 640, 480}},
                          Case{1920, 1080, {320, 60, 1280, 960}}}) {
        const PictureArea p = PictureRect(c.w, c.h);
        EXPECT_EQ(p.x, c.picture.x) << c.w << "x" << c.h;
        EXPECT_EQ(p.y, c.picture.y) << c.w << "x" << c.h;
        EXPECT_EQ(p.width, c.picture.width) << c.w << "x" << c.h;
        EXPECT_EQ(p.height, c.picture.height) << c.w << "x" << c.h;
    }
    for (int w = 1; w < 3000; w += 37)
        for (int h = 1; h < 2000; h += 41) {
            const PictureArea p = PictureRect(w, h);
            ASSERT_GT(p.width, 0);
            // Whole pixels cannot always keep four by three exactly, so the cross products may
            // differ by up to 4.
            ASSERT_NEAR(p.width * 3, p.height * 4, 4) << w << "x" << h;
            // In a window smaller than 4 by 3 the picture need not fit; there only its positive
            // width and its shape are checked.
            if (w >= 4 && h >= 3) {
                ASSERT_GE(p.x, 0) << w << "x" << h;
                ASSERT_GE(p.y, 0) << w << "x" << h;
                ASSERT_LE(p.x + p.width, w);
                ASSERT_LE(p.y + p.height, h);
            }
        }
}

} // namespace
