# shellcheck shell=bash disable=SC2034  # sourced: its variables serve the scripts
# Shared by run.sh, test.sh, package.sh and the tools: installs what a command
# needs from Debian's packages, and configures and builds CMake presets.
# Build output goes to stderr so that tools can keep stdout for answers.

OPTICAL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The programs of programs.txt: their names in its order, and the folder of
# each (OPTICAL_PROGRAM_DIRS[Vandrel] is estimator).
OPTICAL_PROGRAMS=()
declare -A OPTICAL_PROGRAM_DIRS=()
while read -r name dir _; do
  OPTICAL_PROGRAMS+=("$name")
  OPTICAL_PROGRAM_DIRS[$name]="$dir"
done < <(grep '^[A-Za-z]' "$OPTICAL_ROOT/programs.txt")
unset name dir

# The Debian packages, by what needs them. ensure_packages_for installs the
# groups a command names.
declare -A OPTICAL_PACKAGES=(
  # any build on this machine (every configure finds nlohmann_json: shared/json_lines/)
  [build]="g++ cmake ninja-build pkg-config nlohmann-json3-dev"
  # the windows: Qt, and the Japanese face and Qt's Japanese texts they show
  [gui]="qt6-base-dev libgl-dev fonts-ipafont-gothic qt6-translations-l10n"
  # the tests and benchmarks of a native build, and the locales the tests
  # switch to (ensure_locale); ccache lets the builds of the suite share
  # their objects; a YAML reader for the check of the release manifests
  [tests]="libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev libgmp-dev locales ccache
           python3-yaml"
  # the tests on a real display (Xvfb, a window manager, real input) and the
  # install checks
  [desktop-tests]="xvfb xauth x11-utils x11-xserver-utils openbox xdotool xclip x11-apps imagemagick
                   python3 python3-xlib appstream desktop-file-utils"
  # the aarch64 cross build, run under qemu
  [aarch64]="g++-aarch64-linux-gnu qemu-user"
  # and its tests: their libraries, of the arm64 architecture, and the locales
  [aarch64-tests]="libgtest-dev:arm64 libmpfr-dev:arm64 libgmp-dev:arm64 locales"
  # the Qt programs for aarch64: Qt's arm64 libraries (which upgrade this
  # machine's own packages to their versions where it is behind its mirror,
  # so the aarch64 stage installs them in a root: scripts/root-test), and
  # Python for the test that holds its calc-drive against the Linux one
  [aarch64-gui]="qt6-base-dev qt6-base-dev:arm64 libgl-dev:arm64 libgmock-dev:arm64 python3"
  # the Windows cross build (mingw-w64, posix threads) and Wine to run it;
  # GoogleTest's sources for its tests, NSIS for its installer
  [windows]="g++-mingw-w64-x86-64-posix wine wine64 googletest nsis"
  # the pages driven in real browsers of three engines (none brought by npm):
  # Debian's Chromium headless (through playwright-core), Firefox ESR
  # headless (puppeteer-core), WebKitGTK's MiniBrowser and its WebDriver
  # (selenium-webdriver) on a private Xvfb display (scripts/private-display),
  # whose clipboard xclip writes for the pastes;
  # the Japanese face the pages show, and Node.js for tools/web (npm:
  # ensure_web_tools)
  [browser]="chromium firefox-esr webkit2gtk-driver xvfb xauth x11-utils x11-xserver-utils xclip
             fonts-ipafont-gothic nodejs"
  # the WebAssembly build (Debian's emscripten, with acorn for its JavaScript
  # optimiser) and Node.js to run its programs; GoogleTest's sources for its
  # tests, Python for the test that holds its probe against the Linux one
  # and for the local server of ./run.sh --web
  [wasm]="emscripten node-acorn nodejs googletest python3"
  # the sanitizer build: GCC brings its run-time libraries itself
  [sanitize]=""
  # libFuzzer
  [fuzz]="clang libclang-rt-14-dev"
  # the Debian packages (debian/, built by dpkg-buildpackage; the build
  # dependencies come from debian/control), and their checks
  [package]="dpkg-dev debhelper"
  [package-tests]="lintian"
  # fresh Debian roots (scripts/debian-root.sh), and the emulator that runs
  # a root of another processor
  [roots]="mmdebstrap arch-test"
  [roots-foreign]="qemu-user-static"
  # what shows where two builds of a release differ
  [reproducible]="diffoscope-minimal"
  # the Windows installer, MSI and zip (cross build, NSIS, wixl, and Debian's
  # Python with olefile to fix the MSI's summary), and their install test
  # under Wine on a private display (msitools' msiinfo reads the MSI)
  [windows-package]="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis wixl msitools python3-olefile
                     zip unzip wine wine64 xvfb xauth x11-utils openbox xdotool python3"
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ensure_packages_for GROUP...: installs whatever is missing of these groups
# of OPTICAL_PACKAGES; quiet and quick when everything is there. A group with
# packages of a foreign architecture (name:arch) adds that architecture first.
ensure_packages_for() {
  local group wanted=() missing=() p
  for group in "$@"; do
    [ -n "${OPTICAL_PACKAGES[$group]+set}" ] || { echo "no package group '$group'" >&2; return 2; }
    # shellcheck disable=SC2206  # the lists are words
    wanted+=(${OPTICAL_PACKAGES[$group]})
  done
  for p in "${wanted[@]}"; do
    if [[ "$p" == *:* ]]; then ensure_architecture "${p#*:}"; fi
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >&2
  fi
}

# ensure_architecture ARCH: lets dpkg install packages of a foreign
# architecture; the apt-get update of the install that follows reads its lists.
ensure_architecture() {
  local arch="$1"
  [ "$(dpkg --print-architecture)" = "$arch" ] && return 0
  dpkg --print-foreign-architectures | grep -qx "$arch" && return 0
  echo "Adding the dpkg architecture $arch" >&2
  as_root dpkg --add-architecture "$arch"
}

# aarch64_loader_root: the root qemu-aarch64 takes an arm64 program's loader
# from (its -L). The loader must be of the same build as the libc.so.6 it
# loads, or the program hangs in its first thread: the arm64 libc6 package's
# (/) where it is installed, as the arm64 test libraries bring it, or else
# the cross compiler's own root, whose libraries then all come from there.
aarch64_loader_root() {
  if [ -e /lib/ld-linux-aarch64.so.1 ]; then echo /; else echo /usr/aarch64-linux-gnu; fi
}

# build_site: the web site in build/web (the wasm preset's web_site).
build_site() {
  ensure_packages_for build wasm
  build_targets wasm "" web_site
}

# ensure_web_tools: tools/web's packages (playwright-core, puppeteer-core,
# selenium-webdriver, axe-core) from its
# lock file with npm ci, taken from npm's cache where they are there; again
# only when the lock file changed. Installs Debian's npm when there is no npm
# (a Node.js of its own may bring one).
ensure_web_tools() {
  local dir="$OPTICAL_ROOT/tools/web"
  if ! command -v npm >/dev/null; then
    echo "Installing: npm" >&2
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends npm >&2
  fi
  if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.optical-package-lock.json"; then
    (cd "$dir" && npm ci --prefer-offline --no-audit --no-fund >&2)
    cp "$dir/package-lock.json" "$dir/node_modules/.optical-package-lock.json"
  fi
}

# copy_work_tree DEST: the work tree as it is (the files git tracks or does
# not ignore, uncommitted changes included; not build/) copied into DEST,
# which must exist; a tracked file deleted in the work tree is left out.
copy_work_tree() {
  (cd "$OPTICAL_ROOT" && git ls-files -z --cached --others --exclude-standard |
     tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -C "$1" -xf -
}

# ensure_locale NAME: generates a locale the tests switch to, when it is missing.
ensure_locale() {
  local name="$1"  # e.g. de_DE.UTF-8
  local norm
  norm="$(echo "$name" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')"
  if ! locale -a 2>/dev/null | tr 'A-Z' 'a-z' | grep -qx "$norm"; then
    echo "Generating the locale $name" >&2
    as_root localedef -i "${name%%.*}" -f UTF-8 "$name" >&2
  fi
}

# configure_preset NAME [cmake -D options...]
# A build folder configured afresh compiles through ccache when it is there,
# so the suite's several builds of the same sources share their objects; the
# folder is left out of the objects' keys, so that presets of the same flags
# in other folders (release and browser) share them too, their debug
# information naming the folder that compiled them first.
configure_preset() {
  local preset="$1"; shift
  if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$OPTICAL_ROOT" CCACHE_NOHASHDIR=1
  fi
  (cd "$OPTICAL_ROOT" && cmake --preset "$preset" "$@" >&2)
}

# build_preset NAME [cmake -D options...]: configures and builds everything.
build_preset() {
  configure_preset "$@"
  (cd "$OPTICAL_ROOT" && cmake --build --preset "$1" >&2)
}

# build_targets PRESET "NEEDS" TARGET...: builds only these targets in
# build/PRESET. NEEDS names the OPTICAL_BUILD_* options the targets need on,
# of GUI, TESTS and BENCHMARKS ("" for none). A new folder is configured
# with only those on, so that a tool needs no more packages than it builds
# with. A folder that lacks one of the targets is configured again with the
# options NEEDS names turned on and every other setting as it was; one that
# has them all is built as it is.
build_targets() {
  local preset="$1" needs="$2"; shift 2
  local dir="$OPTICAL_ROOT/build/$preset" option target on=() off=() missing=no
  for option in GUI TESTS BENCHMARKS; do
    if [[ " $needs " == *" $option "* ]]; then on+=("-DOPTICAL_BUILD_$option=ON")
    else off+=("-DOPTICAL_BUILD_$option=OFF"); fi
  done
  if [ ! -f "$dir/build.ninja" ]; then
    configure_preset "$preset" "${on[@]}" "${off[@]}"
  else
    for target in "$@"; do
      ninja -C "$dir" -t query "$target" >/dev/null 2>&1 || missing=yes
    done
    [ "$missing" = no ] || cmake -S "$OPTICAL_ROOT" -B "$dir" "${on[@]}" >&2
  fi
  (cd "$OPTICAL_ROOT" && cmake --build --preset "$preset" --target "$@" >&2)
}

# extended_preset: the preset the tools build in: soft for OPTICAL_EXTENDED=SOFT;
# otherwise (the default back end, the x87 on x86-64) OPTICAL_TOOLS_PRESET
# when it is set (the browser tests name their own, so that the Linux side
# they hold the pages against is built where they are), else release.
extended_preset() {
  case "${OPTICAL_EXTENDED:-}" in
    ""|AUTO|X87) echo "${OPTICAL_TOOLS_PRESET:-release}" ;;
    SOFT) echo soft ;;
    *) echo "OPTICAL_EXTENDED must be AUTO, X87 or SOFT, not $OPTICAL_EXTENDED" >&2; return 2 ;;
  esac
}

# private_display_start [scripts/private-display's options]: a private X
# display for this shell, DISPLAY exported once it answers; returns 1 when it
# did not come up (the reason on stderr). It is this shell's: started in a
# subshell or in $(...), it ends with that. private_display_stop ends it, the
# server and the window manager it started and nothing else; safe to call
# twice, meant for a trap.
#
#   private_display_start --screen 3840x2160x24 --openbox || exit 1
#   trap private_display_stop EXIT
private_display_pid=""
private_display_start() {
  local fd name=""
  exec {fd}< <(exec "$OPTICAL_ROOT/scripts/private-display" "$@")
  private_display_pid=$!
  read -r name <&"$fd" || true
  exec {fd}<&-
  if [ -z "$name" ]; then
    wait "$private_display_pid" 2>/dev/null || true
    private_display_pid=""
    return 1
  fi
  export DISPLAY="$name"
}

private_display_stop() {
  [ -n "$private_display_pid" ] || return 0
  kill "$private_display_pid" 2>/dev/null || true
  wait "$private_display_pid" 2>/dev/null || true
  private_display_pid=""
}
