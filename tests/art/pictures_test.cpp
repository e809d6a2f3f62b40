// The linked picture sets: every record's size, every mask against its picture, and the colours
// each picture may use.

#include <gtest/gtest.h>

#include <bitset>
#include <string>
#include <vector>

#include "common/game_palette.h"
#include "common/image_record.h"
#include "content/frontend_pictures.h"
#include "content/pictures.h"
#include "frontend/title.h"

namespace {

// Compares the linked image records with size tables and scans their pixels through ImageWidth,
// ImageHeight and ImagePixel. AllPictures pairs each record with its name and expected size for
// the header test, ColoursUsed reduces a record to the set of its colours, and ExpectMaskFits
// walks a mask and its picture together. The other tests measure the figures themselves: feet on
// the bottom row, contrast with the room grounds, and the common line of the logo letters.
// Pictures are counted from 1 throughout.
struct Expected {
    std::string name;
    ImageRecord record;
    int width, height;
};

// Colour 0, the ground, counts as a used colour as well. A pixel value above 15 would make set
// throw, which fails the test.
std::bitset<16> ColoursUsed(ImageRecord rec) {
    std::bitset<16> used;
    for (int y = 0; y < ImageHeight(rec); ++y)
        for (int x = 0; x < ImageWidth(rec); ++x)
            used.set(static_cast<std::size_t>(ImagePixel(rec, x, y)));
    return used;
}

// Names a picture in failure messages, such as "hero 3".
std::string Entry(const char* table, std::size_t i) {
    return std::string(table) + " " + std::to_string(i);
}

// The size tables start with an empty pair, so that row i belongs to picture i and the loops can
// run from 1.
std::vector<Expected> AllPictures() {
    std::vector<Expected> all;
    for (std::size_t i = 1; i <= 8; ++i) all.push_back({Entry("hero", i), heroPictures[i], 40, 43});
    const int scene[9][2] = {{},       {597, 91}, {361, 110}, {39, 65}, {39, 65},
                             {39, 65}, {39, 65},  {36, 48},   {36, 48}};
    for (std::size_t i = 1; i <= 8; ++i)
        all.push_back({Entry("scene", i), scenePictures[i], scene[i][0], scene[i][1]});
    for (std::size_t i = 1; i <= 10; ++i) {
        // Pictures 1 to 7 are 12 by 12, picture 8 is 11 by 12, and 9 and 10 are 17 by 13.
        const int w = i == 8 ? 11 : i >= 9 ? 17 : 12, h = i >= 9 ? 13 : 12;
        all.push_back({Entry("small", i), smallPictures[i], w, h});
    }
    const int objects[32][2] = {
        {},       {30, 31}, {27, 35}, {28, 32}, {22, 30}, {39, 37}, {56, 28}, {19, 31},
        {33, 33}, {28, 32}, {18, 39}, {18, 40}, {41, 30}, {48, 30}, {27, 25}, {51, 17},
        {53, 38}, {44, 15}, {36, 41}, {55, 31}, {56, 37}, {39, 43}, {34, 14}, {47, 20},
        {58, 33}, {57, 19}, {33, 34}, {49, 33}, {23, 31}, {37, 8},  {36, 27}, {23, 38}};
    for (std::size_t i = 1; i <= 31; ++i)
        all.push_back({Entry("object", i), objectPictures[i], objects[i][0], objects[i][1]});
    const int characters[23][2] = {{},       {53, 89}, {51, 83}, {40, 79},  {46, 69},  {44, 74},
                                   {50, 76}, {51, 73}, {56, 96}, {55, 96},  {57, 99},  {51, 79},
                                   {46, 77}, {41, 59}, {54, 98}, {40, 84},  {87, 62},  {35, 68},
                                   {31, 66}, {31, 69}, {43, 71}, {99, 100}, {145, 130}};
    for (std::size_t i = 1; i <= 22; ++i)
        all.push_back(
            {Entry("character", i), characterPictures[i], characters[i][0], characters[i][1]});
    all.push_back({"title", titlePicture, 640, 54});
    all.push_back({"scores", scoresPicture, 170, 17});
    all.push_back({"enter name", enterNamePicture, 187, 20});
    const int letters[8][2] = {{},       {87, 82}, {73, 64}, {30, 64},
                               {55, 68}, {61, 64}, {63, 65}, {62, 75}};
    for (std::size_t i = 1; i <= 7; ++i)
        all.push_back({Entry("logo", i), logoLetters[i], letters[i][0], letters[i][1]});
    return all;
}

TEST(Pictures, EveryRecordHasItsSizeAndLength) {
    for (const Expected& e : AllPictures()) {
        SCOPED_TRACE(e.name);
        // The four header bytes are read next, so a shorter record has to stop the test here.
        ASSERT_GE(e.record.size(), 4u);
        // The header holds width and height less one, low byte first: the title's 640 is stored as
        // 639, the bytes 0x7F and 0x02.
        EXPECT_EQ(e.record[0] | (e.record[1] << 8), e.width - 1);
        EXPECT_EQ(e.record[2] | (e.record[3] << 8), e.height - 1);
        EXPECT_EQ(e.record.size(), ImageRecordBytes(e.width, e.height));
    }
    EXPECT_EQ(smallPictures[8].size(),
              smallPictures[4].size()); // 11 and 12 wide take 2 bytes a row
    // Slot 0 only fills the place before picture 1.
    EXPECT_TRUE(heroPictures[0].empty());
}

// Where a mask is 15 its picture is 0; inside the figure the mask is 0, or (coin) the figure's
// colour.
void ExpectMaskFits(const std::string& name, ImageRecord mask, ImageRecord picture,
                    bool ownColours) {
    // The assertions below leave only this function when they fail, so the caller goes on to its
    // next pair.
    SCOPED_TRACE(name);
    // A mask may be narrower than its picture, as shot 4's is (11 against 12); the picture's
    // columns beyond it must then be 0.
    ASSERT_LE(ImageWidth(mask), ImageWidth(picture));
    ASSERT_EQ(ImageHeight(mask), ImageHeight(picture));
    int figure = 0;
    for (int y = 0; y < ImageHeight(picture); ++y) {
        for (int x = 0; x < ImageWidth(picture); ++x) {
            const int p = ImagePixel(picture, x, y);
            if (x >= ImageWidth(mask)) {
                ASSERT_EQ(p, 0) << "picture outside its mask at " << x << "," << y;
                continue;
            }
            const int m = ImagePixel(mask, x, y);
            // With ownColours a 15 in the mask can be clear ground or the figure's own colour 15,
            // and the picture decides. Mask 15 over picture 15 counts as figure; mask 15 over
            // picture 3 lands here and fails.
            if (m == 15 && !(ownColours && p == 15)) {
                ASSERT_EQ(p, 0) << "picture shows through a clear mask at " << x << "," << y;
            } else {
                ASSERT_EQ(m, ownColours ? p : 0) << "mask at " << x << "," << y;
                ++figure;
            }
        }
    }
    // More than a fifth must be figure: of 12 by 12 pixels, 144 / 5 is 28, so at least 29. The
    // next check wants at least one pixel that is not figure.
    EXPECT_GT(figure, ImageWidth(picture) * ImageHeight(picture) / 5) << "figure too small";
    EXPECT_LT(figure, ImageWidth(picture) * ImageHeight(picture)) << "mask has no clear pixels";
}

TEST(Pictures, MasksFitTheirPictures) {
    // Odd numbers are the masks, each followed by its picture: 1 masks 2, and 7 masks 8.
    for (std::size_t i = 1; i <= 8; i += 2)
        ExpectMaskFits(Entry("hero", i), heroPictures[i], heroPictures[i + 1], false);
    ExpectMaskFits("creature right", scenePictures[5], scenePictures[3], false);
    ExpectMaskFits("creature left", scenePictures[6], scenePictures[4], false);
    ExpectMaskFits("ghost", scenePictures[8], scenePictures[7], false);
    // The masks 5 to 8 lie four places after their pictures 1 to 4.
    for (std::size_t i = 1; i <= 4; ++i)
        ExpectMaskFits(Entry("shot", i), smallPictures[i + 4], smallPictures[i], false);
    ExpectMaskFits("coin", smallPictures[10], smallPictures[9], true);
}

TEST(Pictures, FrontEndPicturesKeepToTheirColours) {
    struct Case {
        const char* name;
        ImageRecord record;
        std::bitset<16> allowed;
    };
    // Builds the colour set from a list, so that the cases below can name their colours by number.
    const auto set = [](std::initializer_list<int> cs) {
        std::bitset<16> b;
        for (int c : cs) b.set(static_cast<std::size_t>(c));
        return b;
    };
    std::vector<Case> cases{{"title", titlePicture, set({1, 3, 4, 6, 10})},
                            {"scores", scoresPicture, set({0, 4, 15})},
                            {"enter name", enterNamePicture, set({0, 1, 14})}};
    for (std::size_t i = 1; i <= 7; ++i) cases.push_back({"logo", logoLetters[i], set({0, 2})});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::bitset<16> used = ColoursUsed(c.record);
        // Whatever remains after taking out the allowed colours is foreign to the picture.
        EXPECT_EQ((used & ~c.allowed).count(), 0u) << used;
        // A logo letter must show both of its colours, so a flat block fails. The others need
        // three, and the title may leave two of its five unused.
        EXPECT_GE(used.count(), c.allowed.count() == 2 ? 2u : 3u) << used;
    }
}

