#!/usr/bin/env bash
# Makes the Wine prefix the Windows programs and tests run in ($WINEPREFIX):
# a fresh prefix, the crash dialog off (a crash returns at once with its
# backtrace on stderr), the calculators' face "ＭＳ Ｐゴシック" replaced by
# IPA P Gothic, and IPA P Gothic linked to the message box's font, so that
# the Japanese texts show in the boxes too. A persistent wineserver keeps
# program starts quick; `wineserver -k` with the same WINEPREFIX ends it.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX names the prefix to make}"
export WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
mkdir -p "$WINEPREFIX"
exec 9>"$WINEPREFIX.lock"
flock 9
[ -f "$WINEPREFIX/.optical-ready" ] && exit 0
# The lock's descriptor is closed for Wine: a server started here lives on,
# and would hold the lock for as long as it runs.
wineboot -i >/dev/null 2>&1 9>&-
wineserver -p >/dev/null 2>&1 9>&- || true
reg() { wine reg "$@" >/dev/null 2>&1 9>&-; }
reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /t REG_SZ /d IPAPGothic /f
reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS PGothic' /t REG_SZ /d IPAPGothic /f
reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v Tahoma \
    /t REG_MULTI_SZ /d 'ipagp.ttf,IPAPGothic' /f
wineserver -w 2>/dev/null 9>&- || true
wineserver -p >/dev/null 2>&1 9>&- || true
touch "$WINEPREFIX/.optical-ready"
