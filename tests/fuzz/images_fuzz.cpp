// PutImage and GetImage with any record, mode and coordinates: nothing is written outside the
// pages or the buffer, pixels stay colours 0..15, and a buffer big enough receives a record whose
// header is the rectangle's size.
//
// Input: x, y (2 bytes each), mode (1), GetImage's corners (2 bytes each), buffer size (2), then
// the record given to PutImage.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "platform/graphics.h"

namespace {

int Coordinate(std::uint16_t word) {
    return static_cast<std::int16_t>(word); // the whole signed range, far off the page included
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OpenHeadlessDevice();
    FuzzReader in{{data, size}};
    const int x = Coordinate(in.Word());
    const int y = Coordinate(in.Word());
    const int mode = in.Byte() % 6; // one past the modes as well
    const int left = Coordinate(in.Word()), top = Coordinate(in.Word());
    const int right = Coordinate(in.Word()), bottom = Coordinate(in.Word());
    const std::size_t bufferSize = in.Word();
    const std::vector<std::uint8_t> record(in.data.begin(), in.data.end());

    SetActivePage(x & 1);
    PutImage(x, y, record, mode);
    std::vector<std::uint8_t> buffer(bufferSize, 0xA5);
    GetImage(left, top, right, bottom, buffer);

    const std::size_t needed = ImageSize(left, top, right, bottom);
    if (right >= left && bottom >= top && bufferSize >= needed && needed >= 6) {
        if (ImageWidth(buffer) != right - left + 1 || ImageHeight(buffer) != bottom - top + 1)
            std::abort();
        // GetImage then PutImage in copy mode is the identity on the page.
        std::vector<std::uint8_t> again(needed);
        PutImage(left, top, ImageRecord(buffer).first(needed), copyPut);
        GetImage(left, top, right, bottom, again);
        if (std::memcmp(again.data(), buffer.data(), needed) != 0) std::abort();
    }
    if (!PagesHoldColours()) std::abort();
    return 0;
}
