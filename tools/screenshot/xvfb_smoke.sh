#!/usr/bin/env bash
# xvfb_smoke.sh PROGRAM CAPTION CALC_DRIVE SCREENSHOT_TOOL ARTIFACT_DIR
# Starts the program on a private Xvfb display, waits for its top-level
# window with the caption and the outer size its description designs (as
# calc_drive reports it), and keeps a screenshot of it. Exits non-zero when
# the window does not appear or has another size.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
program="$1" caption="$2" calc_drive="$3" shooter="$4" artifacts="$5"
mkdir -p "$artifacts"

runtime="$(mktemp -d)"
chmod 700 "$runtime"

app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  private_display_stop
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

# The designed outer size, from the program's description.
answer="$(printf '{"program":"%s"}\n' "$caption" |
          env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" "$calc_drive")"
read -r width height < <(printf '%s' "$answer" | python3 -c '
import json, sys
print(*json.loads(sys.stdin.readline())["window"]["rect"][2:])') ||
  { echo "FAIL: calc_drive gave no window for $caption: $answer" >&2; exit 1; }

private_display_start --screen 1280x1024x24 || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime"

# A program that ends before its window shows is started again, twice at
# most: on a loaded machine the toolkit's first connection to a server that
# has just come up was seen to fail.
"$program" & app=$!
starts=1
geometry=""
for _ in $(seq 300); do
  geometry="$(xwininfo -root -tree 2>/dev/null | grep -F "\"$caption\": (\"" | head -n 1 || true)"
  [ -n "$geometry" ] && break
  if ! kill -0 "$app" 2>/dev/null && [ "$starts" -lt 3 ]; then
    echo "the program ended before its window showed; starting it again" >&2
    sleep 0.5
    "$program" & app=$!
    starts=$((starts + 1))
  fi
  sleep 0.1
done
if [ -z "$geometry" ]; then
  echo "FAIL: no window captioned '$caption' appeared" >&2
  exit 1
fi
echo "window: $geometry"
size="$(echo "$geometry" | grep -oE '[0-9]+x[0-9]+\+' | head -n 1 | tr -d '+')"
if [ "$size" != "${width}x${height}" ]; then
  echo "FAIL: window is $size, designed ${width}x${height}" >&2
  exit 1
fi
sleep 0.5
origin="$(echo "$geometry" | grep -oE '[0-9]+x[0-9]+\+[0-9-]+\+[0-9-]+' | head -n 1)"
x="$(echo "$origin" | cut -d+ -f2)" y="$(echo "$origin" | cut -d+ -f3)"
"$shooter" "$artifacts/$(basename "$program").png" "$x" "$y" "$width" "$height"
echo "screenshot: $artifacts/$(basename "$program").png"
echo "PASS"
