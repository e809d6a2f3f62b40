// Shared pieces of the fuzz targets: a private folder, caught exits, the headless device.
#include "fuzz_support.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics.h"
#include "platform/startup.h"
#include "tests/support/scratch_folder.h"

namespace {

// Lets a fuzz target run code that ends the program and still go on to the next input.
// RunCatchingExit sets catchingExits while the body runs; __wrap_exit then throws a ProgramExit
// instead of leaving, and the catch turns it into a returned code. The flag is shared by the whole
// process, so calls must not be nested. The other helpers set up one folder and one graphics
// device per process, cut values off the front of the input and check results.
bool catchingExits = false;

struct ProgramExit {
    int code;
};

// The descriptors open now, as a bit set of the first 1024.
std::array<bool, 1024> OpenDescriptors() {
    std::array<bool, 1024> open{};
    DIR* d = ::opendir("/proc/self/fd");
    if (d == nullptr) return open;
    const int own = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        const int fd = std::atoi(e->d_name);
        // The scan's own descriptor is left out, as closedir ends it before the list is used; the
        // digit test drops "." and "..".
        if (e->d_name[0] >= '0' && e->d_name[0] <= '9' && fd != own && fd >= 0 &&
            fd < static_cast<int>(open.size()))
            open[static_cast<std::size_t>(fd)] = true;
    }
    ::closedir(d);
    return open;
}

} // namespace

// The fuzz targets link with --wrap=exit: while a body runs, an exit becomes an exception that
// unwinds back to RunCatchingExit.
extern "C" [[noreturn]] void __real_exit(int code);
extern "C" [[noreturn]] void __wrap_exit(int code) {
    if (catchingExits) throw ProgramExit{code};
    __real_exit(code);
}

void EnterFuzzFolder() {
    static bool entered = false;
    if (entered) return;
    entered = true;
    std::filesystem::current_path(MakeScratchFolder("fuzz"));
}

std::optional<int> RunCatchingExit(const std::function<void()>& body) {
    const std::array<bool, 1024> before = OpenDescriptors();
    catchingExits = true;
    try {
        body();
    } catch (const ProgramExit& e) {
        catchingExits = false;
        const std::array<bool, 1024> after = OpenDescriptors();
        // Starts at 3 to leave the standard streams alone. What was open before the body stays
        // open.
        for (std::size_t fd = 3; fd < after.size(); ++fd)
            if (after[fd] && !before[fd]) ::close(static_cast<int>(fd));
        return e.code;
    }
    catchingExits = false;
    return std::nullopt;
}

void OpenHeadlessDevice() {
    if (GraphicsOpen()) return;
    SetHeadless(true);
    InitGraph();
}

// Not traced for coverage: a plain scan of both pages, every input.
__attribute__((no_sanitize("coverage"))) bool PagesHoldColours() {
    for (int page = 0; page < 2; ++page) {
        const std::span<const std::uint8_t> pixels = PagePixels(page);
        std::uint8_t high = 0;
        for (std::uint8_t pixel : pixels) high |= pixel;
        // The combined bits exceed 15 exactly when some pixel does: 3 | 12 is 15 and passes, while
        // a 16 sets a fifth bit.
        if (high > 15) return false;
    }
    return true;
}

std::uint8_t FuzzReader::Byte() {
    if (data.empty()) return 0;
    const std::uint8_t b = data.front();
    data = data.subspan(1);
    return b;
}
std::uint16_t FuzzReader::Word() {
    // The low byte is read in a statement of its own because C++ does not fix which side of | is
    // evaluated first. Bytes 0x34, 0x12 give 0x1234.
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
}
std::uint32_t FuzzReader::Long() {
    const std::uint32_t low = Word();
    return low | (static_cast<std::uint32_t>(Word()) << 16);
}
std::span<const std::uint8_t> FuzzReader::Rest() {
    const std::span<const std::uint8_t> rest = data;
    data = {};
    return rest;
}

bool NamesALineOf(std::string_view error, std::string_view text) {
    constexpr std::string_view prefix = "line ";
    if (!error.starts_with(prefix)) return false;
    unsigned line = 0;
    const char* first = error.data() + prefix.size();
    const auto [end, ec] = std::from_chars(first, error.data() + error.size(), line);
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n' ? 1 : 0;
    // The end test comes before *end, as the digits may run to the end of the message. A number
    // too large for unsigned sets ec and is refused.
    return ec == std::errc() && end != error.data() + error.size() && *end == ':' && line >= 1 &&
           line <= lines;
}
