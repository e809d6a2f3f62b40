// Draws every picture source of content/art at the size its picture list gives:
// artdraw <content/art folder> [<output folder>] (the output folder defaults to the first).

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "drawings.h"
#include "tools/artkit/picture_list.h"
#include "tools/artkit/png_io.h"

namespace {

using namespace art;

// Which function draws which picture source; the sizes come from the picture lists.
struct Drawing {
    // Must equal the set's folder, a slash and the name in its picture list, since main matches
    // the two as plain strings.
    std::string file; // under content/art
    std::function<void(Image&)> draw;
};

// The folders of content/art, each with its picture list.
constexpr std::array<std::string_view, 2> pictureSets{"game", "frontend"};

// Pads to match the numbered file names: 7 gives "07", 31 stays "31".
std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

void Mirrored(Image& c, void (*draw)(Image&)) {
    draw(c);
    // Replaces the whole image, not just its pixels, which is one reason main checks the size
    // again after drawing.
    c = MirrorX(c);
}

std::vector<Drawing> AllDrawings() {
    std::vector<Drawing> list;
    list.push_back({"game/hero_right_0.png", HeroStep0});
    list.push_back({"game/hero_right_1.png", HeroStep1});
    list.push_back({"game/hero_left_0.png", HeroLeftStep0});
    list.push_back({"game/hero_left_1.png", HeroLeftStep1});
    list.push_back({"game/panel.png", StatusPanel});
    list.push_back({"game/house.png", House});
    list.push_back({"game/creature_right.png", Creature});
    list.push_back({"game/creature_left.png", [](Image& c) { Mirrored(c, Creature); }});
    list.push_back({"game/ghost.png", Ghost});
    // The number is captured by value here and in the loops below, because the functions run only
    // after the loop variable is gone.
    for (int f = 1; f <= 4; ++f)
        list.push_back({"game/shot_" + std::to_string(f) + ".png", [f](Image& c) { Shot(c, f); }});
    list.push_back({"game/coin.png", Coin});
    // The upper bound goes with the range ObjectIcon accepts; it returns without drawing for
    // numbers outside 1 to 31.
    for (int k = 1; k <= 31; ++k)
        list.push_back(
            {"game/object_" + TwoDigits(k) + ".png", [k](Image& c) { ObjectIcon(c, k); }});
    for (int k = 1; k <= 22; ++k)
        list.push_back(
            {"game/character_" + TwoDigits(k) + ".png", [k](Image& c) { CharacterPicture(c, k); }});
    list.push_back({"frontend/title.png", TitlePicture});
    for (int k = 1; k <= 7; ++k)
        list.push_back(
            {"frontend/logo_" + std::to_string(k) + ".png", [k](Image& c) { LogoLetter(c, k); }});
    list.push_back({"frontend/scores.png", ScoresHeading});
    list.push_back({"frontend/enter_name.png", EnterNameHeading});
    return list;
}

int Fail(const std::string& message) {
    std::cerr << "artdraw: " << message << "\n";
    // Gives main its exit status, so an error can be reported and returned in one statement; wrong
    // usage returns 2 instead.
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: artdraw <content/art folder> [<output folder>]\n";
        return 2;
    }
    const std::string folder = argv[1];
    const std::string output = argc == 3 ? argv[2] : folder;
    // Pictures finished by hand are listed in keep.txt, one path a line, and never redrawn.
    std::vector<std::string> keep;
    // The file is optional: if it can't be opened, the loop reads nothing and every listed picture
    // is redrawn.
    std::ifstream keepList(folder + "/keep.txt");
    // Lines are compared whole and untrimmed with paths such as game/coin.png; blank lines and
    // those starting with # are skipped.
    for (std::string line; std::getline(keepList, line);)
        if (!line.empty() && line[0] != '#') keep.push_back(line);

    const std::vector<Drawing> drawings = AllDrawings();
    std::vector<std::string> listed;
    for (std::string_view set : pictureSets) {
        const std::string prefix = std::string(set) + "/";
        PictureList list;
        std::vector<PictureSource> sources;
        std::string error;
        // The sources are worked out only if the list could be read, and a failure in either step
        // ends the run.
        if (!ReadPictureList(folder + "/" + prefix + "pictures.txt", list, error) ||
            !PictureSources(list, sources, error))
            return Fail(error);
        // With an error code the call reports failure here instead of throwing; a folder that
        // already exists is no error.
        std::error_code made;
        std::filesystem::create_directories(output + "/" + prefix, made);
        if (made) return Fail(output + "/" + prefix + ": " + made.message());
        for (const PictureSource& source : sources) {
            const std::string file = prefix + source.file;
            // Recorded before the keep test, so that a picture finished by hand still counts as
            // listed in the check at the end.
            listed.push_back(file);
            if (std::find(keep.begin(), keep.end(), file) != keep.end()) continue;
            const auto drawing = std::find_if(drawings.begin(), drawings.end(),
                                              [&](const Drawing& d) { return d.file == file; });
            // Kept pictures have been skipped by now, so they alone may be listed without a
            // drawing.
            if (drawing == drawings.end()) return Fail("nothing draws " + file);
            Image c(source.width, source.height);
            drawing->draw(c);
            if (c.width != source.width || c.height != source.height)
                return Fail(file + " came out at the wrong size");
            // Each picture is written as soon as it is drawn, so a later failure leaves the
            // earlier ones already replaced in the output folder.
            if (!WritePicture(output + "/" + file, c, error)) return Fail(error);
        }
    }
    // The reverse check, for drawings that no list names. It must wait until both sets are read,
    // and by then the listed pictures have been written even if it fails.
    for (const Drawing& d : drawings)
        if (std::find(listed.begin(), listed.end(), d.file) == listed.end())
            return Fail(d.file + " is drawn but in no picture list");
    return 0;
}
