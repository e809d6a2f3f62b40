// Files by bare name, matched without regard to case, and the run-time's checked I/O.
#include "platform/files.h"
#include "platform/report_box.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SplitName {
    std::string dir; // "." for a bare name
    std::string base;
};

SplitName Split(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return {".", std::string(name)};
    return {slash == 0 ? "/" : std::string(name.substr(0, slash)),
            std::string(name.substr(slash + 1))};
}

std::string Join(const std::string& dir, const std::string& base) {
    if (dir == ".") return base;
    if (dir == "/") return "/" + base;
    return dir + "/" + base;
}

// The entry of dir whose name equals base without regard to case; an exact match wins.
// False when none matches; pathMissing tells whether dir itself could not be read.
bool FindEntry(const SplitName& n, std::string& found, bool& pathMissing) {
    pathMissing = false;
    if (n.base.empty()) return false;
    struct stat st {};
    const std::string exact = Join(n.dir, n.base);
    if (::lstat(exact.c_str(), &st) == 0) {
        found = exact;
        return true;
    }
    DIR* d = ::opendir(n.dir.c_str());
    if (d == nullptr) {
        pathMissing = true;
        return false;
    }
    bool ok = false;
    while (const dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, n.base.c_str()) == 0) {
            found = Join(n.dir, e->d_name);
            ok = true;
            break;
        }
    }
    ::closedir(d);
    return ok;
}

int OpenErrorCode(int err) {
    switch (err) {
    case ENOENT: return fileNotFound;
    case ENOTDIR: return pathNotFound;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return accessDenied;
    default: return fileNotFound;
    }
}

// The name on disk for a file to be written: an existing entry of another case, or name itself.
std::string WritePath(std::string_view name) {
    const SplitName n = Split(name);
    std::string found;
    bool pathMissing = false;
    if (FindEntry(n, found, pathMissing)) return found;
    if (pathMissing) RunError(pathNotFound);
    return Join(n.dir, n.base);
}

CheckedFile CreatePath(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) RunError(OpenErrorCode(errno));
    CheckedFile f;
    f.fd = fd;
    f.path = path;
    return f;
}

} // namespace

void RunError(int code) {
    std::fflush(stdout);
    std::fprintf(stderr, "Runtime error %d\n", code);
    std::fflush(stderr);
    ShowReportBox(STDERR_FILENO, RunErrorReport(code));
    std::exit(code);
}

bool FileExists(std::string_view name) {
    std::string found;
    bool pathMissing = false;
    return FindEntry(Split(name), found, pathMissing);
}

CheckedFile OpenRead(std::string_view name) {
    const SplitName n = Split(name);
    std::string found;
    bool pathMissing = false;
    if (!FindEntry(n, found, pathMissing)) RunError(pathMissing ? pathNotFound : fileNotFound);
    const int fd = ::open(found.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) RunError(OpenErrorCode(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        RunError(accessDenied);
    }
    CheckedFile f;
    f.fd = fd;
    f.path = found;
    return f;
}

std::size_t ReadSome(CheckedFile& file, std::span<std::uint8_t> buffer) {
    if (file.fd < 0) RunError(fileNotOpen);
    std::size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t n = ::read(file.fd, buffer.data() + total, buffer.size() - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) RunError(diskReadError);
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    return total;
}

void ReadBytes(CheckedFile& file, std::span<std::uint8_t> buffer) {
    if (ReadSome(file, buffer) != buffer.size()) RunError(diskReadError);
}

CheckedFile Create(std::string_view name) {
    return CreatePath(WritePath(name));
}

CheckedFile CreateAtomic(std::string_view name) {
    const std::string target = WritePath(name);
    CheckedFile f = CreatePath(target + ".new");
    f.target = target;
    return f;
}

namespace {

// Ends the program after a failed write; the new file of an atomic create goes with it, so only
// the file it was to replace remains.
[[noreturn]] void AbandonWrite(CheckedFile& file, int fd, int code) {
    if (fd >= 0) ::close(fd);
    file.fd = -1;
    if (!file.target.empty()) ::unlink(file.path.c_str());
    RunError(code);
}

} // namespace

void WriteBytes(CheckedFile& file, std::span<const std::uint8_t> data) {
    if (file.fd < 0) RunError(fileNotOpen);
    while (!data.empty()) {
        const ssize_t n = ::write(file.fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) AbandonWrite(file, file.fd, diskWriteError);
        data = data.subspan(static_cast<std::size_t>(n));
    }
}

void WriteText(CheckedFile& file, std::string_view text) {
    WriteBytes(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void Close(CheckedFile& file) {
    if (file.fd < 0) RunError(fileNotOpen);
    const int fd = file.fd;
    file.fd = -1;
    if (!file.target.empty()) {
        if (::fsync(fd) != 0) AbandonWrite(file, fd, diskWriteError);
        if (::close(fd) != 0) AbandonWrite(file, -1, diskWriteError);
        if (::rename(file.path.c_str(), file.target.c_str()) != 0)
            AbandonWrite(file, -1, diskWriteError);
        // Make the rename itself durable.
        const SplitName n = Split(file.target);
        const int dir = ::open(n.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return;
    }
    if (::close(fd) != 0) RunError(diskWriteError);
}

void Erase(std::string_view name) {
    const SplitName n = Split(name);
    std::string found;
    bool pathMissing = false;
    if (!FindEntry(n, found, pathMissing)) RunError(pathMissing ? pathNotFound : fileNotFound);
    if (::unlink(found.c_str()) != 0) RunError(OpenErrorCode(errno));
}
