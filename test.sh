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
#                        built for WebAssembly under Node.js (build/wasm);
#                        the web pages in Chromium, Firefox and WebKit (the
#                        behaviour suite through the browser driver,
#                        calc-drive held against the Linux one, offline,
#                        installable, accessible); the whole program
#                        cross-built for aarch64 and tested under qemu, in a
#                        Debian 12 root with Qt's arm64 libraries; the
#                        Windows build under Wine (its tests, and its probes
#                        held against the Linux ones); the whole suite under
#                        AddressSanitizer and UndefinedBehaviorSanitizer; the
#                        Windows installer under Wine; the default run in a
#                        fresh Debian 13 root; and the whole release built
#                        twice and compared byte for byte, its Debian
#                        packages installed in fresh roots (the package
#                        stage, below)
#   ./test.sh --stage NAME[,NAME...]
#                        only the stages named (as --all names them:
#                        release, debug-numeric, soft, soft-ld64, wasm,
#                        browser, aarch64, windows, sanitize,
#                        windows-installer, debian13, package)
#   ./test.sh --long     also the long differential sweeps and a longer
#                        monkey with new seeds (with --all: in every stage
#                        that has them)
#   ./test.sh --fuzz     a bounded libFuzzer run of the number parser instead
#   ./test.sh --package  the package stage alone: the release of the commit
#                        checked out built twice and compared; its Debian
#                        packages (amd64 and arm64, from the source package)
#                        through lintian and installed in fresh roots of
#                        Debian 12 and 13 where every program's window
#                        starts (packaging/package_test.sh alone does that
#                        for packages built from the work tree)
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$OPTICAL_ROOT"

# The stages in the order --all runs them; the default run is the first. A
# new stage is a name here and a case in run_stage.
ALL_STAGES=(release debug-numeric soft soft-ld64 wasm browser aarch64 windows sanitize windows-installer
            debian13 package)

usage() {
  echo "usage: ./test.sh [--all | --stage NAME[,NAME...]] [--long] | --fuzz | --package" >&2
  exit 2
}

stages=(release)
long=OFF long_option=()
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
    --long) long=ON; long_option=(--long) ;;
    --fuzz) [ $# -eq 1 ] || usage; exec "$OPTICAL_ROOT/fuzz/run.sh" ;;
    --package) stages=(package) ;;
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
      # Qt's arm64 libraries would upgrade this machine's own packages, so
      # outside a root the stage runs in a fresh Debian 12 root that has
      # arm64 as a second architecture (scripts/root-test).
      if [ -z "${OPTICAL_IN_ROOT:-}" ]; then
        "$OPTICAL_ROOT/scripts/root-test" bookworm amd64,arm64 aarch64 "${long_option[@]}"
        return
      fi
      ensure_packages_for build gui aarch64 aarch64-tests aarch64-gui
      ensure_locale de_DE.UTF-8
      build_preset aarch64 -DOPTICAL_LONG_TESTS=$long
      ctest --preset aarch64 -j2 ;;
    debian13)
      # The default run, as a new user of Debian 13 has it: in a fresh
      # trixie root, where ./test.sh installs its packages itself.
      "$OPTICAL_ROOT/scripts/root-test" trixie amd64 release "${long_option[@]}" ;;
    package)
      # The whole release (./package.sh --release) built twice from the
      # commit, in two clones, and compared byte for byte; then its Debian
      # packages (amd64, and arm64 cross-built in a clean root from the .dsc
      # alone) through lintian and each installed in fresh roots of Debian 12
      # and 13 (amd64) and Debian 12 (arm64, emulated) where every launcher
      # entry starts its window.
      "$OPTICAL_ROOT/packaging/reproducible_test.sh" ;;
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
