// Writes the score for the front end into ZUNKTMP.DAT.
#include "game/core/hand_off.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string>

#include "platform/files.h"
#include "platform/signals.h"

namespace {

bool StopAsked() {
    return EndingSignal() != 0;
}

// A front end of another launcher in this folder holds the lock for its whole run; the score
// waits for it a while instead of racing its reading of the file. That front end read its own
// hand-off when it started and removes only the file it read, so past the wait the score is
// written without the lock rather than kept waiting on a run that may never end.
void WaitForFolder(std::int32_t score) {
    if (LockFolder(false) != FolderLock::busy) return;
    std::string holder = FolderLockHolder();
    if (holder.empty()) holder = "Another run of Thicket Raid";
    std::fprintf(stderr,
                 "%s holds this folder; the score %d is handed over when it ends, or in %d s "
                 "at the latest (Ctrl-C hands it over at once).\n",
                 holder.c_str(), static_cast<int>(score), handOffWaitSeconds);
    CatchEndingSignals();
    constexpr int millisecondsPerSecond = 1000;
    if (LockFolderWithin(handOffWaitSeconds * millisecondsPerSecond, StopAsked) == FolderLock::busy)
        std::fprintf(stderr, "The score %d is handed over without waiting longer.\n",
                     static_cast<int>(score));
}

} // namespace

void WriteHandOff(std::int32_t score) {
    constexpr std::size_t lineBytes = 16; // eleven characters, CR and LF
    std::array<char, lineBytes> line{};
    auto [end, error] = std::to_chars(line.data(), line.data() + line.size() - 2, score);
    (void)error; // eleven characters always fit
    *end++ = '\r';
    *end++ = '\n';
    WaitForFolder(score);
    // An earlier game's score never survives a failed write of this one.
    CheckedFile file = CreateAtomic(handOffFileName, OldFile::removed);
    WriteText(file, std::string_view(line.data(), static_cast<std::size_t>(end - line.data())));
    Close(file);
    if (const int signal = EndingSignal(); signal != 0) EndBySignal(signal);
}
