#!/usr/bin/env bash
# ./test.sh --stage package: the Debian packages as people get them.
#  1. ./package.sh builds the source package and the amd64 packages from it;
#     ./package.sh --arch arm64 cross-builds the arm64 ones in a clean
#     Debian 12 root from the .dsc alone. lintian must report no error and no
#     warning on the source and binary packages (docs/packaging.md says why
#     each remaining tag stays).
#  2. Each package is installed with `apt-get install ./…deb` in a fresh root
#     of each release and processor it is for (scripts/debian-root.sh, the
#     mirror this machine's apt uses): the amd64 package in Debian 12 and 13,
#     the arm64 one in Debian 12 under emulation (qemu-user-static). Every
#     program and the Qt platform plugin must find all their libraries.
#  3. On a private display (scripts/private-display, which the root's programs
#     reach through its abstract socket) each launcher entry's Exec starts in
#     the root, a window named like the entry appears, and its WM_CLASS is
#     the entry's StartupWMClass. A screenshot of each window is kept in
#     build/package-test/<release>-<arch>-<program>.png.
#   packaging/package_test.sh [--debs DIR] [RELEASE:ARCH...]
#     --debs DIR      the packages of DIR (a release's folder) instead of
#                     building them (step 1's lintian still runs)
#     RELEASE:ARCH    only these installs (default: all three)
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
source "$OPTICAL_ROOT/scripts/debian-root.sh"
cd "$OPTICAL_ROOT"

from=""
if [ "${1:-}" = --debs ]; then
  [ $# -ge 2 ] || { echo "usage: packaging/package_test.sh [--debs DIR] [RELEASE:ARCH...]" >&2; exit 2; }
  from="$2"; shift 2
fi
installs=("$@")
[ ${#installs[@]} -gt 0 ] || installs=(bookworm:amd64 trixie:amd64 bookworm:arm64)
ensure_packages_for build package package-tests desktop-tests

version="$(dpkg-parsechangelog -S Version)"
own="$(dpkg --print-architecture)"
declare -A debs=()
for install in "${installs[@]}"; do
  arch="${install#*:}"
  [ -n "${debs[$arch]:-}" ] && continue
  if [ -n "$from" ]; then built="$from/optical-calculators_${version}_$arch.deb"
  elif [ "$arch" = "$own" ]; then built="$(./package.sh)"
  else built="$(./package.sh --arch "$arch")"; fi
  debs[$arch]="$(echo "$built" | grep -v -- '-dbgsym_' | head -n 1)"
  [ -f "${debs[$arch]}" ] || { echo "FAIL: no package for $arch (${debs[$arch]})" >&2; exit 1; }
done

echo "== lintian"
packages="${from:-build/packages}"
lintian --display-info --fail-on error,warning "$packages/optical-calculators_$version.dsc" \
  "${debs[@]}"
echo "lintian: no error, no warning"

shots="$OPTICAL_ROOT/build/package-test"
rm -rf "$shots"
mkdir -p "$shots"
root="$OPTICAL_ROOT/build/roots/package-test"
trap 'private_display_stop; debian_root_leave "$root"' EXIT
trap 'exit 130' INT TERM
private_display_start --screen 1280x1024x24 --openbox || exit 1

# window_named NAME: the id of the first window named NAME that has a
# WM_CLASS (a program's own window, not the window manager's frame).
window_named() {
  local w
  for w in $(xdotool search --name "^$1\$" 2>/dev/null || true); do
    if xprop -id "$w" WM_CLASS 2>/dev/null | grep -q '= "'; then echo "$w"; return 0; fi
  done
  return 1
}

failures=0
for install in "${installs[@]}"; do
  suite="${install%:*}" arch="${install#*:}" deb="${debs[${install#*:}]}"
  echo "== Debian $suite ($arch): apt-get install ./$(basename "$deb")"
  debian_root_make "$root" "$suite" "$arch" "${OPTICAL_ROOT_BASE_PACKAGES[@]}"
  debian_root_enter "$root"
  cp "$deb" "$root/tmp/"
  log="$shots/$suite-$arch-install.log"
  in_debian_root "$root" apt-get update -qq
  in_debian_root "$root" apt-get install -y -qq --no-install-recommends "./tmp/$(basename "$deb")" \
    > "$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }
  in_debian_root "$root" dpkg-query -W optical-calculators

  multiarch="$(in_debian_root "$root" dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null ||
               case "$arch" in amd64) echo x86_64-linux-gnu ;; arm64) echo aarch64-linux-gnu ;; esac)"
  binaries=("${OPTICAL_PROGRAMS[@]/#//usr/bin/}" "/usr/lib/$multiarch/qt6/plugins/platforms/libqxcb.so")
  for binary in "${binaries[@]}"; do
    [ -e "$root$binary" ] || { echo "FAIL: no $binary" >&2; exit 1; }
  done
  # ldd of the root's own loader (emulated for another processor)
  missing="$(in_debian_root "$root" sh -c 'for b; do ldd "$b"; done' sh "${binaries[@]}" |
             grep 'not found' || true)"
  [ -z "$missing" ] || { echo "FAIL: libraries not found: $missing" >&2; exit 1; }
  echo "every library found"

  entries=()
  for path in $(in_debian_root "$root" dpkg-query -L optical-calculators |
                grep '^/usr/share/applications/.*\.desktop$'); do
    entries+=("$root$path")
  done
  [ ${#entries[@]} -eq ${#OPTICAL_PROGRAMS[@]} ] ||
    { echo "FAIL: ${#entries[@]} launcher entries for ${#OPTICAL_PROGRAMS[@]} programs" >&2; exit 1; }
  in_debian_root "$root" mkdir -p -m 700 /tmp/runtime
  for entry in "${entries[@]}"; do
    key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
    name="$(key Name)" exec_line="$(key Exec)" wm_class="$(key StartupWMClass)"
    command_line="$(echo "$exec_line" | sed -E 's/ ?%[a-zA-Z]//g')"  # no field codes to fill
    # exec all the way down, so that $! is the program itself
    (exec chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
       XDG_RUNTIME_DIR=/tmp/runtime sh -c "exec $command_line" >/dev/null 2>&1) &
    app=$!
    window=""
    # an emulated start takes seconds (docs/testing.md)
    for _ in $(seq 600); do
      window="$(window_named "$name")" && break
      kill -0 "$app" 2>/dev/null || break
      sleep 0.1
    done
    if [ -z "$window" ]; then
      echo "FAIL: $suite $arch $(basename "$entry"): Exec=$exec_line showed no window named $name" >&2
      failures=$((failures + 1))
    else
      class="$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"/\2/p')"
      sleep 1  # let it paint
      import -window "$window" "$shots/$suite-$arch-$name.png" 2>/dev/null || true
      if [ "$class" = "$wm_class" ]; then
        echo "PASS: $suite $arch $(basename "$entry"): Exec=$exec_line, window $window, WM_CLASS $class"
      else
        echo "FAIL: $suite $arch $(basename "$entry"): WM_CLASS '$class', StartupWMClass '$wm_class'" >&2
        failures=$((failures + 1))
      fi
    fi
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
  done
  debian_root_leave "$root"
done
[ "$failures" -eq 0 ] || exit 1
echo "== every package installs in a fresh root of its releases and every launcher entry starts its window"
