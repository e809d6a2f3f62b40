// The launcher with stand-in programs: where it finds them, which folder it runs them in, what
// it makes there, its options, and its sequence.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "shell.h"

namespace {

// Each stand-in logs its word, its folder and the display choices it sees; the front end exits
// with the next of STANDIN_CODES (1 when they run out), the game with STANDIN_GAME_CODE (0 when
// unset). The front end also adds a line to the table file in its folder.
constexpr const char* standInFrontend =
    "#!/bin/sh\n"
    "echo \"frontend $* in $(pwd -P) full=${TRAID_FULLSCREEN:-} scale=${TRAID_SCALE:-}\" >> "
    "\"$STANDIN_LOG\"\n"
    "echo played >> ZUNKGTAB.DAT\n"
    "n=$(grep -c '^frontend' \"$STANDIN_LOG\")\n"
    "i=1\n"
    "for code in $STANDIN_CODES; do [ \"$i\" -eq \"$n\" ] && exit \"$code\"; i=$((i + 1)); done\n"
    "exit 1\n";
// With STANDIN_SWITCH set, the game also writes it into the file named by TRAID_DISPLAY_STATE.
// Unset or empty, it touches no file, and the launcher sees no change of display.
constexpr const char* standInGame =
    "#!/bin/sh\n"
    "echo \"game $* in $(pwd -P) full=${TRAID_FULLSCREEN:-} scale=${TRAID_SCALE:-}\" >> "
    "\"$STANDIN_LOG\"\n"
    "[ -z \"${STANDIN_SWITCH:-}\" ] || echo \"$STANDIN_SWITCH\" > \"$TRAID_DISPLAY_STATE\"\n"
    "exit \"${STANDIN_GAME_CODE:-0}\"\n";
const std::vector<std::string> dataFiles = {"ZUNK4DAT.GFX", "ZUNK42.DAT"};

class Launcher : public ShellTest {
  public:
    void SetUp() override {
        ShellTest::SetUp();
        // Launch changes into elsewhere and points HOME at home, so both have to exist before the
        // first run.
        fs::create_directories(root / "home");
        fs::create_directories(root / "elsewhere");
    }

    void Programs(const fs::path& dir) const {
        WriteFile(dir / "frontend", standInFrontend);
        WriteFile(dir / "game", standInGame);
        MakeExecutable(dir / "frontend");
        MakeExecutable(dir / "game");
    }
    // copy_file refuses to overwrite, so a test that builds the same layout again has to remove
    // the old tree first.
    void PutLauncher(const fs::path& dir) const {
        fs::create_directories(dir);
        fs::copy_file(LAUNCHER_SCRIPT, dir / "traid");
        MakeExecutable(dir / "traid");
    }
    // Each file's text follows from its name, which lets a test tell which file it reads through a
    // link and write an equal copy by hand.
    void Data(const fs::path& dir) const {
        for (const std::string& name : dataFiles) WriteFile(dir / name, name + " contents\n");
    }
    // The programs and data files beside the launcher, as in the build's stage folder.
    fs::path Stage(bool withData = true) const {
        // PutLauncher comes first because it creates the folder. Without data the launcher has its
        // programs beside it but no reason to run in that folder.
        const fs::path dir = root / "stage";
        PutLauncher(dir);
        Programs(dir);
        if (withData) Data(dir);
        return dir / "traid";
    }
    // An installed tree under root/prefix.
    fs::path Installed() const {
        // Programs and data lie in folders of their own, away from bin, so the launcher has to
        // find them from its own place in the tree.
        const fs::path prefix = root / "prefix";
        PutLauncher(prefix / "bin");
        Programs(prefix / "libexec/thicket-raid");
        Data(prefix / "share/thicket-raid");
        return prefix / "bin/traid";
    }

