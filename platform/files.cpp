// Files by bare name, matched without regard to case, and the run-time's checked I/O.
#include "platform/files.h"
#include "platform/report_box.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <thread>

#include "platform/input_script.h"
#include "platform/startup.h"

namespace {

// Ends the program with the run-time error of an operating-system failure on path.
[[noreturn]] void FailOn(const std::string& path, int osError, FileStep step) {
    RunErrorOn(RunErrorFor(osError, step), path, std::strerror(osError));
}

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
    if (pathMissing) RunErrorOn(pathNotFound, n.dir, "no such folder");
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
        if (n <= 0) FailOn(path, errno, FileStep::create);
        const std::string to(link.data(), static_cast<std::size_t>(n));
        path = to.front() == '/' ? to : Join(Split(path).dir, to);
    }
    FailOn(path, ELOOP, FileStep::create);
}

// Opens without blocking (a FIFO or a device never stalls the open) and insists on a regular file.
// A file it creates gets 0666 less the umask.
int OpenRegular(const std::string& path, int flags, FileStep step) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) FailOn(path, errno, step);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        RunErrorOn(accessDenied, path, "not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// A regular file opened for writing and emptied, as "create or truncate" does.
int OpenEmptied(const std::string& path, int flags) {
    const int fd = OpenRegular(path, O_WRONLY | flags, FileStep::create);
    if (::ftruncate(fd, 0) != 0) FailOn(path, errno, FileStep::write);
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
    RunErrorOn(code, {}, {});
}

void RunErrorOn(int code, std::string_view file, std::string_view cause) {
    std::fflush(stdout);
    std::fprintf(stderr, "Runtime error %d\n", code);
    // No allocation here: the program ends without unwinding, so nothing would free it.
    static std::array<char, 1024> detail{};
    std::size_t n = 0;
    const auto put = [&](char c) {
        if (n + 1 < detail.size()) detail[n++] = c;
    };
    if (!file.empty()) {
        constexpr std::string_view hex = "0123456789ABCDEF";
        for (const char c : file) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= ' ' && byte < 127) {
                put(c);
            } else {
                for (const char e : {'\\', 'x', hex[byte >> 4U], hex[byte & 15U]}) put(e);
            }
        }
        for (const char c : std::string_view(": ")) put(c);
        for (const char c : cause) put(c);
        detail[n] = '\0';
        std::fprintf(stderr, "%s\n", detail.data());
    }
    detail[n] = '\0';
    std::fflush(stderr);
    ShowReportBox(STDERR_FILENO, RunErrorReport(code, std::string_view(detail.data(), n)));
    std::exit(code);
}

bool FileExists(std::string_view name) {
    std::string found;
    bool pathMissing = false;
    return FindEntry(Split(name), found, pathMissing);
}

namespace {

// The run-time error of a name that matches no entry.
[[noreturn]] void NotFound(std::string_view name, bool pathMissing) {
    if (pathMissing) RunErrorOn(pathNotFound, Split(name).dir, "no such folder");
    RunErrorOn(fileNotFound, name, "no such file");
}

} // namespace

CheckedFile OpenRead(std::string_view name) {
    const SplitName n = Split(name);
    std::string found;
    bool pathMissing = false;
    if (!FindEntry(n, found, pathMissing)) NotFound(name, pathMissing);
    CheckedFile f;
    f.fd = OpenRegular(found, O_RDONLY, FileStep::open);
    f.path = found;
    return f;
}

namespace {

FileStamp StampOfStat(const struct stat& st) {
    constexpr std::int64_t perSecond = 1000000000;
    return {true,
            static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::uint64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * perSecond + st.st_mtim.tv_nsec,
            static_cast<std::int64_t>(st.st_ctim.tv_sec) * perSecond + st.st_ctim.tv_nsec};
}

} // namespace

