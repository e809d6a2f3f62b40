// The picture sets carried inside the game, as image records (built from content/art).
#pragma once

#include "common/image_record.h"

extern const PictureTable<8> heroPictures;       // left: mask0, pic0, mask1, pic1; then right
extern const PictureTable<8> scenePictures;      // panel, house, creature R/L, masks, ghost, mask
extern const PictureTable<10> smallPictures;     // shot 1-4, masks 5-8, coin 9, coin mask 10
extern const PictureTable<31> objectPictures;    // one per object
extern const PictureTable<22> characterPictures; // one per character picture number
