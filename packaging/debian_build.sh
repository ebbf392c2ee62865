#!/usr/bin/env bash
# packaging/debian_build.sh [source | binary [ARCH]]  (./package.sh calls it)
#   source         the source package of the work tree, debian/ as it is:
#                  build/packages/optical-calculators_<version>.dsc and .tar.xz
#   binary         that source package, then its binary packages for this
#                  machine's architecture, built here by dpkg-buildpackage
#                  (the build dependencies installed first)
#   binary arm64   that source package cross-built for arm64 in a clean
#                  Debian 12 root, from the .dsc alone (mmdebstrap,
#                  scripts/debian-root.sh): this machine's own packages are
#                  never upgraded to match arm64 libraries
# The binary packages (.deb, the -dbgsym .deb, .buildinfo, .changes) land in
# build/packages; the paths of the .deb files are printed on stdout, the
# build's output goes to stderr. The format is 3.0 (native): the project is
# its own upstream, debian/ lives in its repository, and every release is
# made from that repository, so there is no separate upstream tarball.
# SOURCE_DATE_EPOCH, when set, is every file's time; else dpkg takes the
# changelog's date.
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
cd "$OPTICAL_ROOT"

what="${1:-binary}" arch="${2:-$(dpkg --print-architecture)}"
out="$OPTICAL_ROOT/build/packages" work="$OPTICAL_ROOT/build/debian"
ensure_packages_for package
version="$(dpkg-parsechangelog -S Version)"
name="optical-calculators"
dsc="$out/${name}_$version.dsc"

# The source package, from the files git tracks or does not ignore, as they
# are in the work tree (on a clean clone: the commit).
make_source() {
  local tree="$work/$name-$version"
  rm -rf "$work"
  mkdir -p "$tree" "$out"
  copy_work_tree "$tree"
  # modes as git keeps them, whatever the umask: dpkg-source normalises the
  # files' modes in the tarball but not the folders'
  chmod -R u=rwX,go=rX "$tree"
  rm -f "$out/${name}_$version.dsc" "$out/${name}_$version.tar.xz"
  (cd "$work" && dpkg-source --build "$name-$version" >&2)
  mv "$work/${name}_$version.dsc" "$work/${name}_$version.tar.xz" "$out/"
}

# The binaries of one architecture, with their side files, into $out.
collect() {
  local from="$1" arch="$2" f
  rm -f "$out/${name}"*"_${version}_$arch".{deb,buildinfo,changes}
  for f in "$from/${name}"*"_${version}_$arch".{deb,buildinfo,changes}; do
    [ -e "$f" ] && mv "$f" "$out/"
  done
  ls "$out/${name}"*"_${version}_$arch.deb"
}

build_native() {
  local tree="$work/build-$arch"
  (cd "$work" && dpkg-source --extract "$dsc" "build-$arch" >&2)
  if ! (cd "$tree" && dpkg-checkbuilddeps >/dev/null 2>&1); then
    echo "Installing the build dependencies of $(basename "$dsc")" >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends \
      "$dsc" >&2
  fi
  # through the compiler cache where there is one, as the test builds are
  # (not with CCACHE_DISABLE set, as a release is built)
  local cache=()
  if command -v ccache >/dev/null && [ -z "${CCACHE_DISABLE:-}" ]; then
    cache=(CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$tree" CCACHE_NOHASHDIR=1)
  fi
  # nocheck in DEB_BUILD_OPTIONS: the nocheck profile too, so that the tests
  # are neither run nor built
  local profiles=()
  [[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]] && profiles=(--build-profiles=nocheck)
  (cd "$tree" && env "${cache[@]}" dpkg-buildpackage --build=binary --no-sign -j"$(nproc)" \
     "${profiles[@]}" >&2)
  collect "$work" "$arch"
}

build_cross() {
  source "$OPTICAL_ROOT/scripts/debian-root.sh"
  local root="$OPTICAL_ROOT/build/roots/bookworm-$arch-package"
  # shellcheck disable=SC2064  # the root's path now: the local is gone at exit
  trap "debian_root_leave '$root'" EXIT
  echo "== cross build for $arch in a clean Debian 12 root ($root)" >&2
  debian_root_make "$root" bookworm "$(dpkg --print-architecture),$arch" \
    "${OPTICAL_ROOT_BASE_PACKAGES[@]}"
  debian_root_enter "$root"
  mkdir -p "$root/build"
  cp "$dsc" "$out/${name}_$version.tar.xz" "$root/build/"
  in_debian_root "$root" apt-get update -qq
  in_debian_root "$root" apt-get install -y -qq --no-install-recommends "crossbuild-essential-$arch" \
    > "$work/cross-tools.log" 2>&1 || { tail -n 30 "$work/cross-tools.log" >&2; exit 1; }
  in_debian_root "$root" apt-get build-dep -y -qq --no-install-recommends -a "$arch" -P cross,nocheck \
    "/build/$(basename "$dsc")" > "$work/cross-deps.log" 2>&1 \
    || { tail -n 30 "$work/cross-deps.log" >&2; exit 1; }
  in_debian_root "$root" ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH} \
    DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" sh -c \
    "cd /build && dpkg-source --extract $(basename "$dsc") tree >/dev/null &&
     cd tree && dpkg-buildpackage --build=binary --no-sign --host-arch=$arch \
       --build-profiles=cross,nocheck" >&2
  collect "$root/build" "$arch"
}

case "$what" in
  source) make_source; echo "$dsc" ;;
  binary)
    make_source
    if [ "$arch" = "$(dpkg --print-architecture)" ]; then build_native; else build_cross; fi ;;
  *) echo "usage: packaging/debian_build.sh [source | binary [ARCH]]" >&2; exit 2 ;;
esac