// Copied pictures: drawn, not blank, and characters stand on their bottom row.
TEST(Pictures, ObjectsAndCharactersAreDrawings) {
    for (std::size_t i = 1; i <= 31; ++i) {
        SCOPED_TRACE(Entry("object", i));
        // The ground counts here, so an object needs at least two colours besides 0 if it has any
        // ground.
        EXPECT_GE(ColoursUsed(objectPictures[i]).count(), 3u);
    }
    for (std::size_t i = 1; i <= 22; ++i) {
        SCOPED_TRACE(Entry("character", i));
        const ImageRecord c = characterPictures[i];
        EXPECT_GE(ColoursUsed(c).count(), 4u);
        int feet = 0;
        // Adds 1 for every bottom-row pixel that is not ground; three or more pass.
        for (int x = 0; x < ImageWidth(c); ++x) feet += ImagePixel(c, x, ImageHeight(c) - 1) != 0;
        EXPECT_GT(feet, 2) << "nothing stands on the bottom row";
    }
}

// Characters and objects are copied onto the room with their colour-0 ground, which is grey in
// some rooms and dark cyan in others: a figure drawn mostly in colours close to either ground
// melts into it (a grey rat on a grey floor). Colour 11 shows black during play.
TEST(Pictures, FiguresStandOutOnBothRoomBackgrounds) {
    const PaletteEntry grounds[] = {{20, 20, 20}, {0, 40, 40}};
    // Squared distance in the palette's red, green and blue, so no root is needed. Against the
    // grey ground (20, 20, 20), the colour (30, 20, 20) gives 100 and blends, while (35, 20, 20)
    // gives 225 and just stands out. Black is far from both grounds, with 1200 and 3200.
    const auto blends = [](int colour, const PaletteEntry& ground) {
        const PaletteEntry c =
            colour == 11 ? PaletteEntry{0, 0, 0} : gamePalette[static_cast<std::size_t>(colour)];
        const int dr = c.red - ground.red, dg = c.green - ground.green, db = c.blue - ground.blue;
        return dr * dr + dg * dg + db * db < 15 * 15; // 6-bit levels
    };
    std::vector<std::pair<std::string, ImageRecord>> figures;
    for (std::size_t i = 1; i <= 31; ++i)
        figures.emplace_back(Entry("object", i), objectPictures[i]);
    for (std::size_t i = 1; i <= 22; ++i)
        figures.emplace_back(Entry("character", i), characterPictures[i]);
    for (const auto& [name, rec] : figures) {
        for (const PaletteEntry& ground : grounds) {
            // Only the grey ground has any red, which is enough to name it.
            SCOPED_TRACE(name + (ground.red ? " on grey" : " on dark cyan"));
            int figure = 0, blending = 0;
            for (int y = 0; y < ImageHeight(rec); ++y)
                for (int x = 0; x < ImageWidth(rec); ++x) {
                    const int p = ImagePixel(rec, x, y);
                    // Ground pixels are no part of the figure and would otherwise lower the
                    // blending share.
                    if (p == 0) continue;
                    ++figure;
                    blending += blends(p, ground);
                }
            // A blank picture would pass the next check as 0 <= 0.
            ASSERT_GT(figure, 0);
            // At most a quarter may blend, reckoned without division: of 1000 figure pixels 250
            // pass and 251 fail.
            EXPECT_LE(blending * 4, figure) << blending << " of " << figure << " pixels blend in";
        }
    }
}