FileStamp StampOf(std::string_view name) {
    const SplitName n = Split(name);
    std::string found;
    bool pathMissing = false;
    struct stat st {};
    if (!FindEntry(n, found, pathMissing) || ::stat(found.c_str(), &st) != 0) return {};
    return StampOfStat(st);
}

FileStamp StampOf(const CheckedFile& file) {
    struct stat st {};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0) return {};
    return StampOfStat(st);
}

std::size_t ReadSome(CheckedFile& file, std::span<std::uint8_t> buffer) {
    if (file.fd < 0) RunError(fileNotOpen);
    std::size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t n = ::read(file.fd, buffer.data() + total, buffer.size() - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) FailOn(file.path, errno, FileStep::read);
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    return total;
}

void ReadBytes(CheckedFile& file, std::span<std::uint8_t> buffer) {
    if (ReadSome(file, buffer) != buffer.size())
        RunErrorOn(diskReadError, file.path, "the file ends too soon");
}

CheckedFile Create(std::string_view name) {
    CheckedFile f;
    f.path = WritePath(name);
    f.fd = OpenEmptied(f.path, O_CREAT);
    return f;
}

namespace {

// The largest old file an in-place rewrite keeps in memory to put back after a failure.
constexpr std::size_t mostKeptBytes = std::size_t{16} << 20;

// The whole of a file that may be read and is not too large; false otherwise.
bool ReadOldBytes(const std::string& path, std::string& bytes) {
    CheckedFile reader;
    reader.path = path;
    reader.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (reader.fd < 0) return false;
    struct stat st {};
    bool whole = false;
    if (::fstat(reader.fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::size_t>(st.st_size) <= mostKeptBytes) {
        ::fcntl(reader.fd, F_SETFL, ::fcntl(reader.fd, F_GETFL) & ~O_NONBLOCK);
        bytes.resize(static_cast<std::size_t>(st.st_size));
        const std::size_t n = ReadSome(
            reader, std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
        whole = n == bytes.size();
        bytes.resize(n);
    }
    ::close(reader.fd);
    return whole;
}

// Opens target to be written over where it stands. A file to be kept is not emptied first: its
// old bytes are read (when it may be read and is not too large) so a failed write can put them
// back; a file to be removed on failure is emptied at once.
CheckedFile RewriteInPlace(const std::string& target, OldFile onFailure) {
    CheckedFile f;
    f.path = target;
    f.inPlace = true;
    if (onFailure == OldFile::removed) {
        f.fd = OpenEmptied(target, 0);
        f.emptyOnFailure = true;
        return f;
    }
    f.oldKnown = ReadOldBytes(target, f.oldBytes);
    f.fd = OpenRegular(target, O_WRONLY, FileStep::create);
    return f;
}

// Whether the new file takes the old one's owner and group, or at least its group (a file of
// another player in a shared folder); false when it can keep neither.
bool TakeOwnerAndGroup(int fd, const struct stat& old) {
    const bool ownerSame = old.st_uid == ::geteuid();
    const bool groupSame = old.st_gid == ::getegid();
    if (ownerSame && groupSame) return true;
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return true;
    if (groupSame) return true; // the owner is lost, the group was ours already
    return ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

} // namespace

CheckedFile CreateAtomic(std::string_view name, OldFile onFailure) {
    const std::string target = FollowLinks(WritePath(name));
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) RunErrorOn(accessDenied, target, "not a regular file");
    // A file that could not be truncated is not replaced either.
    if (exists && ::access(target.c_str(), W_OK) != 0) FailOn(target, errno, FileStep::create);
    if (exists && onFailure == OldFile::removed && ::unlink(target.c_str()) == 0)
        SyncFolder(Split(target).dir);
    const bool stillThere = exists && ::access(target.c_str(), F_OK) == 0;

    CheckedFile f;
    f.fd = CreateBeside(target, f.path);
    if (f.fd < 0) {
        const int error = errno;
        // The folder takes no new file: rewrite the file itself.
        if ((error == EACCES || error == EPERM) && stillThere)
            return RewriteInPlace(target, onFailure);
        FailOn(target, error, FileStep::create);
    }
    f.target = target;
    if (stillThere && !TakeOwnerAndGroup(f.fd, old)) {
        // A new file would lock the table's group out: write over the old one instead.
        ::close(f.fd);
        ::unlink(f.path.c_str());
        return RewriteInPlace(target, onFailure);
    }
    ::fchmod(f.fd, exists ? old.st_mode & 07777 : NewFileMode());
    return f;
}

namespace {

// Puts the old bytes of a file written in place back (or empties a file to be removed).
void RestoreInPlace(const CheckedFile& file, int fd) {
    if (file.emptyOnFailure) {
        (void)::ftruncate(fd, 0);
        return;
    }
    if (!file.oldKnown) return;
    std::size_t done = 0;
    while (done < file.oldBytes.size()) {
        const ssize_t n = ::pwrite(fd, file.oldBytes.data() + done, file.oldBytes.size() - done,
                                   static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
    (void)::ftruncate(fd, static_cast<off_t>(file.oldBytes.size()));
    (void)::fsync(fd);
}

// Ends the program after a failed write; the new file of an atomic create goes with it, and a
// file written in place gets its old bytes back, so only the file it was to replace remains.
[[noreturn]] void AbandonWrite(CheckedFile& file, int fd, int osError) {
    if (fd >= 0 && file.inPlace) RestoreInPlace(file, fd);
    if (fd >= 0) ::close(fd);
    file.fd = -1;
    if (!file.target.empty()) ::unlink(file.path.c_str());
    if (osError == 0) RunErrorOn(diskWriteError, file.path, "nothing more could be written");
    FailOn(file.target.empty() ? file.path : file.target, osError, FileStep::write);
}

} // namespace

void WriteBytes(CheckedFile& file, std::span<const std::uint8_t> data) {
    if (file.fd < 0) RunError(fileNotOpen);
    while (!data.empty()) {
        const ssize_t n = ::write(file.fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) AbandonWrite(file, file.fd, errno);
        if (n == 0) AbandonWrite(file, file.fd, 0);
        file.written += static_cast<std::size_t>(n);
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
        if (::fsync(fd) != 0) AbandonWrite(file, fd, errno);
        file.fd = -1;
        if (::close(fd) != 0) AbandonWrite(file, -1, errno);
        if (::rename(file.path.c_str(), file.target.c_str()) != 0) AbandonWrite(file, -1, errno);
        SyncFolder(Split(file.target).dir); // the rename itself made durable
        return;
    }
    // Written over the old bytes: what is left of them beyond the new end goes now.
    if (file.inPlace && ::ftruncate(fd, static_cast<off_t>(file.written)) != 0)
        AbandonWrite(file, fd, errno);
    // A file written in place is flushed before it counts as written.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) AbandonWrite(file, fd, errno);
    file.fd = -1;
    if (::close(fd) != 0) FailOn(file.path, errno, FileStep::write);
}

void Erase(std::string_view name) {
    const SplitName n = Split(name);
    std::string found;
    bool pathMissing = false;
    if (!FindEntry(n, found, pathMissing)) NotFound(name, pathMissing);
    if (::unlink(found.c_str()) != 0) FailOn(found, errno, FileStep::erase);
}

void EraseIfSame(std::string_view name, const FileStamp& read) {
    const SplitName n = Split(name);
    std::string found;
    bool pathMissing = false;
    if (!read.exists || !FindEntry(n, found, pathMissing)) return;
    struct stat st {};
    if (::stat(found.c_str(), &st) != 0 || !(StampOfStat(st) == read))
        return; // another file of that name came since: not ours to remove
    if (::unlink(found.c_str()) != 0) FailOn(found, errno, FileStep::erase);
}

int OpenSettingFile(const std::string& path, bool forWriting, bool& created, std::string& error) {
    constexpr int common = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    created = false;
    int fd = -1;
    if (forWriting) {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | common, 0666);
        created = fd >= 0;
        if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), O_WRONLY | common);
    } else {
        fd = ::open(path.c_str(), O_RDONLY | common);
    }
    if (fd < 0) {
        const int reason = errno;
        struct stat st {};
        // A FIFO without a reader refuses a write-only open (ENXIO): say what it is instead.
        error = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)
                    ? (S_ISDIR(st.st_mode) ? "it is a folder" : "not a regular file")
                    : std::strerror(reason);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "it is a folder" : "not a regular file";
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (forWriting && !created && ::ftruncate(fd, 0) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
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

FolderLock LockFolderWithin(int milliseconds, bool (*stopWaiting)()) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0));
    for (;;) {
        const FolderLock lock = LockFolder(false);
        if (lock != FolderLock::busy || std::chrono::steady_clock::now() >= deadline ||
            (stopWaiting != nullptr && stopWaiting()))
            return lock;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::string FolderLockHolder() {
    struct stat here {};
    if (::stat(".", &here) != 0) return {};
    std::FILE* locks = std::fopen("/proc/locks", "re");
    if (locks == nullptr) return {};
    // Lines like "1: FLOCK  ADVISORY  WRITE 4242 08:01:1234567 0 EOF".
    std::array<char, 256> line{};
    long holder = 0;
    while (holder == 0 &&
           std::fgets(line.data(), static_cast<int>(line.size()), locks) != nullptr) {
        std::array<char, 16> kind{};
        long pid = 0;
        unsigned int devMajor = 0, devMinor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(line.data(), "%*d: %15s %*s %*s %ld %x:%x:%llu", kind.data(), &pid,
                        &devMajor, &devMinor, &inode) == 5 &&
            std::string_view(kind.data()) == "FLOCK" && inode == here.st_ino &&
            devMajor == major(here.st_dev) && devMinor == minor(here.st_dev) && pid != ::getpid())
            holder = pid;
    }
    std::fclose(locks);
    if (holder <= 0) return {};
    std::string program;
    if (std::FILE* comm = std::fopen(("/proc/" + std::to_string(holder) + "/comm").c_str(), "re")) {
        std::array<char, 64> name{};
        if (std::fgets(name.data(), static_cast<int>(name.size()), comm) != nullptr)
            program = std::string(name.data(), ::strcspn(name.data(), "\n"));
        std::fclose(comm);
    }
    const std::string process = " (process " + std::to_string(holder) + ")";
    if (program == "frontend") return "Thicket Raid's title program" + process;
    if (program == "game") return "another game of Thicket Raid" + process;
    return (program.empty() ? std::string("another program") : Printable(program)) + process;
}

FileLock LockSharedFile(std::string_view name) {
    constexpr int mostTries = 20;
    constexpr auto longestWait = std::chrono::seconds(10);
    const auto deadline = std::chrono::steady_clock::now() + longestWait;
    for (int attempt = 0; attempt < mostTries; ++attempt) {
        const std::string target = FollowLinks(WritePath(name));
        const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return {}; // no file yet (or none to read): the save says what is wrong
        struct stat locked {};
        if (::fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            ::close(fd);
            return {};
        }
        int result = 0;
        while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 &&
               (errno == EINTR || errno == EWOULDBLOCK) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (result != 0) {
            ::close(fd);
            std::fprintf(stderr,
                         "%s has been locked by another run for %d s; it is saved without "
                         "waiting longer.\n",
                         Printable(target).c_str(), static_cast<int>(longestWait.count()));
            return {};
        }
        // A save that renamed its new file over the name meanwhile locked a file now gone.
        struct stat now {};
        if (::stat(target.c_str(), &now) == 0 && now.st_dev == locked.st_dev &&
            now.st_ino == locked.st_ino)
            return {fd};
        ::close(fd);
    }
    return {};
}

void Unlock(FileLock& lock) {
    if (lock.fd >= 0) ::close(lock.fd);
    lock.fd = -1;
}
