// The platform's own: the surface (graphics.cpp) as the window's present, the image routines and
// the tests read it, without counting as drawing.
#pragma once

#include <cstdint>
#include <span>

std::uint32_t RegisterRgb(int reg); // 0xRRGGBB of a palette register through the DAC
std::uint32_t OverscanRgb();
// A page to read (nothing counts as written), and the count of drawing calls that may have
// written a page: while it stands still, no page has changed.
std::span<const std::uint8_t> ReadPage(int page);
std::uint64_t PageWrites();
