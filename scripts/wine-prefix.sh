#!/usr/bin/env bash
# Makes the Wine prefix the Windows programs and tests run in ($WINEPREFIX),
# when it is not made yet: a fresh prefix, the crash dialog off (a crash
# returns at once with its backtrace on stderr), the calculators' face
# "ＭＳ Ｐゴシック" replaced by IPA P Gothic, and the message box's font
# (Tahoma) replaced by it too, so that the Japanese texts show in the boxes:
# what README tells a Wine user to set once. (A font link to Tahoma works
# as well, but Wine rewrites the links whenever a process starts with
# another LANG.)
# Then, made or not, sees that a persistent wineserver runs for it, which
# keeps program starts quick; `wineserver -k` with the same WINEPREFIX ends
# it. Wine's services start with the first program of a new server and keep
# that program's stdout open for as long as they live: they are started here,
# with their output sent to /dev/null, so that whoever reads a program's
# output sees its end when the program ends.
#   WINEPREFIX=build/windows/wine-prefix scripts/wine-prefix.sh
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX names the prefix to make}"
export WINEDEBUG=-all,err+virtual WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
# Each Wine start is made again when Wine could not map it (wine-retry).
retry="$(dirname "${BASH_SOURCE[0]}")/wine-retry"
mkdir -p "$WINEPREFIX"
# The lock (fd 9) is this script's alone: no Wine process, which may
# outlive it, keeps it.
exec 9>"$WINEPREFIX.lock"
flock 9
if [ ! -f "$WINEPREFIX/.optical-ready" ]; then
  "$retry" wineboot -i >/dev/null 2>&1 9>&-
  reg() { "$retry" wine reg "$@" >/dev/null 2>&1 9>&-; }
  reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
  reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /t REG_SZ /d IPAPGothic /f
  reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS PGothic' /t REG_SZ /d IPAPGothic /f
  reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Tahoma /t REG_SZ /d IPAPGothic /f
  # The server of the set-up ends, and with it the registry is on disk.
  wineserver -w 2>/dev/null 9>&- || true
  touch "$WINEPREFIX/.optical-ready"
fi
# `wineserver -p` fails (status 2) when a server runs for the prefix already.
if wineserver -p >/dev/null 2>&1 9>&-; then
  "$retry" wineboot >/dev/null 2>&1 9>&-
fi
