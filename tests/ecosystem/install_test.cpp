// The installed tree: `cmake --install` of this build into a scratch prefix, checked file by
// file, by the desktop validators, and by a headless run of the installed launcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "shell.h"

namespace {

// The stem of the desktop entry, metainfo and icon file names, and also the id expected inside
// them.
const std::string appId = "org.thicketraid.ThicketRaid";

// ICON_SIZES is text with the sizes separated by blanks. Reading stops at its end or at the first
// word that is not a number.
std::vector<int> IconSizes() {
    std::istringstream in(ICON_SIZES);
    std::vector<int> sizes;
    for (int s = 0; in >> s;) sizes.push_back(s);
    return sizes;
}

// The value of key in the [Desktop Entry] group.
std::string DesktopValue(const std::string& entry, const std::string& key) {
    std::istringstream in(entry);
    bool inMain = false;
    for (std::string line; std::getline(in, line);) {
        // Each group header switches the flag on or off, so a key of the same name in another
        // group is passed over.
        if (!line.empty() && line[0] == '[') inMain = line == "[Desktop Entry]";
        // rfind with position 0 is a "starts with" test. The "=" belongs to the pattern, so
        // looking for Icon does not stop at a longer key that begins the same way.
        if (inMain && line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    }
    return {};
}

// The text after the first open up to the next close, or empty when either is missing: in
// "<id>x</id>" open is at 0 and close at 5, which leaves 5 - 0 - 4 = 1 character.
std::string Between(const std::string& text, const std::string& open, const std::string& close) {
    const std::size_t a = text.find(open);
    if (a == std::string::npos) return {};
    const std::size_t b = text.find(close, a + open.size());
    return b == std::string::npos ? std::string{}
                                  : text.substr(a + open.size(), b - a - open.size());
}

// command -v exits with 0 when the shell can find the tool; the validator tests skip themselves
// otherwise.
bool Have(const ShellTest& s, const std::string& tool) {
    return s.Shell("command -v " + tool).status == 0;
}

// Every test gets an installation of its own under the scratch root, so one that plays or changes
// files cannot disturb another.
class Installed : public ShellTest {
  public:
    std::string Unzipped(const fs::path& file) const {
        return Shell("gzip -dc " + Quoted(file.string())).out;
    }
    void SetUp() override {
        ShellTest::SetUp();
        prefix = root / "prefix";
        const Outcome r = Shell(Quoted(CMAKE_PROGRAM) + " --install " + Quoted(BUILD_DIR) +
                                " --prefix " + Quoted(prefix.string()));
        ASSERT_EQ(r.status, 0) << r.out << r.err;
    }
    fs::path prefix;
};

TEST_F(Installed, TreeHoldsTheLauncherProgramsDataAndDesktopFiles) {
    // The full list of installed files: one too many fails the test as well as one missing, so a
    // new install rule needs its line here.
    std::vector<std::string> expected = {
        "bin/traid",
        "libexec/thicket-raid/frontend",
        "libexec/thicket-raid/game",
        "share/thicket-raid/ZUNK4DAT.GFX",
        "share/thicket-raid/ZUNK42.DAT",
        "share/applications/" + appId + ".desktop",
        "share/metainfo/" + appId + ".metainfo.xml",
        "share/man/man6/traid.6.gz",
        "share/doc/thicket-raid/README.md",
        "share/doc/thicket-raid/ACKNOWLEDGEMENT",
        "share/doc/thicket-raid/copyright",
        "share/doc/thicket-raid/changelog.gz",
    };
    for (int size : IconSizes())
        expected.push_back("share/icons/hicolor/" + std::to_string(size) + "x" +
                           std::to_string(size) + "/apps/" + appId + ".png");
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(prefix))
        if (!e.is_directory()) files.push_back(fs::relative(e.path(), prefix).string());
    // A directory walk comes in no fixed order, so both lists are sorted before they are compared.
    std::sort(files.begin(), files.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected);

    for (const char* program :
         {"bin/traid", "libexec/thicket-raid/frontend", "libexec/thicket-raid/game"}) {
        // The execute bit for others is the one that lets users besides the owner and group start
        // an installed program.
        const fs::perms p = fs::status(prefix / program).permissions();
        EXPECT_NE(p & fs::perms::others_exec, fs::perms::none) << program;
    }
    for (const char* data : {"ZUNK4DAT.GFX", "ZUNK42.DAT"}) {
        const std::string installed = ReadFile(prefix / "share/thicket-raid" / data);
        // Two empty texts would compare equal below, so emptiness is ruled out first.
        EXPECT_FALSE(installed.empty()) << data;
        EXPECT_EQ(installed, ReadFile(fs::path(BUILD_DIR) / "stage" / data)) << data;
    }
    EXPECT_NE(ReadFile(prefix / "share/doc/thicket-raid/ACKNOWLEDGEMENT").find("Hershey"),
              std::string::npos);
}

TEST_F(Installed, IconsAreSquareRgbaPngsOfTheirSize) {
    // With no sizes the loop would check nothing and the test would pass.
    ASSERT_FALSE(IconSizes().empty());
    for (int size : IconSizes()) {
        SCOPED_TRACE(size);
        const std::string png =
            ReadFile(prefix / ("share/icons/hicolor/" + std::to_string(size) + "x" +
                               std::to_string(size) + "/apps/" + appId + ".png"));
        // 33 bytes are the 8-byte signature and the whole IHDR chunk: 4 for its length, 4 for its
        // type, 13 of data and 4 of checksum. The reads below stay inside them.
        ASSERT_GE(png.size(), 33u);
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
        EXPECT_EQ(png.substr(12, 4), "IHDR");
        auto word = [&](std::size_t at) {
            std::uint32_t v = 0;
            // PNG numbers are stored high byte first: 0, 0, 1, 0 gives 256. The cast keeps bytes
            // from 0x80 up from being sign-extended where char is signed.
            for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(png[at + i]);
            return v;
        };
        EXPECT_EQ(word(16), static_cast<std::uint32_t>(size));
        EXPECT_EQ(word(20), static_cast<std::uint32_t>(size));
        EXPECT_EQ(png[24], 8); // bit depth
        EXPECT_EQ(png[25], 6); // RGBA
    }
}

TEST_F(Installed, DesktopEntryMetainfoAndIconsNameEachOther) {
    const std::string entry = ReadFile(prefix / ("share/applications/" + appId + ".desktop"));
    const std::string metainfo = ReadFile(prefix / ("share/metainfo/" + appId + ".metainfo.xml"));
    const std::string exec = DesktopValue(entry, "Exec");
    // Drops the arguments after the program's name. Without a blank, find gives npos and substr
    // keeps the whole text.
    EXPECT_TRUE(fs::exists(prefix / "bin" / exec.substr(0, exec.find(' ')))) << exec;
    EXPECT_EQ(DesktopValue(entry, "Icon"), appId);
    EXPECT_EQ(DesktopValue(entry, "Terminal"), "false");
    EXPECT_EQ(Between(metainfo, "<id>", "</id>"), appId);
    EXPECT_EQ(Between(metainfo, "<launchable type=\"desktop-id\">", "</launchable>"),
              appId + ".desktop");
    EXPECT_EQ(Between(metainfo, "<binary>", "</binary>"), "traid");
    // The metainfo, the man page and the changelog each carry the version in their own text, so a
    // new project version has to be entered in all three.
    const std::string version = PROJECT_VERSION_TEXT;
    EXPECT_NE(metainfo.find("<release version=\"" + version + "\""), std::string::npos);
    EXPECT_NE(
        Unzipped(prefix / "share/man/man6/traid.6.gz").find("\"Thicket Raid " + version + "\""),
        std::string::npos);
    // Position 0 demands that the changelog's first entry is the one for this version; an older
    // entry further down does not count.
    EXPECT_EQ(Unzipped(prefix / "share/doc/thicket-raid/changelog.gz")
                  .rfind("thicket-raid (" + version + ") ", 0),
              0u);
    EXPECT_NE(metainfo.find("<project_license>MIT</project_license>"), std::string::npos);
}

TEST_F(Installed, DesktopEntryPassesDesktopFileValidate) {
    if (!Have(*this, "desktop-file-validate"))
        GTEST_SKIP() << "desktop-file-validate is missing (Debian package desktop-file-utils)";
    const Outcome r =
        Shell("desktop-file-validate " +
              Quoted((prefix / ("share/applications/" + appId + ".desktop")).string()));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    // Remarks that leave the exit code at 0 fail the test too.
    EXPECT_EQ(r.out + r.err, "");
}

TEST_F(Installed, MetainfoPassesAppstreamcliValidate) {
    if (!Have(*this, "appstreamcli"))
        GTEST_SKIP() << "appstreamcli is missing (Debian package appstream)";
    // --no-net keeps the result independent of the network.
    const Outcome r =
        Shell("appstreamcli validate --no-net " +
              Quoted((prefix / ("share/metainfo/" + appId + ".metainfo.xml")).string()));
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

TEST_F(Installed, ManPageFormatsWithoutWarnings) {
    if (!Have(*this, "groff")) GTEST_SKIP() << "groff is missing (Debian package groff-base)";
    // -z drops the formatted page and -ww turns all warnings on. A warning does not change the
    // exit code, so the check that matters is the empty standard error.
    const Outcome r = Shell("gzip -dc " + Quoted((prefix / "share/man/man6/traid.6.gz").string()) +
                            " | groff -man -z -ww");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

// A whole headless cycle: title, "s", a game closed at once, the score's title run closed.
TEST_F(Installed, LauncherPlaysInTheUserFolderAndLeavesTheTreeAlone) {
    // The player's files are expected here, outside the prefix; the last loop confirms that no
    // score table turned up in the installed tree.
    const fs::path user = root / "data/thicket-raid";
    const Outcome r = PlayHeadlessCycle(prefix / "bin/traid");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.err, "");
    // Only the quitting banner: no fatal report of a missing data file.
    EXPECT_EQ(r.out.find("ERROR"), std::string::npos) << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    EXPECT_TRUE(fs::is_regular_file(user / "ZUNKGTAB.DAT"));
    EXPECT_FALSE(fs::exists(user / "ZUNKTMP.DAT")); // handed over and deleted
    // The data files are reached through links with absolute targets, so they are not copied for
    // each player.
    for (const char* data : {"ZUNK4DAT.GFX", "ZUNK42.DAT"})
        EXPECT_EQ(fs::read_symlink(user / data), prefix / "share/thicket-raid" / data);
    for (const auto& e : fs::recursive_directory_iterator(prefix))
        EXPECT_EQ(e.path().filename().string().rfind("ZUNKGTAB", 0), std::string::npos);
}

} // namespace
