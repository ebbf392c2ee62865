# shellcheck shell=bash
# Sourced by test.sh's windows stage and the Windows probes: a Wine session
# for the Windows programs and tests, and its end.
#
#   wine_session_start [--fresh] [--display]
#     WINEPREFIX (exported) names the prefix; wine-prefix.sh makes it when it
#     is not ready, and a persistent wineserver with Wine's services, their
#     output sent to /dev/null, is running when this returns.
#     --fresh    removes the prefix first and makes it again
#     --display  starts a private display (scripts/private-display:
#                3840x2160, room for the windows the tests lay out at
#                200 %) with the openbox window manager and exports DISPLAY
#   wine_session_stop
#     ends what wine_session_start began: with --fresh the prefix's
#     wineserver (every Wine process of the prefix goes with it), with
#     --display the display. Safe to call twice; meant for a trap.
#
#   WINEPREFIX=build/windows/wine-prefix wine_session_start --fresh --display
#   trap wine_session_stop EXIT   -> a new prefix and display, gone at the end

WINE_SESSION_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
declare -F private_display_start >/dev/null || source "$WINE_SESSION_ROOT/scripts/common.sh"
wine_session_server=""
wine_session_own_display=no

wine_session_start() {
  local fresh=no display=no arg
  for arg in "$@"; do
    case "$arg" in
      --fresh) fresh=yes ;;
      --display) display=yes ;;
      *) echo "wine_session_start: unknown option $arg" >&2; return 2 ;;
    esac
  done
  : "${WINEPREFIX:?WINEPREFIX names the prefix}"
  export WINEPREFIX
  if [ "$display" = yes ]; then wine_session_display || return 1; fi
  if [ "$fresh" = yes ]; then
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
    wine_session_server="$WINEPREFIX"
  fi
  "$WINE_SESSION_ROOT/scripts/wine-prefix.sh" >&2
}

# wine_session_display: a private display (private_display_start, 3840x2160)
# with openbox, DISPLAY exported.
wine_session_display() {
  private_display_start --screen 3840x2160x24 --openbox ||
    { echo "wine-session: the private display did not start" >&2; return 1; }
  wine_session_own_display=yes
}

# wine_session_desktop_runs: whether Wine's desktop process of our display
# (explorer.exe /desktop) still runs.
wine_session_desktop_runs() {
  local pid
  for pid in $(pgrep -f 'explorer\.exe /desktop'); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "DISPLAY=$DISPLAY" && return 0
  done
  return 1
}

wine_session_stop() {
  if [ -n "$wine_session_server" ]; then
    WINEPREFIX="$wine_session_server" wineserver -k >/dev/null 2>&1 || true
    wine_session_server=""
  fi
  # Wine's desktop process ends by itself about a second after the last
  # window of its prefix has closed; it is given that time, so that it does
  # not report the end of its display on the stderr of the program that
  # started it.
  if [ "$wine_session_own_display" = yes ]; then
    for _ in $(seq 30); do
      wine_session_desktop_runs || break
      sleep 0.1
    done
  fi
  if [ "$wine_session_own_display" = yes ]; then
    private_display_stop
    wine_session_own_display=no
  fi
}
