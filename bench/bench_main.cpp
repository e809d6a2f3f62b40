// Benchmark entry: a headless device first, then Google Benchmark's own command line.
#include <benchmark/benchmark.h>

#include "bench/headless_setup.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    StartHeadless(argv[0]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
