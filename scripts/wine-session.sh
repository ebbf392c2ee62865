# shellcheck shell=bash
# Sourced by test.sh's windows stage and the Windows probes: a Wine session
# for the Windows programs and tests, and its end.
#
#   wine_session_start [--fresh] [--display]
#     WINEPREFIX (exported) names the prefix; wine-prefix.sh makes it when it
#     is not ready, and a persistent wineserver with Wine's services, their
#     output sent to /dev/null, is running when this returns.
#     --fresh    removes the prefix first and makes it again
#     --display  starts a private Xvfb (3840x2160, room for the windows the
#                tests lay out at 200 %) with the openbox window manager
#                and exports DISPLAY
#   wine_session_stop
#     ends what wine_session_start began: with --fresh the prefix's
#     wineserver (every Wine process of the prefix goes with it), with
#     --display openbox and Xvfb. Safe to call twice; meant for a trap.
#
#   WINEPREFIX=build/windows/wine-prefix wine_session_start --fresh --display
#   trap wine_session_stop EXIT   -> a new prefix and display, gone at the end

WINE_SESSION_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
wine_session_server=""
wine_session_xvfb=""
wine_session_wm=""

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

# wine_session_display: a private Xvfb and openbox, DISPLAY exported. The
# display number is drawn at random from a wide range, as the desktop tests
# draw theirs, so that runs at the same time do not meet. Xvfb runs with
# -noreset: by default it resets when its last client leaves, and a client
# that connects during the reset (openbox, just after xdpyinfo has seen the
# server up) was refused.
wine_session_display() {
  local n
  for _ in $(seq 20); do
    n=$((200 + RANDOM % 29800))
    { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
    Xvfb ":$n" -screen 0 3840x2160x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    wine_session_xvfb=$!
    for _ in $(seq 300); do
      kill -0 "$wine_session_xvfb" 2>/dev/null || break
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        export DISPLAY=":$n"
        break 2
      fi
      sleep 0.1
    done
    kill "$wine_session_xvfb" 2>/dev/null || true
    wait "$wine_session_xvfb" 2>/dev/null || true
    wine_session_xvfb=""
  done
  [ -n "$wine_session_xvfb" ] || { echo "wine-session: Xvfb did not start" >&2; return 1; }
  # openbox, ready when it has announced itself on the root window.
  local log
  log="$(mktemp)"
  openbox --sm-disable >"$log" 2>&1 &
  wine_session_wm=$!
  for _ in $(seq 300); do
    kill -0 "$wine_session_wm" 2>/dev/null || break
    if [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]; then
      rm -f "$log"
      return 0
    fi
    sleep 0.1
  done
  echo "wine-session: openbox did not start: $(cat "$log")" >&2
  rm -f "$log"
  return 1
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
  if [ -n "$wine_session_xvfb" ]; then
    for _ in $(seq 30); do
      wine_session_desktop_runs || break
      sleep 0.1
    done
  fi
  local pid
  for pid in $wine_session_wm $wine_session_xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  wine_session_wm=""
  wine_session_xvfb=""
}
