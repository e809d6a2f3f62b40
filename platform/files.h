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
    bool emptyOnFailure = false; // a failed write empties the file written in place
};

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
// A folder that takes no new file while the file itself is writable gets it rewritten in place.
// With OldFile::removed the old file goes first, so a failure leaves none.
CheckedFile CreateAtomic(std::string_view name, OldFile onFailure = OldFile::kept);
void WriteBytes(CheckedFile& file, std::span<const std::uint8_t> data);
void WriteText(CheckedFile& file, std::string_view text);
void Close(CheckedFile& file);
void Erase(std::string_view name);

// An exclusive lock on the current folder, held until the program ends, so that two runs in one
// folder never write its files at the same time.
enum class FolderLock { taken, busy, unsupported };
FolderLock LockFolder(bool wait);
