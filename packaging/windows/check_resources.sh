#!/usr/bin/env bash
# check_resources.sh PROGRAM.exe PROGRAM VERSION ICON.ico
# Reads a Windows program's resources back with windres and checks what
# cmake/OpticalWindowsResources.cmake put in: icon 1 with every picture of
# ICON.ico (size and length, in its order), the version information, and the
# manifest's settings. Prints each miss; exits 1 on any.
#   check_resources.sh build/windows/estimator/Vandrel.exe Vandrel 1.0 \
#     build/windows/packaging/windows/calculator.ico
set -euo pipefail
exe="$1" program="$2" version="$3" ico="$4"
rc="$(x86_64-w64-mingw32-windres -i "$exe" -O rc)"
misses=0
miss() { echo "FAIL: $exe: $*" >&2; misses=$((misses + 1)); }
has() { grep -qF -- "$1" <<<"$rc" || miss "${2:-no $1}"; }

# Icon 1: the group names each picture by width, height and length (octal
# bytes, 0 for 256), as the .ico's directory does.
group="$(sed -n '/^1 14 \/\* RT_GROUP_ICON \*\//,/^END/p' <<<"$rc" |
         sed -n 's/^ *"\\\([0-7]*\)\\\([0-7]*\)\\000\\000", 1, 32, 0x\([0-9a-f]*\)L.*/\1 \2 \3/p' |
         while read -r w h n; do echo "$((8#$w)) $((8#$h)) $((16#$n))"; done)"
directory="$(od -An -v -tu1 -w16 -j6 -N $((16 * $(od -An -tu2 -j4 -N2 "$ico"))) "$ico" |
             awk '{ print $1, $2, $9 + 256 * ($10 + 256 * ($11 + 256 * $12)) }')"
[ -n "$group" ] || miss "no icon 1 (RT_GROUP_ICON)"
[ "$group" = "$directory" ] ||
  miss "icon 1 holds (width height bytes) [${group//$'\n'/, }], $ico [${directory//$'\n'/, }]"

# The version information.
has "FILEVERSION $(echo "$version.0.0.0" | cut -d. -f1-4 | sed 's/\./, /g')" "FILEVERSION is not $version"
has 'VALUE "ProductName", "Optical Calculators"'
has "VALUE \"ProductVersion\", \"$version\""
has "VALUE \"FileVersion\", \"$version\""
has "VALUE \"OriginalFilename\", \"$program.exe\""
has "VALUE \"InternalName\", \"$program\""
has 'VALUE "LegalCopyright", "Copyright 2026 The Optical Calculators developers"'
grep -qE "VALUE \"FileDescription\", L?\"$program: ." <<<"$rc" || miss "no FileDescription \"$program: ...\""

# The manifest (its text, as windres quotes it).
has '1 24 /* RT_MANIFEST */' "no manifest"
has 'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""' "no common controls 6"
has 'level=""asInvoker""'
has '>true/pm</dpiAware>'
has '>PerMonitorV2, PerMonitor</dpiAwareness>'
for os in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
          1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
  has "<supportedOS Id=\"\"{$os}\"\"/>"
done

[ "$misses" -eq 0 ] || exit 1
echo "$exe: icon 1 ($(echo "$group" | cut -d' ' -f1 | sed 's/^0$/256/' | tr '\n' ' ')px), version $version, manifest"
