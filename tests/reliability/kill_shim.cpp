// Preloaded into a program under test: kills it in the middle of writing the table file.
//   KILL_AT_TABLE_WRITE=N   the N-th write to ZUNKGTAB.DAT's new file writes half its bytes,
//                           then the process is killed
//   KILL_AT_TABLE_RENAME=1  killed just before that file is renamed over the table
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool IsTableFile(int fd) {
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    return std::strstr(path, "ZUNKGTAB.DAT") != nullptr;
}

int writesSeen = 0;

} // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    using WriteFn = ssize_t (*)(int, const void*, size_t);
    static const auto realWrite = reinterpret_cast<WriteFn>(dlsym(RTLD_NEXT, "write"));
    static const char* killAt = std::getenv("KILL_AT_TABLE_WRITE");
    if (killAt != nullptr && IsTableFile(fd) && ++writesSeen == std::atoi(killAt)) {
        realWrite(fd, data, size / 2);
        ::kill(::getpid(), SIGKILL);
    }
    return realWrite(fd, data, size);
}

extern "C" int rename(const char* from, const char* to) {
    using RenameFn = int (*)(const char*, const char*);
    static const auto realRename = reinterpret_cast<RenameFn>(dlsym(RTLD_NEXT, "rename"));
    if (std::getenv("KILL_AT_TABLE_RENAME") != nullptr && std::strstr(to, "ZUNKGTAB.DAT"))
        ::kill(::getpid(), SIGKILL);
    return realRename(from, to);
}
