// Whole files for tests: what a program wrote, and what a test puts in its way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// The bytes of a file; empty when it is missing or cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// Writes the bytes as the whole file, making the folders above it; throws a std::runtime_error
// that names the file when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
