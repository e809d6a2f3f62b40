#!/bin/sh
# Builds the Debian package: a Release build in build-release/ with Debian's hardening flags,
# then `cpack -G DEB`. Prints the package's path; `sudo apt install ./that.deb` installs it.
set -eu
cd "$(dirname "$0")/.."
for tool in dpkg-buildflags dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || {
    echo "package.sh: $tool is missing (Debian package dpkg-dev; scripts/setup.sh installs it)" >&2
    exit 1
  }
done
cmake --preset release -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build --preset release -j "$(nproc)"
cd build-release
cpack -G DEB -B package
ls -1 "$PWD"/package/thicket-raid_*.deb
