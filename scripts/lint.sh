#!/bin/sh
# The code checks of CI:
#   scripts/lint.sh          both checks below
#   scripts/lint.sh format   every C++ file of the repository as clang-format (.clang-format)
#                            writes it; lists the files it would change
#   scripts/lint.sh tidy     every source is built by a target, and clang-tidy's checks
#                            (.clang-tidy) find nothing in them, over the default build's
#                            compile_commands.json (configured here if it is not yet); then the
#                            browser backend (platform/web) the same way over the web preset's,
#                            where emscripten is installed (CI has it: scripts/setup.sh web-build)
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

# The repository's sources matching pattern $2 that the build in folder $1 compiles (not the
# generated ones).
built_sources() {
    git ls-files "$2" | while read -r file; do
        if grep -qF "\"file\": \"$source_dir/$file\"" "$1/compile_commands.json"; then
            echo "$file"
        fi
    done
}

# Fails on the files of list $1 that no target builds: CMake lists sources by name, so a file
# missing from its CMakeLists.txt would go unbuilt and unchecked.
check_built() {
    if [ -n "$1" ]; then
        echo "lint: no target builds these files (list them in their folder's CMakeLists.txt):" >&2
        echo "$1" >&2
        return 1
    fi
}

tidy() {
    [ -f build/compile_commands.json ] || cmake --preset default >/dev/null
    files=$(built_sources build '*.cpp')
    # The fuzz targets (clang only) and the browser backend (web preset) are built by other presets.
    check_built "$(git ls-files '*.cpp' | grep -v '^tests/fuzz/\|^platform/web/' | grep -vxF "$files" ||
        true)"
    if ! echo "$files" | xargs -P "$jobs" -n 4 clang-tidy -p build --quiet 2>/dev/null; then
        echo "lint: clang-tidy has findings (above)" >&2
        return 1
    fi
    echo "lint: clang-tidy finds nothing in $(echo "$files" | wc -l) files"
    tidy_web
}

# The browser backend compiles only with emscripten. Without it the check is skipped and says so,
# except in CI, which installs it first and must not pass unchecked.
tidy_web() {
    if ! command -v em++ >/dev/null 2>&1; then
        if [ -n "${CI:-}" ]; then
            echo "lint: platform/web unchecked: no emscripten (scripts/setup.sh web-build)" >&2
            return 1
        fi
        echo "lint: skipped platform/web: no emscripten here (scripts/setup.sh web-build installs it)"
        return 0
    fi
    [ -f build-web/compile_commands.json ] || cmake --preset web >/dev/null
    files=$(built_sources build-web 'platform/web/*.cpp')
    check_built "$(git ls-files 'platform/web/*.cpp' | grep -vxF "$files" || true)"
    # em++ compiles for its own target with its own system headers: clang-tidy gets the flags it
    # adds (less the code generator's -mllvm options), so that it reads the code as em++ does.
    extra=$(em++ --cflags | awk '{
        for (i = 1; i <= NF; i++) {
            if ($i == "-mllvm") { i++; continue }
            if ($i == "-target") { print "--extra-arg=--target=" $(i + 1); i++; continue }
            print "--extra-arg=" $i
        }
    }')
    # shellcheck disable=SC2086 # one argument a word
    if ! echo "$files" | xargs -P "$jobs" -n 4 clang-tidy -p build-web --quiet $extra 2>/dev/null; then
        echo "lint: clang-tidy has findings in platform/web (above)" >&2
        return 1
    fi
    echo "lint: clang-tidy finds nothing in $(echo "$files" | wc -l) files of platform/web"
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