    // Runs the launcher from root/elsewhere with HOME=root/home, no XDG_DATA_HOME (unless env
    // sets it) and no display choices of its own.
    Outcome Launch(const fs::path& launcher, const std::string& args = "",
                   const std::string& env = "", const std::string& codes = "1") const {
        // env applies its assignments from left to right, so a HOME or XDG_DATA_HOME in env
        // overrides what comes before it. The codes are quoted to stay one value, as in
        // STANDIN_CODES='0 1', while env and args are left bare so that they can hold several
        // words.
        return Shell(
            "cd elsewhere && env -u XDG_DATA_HOME -u TRAID_FULLSCREEN -u TRAID_SCALE HOME=" +
            Quoted((root / "home").string()) + " STANDIN_LOG=" +
            Quoted((root / "log.txt").string()) + " STANDIN_CODES=" + Quoted(codes) + " " + env +
            " " + Quoted(launcher.string()) + " " + args);
    }
    std::string Log() const { return ReadFile(root / "log.txt"); }
    std::string Line(const std::string& program, const std::string& word, const fs::path& folder,
                     const std::string& display = "full= scale=") const {
        return program + " " + word + " in " + folder.string() + " " + display + "\n";
    }
    // Where the player's files go when HOME is set and XDG_DATA_HOME is not.
    fs::path UserFolder() const { return root / "home/.local/share/thicket-raid"; }
};

// A program that fails is named with its code on one line, and the launcher's own exit is not 0;
// a failing game does not stop the sequence (the front end offers 0 without its hand-off).
TEST_F(Launcher, RunsTheProgramsInTurnUntilTheFrontEndSaysStop) {
    struct Case {
        const char* codes;
        const char* gameCode;
        std::vector<const char*> words; // f: frontend, g: game
        int exitCode;
        const char* err; // standard error, whole
    };
    // The front end's 0 asks for a game and 1 is the normal end. With "0 1" it runs with BEGIN,
    // the game follows, and the second front end, now with NEXT, ends it. Any other code of the
    // front end stops the sequence and becomes the launcher's. A game's failure is reported and
    // kept: game code 5 with a normal end gives 5. 137 is 128 + 9, so it is reported as signal 9.
    const Case cases[] = {
        {"1", "0", {"f BEGIN"}, 0, ""},
        {"2", "0", {"f BEGIN"}, 2, "traid: frontend ended with code 2\n"},
        {"3", "0", {"f BEGIN"}, 3, "traid: frontend ended with code 3\n"},
        {"0 1", "0", {"f BEGIN", "g BEGIN", "f NEXT"}, 0, ""},
        {"0 0 1", "0", {"f BEGIN", "g BEGIN", "f NEXT", "g BEGIN", "f NEXT"}, 0, ""},
        {"0 106",
         "0",
         {"f BEGIN", "g BEGIN", "f NEXT"},
         106,
         "traid: frontend ended with code 106\n"},
        {"0 3",
         "3",
         {"f BEGIN", "g BEGIN", "f NEXT"},
         3,
         "traid: game ended with code 3\ntraid: frontend ended with code 3\n"},
        {"0 1", "5", {"f BEGIN", "g BEGIN", "f NEXT"}, 5, "traid: game ended with code 5\n"},
        {"0 0 1",
         "1",
         {"f BEGIN", "g BEGIN", "f NEXT", "g BEGIN", "f NEXT"},
         1,
         "traid: game ended with code 1\ntraid: game ended with code 1\n"},
        {"0 1",
         "137",
         {"f BEGIN", "g BEGIN", "f NEXT"},
         137,
         "traid: game was ended by signal 9\n"},
    };
    const fs::path launcher = Installed();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.codes) + ", game " + c.gameCode);
        fs::remove(root / "log.txt");
        const Outcome r =
            Launch(launcher, "", std::string("STANDIN_GAME_CODE=") + c.gameCode, c.codes);
        EXPECT_EQ(r.status, c.exitCode) << r.err;
        EXPECT_EQ(r.err, c.err);
        std::string expected;
        // The first letter picks the program and the text from the third character on is its
        // argument: "g BEGIN" is the game with BEGIN.
        for (const std::string w : c.words)
            expected += Line(w[0] == 'f' ? "frontend" : "game", w.substr(2), UserFolder());
        EXPECT_EQ(Log(), expected);
    }
}

