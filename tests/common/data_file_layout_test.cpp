// The layout of the data files: the order of the tile records and the offsets of the map cells.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "common/data_file_layout.h"

namespace {

// Codes run in three interleaved series 72 apart: code = record / 3 + 1 + 72 * (record % 3), so
// record 4 gives 1 + 1 + 72 = 74 and record 215 gives 71 + 1 + 144 = 216.
TEST(DataFileLayout, RecordOrderGivesTileCodes) {
    struct Case {
        int record, code;
    };
    for (const Case c : {Case{0, 1}, Case{1, 73}, Case{2, 145}, Case{3, 2}, Case{4, 74},
                         Case{213, 72}, Case{214, 144}, Case{215, 216}})
        EXPECT_EQ(TileCodeOfRecord(c.record), c.code) << "record " << c.record;
    // Codes start at 1, so slot 0 is spare. A count of 1 for every code shows that no two records
    // share one.
    std::array<int, tileCount + 1> seen{};
    for (int k = 0; k < tileCount; ++k) ++seen[static_cast<std::size_t>(TileCodeOfRecord(k))];
    for (int code = 1; code <= tileCount; ++code)
        EXPECT_EQ(seen[static_cast<std::size_t>(code)], 1);
}

// Offsets are 0-based, arguments 1-based: room 50, column 10, row 6 gives 49 * 60 + 9 * 6 + 5 =
// 2999.
TEST(DataFileLayout, MapOffsetsRunColumnByColumn) {
    struct Case {
        int room, column, row, offset;
    };
    for (const Case c : {Case{1, 1, 1, 0}, Case{1, 1, 6, 5}, Case{1, 2, 1, 6}, Case{2, 1, 1, 60},
                         Case{50, 10, 6, 2999}})
        EXPECT_EQ(MapOffset(c.room, c.column, c.row), c.offset)
            << c.room << "/" << c.column << "/" << c.row;
}

} // namespace
