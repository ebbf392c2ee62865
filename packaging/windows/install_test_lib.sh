# shellcheck shell=bash disable=SC2154  # the variables install_test.sh sets
# What the parts of the install test (install_test.sh) share, sourced by it:
# counting failures, running Wine into its log, reading registry keys,
# starting a program from a shortcut, and proving that an uninstall left
# nothing behind. Needs WINEPREFIX, work (the test's folder) and failures.

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }
# Wine, started once more when it could not map a program's start.
wine() { "$OPTICAL_ROOT/scripts/wine-retry" wine "$@"; }
# Wine's output goes to a file: Wine's services inherit it and would hold a pipe open.
win() { wine "$@" >>"$work/wine.log" 2>&1; }

listed() { printf '%s\n' "$@" | LC_ALL=C sort; }
in_one_line() { tr '\n' ' ' | sed 's/ $//'; }
contents() { find "$1" -mindepth 1 -printf '%P\n' 2>/dev/null | LC_ALL=C sort; }

# holds_the_staged_files FOLDER FOLDER_WIN WHAT: FOLDER holds the staged files
# and uninstall.exe, nothing else, each the staged one ("the WHAT f").
holds_the_staged_files() {
  local folder="$1" folder_win="$2" what="$3" installed f
  installed="$(contents "$folder")"
  [ "$installed" = "$(listed "${files[@]}" uninstall.exe)" ] ||
    fail "$folder_win holds [$(in_one_line <<<"$installed")]"
  for f in "${files[@]}"; do
    cmp -s "$folder/$f" "$stage/$f" || fail "the $what $f is not the staged one"
  done
}

# read_key KEY [reg options]: the key's values into $work/key.txt, one
# "    NAME    REG_TYPE    DATA" a line; fails when there is no such key.
read_key() {
  local status=0
  wine reg query "$@" >"$work/key.raw" 2>>"$work/wine.log" || status=$?
  tr -d '\r' <"$work/key.raw" >"$work/key.txt"
  return "$status"
}
value() { sed -n "s/^    $1    REG_[A-Z_]*    //p" "$work/key.txt"; }
check_value() {
  if [ "$(value "$1")" = "$2" ]; then pass "$1 = $2"; else fail "$1 is '$(value "$1")', not '$2'"; fi
}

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

# start_from_shortcut PROGRAM SHORTCUT_WIN FOLDER_WIN ICON: starts the
# shortcut as Explorer does (start <shortcut>) and checks that a window named
# like the program appears, belongs to FOLDER_WIN\PROGRAM.exe of this prefix
# and shows the programs' icon; closes it with Alt+F4 and waits for its end.
start_from_shortcut() {
  local program="$1" shortcut="$2" folder_win="$3" icon="$4" window="" pid command_line
  win start "$shortcut" || fail "start $shortcut exited with $?"
  for _ in $(seq 150); do
    window="$(xdotool search --name "^$program\$" 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    fail "$shortcut showed no window named $program"
    return 0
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
    python3 "$OPTICAL_ROOT/packaging/windows/check_window_icon.py" "$icon" ||
    fail "$program's window icon"
  xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null || true
  for _ in $(seq 100); do
    [ -z "$(prefix_pids "$program.exe")" ] && break
    sleep 0.1
  done
  if [ -n "$(prefix_pids "$program.exe")" ]; then fail "$program did not end on Alt+F4"
  else pass "$program closed with Alt+F4"; fi
}

# run_quiet_uninstall QUIET_UNINSTALL_STRING FOLDER: runs an NSIS entry's
# QuietUninstallString and waits until its copy in %TEMP% (which it runs on
# as, so that it can delete itself) has ended and FOLDER is gone.
run_quiet_uninstall() {
  local quiet="$1" folder="$2" start=$SECONDS
  if [[ ! "$quiet" =~ ^\"([^\"]+)\"\ (.*)$ ]]; then
    fail "QuietUninstallString '$quiet' is no quoted program and its arguments"
    return 0
  fi
  # shellcheck disable=SC2086  # the string's arguments, as Windows splits them
  win "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} || fail "the uninstaller exited with $?"
  for _ in $(seq 300); do
    [ -z "$(prefix_pids '\\Un\.exe')" ] && [ ! -e "$folder" ] && break
    sleep 0.1
  done
  echo "uninstalled in $((SECONDS - start)) s"
}

# snapshot FILE: every file and folder of the prefix's drive C.
snapshot() { (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort) >"$1"; }

# check_clean BEFORE WHAT: after an uninstall, no registry key or value names
# the product or a program, and drive C holds exactly what the snapshot
# BEFORE held, except NSIS's temporary copies of its uninstaller: a new one
# must be set for deletion at the next restart, an earlier one may be gone.
# Wine's msiexec makes C:\windows\Installer (always there on Windows) and
# leaves it, empty.
check_clean() {
  local before="$1" what="$2" pending names left path win_path gone
  wine reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' /v PendingFileRenameOperations \
    >"$work/pending.txt" 2>>"$work/wine.log" || true
  pending="$(tr -d '\r' <"$work/pending.txt")"
  wineserver -k >/dev/null 2>&1 || true  # writes the registry out to its files
  names="Optical Calculators$(printf '|%s\\.exe' "${OPTICAL_PROGRAMS[@]}")"
  left="$(grep -iE "$names" "$WINEPREFIX"/*.reg || true)"
  [ -z "$left" ] || fail "$what: the registry still names the programs: $left"
  snapshot "$work/files-after.txt"
  while read -r path; do
    win_path="C:${path#.}"
    win_path="${win_path//\//\\}"
    case "$path" in
      ./users/*/Temp/~nsu*.tmp|./users/*/Temp/~nsu*.tmp/*)
        if grep -qiF "$win_path" <<<"$pending"; then
          echo "left until the next restart (NSIS's own copy): $win_path"
        else
          fail "$what: $win_path is left and not set for deletion at the next restart"
        fi ;;
      ./windows/Installer)
        [ -z "$(contents "$WINEPREFIX/drive_c/windows/Installer")" ] ||
          fail "$what: C:\\windows\\Installer is left with files" ;;
      *) fail "$what: $win_path is left" ;;
    esac
  done < <(LC_ALL=C comm -13 "$before" "$work/files-after.txt")
  gone="$(LC_ALL=C comm -23 "$before" "$work/files-after.txt" | grep -v '^\./users/[^/]*/Temp/~nsu[0-9]*\.tmp' || true)"
  [ -z "$gone" ] || fail "$what: removed what was there before: $gone"
}
