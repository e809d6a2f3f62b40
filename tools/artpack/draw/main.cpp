// Draws every picture source of content/art: artdraw <content/art folder>.

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "drawings.h"

namespace {

using namespace art;

// One output file and how to make it. The path is relative to the folder given on the command line
// and is also the key matched against keep.txt; draw receives a canvas of width by height and must
// leave it that size.
struct Picture {
    std::string file;
    int width, height;
    std::function<void(Canvas&)> draw;
};

// Width and height by object number less one: object 1 is 30 by 31. The order must follow the case
// numbers that ObjectIcon dispatches on, since the drawings place their parts relative to these
// boxes.
constexpr std::array<std::array<int, 2>, 31> objectSizes{
    {{30, 31}, {27, 35}, {28, 32}, {22, 30}, {39, 37}, {56, 28}, {19, 31}, {33, 33},
     {28, 32}, {18, 39}, {18, 40}, {41, 30}, {48, 30}, {27, 25}, {51, 17}, {53, 38},
     {44, 15}, {36, 41}, {55, 31}, {56, 37}, {39, 43}, {34, 14}, {47, 20}, {58, 33},
     {57, 19}, {33, 34}, {49, 33}, {23, 31}, {37, 8},  {36, 27}, {23, 38}}};
constexpr std::array<std::array<int, 2>, 22> characterSizes{
    {{53, 89}, {51, 83}, {40, 79}, {46, 69}, {44, 74},  {50, 76},  {51, 73}, {56, 96},
     {55, 96}, {57, 99}, {51, 79}, {46, 77}, {41, 59},  {54, 98},  {40, 84}, {87, 62},
     {35, 68}, {31, 66}, {31, 69}, {43, 71}, {99, 100}, {145, 130}}};
constexpr std::array<std::array<int, 2>, 7> letterSizes{
    {{87, 82}, {73, 64}, {30, 64}, {55, 68}, {61, 64}, {63, 65}, {62, 75}}};

// Pads one-digit numbers only: 7 becomes "07", 12 stays "12".
std::string TwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Builds the full work list without drawing anything; the callbacks run later, one at a time, in
// main.
std::vector<Picture> AllPictures() {
    std::vector<Picture> list;
    list.push_back({"game/hero_right_0.png", 40, 43, HeroStep0});
    list.push_back({"game/hero_right_1.png", 40, 43, HeroStep1});
    // Left-facing pictures are the right-facing ones mirrored, so a change to HeroStep0 reaches
    // both files. The assignment replaces the whole canvas, its size included.
    list.push_back({"game/hero_left_0.png", 40, 43, [](Canvas& c) {
                        HeroStep0(c);
                        c = MirrorX(c);
                    }});
    list.push_back({"game/hero_left_1.png", 40, 43, [](Canvas& c) {
                        HeroStep1(c);
                        c = MirrorX(c);
                    }});
    list.push_back({"game/panel.png", 597, 91, StatusPanel});
    list.push_back({"game/house.png", 361, 110, House});
    list.push_back({"game/creature_right.png", 39, 65, Creature});
    list.push_back({"game/creature_left.png", 39, 65, [](Canvas& c) {
                        Creature(c);
                        c = MirrorX(c);
                    }});
    list.push_back({"game/ghost.png", 36, 48, Ghost});
    // The loop number is captured by value because the callback runs long after the loop has
    // ended; a reference would dangle.
    for (int f = 1; f <= 4; ++f)
        list.push_back(
            {"game/shot_" + std::to_string(f) + ".png", 12, 12, [f](Canvas& c) { Shot(c, f); }});
    list.push_back({"game/coin.png", 17, 13, Coin});
    for (int k = 1; k <= 31; ++k) {
        const auto& s = objectSizes[static_cast<std::size_t>(k - 1)];
        list.push_back({"game/object_" + TwoDigits(k) + ".png", s[0], s[1],
                        [k](Canvas& c) { ObjectIcon(c, k); }});
    }
    for (int k = 1; k <= 22; ++k) {
        const auto& s = characterSizes[static_cast<std::size_t>(k - 1)];
        list.push_back({"game/character_" + TwoDigits(k) + ".png", s[0], s[1],
                        [k](Canvas& c) { CharacterPicture(c, k); }});
    }
    list.push_back({"frontend/title.png", 640, 54, TitlePicture});
    for (int k = 1; k <= 7; ++k) {
        const auto& s = letterSizes[static_cast<std::size_t>(k - 1)];
        list.push_back({"frontend/logo_" + std::to_string(k) + ".png", s[0], s[1],
                        [k](Canvas& c) { LogoLetter(c, k); }});
    }
    list.push_back({"frontend/scores.png", 170, 17, ScoresHeading});
    list.push_back({"frontend/enter_name.png", 187, 20, EnterNameHeading});
    return list;
}

} // namespace

// Returns 2 for wrong usage, 1 at the first picture that fails and 0 when all are done. A failure
// stops the run, but pictures written before it stay on disk.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: artdraw <content/art folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    // Pictures finished by hand are listed in keep.txt, one path a line, and never redrawn.
    std::vector<std::string> keep;
    // If keep.txt cannot be opened, the loop below reads nothing, keep stays empty and every
    // picture is redrawn.
    std::ifstream keepList(folder + "/keep.txt");
    // Blank lines and lines starting with # are dropped. The rest must equal Picture::file
    // exactly, for example game/coin.png; a leading "./" or a trailing space would stop the match.
    for (std::string line; std::getline(keepList, line);)
        if (!line.empty() && line[0] != '#') keep.push_back(line);
    for (const Picture& p : AllPictures()) {
        // Checked before drawing, so a kept picture's file is not touched.
        if (std::find(keep.begin(), keep.end(), p.file) != keep.end()) continue;
        Canvas c(p.width, p.height);
        p.draw(c);
        // A callback may swap in another canvas, as the mirrored pictures do, so the size is
        // checked again before anything is written.
        if (c.width != p.width || c.height != p.height) {
            std::cerr << "artdraw: " << p.file << " came out at the wrong size\n";
            return 1;
        }
        std::string error;
        if (!WritePixmap(folder + "/" + p.file, c, error)) {
            std::cerr << "artdraw: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
