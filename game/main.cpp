// The adventure: start-up, one game, shutdown.
#include "game/core/startup.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    PlatformStart(argc, argv);
    StartUp(argc, argv);
    InitGame();
    ShutDown();
}
