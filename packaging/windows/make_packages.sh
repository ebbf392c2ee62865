#!/usr/bin/env bash
# ./package.sh --windows: the Windows packages of the programs of programs.txt,
#   build/packages/optical-calculators-<version>-x64-setup.exe     (NSIS installer)
#   build/packages/optical-calculators-<version>-x64.msi           (Windows Installer package)
#   build/packages/optical-calculators-<version>-x64-portable.zip  (the programs and LICENSE.txt)
# from the windows preset's build (build/windows, mingw-w64, static: no DLL
# goes with them). The programs are stripped copies in
# build/windows-package/stage; the installer script is installer.nsi, the
# MSI's make_msi.sh (calculators.wxs).
# The three files are reproducible: one commit gives the same bytes wherever,
# whenever and by whomever they are built. Every time they hold is
# SOURCE_DATE_EPOCH, from the environment or else the commit's time
# (git log -1 --format=%ct); the build itself writes no time or path
# (optical_build_settings in cmake/OpticalTargets.cmake).
# Prints the three paths on stdout; the build's output goes to stderr.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
cd "$OPTICAL_ROOT"

ensure_packages_for build windows-package
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH="$(git -C "$OPTICAL_ROOT" log -1 --format=%ct 2>/dev/null)" ||
    { echo "make_packages.sh: no commit to take the time from: set SOURCE_DATE_EPOCH" >&2; exit 1; }
fi
[[ "$SOURCE_DATE_EPOCH" =~ ^[0-9]+$ ]] ||
  { echo "make_packages.sh: SOURCE_DATE_EPOCH '$SOURCE_DATE_EPOCH' is no number of seconds" >&2; exit 1; }
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
build_targets windows "" "${OPTICAL_PROGRAMS[@]}"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)"
[ -n "$version" ] || { echo "make_packages.sh: no project version in build/windows" >&2; exit 1; }
version4="$(echo "$version.0.0.0" | cut -d. -f1-4)"
work="$OPTICAL_ROOT/build/windows-package" stage="$OPTICAL_ROOT/build/windows-package/stage"
out="$OPTICAL_ROOT/build/packages"
setup="$out/optical-calculators-$version-x64-setup.exe"
portable="$out/optical-calculators-$version-x64-portable.zip"
msi="$out/optical-calculators-$version-x64.msi"
rm -rf "$work"
mkdir -p "$stage" "$out"
rm -f "$out"/optical-calculators-*-x64-setup.exe "$out"/optical-calculators-*-x64-portable.zip \
  "$out"/optical-calculators-*-x64.msi

# The programs as they ship: the build keeps its symbols, the packages do not.
programs_nsh="$work/programs.nsh"
echo '!macro ForEachProgram MACRO' > "$programs_nsh"
for program in "${OPTICAL_PROGRAMS[@]}"; do
  x86_64-w64-mingw32-strip -o "$stage/$program.exe" \
    "build/windows/${OPTICAL_PROGRAM_DIRS[$program]}/$program.exe"
  entry="packaging/desktop/${program,,}.desktop.in"
  description="$(sed -n 's/^GenericName=//p' "$entry" | head -n 1 | tr -d '"$')"
  echo "  !insertmacro \${MACRO} $program \"$description\"" >> "$programs_nsh"
done
echo '!macroend' >> "$programs_nsh"
sed 's/$/\r/' LICENSE > "$stage/LICENSE.txt"  # CR LF, for Notepad and the licence page
# What the packages keep of each file besides its bytes: one time, one mode.
chmod 0644 "$stage"/*
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION4="$version4" -DSTAGE="$stage" \
  -DPROGRAMS="$programs_nsh" -DICON="$OPTICAL_ROOT/build/windows/packaging/windows/calculator.ico" \
  -DOUTFILE="$setup" packaging/windows/installer.nsi >&2
packaging/windows/make_msi.sh "$version" "$msi"
# The entries in a fixed order, without extra fields (-X: no owner, no second times).
mapfile -t entries < <(printf '%s\n' "${OPTICAL_PROGRAMS[@]/%/.exe}" LICENSE.txt | LC_ALL=C sort)
(cd "$stage" && zip -q -X -9 "$portable" "${entries[@]}")

echo "$setup"
echo "$msi"
echo "$portable"
