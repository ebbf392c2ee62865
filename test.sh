#!/usr/bin/env bash
# Builds and runs the tests.
#   ./test.sh            the optimised build (build/release) and its whole
#                        suite: the numeric and calculation tests, the windows
#                        offscreen and on a real display (Xvfb), the probes,
#                        the install checks and a short monkey
#   ./test.sh --all      every stage, what CI runs: the above; the numeric
#                        tests once more without optimisation (the digits
#                        must agree); everything once more on the software
#                        extended arithmetic (build/soft); that arithmetic
#                        compiled where long double is a double
#                        (build/soft-ld64, not run); the Qt-free tests
#                        built for WebAssembly under Node.js (build/wasm)
#                        and cross-built for aarch64 under qemu; the Windows
#                        build under Wine (its tests, and its probes held
#                        against the Linux ones); the web pages in
#                        Chromium, Firefox and WebKit (the behaviour suite through
#                        the browser driver, calc-drive held against the
#                        Linux one, offline, installable, accessible); and
#                        the whole suite
#                        under AddressSanitizer and
#                        UndefinedBehaviorSanitizer
#   ./test.sh --stage NAME[,NAME...]
#                        only the stages named (as --all names them:
#                        release, debug-numeric, soft, soft-ld64, wasm,
#                        browser, aarch64, windows, sanitize,
#                        windows-installer)
#   ./test.sh --long     also the long differential sweeps and a longer
#                        monkey with new seeds (with --all: in every stage
#                        that has them)
#   ./test.sh --fuzz     a bounded libFuzzer run of the number parser instead
#   ./test.sh --package  the Debian package instead: lintian, and an install
#                        into a fresh Debian 12 root where each launcher entry
#                        starts
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$OPTICAL_ROOT"

# The stages in the order --all runs them; the default run is the first. A
# new stage is a name here and a case in run_stage.
ALL_STAGES=(release debug-numeric soft soft-ld64 wasm browser aarch64 windows sanitize windows-installer)

usage() {
  echo "usage: ./test.sh [--all | --stage NAME[,NAME...]] [--long] | --fuzz | --package" >&2
  exit 2
}

stages=(release)
long=OFF
while [ $# -gt 0 ]; do
  case "$1" in
    --all) stages=("${ALL_STAGES[@]}") ;;
    --stage)
      [ $# -ge 2 ] || usage
      IFS=, read -r -a stages <<<"$2"
      for stage in "${stages[@]}"; do
        [[ " ${ALL_STAGES[*]} " == *" $stage "* ]] || { echo "test.sh: no stage $stage" >&2; usage; }
      done
      shift ;;
    --long) long=ON ;;
    --fuzz) [ $# -eq 1 ] || usage; exec "$OPTICAL_ROOT/fuzz/run.sh" ;;
    --package) [ $# -eq 1 ] || usage; exec "$OPTICAL_ROOT/packaging/package_test.sh" ;;
    *) usage ;;
  esac
  shift
done

# run_stage NAME: installs what the stage needs, builds its preset and runs
# its tests.
run_stage() {
  case "$1" in
    release)
      ensure_packages_for build gui tests desktop-tests
      ensure_locale de_DE.UTF-8
      build_preset release -DOPTICAL_LONG_TESTS=$long
      ctest --preset release -j2 ;;
    debug-numeric)
      ensure_packages_for build tests
      ensure_locale de_DE.UTF-8
      build_preset debug-numeric -DOPTICAL_LONG_TESTS=OFF
      ctest --preset debug-numeric -j2 ;;
    soft)
      ensure_packages_for build gui tests desktop-tests
      ensure_locale de_DE.UTF-8
      build_preset soft -DOPTICAL_LONG_TESTS=$long
      ctest --preset soft -j2 ;;
    soft-ld64)
      ensure_packages_for build
      build_preset soft-ld64 ;;
    wasm)
      # The WebAssembly build (emscripten), its tests under Node.js. The
      # Linux probe on the same arithmetic (build/soft) is built for the test
      # that holds the WebAssembly one against it.
      ensure_packages_for build wasm
      build_preset wasm
      build_targets soft "" numtext_probe
      ctest --preset wasm -j2 ;;
    aarch64)
      ensure_packages_for build aarch64 aarch64-tests
      ensure_locale de_DE.UTF-8
      build_preset aarch64 -DOPTICAL_LONG_TESTS=$long
      ctest --preset aarch64 -j2 ;;
    windows)
      # The Windows build under Wine, in a fresh prefix with a persistent
      # wineserver, on a private Xvfb with openbox; all of it ends with the
      # stage, failed or not. The Linux probes are built for the tests that
      # hold the Windows ones against them.
      ensure_packages_for build gui windows desktop-tests
      build_preset windows
      build_targets release GUI numtext_probe calc_drive
      (
        source "$OPTICAL_ROOT/scripts/wine-session.sh"
        export WINEPREFIX="$OPTICAL_ROOT/build/windows/wine-prefix"
        trap wine_session_stop EXIT
        trap 'exit 130' INT TERM
        wine_session_start --fresh --display
        ctest --preset windows -j2
      ) ;;
    browser)
      # The site (the wasm preset) and, in build/browser (the browser
      # preset's targets), the browser driver, its test and both
      # calc-drives; tools/web's packages from their lock file. Each test
      # runs its own browser (Chromium, Firefox or WebKit, the last on a
      # private display) and server, ended with it.
      ensure_packages_for build gui tests browser
      ensure_web_tools
      build_site
      build_preset browser -DOPTICAL_LONG_TESTS=$long
      ctest --preset browser ;;
    sanitize)
      ensure_packages_for build gui tests desktop-tests sanitize
      ensure_locale de_DE.UTF-8
      build_preset sanitize -DOPTICAL_LONG_TESTS=OFF
      ctest --preset sanitize -j2 ;;
    windows-installer)
      # ./package.sh --windows, then install, start and uninstall under Wine
      "$OPTICAL_ROOT/packaging/windows/install_test.sh" ;;
    *)
      echo "test.sh: no stage $1" >&2
      return 2 ;;
  esac
}

timings=()
for stage in "${stages[@]}"; do
  echo "== test.sh: stage $stage" >&2
  start=$SECONDS
  run_stage "$stage"
  timings+=("$stage $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s")
done
summary="$(printf '%s, ' "${timings[@]}")"
echo "== test.sh: passed: ${summary%, }" >&2
