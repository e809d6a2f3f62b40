// Start of every program: the video setting, the input script and the recording.
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/display_choices.h"
#include "platform/internal.h"

namespace {
bool headlessKnown = false;
bool headless = false;

[[noreturn]] void StartFailure(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(3);
}
} // namespace

bool Headless() {
    if (!headlessKnown) {
        const char* video = std::getenv("TRAID_VIDEO");
        headless = video != nullptr && std::string_view(video) == "headless";
        headlessKnown = true;
    }
    return headless;
}

void SetHeadless(bool on) {
    headless = on;
    headlessKnown = true;
}

void PlatformStart(int argc, char** argv) {
    (void)argc;
    (void)argv;
    const char* video = std::getenv("TRAID_VIDEO");
    if (video != nullptr && *video != '\0' && std::string_view(video) != "headless" &&
        std::string_view(video) != "window")
        StartFailure("TRAID_VIDEO=" + std::string(video) + ": use headless (no window) or window");
    headlessKnown = false;
    Headless();
    if (std::string error; !ReadDisplayChoices(error)) StartFailure(error);

    if (const char* input = std::getenv("TRAID_INPUT"); input != nullptr && *input != '\0') {
        std::error_code ec;
        std::ifstream in(input, std::ios::binary);
        if (!in || std::filesystem::is_directory(input, ec))
            StartFailure("TRAID_INPUT: cannot read " + std::string(input));
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        if (in.bad()) StartFailure("TRAID_INPUT: cannot read " + std::string(input));
        std::string error;
        if (!ParseInputScript(text, error)) StartFailure("TRAID_INPUT " + error);
    }
    if (const char* record = std::getenv("TRAID_RECORD"); record != nullptr && *record != '\0') {
        std::string error;
        if (!StartRecording(record, error)) StartFailure("TRAID_RECORD: cannot create " + error);
    }
}
