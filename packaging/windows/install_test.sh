#!/usr/bin/env bash
# The Windows packages as a person gets them, under Wine (the windows-installer
# stage of ./test.sh --all; runs alone as packaging/windows/install_test.sh):
#  1. ./package.sh --windows builds the installer, the MSI and the portable
#     zip, and once more a few seconds later: the same bytes (no time of the
#     build in them; docs/packaging.md has the proof across clones); the zip
#     holds the programs and LICENSE.txt, the same files the installers put in.
#  2. A fresh Wine prefix (scripts/wine-prefix.sh) on a private display
#     (scripts/private-display) with openbox; a list of every file in it.
#  3. setup.exe /S (for all users): the programs, LICENSE.txt and uninstall.exe in
#     C:\Program Files\Optical Calculators, each program's resources
#     (check_resources.sh), a Start-menu shortcut for each in the all-users
#     menu, and the uninstall entry with every value the list of installed
#     programs reads.
#  4. Each shortcut started as Explorer starts it (start <shortcut>): a window
#     named like the program appears, showing the program's own icon
#     (check_window_icon.py); closed with Alt+F4, its process ends.
#  5. The entry's QuietUninstallString: the folders, shortcuts and the entry
#     are gone, no registry key or value names the programs, and no file is
#     left that was not there before the install, except NSIS's temporary copy
#     of the uninstaller, which must be set for deletion at the next restart.
#  6. setup.exe /CurrentUser /S, the install for the current user
#     (install_test_user.sh), and 7. the MSI with msiexec, upgraded and
#     removed (install_test_msi.sh), each removed as cleanly as in 5.
# Wine, Xvfb and openbox are ended on every exit. Files in build/windows-installer-test
# (the Wine prefix only after a failure).
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
cd "$OPTICAL_ROOT"

ensure_packages_for build windows-package
built="$(./package.sh --windows)"
mapfile -t packages <<<"$built"
setup="${packages[0]}" msi="${packages[1]}" portable="${packages[2]}"
stage="$OPTICAL_ROOT/build/windows-package/stage"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)"
icon="$OPTICAL_ROOT/build/windows/packaging/windows/calculator.ico"  # the build writes it

work="$OPTICAL_ROOT/build/windows-installer-test"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all,err+virtual
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
cleanup() {
  if [ -d "$WINEPREFIX" ]; then wineserver -k >/dev/null 2>&1 || true; fi
  private_display_stop
  wait 2>/dev/null || true
}
trap cleanup EXIT
rm -rf "$work" "$WINEPREFIX.lock"
mkdir -p "$work"

failures=0
source packaging/windows/install_test_lib.sh

echo "== the packages made again: the same bytes"
mkdir -p "$work/first"
cp "${packages[@]}" "$work/first/"
sleep 1  # a time of the build would differ now
[ "$(./package.sh --windows)" = "$built" ] || fail "the second build named other files"
for package in "${packages[@]}"; do
  if cmp "$work/first/$(basename "$package")" "$package" >&2; then pass "$(basename "$package") again the same"
  else fail "$(basename "$package") differs when made again"; fi
done

echo "== the zip: $(basename "$portable")"
files=("${OPTICAL_PROGRAMS[@]/%/.exe}" LICENSE.txt)
zip_files="$(unzip -Z1 "$portable" | LC_ALL=C sort)"
[ "$zip_files" = "$(listed "${files[@]}")" ] || fail "the zip holds [$(in_one_line <<<"$zip_files")]"
unzip -q -d "$work/zip" "$portable"
for f in "${files[@]}"; do
  cmp -s "$work/zip/$f" "$stage/$f" || fail "the zip's $f is not the staged one"
done
python3 -c 'import sys, xml.dom.minidom as m; [m.parse(f) for f in sys.argv[1:]]' \
  build/windows/*/*.manifest || fail "a manifest is not well-formed XML"

echo "== a private display and a fresh Wine prefix"
private_display_start --screen 1280x1024x24 --openbox || exit 1
scripts/wine-prefix.sh
snapshot "$work/files-before.txt"

echo "== install: $(basename "$setup") /S"
start=$SECONDS
win "$setup" /S || fail "the installer exited with $?"
echo "installed in $((SECONDS - start)) s"
drive_c="$WINEPREFIX/drive_c"
folder_win='C:\Program Files\Optical Calculators'
folder="$drive_c/Program Files/Optical Calculators"
menu_win='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Optical Calculators'
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Optical Calculators"

holds_the_staged_files "$folder" "$folder_win" installed
for program in "${OPTICAL_PROGRAMS[@]}"; do
  bash packaging/windows/check_resources.sh "$folder/$program.exe" "$program" "$version" \
    "$icon" || fail "$program.exe's resources"
done
shortcuts="$(contents "$menu")"
[ "$shortcuts" = "$(listed "${OPTICAL_PROGRAMS[@]/%/.lnk}")" ] ||
  fail "the Start menu's folder holds [$(in_one_line <<<"$shortcuts")]"
[ "$failures" -eq 0 ] && pass "files in $folder_win and shortcuts in $menu_win"

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Optical Calculators'
read_key "$key" /reg:64 || fail "no uninstall entry $key"
check_value DisplayName "Optical Calculators"
check_value Publisher "The Optical Calculators developers"
check_value DisplayVersion "$version"
check_value DisplayIcon "$folder_win\\uninstall.exe,0"
check_value InstallLocation "$folder_win"
check_value UninstallString "\"$folder_win\\uninstall.exe\""
check_value QuietUninstallString "\"$folder_win\\uninstall.exe\" /S"
check_value NoModify 0x1
check_value NoRepair 0x1
# EstimatedSize: kilobytes, the folder's files summed.
size_kb=$(($(cat "$folder"/* | wc -c) / 1024))
estimated=$(($(value EstimatedSize)))
if [ $((estimated - size_kb)) -ge -1 ] && [ $((estimated - size_kb)) -le 1 ]; then
  pass "EstimatedSize = $estimated KB"
else
  fail "EstimatedSize is $estimated KB; the files are $size_kb KB"
fi

echo "== each program from its Start-menu shortcut"
for program in "${OPTICAL_PROGRAMS[@]}"; do
  start_from_shortcut "$program" "$menu_win\\$program.lnk" "$folder_win" "$icon"
done

echo "== uninstall: the QuietUninstallString"
run_quiet_uninstall "$(value QuietUninstallString)" "$folder"
[ ! -e "$folder" ] || fail "$folder_win is left: [$(contents "$folder" | in_one_line)]"
[ ! -e "$menu" ] || fail "the Start menu's folder is left"
if wine reg query "$key" /reg:64 >/dev/null 2>>"$work/wine.log"; then fail "the uninstall entry is left"; fi
check_clean "$work/files-before.txt" "the all-users uninstall"

source packaging/windows/install_test_user.sh
source packaging/windows/install_test_msi.sh

if [ "$failures" -ne 0 ]; then
  echo "== $failures failures (Wine's output: $work/wine.log)" >&2
  exit 1
fi
cleanup
trap - EXIT
rm -rf "$WINEPREFIX"  # 0.7 GB; a failed run keeps it to look into
echo "== the installers install, every shortcut starts its program, and each uninstall removes everything"
