// The front end's pictures, as image records (built from content/art).
#pragma once

#include "common/image_record.h"

extern const ImageRecord titlePicture;     // 640x54
extern const PictureTable<7> logoLetters;  // colour 2 on 0
extern const ImageRecord scoresPicture;    // 170x17, "Hi-Scores"
extern const ImageRecord enterNamePicture; // 187x20, "ENTER YOUR NAME"
