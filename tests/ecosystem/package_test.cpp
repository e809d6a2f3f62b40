// The Debian package made by `cpack -G DEB` from this build (the ctest package_build): its name and
// control fields, its tree unpacked into a scratch root, the unpacked launcher's version and a
// headless cycle, and lintian's verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "shell.h"

namespace {

class Package : public ShellTest {
  public:
    void SetUp() override {
        ShellTest::SetUp();
        for (const char* tool : {"dpkg", "dpkg-deb", "dpkg-shlibdeps", "lintian"})
            if (Shell(std::string("command -v ") + tool).status != 0)
                GTEST_SKIP() << tool
                             << " is missing (Debian packages dpkg, dpkg-dev and lintian; "
                                "scripts/setup.sh installs them)";
        const Outcome arch = Shell("dpkg --print-architecture");
        ASSERT_EQ(arch.status, 0);
        deb = fs::path(PACKAGE_DIR) / ("thicket-raid_" + std::string(PROJECT_VERSION_TEXT) + "_" +
                                       arch.out.substr(0, arch.out.find('\n')) + ".deb");
        ASSERT_TRUE(fs::is_regular_file(deb)) << deb << " (made by the ctest package_build)";
    }
    std::string Field(const std::string& name) const {
        const Outcome r = Shell("dpkg-deb -f " + Quoted(deb.string()) + " " + name);
        return r.out.substr(0, r.out.find('\n'));
    }
    fs::path deb;
};

TEST_F(Package, ControlFieldsNameTheGameItsSectionAndItsLibraries) {
    EXPECT_EQ(Field("Package"), "thicket-raid");
    EXPECT_EQ(Field("Version"), PROJECT_VERSION_TEXT);
    EXPECT_EQ(Field("Section"), "games");
    const std::string depends = Field("Depends");
    for (const char* library : {"libc6", "libsdl2-2.0-0", "libpng16-16"})
        EXPECT_NE(depends.find(library), std::string::npos) << depends;
    // A summary line and a long description of its own.
    const Outcome d = Shell("dpkg-deb -f " + Quoted(deb.string()) + " Description");
    EXPECT_GE(std::count(d.out.begin(), d.out.end(), '\n'), 5) << d.out;
}

TEST_F(Package, UnpackedTreePlaysAHeadlessCycle) {
    const fs::path tree = root / "tree";
    ASSERT_EQ(Shell("dpkg-deb -x " + Quoted(deb.string()) + " " + Quoted(tree.string())).status, 0);
    for (const char* file :
         {"usr/games/traid", "usr/libexec/thicket-raid/frontend", "usr/libexec/thicket-raid/game",
          "usr/share/thicket-raid/ZUNK4DAT.GFX", "usr/share/thicket-raid/ZUNK42.DAT",
          "usr/share/doc/thicket-raid/copyright", "usr/share/man/man6/traid.6.gz"})
        EXPECT_TRUE(fs::is_regular_file(tree / file)) << file;
    EXPECT_NE(ReadFile(tree / "usr/share/doc/thicket-raid/copyright").find("Hershey"),
              std::string::npos);

    const fs::path traid = tree / "usr/games/traid";
    const Outcome v = Shell(Quoted(traid.string()) + " --version");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, "traid (Thicket Raid) " + std::string(PROJECT_VERSION_TEXT) + "\n");

    // Title, "s", a game closed at once, the score's title closed: the table is made in the
    // player's folder.
    const Outcome r = PlayHeadlessCycle(traid);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(fs::is_regular_file(root / "data/thicket-raid/ZUNKGTAB.DAT"));
    EXPECT_FALSE(fs::exists(root / "data/thicket-raid/ZUNKTMP.DAT"));
}

// Lintian: no error at all, and no warning but those listed with a reason.
TEST_F(Package, LintianFindsNoErrorsAndNoUnlistedWarnings) {
    std::set<std::string> accepted;
    std::ifstream list(LINTIAN_ACCEPTED);
    ASSERT_TRUE(list) << LINTIAN_ACCEPTED;
    for (std::string line; std::getline(list, line);) {
        const std::string tag = line.substr(0, line.find_first_of(" \t#"));
        if (!tag.empty()) {
            EXPECT_NE(line.find('#'), std::string::npos) << "no reason given for " << tag;
            accepted.insert(tag);
        }
    }
    const Outcome r = Shell("lintian --no-tag-display-limit " + Quoted(deb.string()));
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) {
        if (line.rfind("E: ", 0) == 0) ADD_FAILURE() << line;
        if (line.rfind("W: ", 0) == 0) {
            // "W: package: tag [context]"
            const std::size_t at = line.find(": ", 3);
            const std::string rest = at == std::string::npos ? line : line.substr(at + 2);
            const std::string tag = rest.substr(0, rest.find(' '));
            EXPECT_TRUE(accepted.count(tag)) << line;
        }
    }
}

} // namespace