TEST_F(Launcher, ChoosesTheFolderTheProgramsRunIn) {
    enum Layout { stage, stageWithoutData, installed };
    struct Case {
        const char* name;
        Layout layout;
        bool throughLink; // started through a link in root/links
        std::string env;
        fs::path folder; // relative to root
    };
    // A data folder variable that is empty or relative counts as not set, so the launcher falls
    // back to HOME.
    const Case cases[] = {
        {"in place", stage, false, "", "stage"},
        {"in place through a link", stage, true, "", "stage"},
        {"in place without data files: where it was started", stageWithoutData, false, "",
         "elsewhere"},
        {"installed", installed, false, "", "home/.local/share/thicket-raid"},
        {"installed through a link", installed, true, "", "home/.local/share/thicket-raid"},
        {"installed, XDG_DATA_HOME", installed, false, "XDG_DATA_HOME=" + (root / "xdg").string(),
         "xdg/thicket-raid"},
        {"installed, relative XDG_DATA_HOME ignored", installed, false, "XDG_DATA_HOME=xdg",
         "home/.local/share/thicket-raid"},
        {"installed, empty XDG_DATA_HOME ignored", installed, false,
         "XDG_DATA_HOME=", "home/.local/share/thicket-raid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case builds its tree afresh, and copying the launcher over an old one would fail.
        // The folder elsewhere stays, since each run starts in it.
        for (const char* dir : {"stage", "prefix", "links", "xdg", "home", "log.txt"})
            fs::remove_all(root / dir);
        fs::create_directories(root / "home");
        fs::path launcher = c.layout == installed ? Installed() : Stage(c.layout == stage);
        // The links folder holds nothing but the link, so the launcher finds its programs only if
        // it follows the link to its real place.
        if (c.throughLink) {
            fs::create_directories(root / "links");
            fs::create_symlink(launcher, root / "links/traid");
            launcher = root / "links/traid";
        }
        const Outcome r = Launch(launcher, "", c.env);
        EXPECT_EQ(r.status, 0) << r.err;
        // Launch's default code is 1, so the front end runs once and the log is that single line.
        EXPECT_EQ(Log(), Line("frontend", "BEGIN", root / c.folder));
        EXPECT_FALSE(fs::exists(root / "elsewhere/home")) << "a relative HOME was used";
        EXPECT_TRUE(fs::exists(root / c.folder / "ZUNKGTAB.DAT"));
        // Outcome in place, no per-user folder appears.
        if (c.layout != installed) {
            EXPECT_FALSE(fs::exists(root / "home/.local"));
        }
    }
}

TEST_F(Launcher, InstalledKeepsTheUserFilesInTheUserFolderAndLinksTheData) {
    const fs::path launcher = Installed();
    const fs::path share = root / "prefix/share/thicket-raid";
    // A link left by an installation elsewhere is replaced.
    fs::create_directories(UserFolder());
    // The target does not exist. Such a link looks missing to a test that follows it, yet still
    // takes up the name.
    fs::create_symlink(root / "gone/ZUNK42.DAT", UserFolder() / "ZUNK42.DAT");
    // The second run meets the links the first one made and has to accept them without an error.
    for (int run = 0; run < 2; ++run) {
        const Outcome r = Launch(launcher);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    for (const std::string& name : dataFiles) {
        SCOPED_TRACE(name);
        // read_symlink throws on anything that is not a link, so this check must end the test
        // first.
        ASSERT_TRUE(fs::is_symlink(UserFolder() / name));
        EXPECT_EQ(fs::read_symlink(UserFolder() / name), share / name);
        EXPECT_EQ(ReadFile(UserFolder() / name), name + " contents\n");
    }
    // The table file grows in the user folder; nothing is written into the installed tree.
    EXPECT_EQ(ReadFile(UserFolder() / "ZUNKGTAB.DAT"), "played\nplayed\n");
    // Folders are listed as well as files, so even an empty folder made during the runs would show
    // up. Sorting makes up for the open order of the walk.
    std::vector<std::string> tree;
    for (const auto& e : fs::recursive_directory_iterator(root / "prefix"))
        tree.push_back(fs::relative(e.path(), root / "prefix").string());
    std::sort(tree.begin(), tree.end());
    EXPECT_EQ(tree, (std::vector<std::string>{"bin", "bin/traid", "libexec", "libexec/thicket-raid",
                                              "libexec/thicket-raid/frontend",
                                              "libexec/thicket-raid/game", "share",
                                              "share/thicket-raid", "share/thicket-raid/ZUNK42.DAT",
                                              "share/thicket-raid/ZUNK4DAT.GFX"}));
}

TEST_F(Launcher, StopsWithAClearMessageWhenItCannotSetUp) {
    // The set-ups are lambdas without captures, which is what lets them be stored as plain
    // function pointers. They get the fixture as t and fill in the launcher to start and any
    // environment changes.
    struct Case {
        const char* name;
        void (*prepare)(const Launcher&, fs::path& launcher, std::string& env);
        const char* message;
    };
    const Case cases[] = {
        {"no programs",
         [](const Launcher& t, fs::path& launcher, std::string&) {
             // Only the launcher itself goes into this folder, with neither the in-place nor the
             // installed programs within reach.
             t.PutLauncher(t.root / "lonely");
             launcher = t.root / "lonely/traid";
         },
         "cannot find the programs frontend and game"},
        {"installed data file missing",
         [](const Launcher& t, fs::path& launcher, std::string&) {
             launcher = t.Installed();
             fs::remove(t.root / "prefix/share/thicket-raid/ZUNK42.DAT");
         },
         "ZUNK42.DAT is missing"},
        {"no HOME and no XDG_DATA_HOME",
         [](const Launcher& t, fs::path& launcher, std::string& env) {
             launcher = t.Installed();
             // Launch has set HOME by then, and -u takes it out again before the launcher starts.
             env = "-u HOME";
         },
         "neither XDG_DATA_HOME nor HOME is set"},
        {"a relative HOME and no XDG_DATA_HOME",
         [](const Launcher& t, fs::path& launcher, std::string& env) {
             launcher = t.Installed();
             env = "HOME=home";
         },
         "neither XDG_DATA_HOME nor HOME is set"},
        {"an empty HOME and a relative XDG_DATA_HOME",
         [](const Launcher& t, fs::path& launcher, std::string& env) {
             // Both variables are present, but neither holds a full path, which is treated as if
             // they were not set.
             launcher = t.Installed();
             env = "HOME= XDG_DATA_HOME=xdg";
         },
         "neither XDG_DATA_HOME nor HOME is set"},
        {"user folder cannot be made",
         [](const Launcher& t, fs::path& launcher, std::string& env) {
             launcher = t.Installed();
             // A plain file stands where the parent folder should be. Creating a folder below it
             // fails for root too, which permission bits would not ensure.
             WriteFile(t.root / "afile", "");
             env = "XDG_DATA_HOME=" + (t.root / "afile").string();
         },
         "cannot create or write the folder"},
        {"a folder where a data file goes",
         [](const Launcher& t, fs::path& launcher, std::string&) {
             launcher = t.Installed();
             // A folder is neither an old link to replace nor a file of the player's to keep, so
             // the launcher has to stop.
             fs::create_directories(t.UserFolder() / "ZUNK4DAT.GFX");
         },
         "ZUNK4DAT.GFX is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what any of the cases may have made, so that their order does not matter.
        for (const char* dir : {"lonely", "prefix", "home", "afile", "log.txt"})
            fs::remove_all(root / dir);
        fs::create_directories(root / "home");
        fs::path launcher;
        std::string env;
        c.prepare(*this, launcher, env);
        // env -u must come before assignments: run the launcher through a second env.
        const Outcome r = Launch("env", env + " " + Quoted(launcher.string()));
        // 1 stands for a failed set-up; wrong options give 2, and a missing or refused keys or
        // recording file gives 3.
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("traid: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(root / "log.txt")) << "a program ran";
        // A relative path taken at its word would have made one of these below the folder the
        // launcher was started in.
        for (const char* made : {"elsewhere/home", "elsewhere/xdg", "elsewhere/.local"})
            EXPECT_FALSE(fs::exists(root / made)) << made;
    }
}

// A data file in the per-user folder that is not a link is the player's own: it stays, and the
// launcher says so once per run; a copy equal to the installed file stays without a word.
TEST_F(Launcher, InstalledKeepsAPlayersOwnDataFile) {
    const fs::path launcher = Installed();
    fs::create_directories(UserFolder());
    // This text differs from the installed file and earns the message. The next one equals what
    // Data wrote, byte for byte, and must pass in silence.
    WriteFile(UserFolder() / "ZUNK42.DAT", "my own rooms\n");
    WriteFile(UserFolder() / "ZUNK4DAT.GFX", "ZUNK4DAT.GFX contents\n");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The codes make three program runs, front end, game and front end, yet the message is
        // expected a single time per launch.
        const Outcome r = Launch(launcher, "", "", "0 1");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "traid: playing with your own ZUNK42.DAT in " + UserFolder().string() +
                             "; remove it to play with the installed one\n");
        for (const std::string& name : dataFiles) EXPECT_FALSE(fs::is_symlink(UserFolder() / name));
        EXPECT_EQ(ReadFile(UserFolder() / "ZUNK42.DAT"), "my own rooms\n");
    }
    // Once the player's own file is gone, the next run puts the link in its place and has nothing
    // to say.
    fs::remove(UserFolder() / "ZUNK42.DAT");
    const Outcome r = Launch(launcher);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(fs::is_symlink(UserFolder() / "ZUNK42.DAT"));
}

// Run in place from a folder it may not write to (as an unprivileged user), the launcher plays in
// the per-user folder with links to the data files beside it.
TEST_F(Launcher, InPlaceInAFolderItCannotWriteToPlaysInTheUserFolder) {
    std::string asUser;
    // Permission bits do not hold root back, so under root the launcher is started as user 65534
    // through setpriv. Without that tool the test cannot show anything and is skipped.
    if (::geteuid() == 0) {
        if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "root without setpriv";
        asUser = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    const fs::path launcher = Stage();
    // The other user needs to read and run these, whatever the umask left them with.
    for (const char* program : {"traid", "frontend", "game"})
        fs::permissions(root / "stage" / program, fs::perms(0755), fs::perm_options::replace);
    // The scratch root has to let the other user pass through to the folders below it.
    fs::permissions(root, fs::perms(0755), fs::perm_options::replace);
    // The folder the launcher is started in is closed too, so it cannot serve as a way out.
    fs::permissions(root / "elsewhere", fs::perms(0555), fs::perm_options::replace);
    fs::permissions(root / "stage", fs::perms(0555), fs::perm_options::replace);
    // The other user may not create files in the scratch root, so the log is made beforehand and
    // opened for writing by everyone.
    WriteFile(root / "log.txt", "");
    fs::permissions(root / "log.txt", fs::perms(0666), fs::perm_options::replace);
    // The per-user folder is created below home, so home has to belong to the user the launcher
    // runs as.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((root / "home").c_str(), 65534, 65534), 0);
    }
    // The first env sets the variables and the second starts setpriv, or the launcher itself when
    // not under root.
    const Outcome r = Launch("env", asUser + Quoted(launcher.string()));
    // Write access comes back before the first check, so the scratch folders can be emptied again
    // whatever the checks say.
    fs::permissions(root / "stage", fs::perms(0755), fs::perm_options::replace);
    fs::permissions(root / "elsewhere", fs::perms(0755), fs::perm_options::replace);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "traid: " + (root / "stage").string() +
                         " cannot be written, so the high scores are kept in " +
                         UserFolder().string() + "\n");
    EXPECT_EQ(Log(), Line("frontend", "BEGIN", UserFolder()));
    EXPECT_EQ(ReadFile(UserFolder() / "ZUNKGTAB.DAT"), "played\n");
    // The links lead to the data beside the launcher, since nothing is installed here.
    for (const std::string& name : dataFiles)
        EXPECT_EQ(fs::read_symlink(UserFolder() / name), root / "stage" / name);
    EXPECT_FALSE(fs::exists(root / "stage/ZUNKGTAB.DAT"));
}

TEST_F(Launcher, OptionsAndTheDisplayChoicesTheProgramsSee) {
    // The same display text is expected from both programs, because the launcher hands its choices
    // on through the environment.
    struct Case {
        const char* args;
        int status;
        const char* display; // what both programs see; nullptr: none ran
        const char* out;     // part of standard output
        const char* err;     // part of standard error
    };
    // The table of cases points into this string, so it has to live as long as they do.
    const std::string version = std::string("traid (Thicket Raid) ") + PROJECT_VERSION_TEXT + "\n";
    // --scale takes one number from 1 to 8, as a separate word or after "=", and the last one
    // given wins: 1 and then 8 gives 8. An empty value is refused like any other wrong one.
    const Case cases[] = {
        {"", 0, "full= scale=", "", ""},
        {"--fullscreen", 0, "full=1 scale=", "", ""},
        {"--scale 3", 0, "full= scale=3", "", ""},
        {"--scale=2 --fullscreen", 0, "full=1 scale=2", "", ""},
        {"--scale 1 --scale 8", 0, "full= scale=8", "", ""},
        {"--help", 0, nullptr, "Usage: traid [OPTION]...", ""},
        {"--version", 0, nullptr, version.c_str(), ""},
        {"--scale", 2, nullptr, "", "--scale needs a number"},
        {"--scale 0", 2, nullptr, "", "not '0'"},
        {"--scale 9", 2, nullptr, "", "not '9'"},
        {"--scale 12", 2, nullptr, "", "not '12'"},
        {"--scale x", 2, nullptr, "", "not 'x'"},
        {"--scale=", 2, nullptr, "", "not ''"},
        {"--scale ''", 2, nullptr, "", "not ''"},
        {"--window", 2, nullptr, "", "unknown option '--window'"},
        {"BEGIN", 2, nullptr, "", "unknown option 'BEGIN'"},
    };
    const fs::path launcher = Installed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        fs::remove(root / "log.txt");
        const Outcome r = Launch(launcher, c.args, "", "0 1");
        EXPECT_EQ(r.status, c.status) << r.err;
        if (c.display != nullptr) {
            EXPECT_EQ(Log(), Line("frontend", "BEGIN", UserFolder(), c.display) +
                                 Line("game", "BEGIN", UserFolder(), c.display) +
                                 Line("frontend", "NEXT", UserFolder(), c.display));
        } else {
            EXPECT_FALSE(fs::exists(root / "log.txt")) << "a program ran";
        }
        // Through a string_view the texts are compared, where two char pointers would compare
        // addresses. For --version the output must match as a whole and not just contain the text.
        if (std::string_view(c.args) == "--version") {
            EXPECT_EQ(r.out, c.out);
        }
        // An empty expected text is found at position 0 in any output, so cases without one pass
        // here.
        EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // Each usage error also has to point the player to the help.
        if (c.status == 2) {
            EXPECT_NE(r.err.find("traid --help"), std::string::npos);
        }
    }
}

