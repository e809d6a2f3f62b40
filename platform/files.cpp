// Files by bare name, matched without regard to case, and the run-time's checked I/O.
#include "platform/files.h"
#include "platform/report_box.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/random.h>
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

// The name on disk for a file to be written: an existing entry of another case, or name itself.
std::string WritePath(std::string_view name) {
    const SplitName n = Split(name);
    std::string found;
    bool pathMissing = false;
    if (FindEntry(n, found, pathMissing)) return found;
    if (pathMissing) RunError(pathNotFound);
    return Join(n.dir, n.base);
}

// The file a chain of symbolic links leads to (path itself when it is none); it need not exist.
std::string FollowLinks(std::string path) {
    constexpr int mostLinks = 40;
    for (int hop = 0; hop < mostLinks; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::array<char, 4096> link{};
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size() - 1);
        if (n <= 0) RunError(RunErrorFor(errno, FileStep::create));
        const std::string to(link.data(), static_cast<std::size_t>(n));
        path = to.front() == '/' ? to : Join(Split(path).dir, to);
    }
    RunError(RunErrorFor(ELOOP, FileStep::create));
}

// Opens without blocking (a FIFO or a device never stalls the open) and insists on a regular file.
// A file it creates gets 0666 less the umask.
int OpenRegular(const std::string& path, int flags, FileStep step) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) RunError(RunErrorFor(errno, step));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        RunError(accessDenied);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// A regular file opened for writing and emptied, as "create or truncate" does.
int OpenEmptied(const std::string& path, int flags) {
    const int fd = OpenRegular(path, O_WRONLY | flags, FileStep::create);
    if (::ftruncate(fd, 0) != 0) RunError(RunErrorFor(errno, FileStep::write));
    return fd;
}

// Makes a change to the folder's entries (a rename, a removal) durable.
void SyncFolder(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

int folderLock = -1; // the current folder, locked

// Six letters or digits, fresh for every new file.
std::string FreshSuffix() {
    static constexpr std::string_view letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, 6> bytes{};
    if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        static std::uint64_t counter = 0;
        std::uint64_t mix = static_cast<std::uint64_t>(::getpid()) * 2654435761U ^
                            static_cast<std::uint64_t>(std::time(nullptr)) ^ ++counter * 40503U;
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(mix);
            mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
        }
    }
    std::string suffix;
    for (unsigned char b : bytes) suffix += letters[b % letters.size()];
    return suffix;
}

constexpr std::string_view newFileMark = ".new-";

bool IsNewFileOf(std::string_view entry, std::string_view base) {
    return entry.size() == base.size() + newFileMark.size() + 6 && entry.starts_with(base) &&
           entry.substr(base.size()).starts_with(newFileMark);
}

// New files of base that a killed run left in dir; only while this run holds the folder's lock
// and dir is that folder, so that no other run's file can be among them.
void RemoveLeftovers(const std::string& dir, const std::string& base) {
    struct stat locked {
    }, here{};
    if (folderLock < 0 || ::fstat(folderLock, &locked) != 0 || ::stat(dir.c_str(), &here) != 0 ||
        locked.st_dev != here.st_dev || locked.st_ino != here.st_ino)
        return;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return;
    while (const dirent* e = ::readdir(d)) {
        if (!IsNewFileOf(e->d_name, base)) continue;
        const std::string path = Join(dir, e->d_name);
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            ::unlink(path.c_str());
    }
    ::closedir(d);
}

