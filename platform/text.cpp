// Stroked text: the faces, their sizes and user scaling, justification, drawing and measuring.
//
// A text is drawn from the glyphs' stroke lists, scaled from font units to pixels, one Line per
// stroke segment. Its extent is the box the strokes really cover: horizontally from the first to
// the last inked column (blanks count with their advance), vertically the face's line box from
// its highest to its lowest ink, the same for every text so that lines share a baseline. A text
// met before, in the same style at the same point, is drawn from the pixels its lines wrote then.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "platform/fonts/face_data.h"
#include "platform/graphics.h"
#include "platform/surface.h"

namespace {

struct FaceStyle {
    const FaceData* data;
    int widthScale, heightScale; // size 1, hundredths of a pixel per font unit
    // Vertically centred text sits this many pixels below the point: the screens put the point a
    // little above the middle of the box or frame their text fills.
    int centreDrop;
};

constexpr int maxSize = 10;
// Size n draws sizeSteps[n - 1] hundredths of size 1.
constexpr std::array<int, maxSize> sizeSteps = {100, 125, 150, 200, 250, 300, 360, 420, 490, 560};

constexpr FaceStyle smallStyle{&smallFace, 42, 36, 5};
constexpr FaceStyle simplexStyle{&simplexFace, 100, 100, 5};
constexpr FaceStyle scriptStyle{&scriptFace, 60, 48, 5};
constexpr FaceStyle complexStyle{&complexFace, 52, 44, 7};

// Unknown font numbers draw in the small face.
const FaceStyle& StyleOf(int font) {
    switch (font) {
    case simplexFont: return simplexStyle;
    case tripleScriptFont: return scriptStyle;
    case complexFont: return complexStyle;
    default: return smallStyle;
    }
}

// Texts are taken up to the longest length-prefixed text; ratio terms up to a 16-bit number.
// Together they keep every product of the scaling well inside 64 bits.
constexpr std::size_t maxTextLength = 255;
constexpr int maxRatioTerm = 32767;

struct TextState {
    const FaceStyle* style = nullptr;
    int size = 1;
    int mx = 1, dx = 1, my = 1, dy = 1;
    int horizontal = leftText, vertical = topText;
    // Pixels per font unit: xNum / xDen across, yNum / yDen down; a zero numerator draws nothing.
    std::int64_t xNum = 0, xDen = 1, yNum = 0, yDen = 1;
};

TextState text;

void UpdateScale();
void StrokeText(const FaceData& face, std::int64_t left, std::int64_t top, std::int64_t startUnits,
                std::string_view s);

// The small face at size 1 until a style is set.
const FaceStyle& CurrentStyle() {
    if (!text.style) UpdateScale();
    return *text.style;
}

void UpdateScale() {
    if (!text.style) text.style = &StyleOf(smallFont);
    const FaceStyle& style = *text.style;
    const std::int64_t step = sizeSteps[static_cast<std::size_t>(text.size - 1)];
    if (text.mx <= 0 || text.dx <= 0 || text.my <= 0 || text.dy <= 0) {
        text.xNum = text.yNum = 0;
        text.xDen = text.yDen = 1;
        return;
    }
    text.xNum = style.widthScale * step * text.mx;
    text.xDen = std::int64_t{100 * 100} * text.dx;
    text.yNum = style.heightScale * step * text.my;
    text.yDen = std::int64_t{100 * 100} * text.dy;
}

bool Visible() {
    return text.xNum > 0 && text.yNum > 0;
}

// units * num / den, nearest, halves away from zero (den > 0), with num and den fixed for a whole
// text: the division by 2 * den done as a multiplication by its reciprocal, which falls short of
// the quotient by at most one.
class Scaler {
  public:
    Scaler(std::int64_t num, std::int64_t den)
        : num_(num), den_(den), divisor_(static_cast<std::uint64_t>(2 * den)),
          reciprocal_(UINT64_MAX / divisor_) {}
    std::int64_t operator()(std::int64_t units) const {
        const std::int64_t twice = 2 * units * num_;
        const std::uint64_t n = static_cast<std::uint64_t>(twice >= 0 ? twice : -twice) +
                                static_cast<std::uint64_t>(den_);
        __extension__ using Wide = unsigned __int128;
        auto q = static_cast<std::uint64_t>((static_cast<Wide>(n) * reciprocal_) >> 64);
        q += n - q * divisor_ >= divisor_ ? 1 : 0; // at most one below: n is far below 2^63
        const auto scaled = static_cast<std::int64_t>(q);
        return twice >= 0 ? scaled : -scaled;
    }

