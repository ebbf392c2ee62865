#!/usr/bin/env bash
# ./package.sh --release [--url-base URL]: every file of this version, made
# from the commit checked out, into build/dist/optical-calculators-<version>/:
#
#   optical-calculators_<version>.dsc, .tar.xz     the Debian source package
#   optical-calculators_<version>_amd64.deb        Debian 12 and 13, x86-64
#   optical-calculators_<version>_arm64.deb        Debian 12 and 13, 64-bit ARM
#   optical-calculators-<version>-x64-setup.exe    the Windows installer
#   optical-calculators-<version>-x64.msi          the Windows Installer package
#   optical-calculators-<version>-x64-portable.zip the Windows programs alone
#   optical-calculators-<version>-web.tar.gz       the web site
#   SHA256SUMS                                     sha256sum -c reads it
#
# and with --url-base, winget's and Scoop's manifests of the Windows files in
# manifests/ (packaging/release/manifests.py), each file's address URL
# followed by its name. Prints the folder's path on stdout.
#
# Every file is reproducible: built again from the same commit, wherever and
# whenever, it has the same bytes (the reproducible stage of ./test.sh checks
# it). Every time a file holds is SOURCE_DATE_EPOCH, the commit's time; no
# compiler cache takes part (CCACHE_DISABLE), so an object is always
# compiled where it is used. The work tree must be the commit: a release of
# uncommitted changes could not be made again by anyone else.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
cd "$OPTICAL_ROOT"

url_base=""
case "${1:-}" in
  "") ;;
  --url-base) [ $# -eq 2 ] || { echo "usage: ./package.sh --release [--url-base URL]" >&2; exit 2; }
              url_base="$2" ;;
  *) echo "usage: ./package.sh --release [--url-base URL]" >&2; exit 2 ;;
esac

if [ -n "$(git status --porcelain --untracked-files=normal)" ]; then
  echo "package.sh --release: the work tree differs from its commit; commit (or stash) first:" >&2
  git status --short >&2
  exit 1
fi
SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
export SOURCE_DATE_EPOCH CCACHE_DISABLE=1
ensure_packages_for package

version="$(dpkg-parsechangelog -S Version)"
dist="$OPTICAL_ROOT/build/dist/optical-calculators-$version"
rm -rf "$dist"
mkdir -p "$dist"

take() {  # take FILE...: into the release folder
  local f
  for f in "$@"; do cp "$f" "$dist/"; done
}

echo "== the Debian packages (amd64, arm64) and the source package" >&2
take "$("$OPTICAL_ROOT/packaging/debian_build.sh" binary | grep -v -- '-dbgsym_')"
take "$OPTICAL_ROOT/build/packages/optical-calculators_$version.dsc" \
     "$OPTICAL_ROOT/build/packages/optical-calculators_$version.tar.xz"
take "$("$OPTICAL_ROOT/packaging/debian_build.sh" binary arm64 | grep -v -- '-dbgsym_')"
echo "== the Windows installer, MSI and zip" >&2
# shellcheck disable=SC2046  # one path a line
take $("$OPTICAL_ROOT/packaging/windows/make_packages.sh")
echo "== the web site" >&2
take "$("$OPTICAL_ROOT/packaging/web/make_site_archive.sh")"

# The checksums, in the C locale's order of the names (none has a space).
# shellcheck disable=SC2046
(cd "$dist" && LC_ALL=C sha256sum -- $(LC_ALL=C ls) > SHA256SUMS)
if [ -n "$url_base" ]; then
  python3 "$OPTICAL_ROOT/packaging/release/manifests.py" "$dist" --url-base "$url_base" \
    --out "$dist/manifests" >&2
fi
echo "$dist"
