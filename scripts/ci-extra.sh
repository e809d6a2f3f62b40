#!/bin/sh
# The checks CI runs after the normal build and its tests:
#   scripts/ci-extra.sh            the web edition's browser tests, the fuzzers briefly, then the
#                                  sanitizer build and its tests
#   scripts/ci-extra.sh asan       AddressSanitizer and UndefinedBehaviorSanitizer build (preset
#                                  "asan"): every unit test, headless program run, failure test
#                                  and short soak
#   scripts/ci-extra.sh fuzz [S]   each fuzz target for S seconds (default 10) over its corpus
#   scripts/ci-extra.sh web        the web edition (preset "web"), built and tested in Chromium
#                                  against the native build's headless programs
#   scripts/ci-extra.sh soak [N]   the long soak: N seeds (default 8) of a million retraces of the
#                                  game (on the staged maps and on random ones) and of the front
#                                  end, on the default build
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
jobs=$(nproc)

asan() {
    cmake --preset asan >/dev/null
    cmake --build --preset asan -j"$jobs"
    # The sanitizers stop at the first fault and say where. SDL's video drivers keep allocations
    # of their own to the end, so the leak check is off for the tests that open a window.
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    ASAN_OPTIONS=detect_leaks=0 ctest --preset asan -j"$jobs" -R '^Window\.'
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} ctest --preset asan -j"$jobs" -E '^Window\.'
}

fuzz() {
    scripts/fuzz.sh "${1:-10}"
}

web() {
    scripts/setup.sh web-build
    cmake --build --preset default -j"$jobs" --target game frontend
    node tests/web/run.mjs
}

soak() {
    seeds=${1:-8}
    cmake --preset default >/dev/null
    cmake --build --preset default -j"$jobs" --target soak_game soak_frontend
    mkdir -p build/soak
    build/tools/soak/soak_game --seeds "1-$seeds" --retraces 1000000 --keep build/soak
    build/tools/soak/soak_game --seeds "1-$seeds" --retraces 1000000 --random-maps --keep build/soak
    build/tools/soak/soak_frontend --seeds "1-$seeds" --retraces 1000000 --keep build/soak
}

case "${1:-all}" in
asan) asan ;;
web) web ;;
fuzz) fuzz "${2:-10}" ;;
soak) soak "${2:-8}" ;;
all)
    # The sanitizer build's ctest summary closes the output.
    web
    fuzz 10
    asan
    ;;
*)
    echo "usage: scripts/ci-extra.sh [asan | web | fuzz [SECONDS] | soak [SEEDS]]" >&2
    exit 2
    ;;
esac
