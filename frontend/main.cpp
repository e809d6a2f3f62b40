// The front end: title, high-score table and name entry; its exit code tells the launcher what
// comes next.
#include "frontend/frontend_loop.h"
#include "platform/pad_keys.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    PlatformStart(argc, argv);
    SetPadLayout(PadLayout::titles);
    RunFrontEnd(argc, argv);
}