// Share of ink among the pixels of the figure's silhouette: those next to the ground that
// surrounds it (reached from the picture's edge), not the ground seen through a wheel's spokes
// or between an arm and the body, nor the picture's edge itself, where feet are cut.
double InkOnTheSilhouette(ImageRecord rec) {
    const int w = ImageWidth(rec), h = ImageHeight(rec);
    std::vector<char> outside(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    const auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    std::vector<std::pair<int, int>> todo;
    for (int x = 0; x < w; ++x) todo.insert(todo.end(), {{x, 0}, {x, h - 1}});
    for (int y = 0; y < h; ++y) todo.insert(todo.end(), {{0, y}, {w - 1, y}});
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || x >= w || y < 0 || y >= h || outside[at(x, y)] || ImagePixel(rec, x, y) != 0)
            continue;
        outside[at(x, y)] = 1;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    int edge = 0, ink = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (ImagePixel(rec, x, y) == 0) continue;
            bool onEdge = false;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= 0 && nx < w && ny >= 0 && ny < h && outside[at(nx, ny)]) onEdge = true;
            }
            if (!onEdge) continue;
            ++edge;
            ink += ImagePixel(rec, x, y) == 11;
        }
    return edge == 0 ? 0.0 : static_cast<double>(ink) / edge;
}

