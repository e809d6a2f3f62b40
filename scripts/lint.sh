#!/bin/sh
# The code checks of CI:
#   scripts/lint.sh          both checks below
#   scripts/lint.sh format   every C++ file of the repository as clang-format (.clang-format)
#                            writes it; lists the files it would change
#   scripts/lint.sh tidy     every source is built by a target, and clang-tidy's checks
#                            (.clang-tidy) find nothing in them, over the default build's
#                            compile_commands.json (configured here if it is not yet)
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
jobs=$(nproc)

format() {
    if ! report=$(git ls-files '*.cpp' '*.h' | xargs -P "$jobs" -n 16 clang-format --dry-run --Werror 2>&1); then
        echo "lint: clang-format would change these files (run clang-format -i on them):" >&2
        echo "$report" | sed -n 's/^\([^:]*\.[ch][p]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u >&2
        return 1
    fi
    echo "lint: every C++ file is formatted"
}

tidy() {
    [ -f build/compile_commands.json ] || cmake --preset default >/dev/null
    # The repository's sources the default build compiles (not the generated ones).
    files=$(git ls-files '*.cpp' | while read -r file; do
        if grep -qF "\"file\": \"$source_dir/$file\"" build/compile_commands.json; then
            echo "$file"
        fi
    done)
    # CMake lists sources by name: a file missing from its CMakeLists.txt would go unbuilt. The
    # fuzz targets (clang only) and the browser backend (web preset) are built by other presets.
    unbuilt=$(git ls-files '*.cpp' | grep -v '^tests/fuzz/\|^platform/web/' | grep -vxF "$files" ||
        true)
    if [ -n "$unbuilt" ]; then
        echo "lint: no target builds these files (list them in their folder's CMakeLists.txt):" >&2
        echo "$unbuilt" >&2
        return 1
    fi
    if ! echo "$files" | xargs -P "$jobs" -n 4 clang-tidy -p build --quiet 2>/dev/null; then
        echo "lint: clang-tidy has findings (above)" >&2
        return 1
    fi
    echo "lint: clang-tidy finds nothing in $(echo "$files" | wc -l) files"
}

case "${1:-all}" in
format) format ;;
tidy) tidy ;;
all)
    format
    tidy
    ;;
*)
    echo "usage: scripts/lint.sh [format | tidy]" >&2
    exit 2
    ;;
esac
