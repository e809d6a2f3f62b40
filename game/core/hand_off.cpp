// Writes the score for the front end into ZUNKTMP.DAT.
#include "game/core/hand_off.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "platform/files.h"

void WriteHandOff(std::int32_t score) {
    constexpr std::size_t lineBytes = 16; // eleven characters, CR and LF
    std::array<char, lineBytes> line{};
    auto [end, error] = std::to_chars(line.data(), line.data() + line.size() - 2, score);
    (void)error; // eleven characters always fit
    *end++ = '\r';
    *end++ = '\n';
    // A front end of another launcher in this folder holds the lock for its whole run; the score
    // waits for it instead of racing its reading and deleting of the file.
    if (LockFolder(false) == FolderLock::busy) {
        std::fprintf(stderr,
                     "Thicket Raid is running elsewhere in this folder; the score %d is "
                     "handed over when it ends.\n",
                     static_cast<int>(score));
        LockFolder(true);
    }
    // An earlier game's score never survives a failed write of this one.
    CheckedFile file = CreateAtomic(handOffFileName, OldFile::removed);
    WriteText(file, std::string_view(line.data(), static_cast<std::size_t>(end - line.data())));
    Close(file);
}