// A figure copied onto a room is held apart from any ground by its ink outline: at least three
// quarters of its silhouette is ink, the rest glints, sparks and whiskers over the edge.
TEST(Pictures, FiguresAreOutlinedInInk) {
    for (std::size_t i = 1; i <= 31; ++i)
        EXPECT_GE(InkOnTheSilhouette(objectPictures[i]), 0.75) << Entry("object", i);
    for (std::size_t i = 1; i <= 22; ++i)
        EXPECT_GE(InkOnTheSilhouette(characterPictures[i]), 0.75) << Entry("character", i);
}

// Every object carries the mark that tells a thing to take from the scenery around it: a white
// glint on the ground at the top left of its box and a dithered shadow under it, ink between two
// pixels of ground on its two bottom rows.
TEST(Pictures, ObjectsCarryAGlintAndAShadow) {
    for (std::size_t i = 1; i <= 31; ++i) {
        SCOPED_TRACE(Entry("object", i));
        const ImageRecord rec = objectPictures[i];
        const int w = ImageWidth(rec), h = ImageHeight(rec);
        const auto at = [&](int x, int y) {
            return x < 0 || x >= w || y < 0 || y >= h ? 0 : ImagePixel(rec, x, y);
        };
        bool glint = false, shadow = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (at(x, y) == 15 && x < w / 2 && y < h / 2)
                    glint = glint || at(x - 1, y) == 0 || at(x, y - 1) == 0;
                if (at(x, y) == 11 && y >= h - 2)
                    shadow = shadow || (at(x - 1, y) == 0 && at(x + 1, y) == 0);
            }
        EXPECT_TRUE(glint) << "no glint at the top left";
        EXPECT_TRUE(shadow) << "no shadow under it";
    }
}

// The logo word on the title: its letters stand on one line, nothing of them below it but the
// tail of the g (picture 4), so no stray mark hangs under a letter or a letter floats above.
TEST(Pictures, LogoLettersStandOnOneLine) {
    // Stays -1 until the first letter other than picture 4 sets it; the later letters are held to
    // that row.
    int line = -1;
    for (const LogoLetter& letter : logoPlacement) {
        SCOPED_TRACE("logo picture " + std::to_string(letter.picture));
        const ImageRecord rec = logoLetters[static_cast<std::size_t>(letter.picture)];
        int lowest = -1;
        // Rows run downwards, so the last drawn pixel met is the lowest one. Adding letter.y turns
        // it into a row of the title, where letters of different heights can be compared.
        for (int y = 0; y < ImageHeight(rec); ++y)
            for (int x = 0; x < ImageWidth(rec); ++x)
                if (ImagePixel(rec, x, y) != 0) lowest = letter.y + y;
        ASSERT_GE(lowest, 0);
        // Comes after the check for a blank letter, so picture 4 must still have something drawn.
        if (letter.picture == 4) continue;
        if (line < 0) line = lowest;
        EXPECT_EQ(lowest, line);
    }
    EXPECT_LT(line, 350);
}

} // namespace
