// Files by bare name in the current directory, matched without regard to case, and the
// run-time's checked I/O: a failure ends the program with "Runtime error N" and exit code N.
// Only regular files (or links to them) are read or written; anything else in a file's place is
// error 5, found without blocking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum RunErrorCode {
    fileNotFound = 2,
    pathNotFound = 3,
    tooManyOpenFiles = 4,
    accessDenied = 5,
    diskReadError = 100,
    diskWriteError = 101,
    fileNotOpen = 103,
    invalidNumericFormat = 106,
    heapOverflow = 203, // an allocation that fails
};

[[noreturn]] void RunError(int code);
// The same report with a second line that names the file and the cause.
[[noreturn]] void RunErrorOn(int code, std::string_view file, std::string_view cause);

// The step of file handling during which the operating system reported a failure.
enum class FileStep { open, create, read, write, erase };
// The run-time error number of an operating-system error number (errno) at that step.
int RunErrorFor(int osError, FileStep step);

// True for any entry (folders included) whose name matches without regard to case.
bool FileExists(std::string_view name);

struct CheckedFile {
    int fd = -1;
    std::string path;            // the name on disk
    std::string target;          // for an atomic create: the name it replaces on close
    bool inPlace = false;        // written over the old file's bytes, cut to length on close
    bool emptyOnFailure = false; // a failed write empties the file written in place
    bool oldKnown = false;       // oldBytes hold the whole old file, put back after a failure
    std::string oldBytes;
    std::size_t written = 0;
};

// What a file looks like from outside, to tell whether anyone wrote or replaced it since it was
// last seen (an inode number alone may come back for a new file).
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, changed = 0; // nanoseconds
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(std::string_view name); // the file the name leads to, through links
FileStamp StampOf(const CheckedFile& file);

CheckedFile OpenRead(std::string_view name); // case-insensitive match
// Reads exactly buffer.size() bytes; a short read is error 100.
void ReadBytes(CheckedFile& file, std::span<std::uint8_t> buffer);
// Reads up to buffer.size() bytes; returns how many (0 at the end).
std::size_t ReadSome(CheckedFile& file, std::span<std::uint8_t> buffer);
CheckedFile Create(std::string_view name); // create or truncate, in place

// What a failed atomic create leaves of the file it was to replace.
enum class OldFile { kept, removed };
// Writes to a new file of a fresh name beside name (beside the file a link of that name leads
// to); Close flushes it and renames it over that file, which keeps its mode, owner and group.
// The new file takes the old one's owner and group, or at least its group; when it can keep
// neither, or the folder takes no new file while the file itself is writable, the file is
// written over in place instead (not atomic): the new bytes over the old, then cut to length,
// and on a failure the old bytes are put back. With OldFile::removed the old file goes first,
// so a failure leaves none.
CheckedFile CreateAtomic(std::string_view name, OldFile onFailure = OldFile::kept);
void WriteBytes(CheckedFile& file, std::span<const std::uint8_t> data);
void WriteText(CheckedFile& file, std::string_view text);
void Close(CheckedFile& file);
void Erase(std::string_view name);
// Erases the file of that name only while it is still the one read (nothing else was put there).
void EraseIfSame(std::string_view name, const FileStamp& read);

// An exclusive lock on the file a name leads to (through links), held while a file that other
// folders may share is read again, changed and saved. None when the file does not exist yet, or
// when another run has held it for ten seconds (a message says so).
struct FileLock {
    int fd = -1;
};
FileLock LockSharedFile(std::string_view name);
void Unlock(FileLock& lock);

// An exclusive lock on the current folder, held until the program ends, so that two runs in one
// folder never write its files at the same time.
enum class FolderLock { taken, busy, unsupported };
FolderLock LockFolder(bool wait);
// Tries for the lock until it is had, the time has passed or stopWaiting (may be null) says so.
FolderLock LockFolderWithin(int milliseconds, bool (*stopWaiting)());
// What holds the current folder's lock, e.g. "Thicket Raid's title program (process 42)"; empty
// when it cannot be told.
std::string FolderLockHolder();