// A full-screen switch in one program (the game's stand-in writes the session file as F11 does)
// holds for the programs after it; the session file is gone when the launcher ends.
TEST_F(Launcher, FullScreenSwitchCarriesToTheNextPrograms) {
    struct Case {
        const char* args;
        const char* switchTo;
        const char* before; // what the first front end and game see
        const char* after;  // what every later program sees
    };
    const Case cases[] = {
        {"", "1", "full=", "full=1"},
        {"--fullscreen", "0", "full=1", "full=0"},
        {"", "", "full=", "full="},
    };
    const fs::path launcher = Installed();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args) + " switched to " + c.switchTo);
        fs::remove(root / "log.txt");
        // With a temporary folder of its own for each case, the check for emptiness at the end
        // shows any file the launcher left behind.
        fs::remove_all(root / "tmp");
        fs::create_directories(root / "tmp");
        const Outcome r = Launch(
            launcher, c.args,
            "TMPDIR=" + Quoted((root / "tmp").string()) + " STANDIN_SWITCH=" + c.switchTo, "0 0 1");
        EXPECT_EQ(r.status, 0) << r.err;
        const std::string before = std::string(c.before) + " scale=";
        const std::string after = std::string(c.after) + " scale=";
        // The codes "0 0 1" give five runs. The first game makes the switch, so the two runs up to
        // then show the old state and the three after it the new one.
        EXPECT_EQ(Log(), Line("frontend", "BEGIN", UserFolder(), before) +
                             Line("game", "BEGIN", UserFolder(), before) +
                             Line("frontend", "NEXT", UserFolder(), after) +
                             Line("game", "BEGIN", UserFolder(), after) +
                             Line("frontend", "NEXT", UserFolder(), after));
        EXPECT_TRUE(fs::is_empty(root / "tmp"));
    }
}

} // namespace

