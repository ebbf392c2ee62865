#!/usr/bin/env bash
# The Windows installer as a person gets it, under Wine (the windows-installer
# stage of ./test.sh --all; runs alone as packaging/windows/install_test.sh):
#  1. ./package.sh --windows builds the installer and the portable zip; the
#     zip holds the programs and LICENSE.txt, the same files the installer puts in.
#  2. A fresh Wine prefix (scripts/wine-prefix.sh) on a private display
#     (scripts/private-display) with openbox; a list of every file in it.
#  3. setup.exe /S: the programs, LICENSE.txt and uninstall.exe in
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
# Wine, Xvfb and openbox are ended on every exit. Files in build/windows-installer-test
# (the Wine prefix only after a failure).
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
cd "$OPTICAL_ROOT"

ensure_packages_for build windows-package
built="$(./package.sh --windows)"
mapfile -t packages <<<"$built"
setup="${packages[0]}" portable="${packages[1]}"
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
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }
# Wine, started once more when it could not map a program's start.
wine() { "$OPTICAL_ROOT/scripts/wine-retry" wine "$@"; }
# Wine's output goes to a file: Wine's services inherit it and would hold a pipe open.
win() { wine "$@" >>"$work/wine.log" 2>&1; }

echo "== the zip: $(basename "$portable")"
files=("${OPTICAL_PROGRAMS[@]/%/.exe}" LICENSE.txt)
listed() { printf '%s\n' "$@" | LC_ALL=C sort; }
in_one_line() { tr '\n' ' ' | sed 's/ $//'; }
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
(cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort) >"$work/files-before.txt"

echo "== install: $(basename "$setup") /S"
start=$SECONDS
win "$setup" /S || fail "the installer exited with $?"
echo "installed in $((SECONDS - start)) s"
drive_c="$WINEPREFIX/drive_c"
folder_win='C:\Program Files\Optical Calculators'
folder="$drive_c/Program Files/Optical Calculators"
menu_win='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Optical Calculators'
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Optical Calculators"

contents() { find "$1" -mindepth 1 -printf '%P\n' 2>/dev/null | LC_ALL=C sort; }
installed="$(contents "$folder")"
[ "$installed" = "$(listed "${files[@]}" uninstall.exe)" ] ||
  fail "$folder_win holds [$(in_one_line <<<"$installed")]"
for f in "${files[@]}"; do
  cmp -s "$folder/$f" "$stage/$f" || fail "the installed $f is not the staged one"
done
for program in "${OPTICAL_PROGRAMS[@]}"; do
  bash packaging/windows/check_resources.sh "$folder/$program.exe" "$program" "$version" \
    "$icon" || fail "$program.exe's resources"
done
shortcuts="$(contents "$menu")"
[ "$shortcuts" = "$(listed "${OPTICAL_PROGRAMS[@]/%/.lnk}")" ] ||
  fail "the Start menu's folder holds [$(in_one_line <<<"$shortcuts")]"
[ "$failures" -eq 0 ] && pass "files in $folder_win and shortcuts in $menu_win"

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Optical Calculators'
wine reg query "$key" /reg:64 >"$work/uninstall-entry.raw" 2>>"$work/wine.log" || true
tr -d '\r' <"$work/uninstall-entry.raw" >"$work/uninstall-entry.txt"
value() { sed -n "s/^    $1    REG_[A-Z_]*    //p" "$work/uninstall-entry.txt"; }
check_value() {
  if [ "$(value "$1")" = "$2" ]; then pass "$1 = $2"; else fail "$1 is '$(value "$1")', not '$2'"; fi
}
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

# The processes of this prefix only (another Wine may run beside this one).
prefix_pids() {
  local pid
  for pid in $(pgrep -f "$1" || true); do
    ps -o stat= -p "$pid" | grep -qv Z || continue  # ended, not yet reaped
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
      echo "$pid"
  done
  return 0
}

