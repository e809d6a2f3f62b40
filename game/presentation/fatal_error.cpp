// Fatal start-up reports: three text lines, then the exit.
#include "game/presentation/fatal_error.h"

#include <cstdlib>

#include "platform/console.h"

// Reports a start-up failure in text mode, cutting the message to 255 characters, and waits for a
// key so that it can be read before the process exits.
const std::string_view bannerLine = "Thicket Raid by Bramblewood Software 1993-1994";

void FatalError(std::string_view message, int exitCode) {
    constexpr std::size_t longestMessage = 255;
    TextMode();
    WriteLine(bannerLine);
    WriteLine("*** ERROR ***");
    WriteLine(message.substr(0, longestMessage));
    WaitConsoleKey();
    std::exit(exitCode);
}
