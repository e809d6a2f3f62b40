// Bodwin: a peasant lad in a green tunic. Step 0 is the contact of a stride (and his stance),
// step 1 the passing pose between two strides.
// He is drawn on his body, the columns the walls and objects touch: facing right columns 4-18
// of the picture, facing left 20-34, with the outline one column either side.
#include <array>
#include <span>
#include <string_view>

#include "common/play_geometry.h"
#include "drawings.h"
#include "figure.h"

namespace art {

namespace {

// The head in profile, facing right, over columns 7-18: ten rows high and eleven columns wide,
// so that it is round at the screen's tall pixels, the last row the neck. Hair in brown with a
// yellow sheen and a dark red shade, skin flat with brown for the ear.
// clang-format off
constexpr std::array<std::string_view, 11> head{{
    "...kkkkk....",
    "..kHHhhhkk..",
    ".kHhhhhhhhk.",
    "khhhhhhhhhhk",
    "khhhhyyyyhk.",
    "khhh6yyykyk.",
    "khhh6yyyyyyk",
    ".khmyyyyyyk.",
    ".kmmyyyyy4k.",
    "..kkyyyyyk..",
    "...kyyyk....",
}};
// clang-format on

// From the collar down, facing right. Contact: the far leg forward with its heel down and toe
// up, the near leg back pushing off from its toe, the near arm swung forward across the tunic and
// the far hand back behind him; the whole figure two rows lower, so that with the row the game
// drops the second step he rises a row as he passes. Passing: the far leg straight under him,
// the near knee lifted and bent, its boot off the ground in front, the near arm hanging at his
// side. The far leg is the same brown hose in shadow (x: dithered with dark red), its boot black.
// Letters as in ColourOf: k ink, L and G the tunic, R and M the belt, B the hose, S and D the
// near boot.
// clang-format off
constexpr std::array<std::string_view, 30> contact{{
    ".......kkkkkkkkk....",
    "......kLLLkLLLkLk...",
    "......kLLLkLLLkGGk..",
    "......kLLLLkLLLkGk..",
    "......kLLLLkLLLkGk..",
    "......kLLLLLkLLLkk..",
    ".....kkLLLLLkLLLkk..",
    "....kGkLLLLLLkLLLk..",
    "....kykLLLLLLkLLLk..",
    "...kyykGLLLLLLkLLLk.",
    "...kyykRRRYRRRkyyyk.",
    "....kkkMMMYMMMkyyyk.",
    "....kLLLLLLLLLLkkkGk",
    "....kLLLLLLLLLLLLLGk",
    "....kGLLGLLGLLGLLGGk",
    "...kkGGGGGGGGGGGGGkk",
    ".......kBBBMkxxk....",
    "......kBBBMkxxxk....",
    "......kBBBMkxxxk....",
    "......kBBBMkxxxk....",
    ".....kBBBMk.kxxxk...",
    ".....kBBBMk.kxxxk...",
    "....kBBBMk...kxxxk..",
    "....kBBBMk...kxxxk..",
    "...kSSSSk.....kkkkk.",
    "...kSDDDDk...kkkkkkk",
    "....kSDDDDk..kDkkkkk",
    ".....kDDDDk..kkkkkk.",
    "......kDDDk..kkkkk..",
    ".......kkkk..kkk....",
}};

constexpr std::array<std::string_view, 32> passing{{
    ".......kkkkkkkkk....",
    "......kLLLkLLLkLk...",
    "......kLLLkLLGkLGk..",
    "......kLLLkLLGkLGk..",
    "......kLLLkLLGkLGk..",
    "......kLLLkLLGkLGk..",
    "......kLLLkLLGkLGk..",
    "......kLLLkLLGkLGk..",
    "......kLLLkLLGkLGk..",
    "......kLLLkGGGkLGk..",
    "......kLLkyyyykLGk..",
    "......kRRkyyyykRRk..",
    "......kMMkkyykkMMk..",
    ".....kLLLLLkkLLLGk..",
    "....kLLLLLLLLLLLLGk.",
    "....kGLLGLLGLLGLGGk.",
    "...kkGGGGGGGGGGGGkkk",
    "........kxxkBBBMk...",
    "........kxxkBBBBMk..",
    "........kxxkkBBBBMk.",
    "........kxxk.kBBBMk.",
    "........kxxk..kBBMk.",
    "........kxxk..kBBMk.",
    "........kxxk..kBBMk.",
    "........kxxk.kSSSSk.",
    "........kxxk.kSDDDk.",
    "........kxxk..kDDDDk",
    "........kxxk...kkkk.",
    "........kkkkk.......",
    ".......kkkkkkkk.....",
    ".......kkkkkkkkk....",
    ".......kkkkkkkkk....",
}};
// clang-format on

struct Pose {
    int top; // the row of the top of his head
    std::span<const std::string_view> body;
};
constexpr Pose stride{2, contact};
constexpr Pose pass{0, passing};

int ColourOf(char symbol, int x, int y) {
    switch (symbol) {
    case 'k': return ink;
    case 'L': return lime;
    case 'G': return green;
    case 'R': return red;
    case 'M':
    case 'm':
    case '4': return maroon;
    case 'Y':
    case 'H':
    case 'y': return yellow;
    case 'B':
    case 'h':
    case '6': return brown;
    case 'S': return silver;
    case 'D': return grey;
    case 'x': return (x + y) % 2 ? brown : maroon;
    default: return none;
    }
}

void Rows(Image& c, int left, int top, std::span<const std::string_view> rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int y = top + static_cast<int>(r);
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            const int x = left + static_cast<int>(i);
            const int colour = ColourOf(rows[r][i], x, y);
            if (colour != none) c.Set(x, y, colour);
        }
    }
}

void Hero(Image& c, const Pose& p) {
    Rows(c, 7, p.top, head);
    Rows(c, 0, p.top + static_cast<int>(head.size()), p.body);
}

// Facing left: the right-facing picture mirrored, then moved one column left so that its body
// lands on the left-facing span (mirroring alone would put it on columns 21-35).
void FacingLeft(Image& c, const Pose& p) {
    Image right(c.width, c.height);
    Hero(right, p);
    const Image mirrored = MirrorX(right);
    constexpr int shift =
        (heroWidth - 1 - bodyInsetFacingRight - bodyWidth + 1) - bodyInsetFacingLeft;
    Stamp(c, mirrored, -shift, 0);
}

} // namespace

void HeroStep0(Image& c) {
    Hero(c, stride);
}
void HeroStep1(Image& c) {
    Hero(c, pass);
}
void HeroLeftStep0(Image& c) {
    FacingLeft(c, stride);
}
void HeroLeftStep1(Image& c) {
    FacingLeft(c, pass);
}

} // namespace art