namespace {

// Stand-ins that log the player's options they see, the table in their folder and the script
// they are given; given TRAID_RECORD, each writes a recording of one key at its run's number.
constexpr const char* optionStandIn =
    "#!/bin/sh\n"
    "name=${0##*/}\n"
    "if [ -n \"${TRAID_KEYS_HELP:-}\" ]; then echo 'pad.a = Ctrl'; exit 0; fi\n"
    "echo \"$name $* keys=${TRAID_KEYS:-} speed=${TRAID_SPEED:-} timer=${TRAID_TIMER:-} "
    "focus=${TRAID_PAUSE_ON_FOCUS_LOSS:-} replay=${TRAID_REPLAY:-} "
    "table=$(tr -d '\\n' < ZUNKGTAB.DAT 2>/dev/null)\" >> \"$STANDIN_LOG\"\n"
    "[ -z \"${TRAID_INPUT:-}\" ] || sed 's/^/  /' \"$TRAID_INPUT\" >> \"$STANDIN_LOG\"\n"
    "n=$(grep -c '^[fg]' \"$STANDIN_LOG\")\n"
    "[ -z \"${TRAID_RECORD:-}\" ] || printf '%s\\n# keys\\n%s press a\\n' \"$STANDIN_HEAD\" "
    "\"$n\" > \"$TRAID_RECORD\"\n"
    "[ \"$name\" = game ] && exit 0\n"
    "echo played >> ZUNKGTAB.DAT\n"
    "f=$(grep -c '^frontend' \"$STANDIN_LOG\")\n"
    "i=1\n"
    "for code in $STANDIN_CODES; do [ \"$i\" -eq \"$f\" ] && exit \"$code\"; i=$((i + 1)); done\n"
    "exit 1\n";

// The same installed tree, with both programs replaced by one script that logs the player's
// options, its score table and the input it was given.
class PlayerOptionsLauncher : public Launcher {
  public:
    fs::path Launcher() const {
        fs::path launcher = Installed();
        for (const char* name : {"frontend", "game"}) {
            const fs::path program = root / "prefix/libexec/thicket-raid" / name;
            WriteFile(program, optionStandIn);
            MakeExecutable(program);
        }
        return launcher;
    }
    std::string head =
        "# Thicket Raid recording 1: version " + std::string(PROJECT_VERSION_TEXT) + ", seed 12345";
    std::string HeadEnv() const { return "STANDIN_HEAD=" + Quoted(head); }
};

TEST_F(PlayerOptionsLauncher, OptionsReachTheProgramsAndBadOnesStopAtOnce) {
    struct Case {
        const char* args;
        int status;
        std::string frontend, game; // what the front end and the game see; empty: none ran
        const char* err;            // part of standard error
    };
    // The file is named relative to the starting folder, but the programs run in the user folder,
    // so the launcher has to hand on the full path.
    const std::string mine = (root / "elsewhere/mine.conf").string();
    const std::string none = "keys= speed= timer= focus= replay=";
    // --timer reaches the game alone, while the other options go to both programs. Speeds of 49
    // and 101 lie just outside the range, and 100 is still taken. A wrong option ends with 2, a
    // keys file that is not there with 3.
    const Case cases[] = {
        {"", 0, none, none, ""},
        {"--speed 75", 0,
         "keys= speed=75 timer= focus= replay=", "keys= speed=75 timer= focus= replay=", ""},
        {"--speed=100 --timer", 0,
         "keys= speed=100 timer= focus= replay=", "keys= speed=100 timer=1 focus= replay=", ""},
        {"--pause-on-focus-loss", 0,
         "keys= speed= timer= focus=1 replay=", "keys= speed= timer= focus=1 replay=", ""},
        {"--keys mine.conf", 0, "keys=" + mine + " speed= timer= focus= replay=",
         "keys=" + mine + " speed= timer= focus= replay=", ""},
        {"--speed 49", 2, "", "", "--speed takes a whole number from 50 to 100, not '49'"},
        {"--speed 101", 2, "", "", "not '101'"},
        {"--speed", 2, "", "", "--speed needs a percentage"},
        {"--keys", 2, "", "", "--keys needs a file name"},
        {"--keys nothere.conf", 3, "", "", "nothere.conf: there is no such file"},
        {"--record a.txt --replay b.txt", 2, "", "", "--record and --replay cannot go together"},
    };
    const fs::path launcher = Launcher();
    WriteFile(root / "elsewhere/mine.conf", "x = Ctrl\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        fs::remove(root / "log.txt");
        // Without a table from the case before, the first front end logs an empty one.
        fs::remove(UserFolder() / "ZUNKGTAB.DAT");
        const Outcome r = Launch(launcher, c.args, "", "0 1");
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        if (c.frontend.empty()) {
            EXPECT_FALSE(fs::exists(root / "log.txt")) << "a program ran";
            continue;
        }
        // A program logs the table before it adds to it, so the game sees the first front end's
        // line and the last front end still sees one "played", not two.
        EXPECT_EQ(Log(), "frontend BEGIN " + c.frontend + " table=\n" + "game BEGIN " + c.game +
                             " table=played\n" + "frontend NEXT " + c.frontend + " table=played\n");
    }

    // keys.conf in the player's folder is the keys file when none is named.
    fs::remove(root / "log.txt");
    WriteFile(UserFolder() / "keys.conf", "x = Alt\n");
    EXPECT_EQ(Launch(launcher, "", "", "1").status, 0);
    // The blank after the path makes sure the logged name ends there.
    EXPECT_NE(Log().find("keys=" + (UserFolder() / "keys.conf").string() + " "), std::string::npos)
        << Log();

    // --keys-help prints the programs' default map and plays nothing.
    fs::remove(root / "log.txt");
    // Asked for the keys help, the script prints its line and exits before it logs, so a log file
    // would mean that a program had been started to play.
    const Outcome help = Launch(launcher, "--keys-help");
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.out, "pad.a = Ctrl\n");
    EXPECT_FALSE(fs::exists(root / "log.txt"));
}

