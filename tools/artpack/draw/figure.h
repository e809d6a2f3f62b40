// Helpers shared by the figure pictures: the shading pass, faces and limbs.
#pragma once

#include "tools/artkit/canvas.h"

namespace art {

// Outlines the figure in ink, then shades every colour for light from the top left: a pixel
// facing up takes the colour's light shade, one facing right or down its dark shade.
void Finish(Image& c);
// A layer drawn, outlined and shaded on its own, then laid over c: a part in front of the rest.
template <class Draw> void FinishedLayer(Image& c, Draw draw) {
    Image layer(c.width, c.height);
    draw(layer);
    Finish(layer);
    Stamp(c, layer, 0, 0);
}
// Only the shading pass of Finish (ink and colours listed in keep are left alone).
void Shade(Image& c, std::initializer_list<int> keep = {});

// Turns the pixels of colour within width of the figure's edge on one side (the right, or the
// left when lit is set) into shade: the shadowed side of a robe or cape, or its lit side.
void ShadeSide(Image& c, int colour, int shade, int width, bool lit = false);
// A front-facing face inside the head oval centred on cx: eyes at eyeY, nose and mouth below.
void Face(Image& c, int cx, int eyeY, int eyeGap, int skin, bool smile = false);
// A limb from a to b, rounded at both ends.
void Limb(Image& c, Pt a, Pt b, double width, int colour);
// A foot or shoe: a flattened oval with its sole on bottom, toe pointing dir.
void Shoe(Image& c, int x, int bottom, int length, int height, int dir, int colour);

} // namespace art
