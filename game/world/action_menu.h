// The action key and the "Main Menu" with its seven verbs.
#pragma once

#include "game/world/world_state.h"

bool HandleActionKey(); // true when a coin was picked up
void OpenActionMenu();

// The room's character when the hero is near it, else 0.
int CharacterNearHero();
// Whether the hero (body from the last ComputeBody) can reach an object lying in a place.
bool WithinReach(const ObjectPlace& place);

// The verbs of the menu's lines 1 to 6.
void PickUpObject();
void DropObject();
void GiveObject();
void TakeObject();
void UseObject();
void SpeakToCharacter();
