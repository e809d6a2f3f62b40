#!/bin/sh
# Sets up a fresh Debian or Ubuntu machine, builds, then plays or tests.
#   scripts/setup.sh play   - build and start the game
#   scripts/setup.sh test   - build and run every test
set -eu

cd "$(dirname "$0")/.."
what="${1:-play}"
preset="${TRAID_PRESET:-default}"

packages="build-essential cmake pkg-config libsdl2-dev libpng-dev libgtest-dev libgmock-dev \
libbenchmark-dev hershey-fonts-data desktop-file-utils appstream groff-base clang \
dpkg-dev lintian"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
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

cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"

case "$what" in
  play)
    cd build/stage && exec ./traid ;;
  test)
    ctest --preset "$preset" ;;
  *)
    echo "usage: scripts/setup.sh play|test" >&2; exit 2 ;;
esac
