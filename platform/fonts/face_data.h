// The stroke tables of the stroked faces, generated at build time from the Hershey glyph files.
// Coordinates are font units, y growing downwards; a point whose x is strokePenUp ends a stroke.
#pragma once

#include <array>
#include <cstdint>
#include <span>

constexpr int glyphFirst = 32; // characters 32..126
constexpr int glyphLast = 126;
constexpr int glyphCount = glyphLast - glyphFirst + 1;
constexpr std::int8_t strokePenUp = -128;

struct StrokePoint {
    std::int8_t x, y;
};

struct GlyphInfo {
    std::int8_t left, right;       // bounds: the advance is right - left
    std::int8_t inkLeft, inkRight; // inkRight < inkLeft for a glyph without strokes
    std::uint16_t first, count;    // the glyph's points
};

struct FaceData {
    const std::array<GlyphInfo, glyphCount>& glyphs;
    std::span<const StrokePoint> points;
    std::int8_t top, bottom; // highest and lowest ink of all glyphs
};

extern const FaceData smallFace;
extern const FaceData simplexFace;
extern const FaceData scriptFace;
extern const FaceData complexFace;