// A new file beside path, created exclusively under a fresh name (never through a link).
int CreateBeside(const std::string& path, std::string& created) {
    const SplitName n = Split(path);
    RemoveLeftovers(n.dir, n.base);
    constexpr int tries = 100;
    for (int i = 0; i < tries; ++i) {
        created = Join(n.dir, n.base + std::string(newFileMark) + FreshSuffix());
        const int fd = ::open(
            created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

int RunErrorFor(int osError, FileStep step) {
    switch (osError) {
    case ENOENT:
        // The file itself is being made: it is the folder that is missing.
        return step == FileStep::create ? pathNotFound : fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return pathNotFound;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case ELOOP:
    case ENXIO:
    case ENODEV:
    case EEXIST:
    case EWOULDBLOCK:
    case EBUSY: return accessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskWriteError;
    default:
        switch (step) {
        case FileStep::open:
        case FileStep::read: return diskReadError;
        case FileStep::create:
        case FileStep::write: return diskWriteError;
        case FileStep::erase: return accessDenied;
        }
        return diskWriteError;
    }
}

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
    CheckedFile f;
    f.fd = OpenRegular(found, O_RDONLY, FileStep::open);
    f.path = found;
    return f;
}

std::size_t ReadSome(CheckedFile& file, std::span<std::uint8_t> buffer) {
    if (file.fd < 0) RunError(fileNotOpen);
    std::size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t n = ::read(file.fd, buffer.data() + total, buffer.size() - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) RunError(RunErrorFor(errno, FileStep::read));
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    return total;
}

void ReadBytes(CheckedFile& file, std::span<std::uint8_t> buffer) {
    if (ReadSome(file, buffer) != buffer.size()) RunError(diskReadError);
}

CheckedFile Create(std::string_view name) {
    CheckedFile f;
    f.path = WritePath(name);
    f.fd = OpenEmptied(f.path, O_CREAT);
    return f;
}

CheckedFile CreateAtomic(std::string_view name, OldFile onFailure) {
    const std::string target = FollowLinks(WritePath(name));
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) RunError(accessDenied);
    // A file that could not be truncated is not replaced either.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        RunError(RunErrorFor(errno, FileStep::create));
    if (exists && onFailure == OldFile::removed && ::unlink(target.c_str()) == 0)
        SyncFolder(Split(target).dir);
    const bool stillThere = exists && ::access(target.c_str(), F_OK) == 0;

    CheckedFile f;
    f.fd = CreateBeside(target, f.path);
    if (f.fd < 0) {
        const int error = errno;
        if ((error == EACCES || error == EPERM) && stillThere) {
            // The folder takes no new file: rewrite the file itself, as a plain create would.
            f.path = target;
            f.fd = OpenEmptied(target, 0);
            f.emptyOnFailure = onFailure == OldFile::removed;
            return f;
        }
        RunError(RunErrorFor(error, FileStep::create));
    }
    f.target = target;
    if (exists) {
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)::fchown(f.fd, old.st_uid, old.st_gid); // where the process may
        ::fchmod(f.fd, old.st_mode & 07777);
    } else {
        ::fchmod(f.fd, NewFileMode());
    }
    return f;
}

namespace {

// Ends the program after a failed write; the new file of an atomic create goes with it, so only
// the file it was to replace remains.
[[noreturn]] void AbandonWrite(CheckedFile& file, int fd, int code) {
    if (fd >= 0 && file.emptyOnFailure) ::ftruncate(fd, 0);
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
        if (n < 0) AbandonWrite(file, file.fd, RunErrorFor(errno, FileStep::write));
        if (n == 0) AbandonWrite(file, file.fd, diskWriteError);
        data = data.subspan(static_cast<std::size_t>(n));
    }
}

void WriteText(CheckedFile& file, std::string_view text) {
    WriteBytes(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void Close(CheckedFile& file) {
    if (file.fd < 0) RunError(fileNotOpen);
    const int fd = file.fd;
    if (!file.target.empty()) {
        if (::fsync(fd) != 0) AbandonWrite(file, fd, RunErrorFor(errno, FileStep::write));
        file.fd = -1;
        if (::close(fd) != 0) AbandonWrite(file, -1, RunErrorFor(errno, FileStep::write));
        if (::rename(file.path.c_str(), file.target.c_str()) != 0)
            AbandonWrite(file, -1, RunErrorFor(errno, FileStep::write));
        SyncFolder(Split(file.target).dir); // the rename itself made durable
        return;
    }
    // A file written in place is flushed before it counts as written.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        AbandonWrite(file, fd, RunErrorFor(errno, FileStep::write));
    file.fd = -1;
    if (::close(fd) != 0) RunError(RunErrorFor(errno, FileStep::write));
}

void Erase(std::string_view name) {
    const SplitName n = Split(name);
    std::string found;
    bool pathMissing = false;
    if (!FindEntry(n, found, pathMissing)) RunError(pathMissing ? pathNotFound : fileNotFound);
    if (::unlink(found.c_str()) != 0) RunError(RunErrorFor(errno, FileStep::erase));
}

FolderLock LockFolder(bool wait) {
    if (folderLock >= 0) return FolderLock::taken;
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FolderLock::unsupported;
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? FolderLock::busy : FolderLock::unsupported;
    }
    folderLock = fd;
    return FolderLock::taken;
}
