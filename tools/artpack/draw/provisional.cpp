#include "drawings.h"

namespace art {

void Provisional(Canvas& c) {
    Ellipse(c, c.width / 2.0, c.height / 2.0, c.width / 2.0, c.height / 2.0, red);
    Ellipse(c, c.width / 2.0, c.height / 3.0, c.width / 4.0, c.height / 5.0, yellow);
    Outline(c, ink);
}

void HeroStep0(Canvas& c) {
    Provisional(c);
}
void HeroStep1(Canvas& c) {
    Provisional(c);
}
void Creature(Canvas& c) {
    Provisional(c);
}
void Ghost(Canvas& c) {
    Provisional(c);
}
void Shot(Canvas& c, int frame) {
    Provisional(c);
    if (frame == 4) Rect(c, 11, 0, 11, 11, none);
}
void Coin(Canvas& c) {
    Provisional(c);
}
void StatusPanel(Canvas& c) {
    Rect(c, 0, 0, c.width - 1, c.height - 1, grey);
}
void House(Canvas& c) {
    Provisional(c);
}
void ObjectIcon(Canvas& c, int) {
    Provisional(c);
}
void CharacterPicture(Canvas& c, int) {
    Provisional(c);
}
void TitlePicture(Canvas& c) {
    Rect(c, 0, 0, c.width - 1, c.height - 1, navy);
}
void LogoLetter(Canvas& c, int) {
    Ellipse(c, c.width / 2.0, c.height / 2.0, c.width / 2.0, c.height / 2.0, green);
}
void ScoresHeading(Canvas& c) {
    Rect(c, 0, 0, c.width - 1, c.height - 1, teal);
}
void EnterNameHeading(Canvas& c) {
    Rect(c, 0, 0, c.width - 1, c.height - 1, yellow);
}

} // namespace art
