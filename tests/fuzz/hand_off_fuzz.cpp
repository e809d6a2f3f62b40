// The front end's reading of ZUNKTMP.DAT: any bytes either give a score or stop with run-time
// error 106; a file read stays until it is released, and is gone then.
#include <cstdlib>

#include "frontend/launch.h"
#include "fuzz_support.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnterFuzzFolder();
    WriteFile("ZUNKTMP.DAT", {data, size});
    handOffScore = 0;
    const std::optional<int> stop = RunCatchingExit(ReadHandOff);
    if (stop) {
        if (*stop != invalidNumericFormat) std::abort();
        Erase(handOffFile);
    } else {
        if (!FileExists(handOffFile)) std::abort(); // gone before its score was kept
        ReleaseHandOff();
        if (FileExists(handOffFile)) std::abort(); // released but not deleted
    }
    return 0;
}
