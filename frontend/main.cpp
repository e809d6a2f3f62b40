// The front end: title, high-score table and name entry; its exit code tells the launcher what
// comes next.
#include "frontend/frontend_loop.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    PlatformStart(argc, argv);
    RunFrontEnd(argc, argv);
}
