// The platform's own: the input script and the recording (script.cpp); platform.h has the
// script's format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A script's bounds: its size, the length of one line and the key events it may make.
constexpr std::size_t maxScriptBytes = std::size_t{16} << 20;
constexpr std::size_t maxScriptLineBytes = 4096;
constexpr std::size_t maxScriptEvents = std::size_t{4} << 20;
// Text from a script or a setting as it may be shown: control and non-ASCII bytes as \xHH.
std::string Printable(std::string_view text);
// Parses a whole script; on a fault returns false with "line N: <what is wrong>" in error.
// A text over maxScriptBytes is refused at the line where it crosses the bound.
bool ParseInputScript(std::string_view text, std::string& error);
void ClearInputScript();
// Delivers every event due at the current retrace count.
void DeliverDueEvents();
bool ScriptEventsPending();
std::uint64_t NextScriptEventTime();
std::uint64_t LastScriptEventTime(); // 0 without events
// A recording's first line names its format, the version that made it and the run's seed; a
// script that starts with such a line of another format or version is refused (line 1), one
// without it plays as a key script. A recording's keys are those the programs saw, so the keys
// file is not applied to them again.
constexpr int recordingFormat = 1;
std::string_view ProjectVersion();
std::string RecordingLine(std::uint32_t seed);
// True when the script parsed last is a recording; its seed then.
bool ScriptIsRecording(std::uint32_t& seed);
bool StartRecording(const std::string& path, std::uint32_t seed, std::string& error);
void StopRecording();
void RecordKeyEvent(std::uint8_t code, bool extended, bool down);
void RecordClose();
[[noreturn]] void ScriptExhausted();
