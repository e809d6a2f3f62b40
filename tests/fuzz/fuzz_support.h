// Shared pieces of the fuzz targets: a private working folder, files written from fuzz input,
// and program exits caught as values so that a reader's run-time error stop is an outcome that
// can be checked instead of the end of the fuzzing run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "tests/support/files.h"

// Makes a fresh temporary folder the current directory (once per process); the targets write
// their input files there with WriteFile of tests/support/files.h.
void EnterFuzzFolder();

// Runs body; returns the exit code when it ended the program, nothing when it returned.
// Files the body left open when it stopped are closed.
std::optional<int> RunCatchingExit(const std::function<void()>& body);

// True when error reads "line N: ..." with N one of the lines of text (a parser's refusal).
bool NamesALineOf(std::string_view error, std::string_view text);

// Headless device, opened once.
void OpenHeadlessDevice();

// True when every pixel of both pages is a colour 0..15.
bool PagesHoldColours();

// Reads little-endian values from the front of the fuzz input, zero past its end.
struct FuzzReader {
    std::span<const std::uint8_t> data;
    std::uint8_t Byte();
    std::uint16_t Word();
    std::uint32_t Long();
    std::span<const std::uint8_t> Rest();
};
