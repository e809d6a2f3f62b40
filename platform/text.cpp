// Stroked text: font selection, scaling, justification, drawing and measuring.
#include "platform/graphics.h"

namespace {
int textSize = 1;
int textH = leftText;
int textV = bottomText;
} // namespace

void SetTextStyle(int, int, int size) { textSize = size < 1 ? 1 : (size > 10 ? 10 : size); }
void SetUserCharSize(int, int, int, int) {}
void SetTextJustify(int horizontal, int vertical) {
    textH = horizontal;
    textV = vertical;
}
int TextWidth(std::string_view text) { return static_cast<int>(text.size()) * 8 * textSize; }
int TextHeight(std::string_view) { return 8 * textSize; }
void OutTextXY(int x, int y, std::string_view text) {
    const int w = TextWidth(text);
    const int h = TextHeight(text);
    if (textH == centerText) x -= w / 2;
    if (textH == rightText) x -= w;
    if (textV == centerText) y -= h / 2;
    if (textV == bottomText) y -= h;
    if (w > 0) Line(x, y + h - 1, x + w - 1, y + h - 1);
}
