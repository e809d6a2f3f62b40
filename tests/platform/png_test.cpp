// The PNG writer: what it writes reads back, and pictures it cannot write are refused.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/png.h"
#include "tests/support/scratch_folder.h"

namespace {

// Reads a PNG back through libpng's simplified interface as four bytes a pixel, so that the tests
// can compare pictures with what the writer was given. One test writes a 3 by 2 picture in the
// three layouts and checks its pixels; the others expect false and a message that holds the path.
// On a failed read the result is empty and width and height keep their old values, so callers
// check the size first.
std::vector<std::uint8_t> ReadRgba(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return rgba;
}

class PngWriter : public ::testing::Test {
  protected:
    ScratchFolder scratch{"png", ScratchFolder::stayOutside};
    // Initialised from scratch, so the order of these two members matters.
    std::filesystem::path dir = scratch.Path();
};

TEST_F(PngWriter, EveryLayoutReadsBackAsWritten) {
    const std::array<PngColour, 3> map = {{{10, 20, 30, 255}, {200, 100, 0, 255}, {0, 0, 0, 0}}};
    const std::array<std::uint8_t, 6> indices = {0, 1, 2, 2, 1, 0};
    const std::array<std::uint8_t, 6 * 3> rgb = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                 10, 11, 12, 13, 14, 15, 16, 17, 18};
    std::array<std::uint8_t, 6 * 4> rgba{};
    // The largest value is 23 * 10 = 230, which still fits a byte.
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(i * 10);
    std::string error;
    const std::string indexed = dir / "indexed.png", plain = dir / "rgb.png", alpha = dir / "a.png";
    ASSERT_TRUE(WriteIndexedPng(indexed, 3, 2, indices, map, error)) << error;
    ASSERT_TRUE(WriteRgbPng(plain, 3, 2, rgb, error)) << error;
    ASSERT_TRUE(WriteRgbaPng(alpha, 3, 2, rgba, error)) << error;
    int w = 0, h = 0;
    const auto a = ReadRgba(indexed, w, h);
    // 3 * 2 pixels of 4 bytes make 24. An ASSERT, because the loop below would read past the end
    // of a shorter result.
    ASSERT_EQ(a.size(), 24u);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    for (std::size_t i = 0; i < 6; ++i) {
        // Pixel 1 has index 1 and must come back as 200, 100, 0, 255; index 2 checks that a
        // transparent colour keeps its alpha of 0.
        const PngColour& c = map[indices[i]];
        EXPECT_EQ((std::array{a[i * 4], a[i * 4 + 1], a[i * 4 + 2], a[i * 4 + 3]}),
                  (std::array{c.red, c.green, c.blue, c.alpha}))
            << i;
    }
    const auto b = ReadRgba(plain, w, h);
    ASSERT_EQ(b.size(), 24u);
    // Steps by 4 through the result and by 3 through the source, as the reader adds an alpha byte
    // that rgb lacks.
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(b[i * 4 + k], rgb[i * 3 + k]) << i;
    EXPECT_EQ(ReadRgba(alpha, w, h), std::vector(rgba.begin(), rgba.end()));
}

TEST_F(PngWriter, NamesAFileItCannotCreate) {
    const std::string path = dir / "no such folder" / "x.png";
    std::string error;
    // Three bytes are right for one RGB pixel, so the missing folder is the sole reason to fail.
    EXPECT_FALSE(WriteRgbPng(path, 1, 1, std::array<std::uint8_t, 3>{}, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

TEST_F(PngWriter, RefusesPicturesItCannotWriteWithAMessageNamingTheFile) {
    const std::array<PngColour, 2> map = {{{0, 0, 0, 255}, {255, 255, 255, 255}}};
    // Wrong in two ways: the 2 lies past a map of two colours, and four bytes fall short of the 12
    // that a 2 by 2 RGB picture needs.
    const std::array<std::uint8_t, 4> pixels = {0, 1, 2, 0};
    const std::string path = dir / "bad.png";
    struct Case {
        const char* what;
        std::function<bool(std::string&)> write;
    };
    const Case cases[] = {
        {"an index past the map",
         [&](std::string& e) { return WriteIndexedPng(path, 2, 2, pixels, map, e); }},
        {"an empty map",
         [&](std::string& e) { return WriteIndexedPng(path, 2, 2, pixels, {}, e); }},
        {"too few pixels", [&](std::string& e) { return WriteRgbPng(path, 2, 2, pixels, e); }},
        {"no size", [&](std::string& e) { return WriteRgbaPng(path, 0, 0, {}, e); }},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(c.write(error)) << c.what;
        EXPECT_NE(error.find(path), std::string::npos) << c.what << ": " << error;
        // The rows share one path, so a refused picture must leave no file, not even a partly
        // written one.
        EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
    }
}

} // namespace
