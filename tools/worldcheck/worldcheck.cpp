// Explores the world with the game's movement code at every step of the puzzle chain:
// worldcheck <folder with ZUNK42.DAT and ZUNK4DAT.GFX> [--quick]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "game/presentation/data_files.h"
#include "platform/graphics.h"
#include "platform/platform.h"
#include "tools/worldcheck/chain.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: worldcheck <data folder> [--quick]\n");
        return 2;
    }
    const bool quick = argc > 2 && std::strcmp(argv[2], "--quick") == 0;
    std::error_code ec;
    std::filesystem::current_path(argv[1], ec);
    if (ec) {
        std::fprintf(stderr, "worldcheck: cannot enter %s\n", argv[1]);
        return 2;
    }
    setenv("TRAID_VIDEO", "headless", 1);
    PlatformStart(1, argv);
    InitGraph();
    LoadDataFiles();
    const explore::CheckResult result = explore::RunWorldCheck(!quick);
    for (const auto& block : result.report) std::printf("%s", block.c_str());
    if (!result.failures.empty()) {
        std::printf("%zu problems\n", result.failures.size());
        return 1;
    }
    std::printf("the world holds together\n");
    return 0;
}
