// Preloaded into a program under test: breaks the writing of one file (SHIM_FILE, a part of its
// name, default ZUNKGTAB.DAT).
//   KILL_AT_WRITE=N   the N-th write to the file writes half its bytes, then the process is killed
//   FAIL_AT_WRITE=N   the N-th write to the file fails as on a full disk
//   KILL_AT_RENAME=1  killed just before the written file is renamed over the old one
//   SLOW_WRITE_MS=N   every write to the file waits N milliseconds first (a slow disk)
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* FileName() {
    const char* name = std::getenv("SHIM_FILE");
    return name != nullptr ? name : "ZUNKGTAB.DAT";
}

bool IsTheFile(int fd) {
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    return std::strstr(path, FileName()) != nullptr;
}

int Number(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? std::atoi(value) : 0;
}

int writesSeen = 0;

} // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    using WriteFn = ssize_t (*)(int, const void*, size_t);
    static const auto realWrite = reinterpret_cast<WriteFn>(dlsym(RTLD_NEXT, "write"));
    static const int killAt = Number("KILL_AT_WRITE");
    static const int failAt = Number("FAIL_AT_WRITE");
    static const int slowMs = Number("SLOW_WRITE_MS");
    if (slowMs > 0 && IsTheFile(fd)) ::usleep(static_cast<useconds_t>(slowMs) * 1000);
    if ((killAt > 0 || failAt > 0) && IsTheFile(fd)) {
        ++writesSeen;
        if (writesSeen == killAt) {
            realWrite(fd, data, size / 2);
            ::kill(::getpid(), SIGKILL);
        }
        if (writesSeen == failAt) {
            errno = ENOSPC;
            return -1;
        }
    }
    return realWrite(fd, data, size);
}

extern "C" int rename(const char* from, const char* to) {
    using RenameFn = int (*)(const char*, const char*);
    static const auto realRename = reinterpret_cast<RenameFn>(dlsym(RTLD_NEXT, "rename"));
    if (Number("KILL_AT_RENAME") > 0 && std::strstr(to, FileName()) != nullptr)
        ::kill(::getpid(), SIGKILL);
    return realRename(from, to);
}
