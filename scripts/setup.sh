#!/bin/sh
# Sets up a fresh Debian or Ubuntu machine, builds, then plays or tests.
#   scripts/setup.sh play   - build and start the game
#   scripts/setup.sh test   - build and run every test
#   scripts/setup.sh web    - build the web edition and serve it on http://127.0.0.1:8000/
#                             (TRAID_WEB_PORT=N another port); web-build only builds it
set -eu

cd "$(dirname "$0")/.."
what="${1:-play}"
preset="${TRAID_PRESET:-default}"

packages="build-essential cmake pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev \
libbenchmark-dev hershey-fonts-data desktop-file-utils appstream groff-base clang clang-format \
clang-tidy dpkg-dev lintian"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
# The web edition: the compiler, the browser its tests run in, and node for the tests and the
# server.
web=""
case "$what" in web | web-build) web=1 ;; esac
if [ -n "$web" ]; then
  for p in emscripten chromium nodejs npm; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      # A node of another origin on the PATH will do instead of Debian's.
      case $p in nodejs | npm) command -v "${p%js}" >/dev/null 2>&1 && continue ;; esac
      missing="$missing $p"
    fi
  done
fi
# The fuzzers' run-time library, where the distribution packages it on its own.
if ! dpkg-query -W -f='${Status}' libclang-rt-dev 2>/dev/null | grep -q "install ok installed" &&
  apt-cache show libclang-rt-dev >/dev/null 2>&1; then
  missing="$missing libclang-rt-dev"
fi
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y $missing
fi

if [ -n "$web" ]; then
  # The page's tests drive Chromium through the node modules of tests/web (no browser download).
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  cmake --preset web
  cmake --build --preset web -j "$(nproc)"
  [ "$what" = web ] || exit 0
  exec node platform/web/serve.mjs build-web/stage "${TRAID_WEB_PORT:-8000}"
fi

cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"

case "$what" in
  play)
    cd build/stage && exec ./traid ;;
  test)
    ctest --preset "$preset" ;;
  *)
    echo "usage: scripts/setup.sh play|test|web|web-build" >&2; exit 2 ;;
esac
