#!/bin/sh
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer on)
# and runs each for a chosen time over its corpus in tests/fuzz/corpus/<target>/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      default: 60 seconds each, every target
# New inputs found go to <build>/fuzz-work/<target>/, never into the source tree; a failing input
# is kept as <build>/fuzz-work/crash-* (or leak-*, timeout-*) and the script exits non-zero.
set -eu

seconds=${1:-60}
[ $# -gt 0 ] && shift
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${TRAID_FUZZ_BUILD:-$source_dir/build-fuzz}
targets=${*:-"hand_off_fuzz score_table_fuzz input_script_fuzz key_map_fuzz data_files_fuzz images_fuzz"}

if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz.sh: clang++ is needed (Debian package clang)" >&2
    exit 1
fi

CC=clang CXX=clang++ cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTRAID_FUZZ=ON -DTRAID_SANITIZE=ON -DTRAID_BENCHMARKS=OFF \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$build_dir" --target fuzz_targets -j"$(nproc)" >/dev/null

work=$build_dir/fuzz-work
status=0
for target in $targets; do
    mkdir -p "$work/$target"
    printf '%s: %s s ... ' "$target" "$seconds"
    log=$work/$target.log
    # Paths are absolute: the targets work in a temporary folder of their own.
    if "$build_dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -close_fd_mask=2 -print_final_stats=1 -artifact_prefix="$work/" \
        "$work/$target" "$source_dir/tests/fuzz/corpus/$target" >"$log" 2>&1; then
        echo "ok ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs)"
    else
        echo "FAILED, see $log"
        tail -n 40 "$log" >&2
        status=1
    fi
done
exit $status
