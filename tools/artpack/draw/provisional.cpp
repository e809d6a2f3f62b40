/*
 * Fills a canvas with a few flat shapes sized from its own width and height, so they scale with
 * it. House shares Provisional's outlined ovals; the other drawings are a single shape in one
 * colour.
 */
#include "drawings.h"

namespace art {

// clang-format off
void Provisional(Canvas& c) {
    Ellipse(c, c.width / 2.0, c.height / 2.0, c.width / 2.0, c.height / 2.0, red);
    Ellipse(c, c.width / 2.0, c.height / 3.0, c.width / 4.0, c.height / 5.0, yellow);
    Outline(c, ink);
}
void StatusPanel(Canvas& c) { Rect(c, 0, 0, c.width - 1, c.height - 1, grey); }
void House(Canvas& c) { Provisional(c); }
void TitlePicture(Canvas& c) { Rect(c, 0, 0, c.width - 1, c.height - 1, navy); }
// The int argument is ignored, so every letter gets the same oval.
void LogoLetter(Canvas& c, int) { Ellipse(c, c.width / 2.0, c.height / 2.0, c.width / 2.0, c.height / 2.0, green); }
void ScoresHeading(Canvas& c) { Rect(c, 0, 0, c.width - 1, c.height - 1, teal); }
void EnterNameHeading(Canvas& c) { Rect(c, 0, 0, c.width - 1, c.height - 1, yellow); }
// clang-format on

} // namespace art
