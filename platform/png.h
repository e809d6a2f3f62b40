// The one PNG writer of the programs and the tools: 8-bit RGB, RGBA or indexed pictures.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct PngColour {
    std::uint8_t red, green, blue, alpha;
};

// Each writer checks that pixels holds width * height pixels (three bytes each for RGB, four
// for RGBA, one colour-map index for indexed) and, on failure, returns false with a message
// naming the file.
bool WriteRgbPng(std::string_view path, int width, int height, std::span<const std::uint8_t> pixels,
                 std::string& error);
bool WriteRgbaPng(std::string_view path, int width, int height,
                  std::span<const std::uint8_t> pixels, std::string& error);
// colourMap holds 1 to 256 entries; every index must be below its size.
bool WriteIndexedPng(std::string_view path, int width, int height,
                     std::span<const std::uint8_t> pixels, std::span<const PngColour> colourMap,
                     std::string& error);
