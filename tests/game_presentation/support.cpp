// Helpers of the presentation tests: a scratch folder, pictures, page pixels.
#include "support.h"

#include "game/presentation/data_files.h"
#include "game/presentation/tile_rules.h"
#include "platform/graphics.h"

// Reads and fills page pixels directly, one byte per pixel in rows of screenWidth, and builds the
// tile and map files the presentation tests load. SolidTile makes one record, WriteTestDataFiles
// joins the records into the tile file and adds a map, and LoadTestDataFiles feeds both to
// LoadDataFiles once per run. Coordinates are not checked, so callers must stay on the page.
int PagePixel(int page, int x, int y) {
    return PagePixels(page)[static_cast<std::size_t>(y * screenWidth + x)];
}

void FillPage(int page, int colour) {
    for (auto& p : PagePixels(page)) p = static_cast<std::uint8_t>(colour);
}

bool PageShows(int page, int x, int y, ImageRecord record) {
    for (int dy = 0; dy < ImageHeight(record); ++dy)
        for (int dx = 0; dx < ImageWidth(record); ++dx)
            if (PagePixel(page, x + dx, y + dy) != ImagePixel(record, dx, dy)) return false;
    // A record without width never enters the inner loop, so it must not count as shown.
    return ImageWidth(record) > 0;
}

std::vector<std::uint8_t> SolidTile(int colour, std::uint16_t tag) {
    std::vector<std::uint8_t> record = {63, 0, 39, 0};
    // Each row holds four planes of 8 bytes, highest colour bit first: colour 5 (binary 0101)
    // gives bytes 0, 0xFF, 0, 0xFF for planes 3 to 0.
    for (int row = 0; row < 40; ++row)
        for (int plane = 3; plane >= 0; --plane)
            for (int b = 0; b < 8; ++b)
                record.push_back((colour >> plane) & 1 ? std::uint8_t{0xFF} : std::uint8_t{0});
    record.push_back(static_cast<std::uint8_t>(tag & 0xFF));
    record.push_back(static_cast<std::uint8_t>(tag >> 8));
    return record;
}

void WriteTestDataFiles(std::size_t extraBytes) {
    std::vector<std::uint8_t> tiles;
    for (int k = 0; k < tileCount; ++k) {
        const auto record =
            SolidTile(TestTileColour(TileCodeOfRecord(k)), static_cast<std::uint16_t>(k));
        tiles.insert(tiles.end(), record.begin(), record.end());
    }
    tiles.resize(tiles.size() + extraBytes, 0xEE);
    WriteFile("ZUNK4DAT.GFX", tiles);
    std::vector<std::uint8_t> map(mapFileBytes);
    for (int i = 0; i < static_cast<int>(mapFileBytes); ++i)
        map[static_cast<std::size_t>(i)] = TestMapByte(i);
    map.resize(map.size() + extraBytes, 0xEE);
    WriteFile("ZUNK42.DAT", map);
}

void LoadTestDataFiles() {
    static bool loaded = false;
    if (loaded) return;
    const ScratchFolder folder("presentation", ScratchFolder::enter);
    WriteTestDataFiles();
    LoadDataFiles();
    loaded = true;
}