  private:
    std::int64_t num_, den_;
    std::uint64_t divisor_, reciprocal_;
};

const GlyphInfo* GlyphOf(const FaceData& face, char c) {
    const int code = static_cast<unsigned char>(c);
    if (code < glyphFirst || code > glyphLast) return nullptr;
    return &face.glyphs[static_cast<std::size_t>(code - glyphFirst)];
}

bool HasInk(const GlyphInfo& g) {
    return g.inkRight >= g.inkLeft;
}

struct Extent {
    std::int64_t startUnits = 0; // font units, from the first glyph's left bound
    std::int64_t width = 0;      // pixels
};

Extent Measure(const FaceData& face, std::string_view s) {
    s = s.substr(0, maxTextLength);
    // Pass 1: where the extent starts, in units.
    std::int64_t pen = 0;
    std::int64_t start = 0;
    bool any = false;
    for (char c : s) {
        const GlyphInfo* g = GlyphOf(face, c);
        if (!g) continue;
        const std::int64_t left = HasInk(*g) ? pen + g->inkLeft - g->left : pen;
        start = any ? std::min(start, left) : left;
        any = true;
        pen += g->right - g->left;
    }
    if (!any) return {};
    // Pass 2: the last pixel column covered.
    const Scaler across(text.xNum, text.xDen);
    std::int64_t end = 0;
    pen = 0;
    for (char c : s) {
        const GlyphInfo* g = GlyphOf(face, c);
        if (!g) continue;
        const std::int64_t covered = HasInk(*g) ? across(pen + g->inkRight - g->left - start) + 1
                                                : across(pen + g->right - g->left - start);
        end = std::max(end, covered);
        pen += g->right - g->left;
    }
    return {start, end};
}

std::int64_t LineHeight(const FaceData& face) {
    return Scaler(text.yNum, text.yDen)(face.bottom - face.top) + 1;
}

int ClampToInt(std::int64_t v) {
    constexpr std::int64_t limit = 1 << 24; // far off the page, and safe for Line's arithmetic
    return static_cast<int>(std::clamp(v, -limit, limit));
}

// Texts drawn before, kept as the page offsets their lines wrote: the same text in the same
// style at the same point writes the same pixels, so drawing it again (a room's name on both
// pages, the menus) stores those pixels in the drawing colour instead of stroking it. The kept
// pixels share one fixed arena of 1 MiB; when it or the list is full, both are emptied.
struct KeptText {
    const FaceStyle* style = nullptr;
    std::int64_t xNum = 0, xDen = 1, yNum = 0, yDen = 1;
    int horizontal = 0, vertical = 0, x = 0, y = 0;
    std::array<char, maxTextLength> chars{};
    std::size_t length = 0;
    std::size_t first = 0, count = 0; // its pixels in keptPixels
    int top = 0, bottom = 0;          // the rows they lie in
};
constexpr std::size_t keptTextCount = 256;
std::array<KeptText, keptTextCount> keptTexts{};
std::array<std::uint32_t, keptTextCount> keptHashes{}; // of each text's point and characters
std::size_t keptTextsUsed = 0;
std::array<std::uint32_t, std::size_t{1} << 18> keptPixels{};
std::size_t keptPixelsUsed = 0;
bool keepTexts = true;

std::uint32_t TextHash(int x, int y, std::string_view s) {
    // In unsigned arithmetic: a point far off the page must not overflow.
    std::uint32_t h =
        2166136261u ^ (static_cast<std::uint32_t>(x) * 65599u + static_cast<std::uint32_t>(y));
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

bool SameText(const KeptText& k, int x, int y, std::string_view s) {
    return k.x == x && k.y == y && k.length == s.size() && k.style == text.style &&
           k.xNum == text.xNum && k.xDen == text.xDen && k.yNum == text.yNum &&
           k.yDen == text.yDen && k.horizontal == text.horizontal && k.vertical == text.vertical &&
           std::string_view(k.chars.data(), k.length) == s;
}

const KeptText* FindText(int x, int y, std::string_view s, std::uint32_t hash) {
    for (std::size_t i = 0; i < keptTextsUsed; ++i)
        if (keptHashes[i] == hash && SameText(keptTexts[i], x, y, s)) return &keptTexts[i];
    return nullptr;
}

// The pixels just noted at keptPixels[keptPixelsUsed ...], count of them, as the text's.
void KeepText(int x, int y, std::string_view s, std::uint32_t hash, std::size_t count) {
    const std::span<const std::uint32_t> pixels(keptPixels.data() + keptPixelsUsed, count);
    KeptText& k = keptTexts[keptTextsUsed];
    k.style = text.style;
    k.xNum = text.xNum;
    k.xDen = text.xDen;
    k.yNum = text.yNum;
    k.yDen = text.yDen;
    k.horizontal = text.horizontal;
    k.vertical = text.vertical;
    k.x = x;
    k.y = y;
    std::copy(s.begin(), s.end(), k.chars.begin());
    k.length = s.size();
    k.first = keptPixelsUsed;
    k.count = count;
    std::uint32_t low = UINT32_MAX, high = 0;
    for (const std::uint32_t at : pixels) {
        low = std::min(low, at);
        high = std::max(high, at);
    }
    k.top = pixels.empty() ? 0 : static_cast<int>(low / screenWidth);
    k.bottom = pixels.empty() ? -1 : static_cast<int>(high / screenWidth);
    keptHashes[keptTextsUsed] = hash;
    keptPixelsUsed += count;
    ++keptTextsUsed;
}

} // namespace

void SetTextStyle(int font, int /*direction: horizontal only*/, int size) {
    text.style = &StyleOf(font);
    text.size = std::clamp(size, 1, maxSize);
    text.mx = text.dx = text.my = text.dy = 1;
    UpdateScale();
}

void SetUserCharSize(int mx, int dx, int my, int dy) {
    text.mx = std::min(mx, maxRatioTerm);
    text.dx = std::min(dx, maxRatioTerm);
    text.my = std::min(my, maxRatioTerm);
    text.dy = std::min(dy, maxRatioTerm);
    UpdateScale();
}

void SetTextJustify(int horizontal, int vertical) {
    text.horizontal = std::clamp(horizontal, 0, 2);
    text.vertical = std::clamp(vertical, 0, 2);
}

int TextWidth(std::string_view s) {
    const FaceData& face = *CurrentStyle().data;
    if (!Visible()) return 0;
    return ClampToInt(Measure(face, s).width);
}

int TextHeight(std::string_view) {
    const FaceData& face = *CurrentStyle().data;
    if (!Visible()) return 0;
    return ClampToInt(LineHeight(face));
}

void OutTextXY(int x, int y, std::string_view s) {
    const FaceData& face = *CurrentStyle().data;
    if (!Visible()) return;
    s = s.substr(0, maxTextLength);
    const std::uint32_t hash = keepTexts ? TextHash(x, y, s) : 0;
    if (keepTexts) {
        if (const KeptText* k = FindText(x, y, s, hash)) {
            PlotOffsets(std::span(keptPixels).subspan(k->first, k->count), k->top, k->bottom);
            return;
        }
    }
    const Extent extent = Measure(face, s);
    const std::int64_t height = LineHeight(face);

    std::int64_t left = x;
    if (text.horizontal == centerText) left = x - extent.width / 2;
    if (text.horizontal == rightText) left = x - extent.width + 1;
    std::int64_t top = y;
    if (text.vertical == centerText) top = y - height / 2 + CurrentStyle().centreDrop;
    if (text.vertical == bottomText) top = y - height + 1;
    const std::int64_t bottom = top + height - 1;
    if (bottom < 0 || top >= screenHeight) return;

    if (keepTexts) {
        if (keptTextsUsed == keptTexts.size()) keptTextsUsed = keptPixelsUsed = 0;
        StartLineRecord(std::span(keptPixels).subspan(keptPixelsUsed));
    }
    StrokeText(face, left, top, extent.startUnits, s);
    if (!keepTexts) return;
    const std::size_t count = StopLineRecord();
    if (count <= keptPixels.size() - keptPixelsUsed)
        KeepText(x, y, s, hash, count);
    else // did not fit: room for the next texts
        keptTextsUsed = keptPixelsUsed = 0;
}

bool SetKeptTexts(bool wanted) {
    keepTexts = wanted;
    keptTextsUsed = keptPixelsUsed = 0;
    return keepTexts;
}

namespace {

// The strokes of s, scaled, as lines from the extent's left column and the line box's top row;
// startUnits is where the extent starts.
void StrokeText(const FaceData& face, std::int64_t left, std::int64_t top, std::int64_t startUnits,
                std::string_view s) {
    const Scaler across(text.xNum, text.xDen), down(text.yNum, text.yDen);
    // Every point's row, by its height in the face's line box (the few points outside it are
    // scaled on their own).
    std::array<int, 256> rows{};
    const std::int64_t boxHeight = std::min<std::int64_t>(face.bottom - face.top + 1, rows.size());
    for (std::int64_t u = 0; u < boxHeight; ++u)
        rows[static_cast<std::size_t>(u)] = ClampToInt(top + down(u));
    std::int64_t pen = -startUnits;
    for (char c : s) {
        const GlyphInfo* g = GlyphOf(face, c);
        if (!g) continue;
        const std::int64_t origin = pen - g->left;
        pen += g->right - g->left;
        if (!HasInk(*g)) continue;
        const std::int64_t inkLeft = left + across(origin + g->inkLeft);
        const std::int64_t inkRight = left + across(origin + g->inkRight);
        if (inkRight < 0 || inkLeft >= screenWidth) continue;

        const auto points = face.points.subspan(g->first, g->count);
        bool drawing = false;
        int px = 0, py = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const StrokePoint p = points[i];
            if (p.x == strokePenUp) {
                drawing = false;
                continue;
            }
            const int nx = ClampToInt(left + across(origin + p.x));
            const std::int64_t rise = p.y - face.top;
            const int ny = rise >= 0 && rise < boxHeight ? rows[static_cast<std::size_t>(rise)]
                                                         : ClampToInt(top + down(rise));
            const bool lone =
                !drawing && (i + 1 == points.size() || points[i + 1].x == strokePenUp);
            if (drawing || lone) Line(drawing ? px : nx, drawing ? py : ny, nx, ny);
            px = nx;
            py = ny;
            drawing = true;
        }
    }
}

} // namespace
