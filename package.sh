#!/usr/bin/env bash
# Builds the packages of the calculators into build/packages:
#   ./package.sh              the Debian source package (debian/) and, built
#                             from it by dpkg-buildpackage, the binary packages
#                             for this machine's architecture:
#                             optical-calculators_<version>.dsc and .tar.xz,
#                             optical-calculators_<version>_amd64.deb (and its
#                             -dbgsym package, .buildinfo and .changes)
#   ./package.sh --arch arm64 the same cross-built for arm64, in a clean
#                             Debian 12 root (packaging/debian_build.sh)
#   ./package.sh --source     the source package alone
# then `sudo apt-get install ./build/packages/optical-calculators_*_amd64.deb`
# installs every program of programs.txt with its launcher entry. The build
# dependencies are installed as debian/control names them.
#   ./package.sh --windows -> build/packages/optical-calculators-<version>-x64-setup.exe
#                             build/packages/optical-calculators-<version>-x64.msi
#                             build/packages/optical-calculators-<version>-x64-portable.zip
# the Windows installer, MSI and portable zip instead, from the windows
# preset's cross build (packaging/windows/make_packages.sh), the same bytes
# at every build of a commit.
#   ./package.sh --release [--url-base URL]
#                          -> build/dist/optical-calculators-<version>/
# every file of a release at once, reproducible bit for bit, with SHA256SUMS
# (packaging/release.sh); the commit checked out must be the work tree.
# Prints the paths of what it made on stdout; the build's output goes to stderr.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
usage() {
  echo "usage: ./package.sh [--arch ARCH | --source | --windows | --release [--url-base URL]]" >&2
  exit 2
}

case "${1:-}" in
  "") [ $# -eq 0 ] || usage; exec "$root/packaging/debian_build.sh" binary ;;
  --arch) [ $# -eq 2 ] || usage; exec "$root/packaging/debian_build.sh" binary "$2" ;;
  --source) [ $# -eq 1 ] || usage; exec "$root/packaging/debian_build.sh" source ;;
  --windows) [ $# -eq 1 ] || usage; exec "$root/packaging/windows/make_packages.sh" ;;
  --release) shift; exec "$root/packaging/release.sh" "$@" ;;
  *) usage ;;
esac
