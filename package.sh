#!/usr/bin/env bash
# Builds the Debian package of the calculators:
#   ./package.sh   -> build/packages/optical-calculators_<version>-1_amd64.deb
# then `sudo apt-get install ./build/packages/optical-calculators_*.deb`
# installs every program of programs.txt with its launcher entry.
# The build is the package preset, in its own folder build/package: no
# tests, prefix /usr, warnings not errors, and Debian's compiler and linker
# flags (dpkg-buildflags, with all hardening) given here; CPack's DEB
# generator packs it. Prints the package's path on stdout.
#   ./package.sh --windows -> build/packages/optical-calculators-<version>-x64-setup.exe
#                             build/packages/optical-calculators-<version>-x64.msi
#                             build/packages/optical-calculators-<version>-x64-portable.zip
# the Windows installer, MSI and portable zip instead, from the windows
# preset's cross build (packaging/windows/make_packages.sh), the same bytes
# at every build of a commit; prints the three paths.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$OPTICAL_ROOT"

case "${1:-}" in
  "") ;;
  --windows) [ $# -eq 1 ] || { echo "usage: ./package.sh [--windows]" >&2; exit 2; }
             exec "$OPTICAL_ROOT/packaging/windows/make_packages.sh" ;;
  *) echo "usage: ./package.sh [--windows]" >&2; exit 2 ;;
esac

ensure_packages_for build gui package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >&2
cmake --build --preset package >&2

mkdir -p build/packages
rm -f build/packages/optical-calculators_*.deb
(cd build/package && cpack -G DEB -D CPACK_OUTPUT_FILE_PREFIX="$OPTICAL_ROOT/build/packages" >&2)
ls "$OPTICAL_ROOT"/build/packages/optical-calculators_*.deb
