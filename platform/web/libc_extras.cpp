// What the browser's C library lacks or sets oddly: getrandom, from the browser's random source
// (getentropy gives at most 256 bytes a call), and a file-creation mask of 0777 at the start,
// which would leave new files without any permission.
#include <algorithm>
#include <cstddef>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <sys/random.h> // after the types it needs

extern "C" ssize_t getrandom(void* buffer, size_t length, unsigned flags) {
    (void)flags;
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        const std::size_t n = std::min<std::size_t>(256, length - done);
        if (::getentropy(out + done, n) != 0) return done > 0 ? static_cast<ssize_t>(done) : -1;
        done += n;
    }
    return static_cast<ssize_t>(done);
}

namespace {

// The usual mask, set before main.
const mode_t startMask = ::umask(022);

} // namespace
