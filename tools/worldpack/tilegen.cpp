// Draws the tile sheet: tilegen <out.png>
#include <cstdio>
#include <string>

#include "tools/worldpack/world_format.h"

namespace {

int Attribute(int code) {
    static const int solid[][2] = {
        {5, 11},    {13, 13},   {18, 20},   {22, 23},   {25, 28},   {34, 35},
        {38, 39},   {43, 46},   {48, 49},   {52, 53},   {55, 55},   {61, 62},
        {67, 67},   {70, 71},   {73, 80},   {82, 85},   {88, 88},   {93, 94},
        {97, 97},   {100, 100}, {107, 107}, {109, 109}, {116, 116}, {118, 118},
        {127, 131}, {135, 135}, {137, 144}, {153, 155}, {163, 170}, {172, 176},
        {178, 180}, {189, 189}, {194, 198}, {202, 207}, {209, 211}, {216, 216}};
    static const int platform[][2] = {{12, 12}, {14, 16},   {24, 24},   {29, 29},  {91, 92},
                                      {99, 99}, {191, 191}, {199, 199}, {213, 215}};
    static const int hazard[][2] = {{36, 36},   {57, 58},   {66, 66},
                                    {132, 134}, {145, 147}, {156, 156}};
    for (auto& r : solid)
        if (code >= r[0] && code <= r[1]) return 1;
    for (auto& r : platform)
        if (code >= r[0] && code <= r[1]) return 2;
    for (auto& r : hazard)
        if (code >= r[0] && code <= r[1]) return 3;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tilegen <out.png>\n");
        return 2;
    }
    world::IndexedImage sheet = world::MakeImage(world::sheetWidth, world::sheetHeight, 0);
    for (int code = 1; code <= world::tileCodes; ++code) {
        const int x0 = world::SheetX(code), y0 = world::SheetY(code), a = Attribute(code);
        for (int y = 0; y < world::tileHeight; ++y)
            for (int x = 0; x < world::tileWidth; ++x) {
                std::uint8_t c = 0;
                if (a == 1) c = (y % 10 == 9 || (x + (y / 10) * 16) % 32 == 31) ? 8 : 7;
                if (a == 2) c = y < 8 ? ((x % 16 == 15) ? 11 : 6) : 0;
                if (a == 3) c = ((x + y) % 8 < 4) ? 12 : 4;
                if (a == 0 && (x == 0 || y == 0)) c = 8;
                sheet.Set(x0 + x, y0 + y, c);
            }
    }
    std::string error;
    if (!world::WriteIndexedPng(argv[1], sheet, world::GamePalette8(false), error)) {
        std::fprintf(stderr, "tilegen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
