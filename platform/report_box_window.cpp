// The report box of a window system.
#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/report_box.h"

namespace {
constexpr std::size_t boxCapacity = 2048;
}

void ShowReportBox(int fd, std::string_view text) {
    if (!ReportBoxWanted(fd)) return;
    std::array<char, boxCapacity + 1> message{};
    const std::size_t n = std::min(text.size(), boxCapacity);
    std::copy_n(text.data(), n, message.data());
    // Without a usable display the box fails; the report has been written anyway.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Thicket Raid", message.data(), nullptr);
}
