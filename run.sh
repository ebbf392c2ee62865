#!/usr/bin/env bash
# Builds the calculators and starts them.
#   ./run.sh            starts every program of programs.txt
#   ./run.sh Vandrel    starts one of them
#   ./run.sh --web      builds the web site (build/web) and serves it on
#                       127.0.0.1 (port $OPTICAL_WEB_PORT, default 8000)
#                       until Ctrl+C
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$OPTICAL_ROOT"

if [ "${1:-}" = --web ]; then
  [ $# -eq 1 ] || { echo "run.sh: --web takes no program names (the site has them all)" >&2; exit 2; }
  ensure_packages_for build wasm
  build_targets wasm "" web_site
  port="${OPTICAL_WEB_PORT:-8000}"
  echo "The calculators are at http://127.0.0.1:$port/ (open it in a browser; Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi

programs=("${OPTICAL_PROGRAMS[@]}")
if [ $# -gt 0 ]; then programs=("$@"); fi

for p in "${programs[@]}"; do
  if [ -z "$p" ] || [ -z "${OPTICAL_PROGRAM_DIRS[$p]+set}" ]; then
    echo "run.sh: unknown program '$p' (there are ${OPTICAL_PROGRAMS[*]})" >&2
    exit 2
  fi
done
ensure_packages_for build gui
build_targets release GUI "${programs[@]}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display to show the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "        Start it from a desktop session, or under Xvfb: xvfb-run ./run.sh" >&2
  exit 1
fi

pids=()
for p in "${programs[@]}"; do
  "build/release/${OPTICAL_PROGRAM_DIRS[$p]}/$p" & pids+=($!)
done
wait "${pids[@]}"
