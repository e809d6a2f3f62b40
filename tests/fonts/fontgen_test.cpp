// The glyph converter: a face read whole from one file can take chosen glyphs from another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/files.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// A glyph file of all 95 printable characters, each with the given bounds (as .jhf letters) and
// one stroke.
void WriteFace(const fs::path& path, const std::string& bounds, const std::string& stroke) {
    std::ofstream out(path);
    // The count is in pairs of letters, the bounds being the first pair: "RRSS" gives 1 + 4 / 2 =
    // 3. It must stay a single digit to keep the columns of the format.
    for (int i = 0; i < 95; ++i)
        out << "    " << (i % 10) << "  " << 1 + stroke.size() / 2 << bounds << stroke << "\n";
}

class FontGen : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteFace(dir / "base.jhf", "QS", "RRSS");  // bounds -1..1
        WriteFace(dir / "other.jhf", "MW", "RPRT"); // bounds -5..5
    }

    // Runs the converter on the arguments; the output file's text, or "" when it failed.
    std::string Run(const std::string& args) {
        const fs::path out = dir / "out.cpp";
        fs::remove(out);
        const std::string command = std::string(FONTGEN) + " " + out.string() + " " + args + " >" +
                                    (dir / "log").string() + " 2>&1";
        if (std::system(command.c_str()) != 0) return "";
        return ReadFile(out);
    }
    // The glyph table line of character code ch in the generated text.
    static std::string GlyphLine(const std::string& text, int ch) {
        const std::string tag = "}, // " + std::to_string(ch) + "\n";
        const auto end = text.find(tag);
        if (end == std::string::npos) return "";
        return text.substr(text.rfind('\n', end) + 1, end - text.rfind('\n', end));
    }
    std::string Base() const { return "face=" + (dir / "base.jhf").string(); }
    std::string Other(const std::string& chars) const {
        return "face:" + chars + "=" + (dir / "other.jhf").string();
    }

    ScratchFolder scratch{"fontgen", ScratchFolder::stayOutside};
    fs::path dir = scratch.Path();
};

TEST_F(FontGen, ListedGlyphsComeFromTheOtherFile) {
    const std::string text = Run(Base() + " " + Other("A-Cx"));
    ASSERT_FALSE(text.empty());
    struct Case {
        char ch;
        const char* bounds;
    };
    // The list means A to C and x; the neighbours @, D and y must keep the base face's bounds.
    for (const Case& c :
         {Case{'@', "{-1, 1,"}, Case{'A', "{-5, 5,"}, Case{'B', "{-5, 5,"}, Case{'C', "{-5, 5,"},
          Case{'D', "{-1, 1,"}, Case{'x', "{-5, 5,"}, Case{'y', "{-1, 1,"}}) {
        SCOPED_TRACE(std::string(1, c.ch));
        // The bounds must begin at the fifth character of the line, so the same numbers further
        // along do not count.
        EXPECT_EQ(GlyphLine(text, c.ch).find(c.bounds), 4u) << GlyphLine(text, c.ch);
    }
}

TEST_F(FontGen, TrackingWidensEveryGlyphOfItsFaceOnTheRight) {
    const std::string text = Run(Base() + " face+3");
    ASSERT_FALSE(text.empty());
    // The base bounds are -1 and 1; tracking of 3 moves the right one to 4 and leaves the left
    // one.
    for (char ch : {' ', 'A', 'z', '~'}) EXPECT_EQ(GlyphLine(text, ch).find("{-1, 4,"), 4u) << ch;
    EXPECT_TRUE(Run(Base() + " other+3").empty()) << "tracking for an unknown face";
    EXPECT_TRUE(Run(Base() + " face+x").empty()) << "tracking that is no number";
    EXPECT_TRUE(Run(Base() + " face+200").empty()) << "tracking out of range";
}

TEST_F(FontGen, BadGlyphListsStopTheConversion) {
    // The plain face must convert, or the empty results below would prove nothing about their
    // arguments.
    EXPECT_FALSE(Run(Base()).empty());
    EXPECT_TRUE(Run(Base() + " " + Other("Z-A")).empty()) << "reversed range";
    EXPECT_TRUE(Run(Other("A") + " " + Base()).empty()) << "glyphs before their face";
    EXPECT_TRUE(Run(Base() + " " + Base()).empty()) << "the same face twice";
    EXPECT_TRUE(Run(Base() + " face:A=" + (dir / "missing.jhf").string()).empty());
}

} // namespace