// A session's recording holds the table it started with and every run's keys under its number;
// the replay gives each program its own run, from that table, and leaves the player's alone.
TEST_F(PlayerOptionsLauncher, ASessionIsRecordedInOneFileAndReplayedRunByRun) {
    const fs::path launcher = Launcher();
    fs::create_directories(UserFolder());
    // A known text to start from: its bytes b, e, f, o, r, e and the line end are 62 65 66 6f 72
    // 65 0a, the hex digits expected in the session file.
    WriteFile(UserFolder() / "ZUNKGTAB.DAT", "before\n");
    const Outcome recorded = Launch(launcher, "--record session.txt", HeadEnv(), "0 1");
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const std::string session = ReadFile(root / "elsewhere/session.txt");
    // The script counts the programs logged so far and uses that as the time of its key, so the
    // runs' keys read 1, 2 and 3. The heading each program wrote appears once at the top, and
    // their "# keys" lines are gone.
    EXPECT_EQ(session, head + "\n# A session of traid: the high-score table it started with, then "
                              "each program run's keys\n"
                              "# table 6265666f72650a\n"
                              "# run 1: frontend BEGIN\n1 press a\n"
                              "# run 2: game BEGIN\n2 press a\n"
                              "# run 3: frontend NEXT\n3 press a\n");
    // Taken after the recording, whose two front end runs each added a line, so that any change by
    // the replay shows.
    const std::string tableAfter = ReadFile(UserFolder() / "ZUNKGTAB.DAT");

    // The script numbers its runs by counting log lines, so the replay needs an empty log.
    fs::remove(root / "log.txt");
    const Outcome replayed = Launch(launcher, "--replay session.txt", "", "0 1");
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    const std::string replay = " keys= speed= timer= focus= replay=1 table=";
    // The replay begins with the recorded "before" and not with the player's present table; the
    // front end then adds to the replay's copy, giving "beforeplayed" with the line ends removed.
    // Each run's input, indented by two blanks, is the heading and that run's own key.
    EXPECT_EQ(Log(), "frontend BEGIN" + replay + "before\n  " + head + "\n  1 press a\n" +
                         "game BEGIN" + replay + "beforeplayed\n  " + head + "\n  2 press a\n" +
                         "frontend NEXT" + replay + "beforeplayed\n  " + head + "\n  3 press a\n");
    EXPECT_EQ(ReadFile(UserFolder() / "ZUNKGTAB.DAT"), tableAfter);

    // A recording cut short ends the replay where it ends.
    WriteFile(root / "elsewhere/short.txt", session.substr(0, session.find("# run 2:")));
    fs::remove(root / "log.txt");
    // The front end's code 0 asks for a game, but the recording has no second run. The launcher
    // reports the end and still exits with 0.
    const Outcome cut = Launch(launcher, "--replay short.txt", "", "0 1");
    EXPECT_EQ(cut.status, 0) << cut.err;
    EXPECT_NE(cut.err.find("is over"), std::string::npos) << cut.err;
}

