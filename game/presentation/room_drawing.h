// Full room drawing, the animated-tile redraw and the masked moving pictures.
#pragma once

#include <cstdint>
#include <span>

#include "common/image_record.h"

void DrawRoom(int room);
void RedrawAnimatedTiles(int room);

// Put back the background saved on this page at the old position.
void RestoreBackground(int x, int y, std::span<const std::uint8_t> buffer);
// Save the background at (x, y) of size w x h, then draw mask (AND) and picture (OR) at
// (x, y + pictureDy). An empty picture draws the mask alone (a silhouette).
void DrawMasked(int x, int y, int w, int h, std::span<std::uint8_t> buffer, ImageRecord mask,
                ImageRecord picture, int pictureDy = 0);
