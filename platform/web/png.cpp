// The shown page as a PNG file, written without a compression library (stored deflate blocks),
// and shown on the page's canvas as well, so that a headless run's shots can be seen there.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "platform/graphics.h"
#include "platform/input_script.h"
#include "platform/surface.h"
#include "platform/web/web.h"

namespace {

// Turns the shown page into PNG scanlines and streams them chunk by chunk to a file. WritePng
// draws the canvas, fills the two static buffers, then drives PngFile through Begin, Data and End
// for each chunk, while PngFile keeps the running checksum and remembers a failed write. The
// buffers are shared by all calls, so two calls must not overlap.
constexpr std::size_t rowBytes = 1 + screenWidth * 3; // filter byte, then RGB
std::array<std::uint8_t, screenWidth * screenHeight * 3> shotPixels{};
std::array<std::uint8_t, rowBytes * screenHeight> rawImage{};

// Each entry is the CRC of one byte value, lowest bit first: 128 shifts down to 1 in seven steps,
// and the eighth gives 0xEDB88320.
std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
const std::array<std::uint32_t, 256> crcTable = MakeCrcTable();

// Borrows the FILE; WritePng closes it.
class PngFile {
  public:
    explicit PngFile(std::FILE* f) : file_(f) {}
    bool ok = true;

    // After one short write nothing more is written, so the caller need only check ok at the end.
    void Raw(std::span<const std::uint8_t> bytes) {
        if (ok && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) ok = false;
    }
    // The length must equal the bytes given to Data before End. It goes out before the checksum
    // restarts, because a PNG CRC covers the type and data but not the length.
    void Begin(const char* type, std::uint32_t length) {
        Word(length);
        crc_ = 0xFFFFFFFFU;
        Data({reinterpret_cast<const std::uint8_t*>(type), 4});
    }
    void Data(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t b : bytes) crc_ = crcTable[(crc_ ^ b) & 0xFFU] ^ (crc_ >> 8);
        Raw(bytes);
    }
    void DataWord(std::uint32_t v) {
        const std::array<std::uint8_t, 4> b = Bytes(v);
        Data(b);
    }
    // Uses Word, not DataWord, so the checksum is not fed into itself.
    void End() { Word(crc_ ^ 0xFFFFFFFFU); }

  private:
    std::FILE* file_;
    std::uint32_t crc_ = 0;
    // PNG numbers are big-endian: 13 becomes 0, 0, 0, 13.
    static std::array<std::uint8_t, 4> Bytes(std::uint32_t v) {
        return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    }
    void Word(std::uint32_t v) {
        const std::array<std::uint8_t, 4> b = Bytes(v);
        Raw(b);
    }
};

} // namespace

bool WritePng(std::string_view path) {
    ShowOnCanvas();
    RenderShownPage(shotPixels);
    for (std::size_t y = 0; y < screenHeight; ++y) {
        // Filter type 0 leaves the row's bytes as they are.
        rawImage[y * rowBytes] = 0;
        std::copy_n(shotPixels.begin() + static_cast<std::ptrdiff_t>(y * screenWidth * 3),
                    screenWidth * 3,
                    rawImage.begin() + static_cast<std::ptrdiff_t>(y * rowBytes + 1));
    }
    const std::string name(path);
    std::FILE* f = std::fopen(name.c_str(), "wb");
    if (f == nullptr) return false;
    PngFile png(f);
    static constexpr std::array<std::uint8_t, 8> signature = {0x89, 'P',  'N',  'G',
                                                              '\r', '\n', 0x1A, '\n'};
    png.Raw(signature);
    png.Begin("IHDR", 13);
    png.DataWord(screenWidth);
    png.DataWord(screenHeight);
    static constexpr std::array<std::uint8_t, 5> header = {8, 2, 0, 0, 0}; // 8-bit RGB
    png.Data(header);
    png.End();

    // zlib stream: header, stored blocks of at most 65535 bytes, Adler-32.
    constexpr std::size_t block = 65535;
    const std::size_t blocks = (rawImage.size() + block - 1) / block;
    // For example, 100000 raw bytes need 2 blocks, so the length is 2 + 100000 + 10 + 4 = 100016.
    png.Begin("IDAT", static_cast<std::uint32_t>(2 + rawImage.size() + blocks * 5 + 4));
    static constexpr std::array<std::uint8_t, 2> zlibHeader = {0x78, 0x01};
    png.Data(zlibHeader);
    std::uint32_t a = 1, b = 0;
    for (std::size_t at = 0; at < rawImage.size(); at += block) {
        const std::size_t n = std::min(block, rawImage.size() - at);
        const auto len = static_cast<std::uint16_t>(n);
        const auto nlen = static_cast<std::uint16_t>(~len);
        // The first byte marks the last block. Length and complement are little-endian, unlike the
        // PNG fields: 65535 gives FF FF 00 00.
        const std::array<std::uint8_t, 5> stored = {
            static_cast<std::uint8_t>(at + n == rawImage.size() ? 1 : 0),
            static_cast<std::uint8_t>(len), static_cast<std::uint8_t>(len >> 8),
            static_cast<std::uint8_t>(nlen), static_cast<std::uint8_t>(nlen >> 8)};
        png.Data(stored);
        const auto part = std::span(rawImage).subspan(at, n);
        png.Data(part);
        for (const std::uint8_t v : part) {
            // Adler-32 covers only the raw image, not the block headers; both sums stay below
            // 65521, so they pack into one word.
            a = (a + v) % 65521U;
            b = (b + a) % 65521U;
        }
    }
    png.DataWord((b << 16) | a);
    png.End();
    png.Begin("IEND", 0);
    png.End();
    // Closing flushes buffered bytes and can fail itself, so its result counts too.
    const bool closed = std::fclose(f) == 0;
    return png.ok && closed;
}

// The file is written before this returns; a failure is only printed.
void QueuePageShot(std::string_view path) {
    if (!WritePng(path)) std::fprintf(stderr, "shot: cannot write %s\n", Printable(path).c_str());
}
