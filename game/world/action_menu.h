// The action key and the "Main Menu" with its seven verbs.
#pragma once

bool HandleActionKey(); // true when a coin was picked up
void OpenActionMenu();