TEST_F(PlayerOptionsLauncher, AReplayRefusesWhatItCannotPlay) {
    const fs::path launcher = Launcher();
    const std::string version = PROJECT_VERSION_TEXT;
    struct Case {
        std::string file;
        std::string err; // part of standard error
    };
    // In turn: another version, no heading at all, a heading without any run lines, and runs in
    // the wrong order. In the last one the first front end does play and ends with 0, so a game is
    // due where the recording has a front end.
    const Case cases[] = {
        {"# Thicket Raid recording 1: version 0.1.0, seed 1\n# run 1: frontend BEGIN\n",
         "was recorded with Thicket Raid 0.1.0; this is Thicket Raid " + version},
        {"10 tap a\n", "is no recording of Thicket Raid"},
        {head + "\n10 tap a\n", "the recording of one program, not of a session"},
        {head + "\n# run 1: frontend BEGIN\n# run 2: frontend NEXT\n",
         "the replay went another way than its recording: run 2 is 'frontend NEXT' there, not "
         "'game BEGIN'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Written into the folder Launch starts in, so the bare name r.txt finds it.
        WriteFile(root / "elsewhere/r.txt", c.file);
        fs::remove(root / "log.txt");
        const Outcome r = Launch(launcher, "--replay r.txt", "", "0 1");
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // A recording that does not exist ends with the same code as one that is refused.
    const Outcome missing = Launch(launcher, "--replay gone.txt");
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("gone.txt: there is no such file"), std::string::npos);
}

} // namespace
