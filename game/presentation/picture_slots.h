// Entries of the game's picture sets (content/pictures.h) by what they show.
#pragma once

namespace heroPicture {
// Mask and picture of the first walking step facing left, then facing right; the second step's
// pair follows each.
inline constexpr int leftMask = 1, rightMask = 5, nextStep = 2, pictureOfMask = 1;
} // namespace heroPicture

namespace scenePicture {
inline constexpr int panel = 1, house = 2, creatureRight = 3, creatureLeft = 4, maskOfPicture = 2,
                     ghost = 7, ghostMask = 8;
} // namespace scenePicture

namespace smallPicture {
// The shot's four phases 1 to 4 and their masks 5 to 8.
inline constexpr int maskOfShot = 4, coin = 9, coinMask = 10;
} // namespace smallPicture
