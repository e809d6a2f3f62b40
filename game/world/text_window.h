// The modal text window.
#pragma once

#include "content/world_tables.h"

void ShowText(const TextBlock& block, bool fromMenu);