echo "== each program from its Start-menu shortcut"
for program in "${OPTICAL_PROGRAMS[@]}"; do
  win start "$menu_win\\$program.lnk" || fail "start $program.lnk exited with $?"
  window=""
  for _ in $(seq 150); do
    window="$(xdotool search --name "^$program\$" 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    fail "$program.lnk showed no window named $program"
    continue
  fi
  pid="$(xprop -id "$window" _NET_WM_PID | sed -n 's/.* = //p')"
  command_line="$({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null | sed 's/ *$//' || true)"
  case "$command_line" in
    *"$folder_win\\$program.exe"*) pass "$program.lnk: window $window, process $pid: $command_line" ;;
    *) fail "$program's window belongs to '$command_line'" ;;
  esac
  prefix_pids "$program.exe" | grep -qx "$pid" || fail "process $pid is not found as $program.exe of this prefix"
  # Wine sets the icon a moment after the window has its name.
  for _ in $(seq 50); do
    xprop -notype -id "$window" 32c _NET_WM_ICON 2>/dev/null | grep -q '= ' && break
    sleep 0.1
  done
  xprop -notype -id "$window" 32c _NET_WM_ICON |
    python3 packaging/windows/check_window_icon.py "$icon" ||
    fail "$program's window icon"
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null || true
  for _ in $(seq 100); do
    [ -z "$(prefix_pids "$program.exe")" ] && break
    sleep 0.1
  done
  if [ -n "$(prefix_pids "$program.exe")" ]; then fail "$program did not end on Alt+F4"
  else pass "$program closed with Alt+F4"; fi
done

echo "== uninstall: the QuietUninstallString"
quiet="$(value QuietUninstallString)"
if [[ "$quiet" =~ ^\"([^\"]+)\"\ (.*)$ ]]; then
  start=$SECONDS
  # shellcheck disable=SC2086  # the string's arguments, as Windows splits them
  win "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} || fail "the uninstaller exited with $?"
  # It runs on as its copy in %TEMP%, so that it can delete itself.
  for _ in $(seq 300); do
    [ -z "$(prefix_pids '\\Un\.exe')" ] && [ ! -e "$folder" ] && break
    sleep 0.1
  done
  echo "uninstalled in $((SECONDS - start)) s"
else
  fail "QuietUninstallString '$quiet' is no quoted program and its arguments"
fi
[ ! -e "$folder" ] || fail "$folder_win is left: [$(contents "$folder" | in_one_line)]"
[ ! -e "$menu" ] || fail "the Start menu's folder is left"
if wine reg query "$key" /reg:64 >/dev/null 2>>"$work/wine.log"; then fail "the uninstall entry is left"; fi
wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations \
  >"$work/pending.txt" 2>>"$work/wine.log" || true
pending="$(tr -d '\r' <"$work/pending.txt")"

wineserver -k >/dev/null 2>&1 || true  # writes the registry out to its files
names="Optical Calculators$(printf '|%s\\.exe' "${OPTICAL_PROGRAMS[@]}")"
left_in_registry="$(grep -iE "$names" "$WINEPREFIX"/*.reg || true)"
[ -z "$left_in_registry" ] || fail "the registry still names the programs: $left_in_registry"
(cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort) >"$work/files-after.txt"
while read -r path; do
  win_path="C:${path#.}"
  win_path="${win_path//\//\\}"
  case "$path" in
    ./users/*/Temp/~nsu*.tmp|./users/*/Temp/~nsu*.tmp/*)
      if grep -qiF "$win_path" <<<"$pending"; then
        echo "left until the next restart (NSIS's own copy): $win_path"
      else
        fail "$win_path is left and not set for deletion at the next restart"
      fi ;;
    *) fail "$win_path is left" ;;
  esac
done < <(LC_ALL=C comm -13 "$work/files-before.txt" "$work/files-after.txt")
gone="$(LC_ALL=C comm -23 "$work/files-before.txt" "$work/files-after.txt")"
[ -z "$gone" ] || fail "the install and uninstall removed what was there before: $gone"

if [ "$failures" -ne 0 ]; then
  echo "== $failures failures (Wine's output: $work/wine.log)" >&2
  exit 1
fi
cleanup
trap - EXIT
rm -rf "$WINEPREFIX"  # 0.7 GB; a failed run keeps it to look into
echo "== the installer installs, every shortcut starts its program, and the uninstaller removes everything"
