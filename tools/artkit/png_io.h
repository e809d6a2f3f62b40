// Reading the picture sources from PNG files and writing pictures and the tile sheet to them.
#pragma once

#include <string>

#include "tools/artkit/image.h"

namespace art {

// Reads any PNG whose pixels are exactly the sixteen colours or fully transparent. On failure
// returns false with a message naming the file and, for a stray colour, the pixel.
bool ReadPicture(const std::string& path, Image& out, std::string& error);
// Writes a picture source as an indexed PNG: index i is colour i, index 16 fully transparent.
bool WritePicture(const std::string& path, const Image& image, std::string& error);
// Writes the tile sheet as an indexed PNG of the sixteen colours as play shows them; a
// transparent pixel is an error.
bool WriteSheet(const std::string& path, const Image& image, std::string& error);

} // namespace art
