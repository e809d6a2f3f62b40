// Files by bare name in the current directory, matched without regard to case, and the
// run-time's checked I/O: a failure ends the program with "Runtime error N" and exit code N.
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
};

[[noreturn]] void RunError(int code);

// True for any entry (folders included) whose name matches without regard to case.
bool FileExists(std::string_view name);

struct CheckedFile {
    int fd = -1;
    std::string path;   // the name on disk
    std::string target; // for an atomic create: the name it replaces on close
};

CheckedFile OpenRead(std::string_view name); // case-insensitive match
// Reads exactly buffer.size() bytes; a short read is error 100.
void ReadBytes(CheckedFile& file, std::span<std::uint8_t> buffer);
// Reads up to buffer.size() bytes; returns how many (0 at the end).
std::size_t ReadSome(CheckedFile& file, std::span<std::uint8_t> buffer);
CheckedFile Create(std::string_view name); // create or truncate
// Writes to a new file beside name; Close flushes it and renames it over name.
CheckedFile CreateAtomic(std::string_view name);
void WriteBytes(CheckedFile& file, std::span<const std::uint8_t> data);
void WriteText(CheckedFile& file, std::string_view text);
void Close(CheckedFile& file);
void Erase(std::string_view name);
