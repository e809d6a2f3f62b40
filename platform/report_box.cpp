// Reports in a message box when no terminal shows them.
#include "platform/report_box.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/platform.h"

namespace {

// Gathers report lines in one fixed buffer, builds the text of a run-time error in another, and
// decides whether a box is wanted. NoteReportLine adds through Append, which keeps the zero byte
// at the end, and ClearReportLines starts again. ReportLines and RunErrorReport return views of
// these static buffers, so a later call can change text a caller still holds.
constexpr std::size_t reportCapacity = 2048;
std::array<char, reportCapacity + 1> reportText{}; // always ends in a zero byte
std::size_t reportLength = 0;
std::array<char, reportCapacity + 1> errorText{};

// Text past the capacity is cut: with 2040 bytes held, a 20-byte line adds 8 and its line break
// none.
void Append(std::string_view text) {
    const std::size_t n = std::min(text.size(), reportCapacity - reportLength);
    std::copy_n(text.data(), n, reportText.data() + reportLength);
    reportLength += n;
    reportText[reportLength] = '\0';
}

const char* Meaning(int code) {
    switch (code) {
    case fileNotFound: return "file not found";
    case pathNotFound: return "path not found";
    case tooManyOpenFiles: return "too many open files";
    case accessDenied: return "access denied";
    case diskReadError: return "disk read error";
    case diskWriteError: return "disk write error";
    case fileNotOpen: return "file not open";
    case invalidNumericFormat: return "invalid numeric format";
    case heapOverflow: return "not enough memory";
    default: return "input or output failed";
    }
}

bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

} // namespace

void ClearReportLines() {
    reportLength = 0;
    reportText[0] = '\0';
}

void NoteReportLine(std::string_view line) {
    Append(line);
    Append("\n");
}

std::string_view ReportLines() {
    return {reportText.data(), reportLength};
}

bool ReportBoxWanted(int fd) {
    // isatty also gives 0 for a file or a pipe, so redirected output counts as unseen.
    return !Headless() && ::isatty(fd) == 0 && (Set("DISPLAY") || Set("WAYLAND_DISPLAY"));
}

std::string_view RunErrorReport(int code, std::string_view detail) {
    std::array<char, 1024> folder{};
    if (::getcwd(folder.data(), folder.size()) == nullptr) folder[0] = '\0';
    const int n = std::snprintf(
        errorText.data(), errorText.size(),
        "Runtime error %d (%s)\n%.*s%sThicket Raid works with its files in %s.", code,
        Meaning(code), static_cast<int>(std::min<std::size_t>(detail.size(), 512)), detail.data(),
        detail.empty() ? "" : "\n", folder[0] != '\0' ? folder.data() : "an unknown folder");
    // snprintf returns the length the full text would have had, or a negative number on failure;
    // the clamp keeps the view inside errorText.
    return {errorText.data(),
            static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(reportCapacity)))};
}
