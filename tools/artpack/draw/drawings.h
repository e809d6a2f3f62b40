// Every picture the generator draws, one function each, by group.
#pragma once

#include "tools/artkit/canvas.h"

namespace art {

// hero.cpp
void HeroStep0(Image& c); // facing right
void HeroStep1(Image& c);
void HeroLeftStep0(Image& c);
void HeroLeftStep1(Image& c);
// creatures.cpp
void Creature(Image& c); // facing right
void Ghost(Image& c);
void Shot(Image& c, int frame); // frame 1..4
void Coin(Image& c);
// scenes.cpp
void StatusPanel(Image& c);
void House(Image& c);
// objects.cpp
void ObjectIcon(Image& c, int object); // 1..31
// characters.cpp
void CharacterPicture(Image& c, int number); // 1..22
// frontend.cpp
void TitlePicture(Image& c);
void LogoLetter(Image& c, int letter); // 1..7
void ScoresHeading(Image& c);
void EnterNameHeading(Image& c);

} // namespace art
