// Every picture the generator draws, one function each, by group.
#pragma once

#include "canvas.h"

namespace art {

// hero.cpp
void HeroStep0(Canvas& c); // facing right
void HeroStep1(Canvas& c);
// creatures.cpp
void Creature(Canvas& c); // facing right
void Ghost(Canvas& c);
void Shot(Canvas& c, int frame); // frame 1..4
void Coin(Canvas& c);
// scenes.cpp
void StatusPanel(Canvas& c);
void House(Canvas& c);
// objects.cpp
void ObjectIcon(Canvas& c, int object); // 1..31
// characters.cpp
void CharacterPicture(Canvas& c, int number); // 1..22
// frontend.cpp
void TitlePicture(Canvas& c);
void LogoLetter(Canvas& c, int letter); // 1..7
void ScoresHeading(Canvas& c);
void EnterNameHeading(Canvas& c);

} // namespace art
