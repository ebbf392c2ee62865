# shellcheck shell=bash
# Fresh Debian roots for the stages that build, test or install in a release
# or on a processor other than this machine's: Debian 12 or 13, amd64 or
# arm64 (arm64 programs run through qemu-user-static and binfmt_misc).
# Sourced after scripts/common.sh.
#
#   debian_root_make build/roots/trixie trixie amd64 git   # made afresh
#   debian_root_enter build/roots/trixie                   # proc, dev, shm
#   in_debian_root build/roots/trixie apt-get install -y hello
#   debian_root_leave build/roots/trixie                   # also a trap
#
# A root is unpacked from a minimal base kept as a tarball, made once per
# release, processor and package list by mmdebstrap and made again when it
# is a week old; the tarballs and the packages the roots download are kept
# in the machine's cache ($OPTICAL_ROOT_CACHE, by default
# ~/.cache/optical-calculators/roots), so that a second clone of the project
# does not fetch them again. The packages come from the mirror this
# machine's own apt uses; there is no other source.

# What every root of the stages starts with besides minbase: one base per
# release and set of processors serves them all.
OPTICAL_ROOT_BASE_PACKAGES=(git ca-certificates)

OPTICAL_ROOT_CACHE="${OPTICAL_ROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/optical-calculators/roots}"

# debian_mirror [security]: the URI this machine's apt takes Debian's
# packages from (or its security updates), read from its sources in either
# form (one-line or deb822). Fails when there is none: a root is made from
# the machine's own mirror or not at all.
debian_mirror() {
  local want="${1:-main}" uri
  uri="$(python3 - "$want" /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
           /etc/apt/sources.list.d/*.sources <<'EOF'
import re, sys
want = sys.argv[1]
def fits(uri, suites):
    security = any(s.endswith("-security") for s in suites) or uri.rstrip("/").endswith("-security")
    debian = any(re.match(r"(bookworm|trixie|bullseye|sid|stable|testing)", s) for s in suites)
    return debian and (security == (want == "security"))
for path in sys.argv[2:]:
    try:
        text = open(path, encoding="utf-8").read()
    except OSError:
        continue
    if path.endswith(".sources"):
        for stanza in re.split(r"\n\s*\n", text):
            fields = {}
            for line in stanza.splitlines():
                m = re.match(r"([A-Za-z-]+):\s*(.*)", line)
                if m:
                    fields[m.group(1).lower()] = m.group(2).split()
            if "deb" in fields.get("types", []) and fields.get("enabled", ["yes"]) != ["no"]:
                for uri in fields.get("uris", []):
                    if fits(uri, fields.get("suites", [])):
                        print(uri); sys.exit(0)
    else:
        for line in text.splitlines():
            words = re.sub(r"\[[^]]*\]", "", line.split("#")[0]).split()
            if len(words) >= 3 and words[0] == "deb" and fits(words[1], [words[2]]):
                print(words[1]); sys.exit(0)
EOF
)"
  [ -n "$uri" ] || { echo "debian-root: no Debian ${want} mirror in this machine's apt sources" >&2; return 1; }
  echo "${uri%/}"
}

# debian_binfmt ARCH: lets this machine run ARCH's programs, inside roots
# too, through qemu-user-static (the F flag opens the emulator once, here).
debian_binfmt() {
  local arch="$1" qemu
  [ "$arch" = "$(dpkg --print-architecture)" ] && return 0
  case "$arch" in
    arm64) qemu=aarch64 ;;
    *) echo "debian-root: no emulator for $arch" >&2; return 2 ;;
  esac
  ensure_packages_for roots-foreign
  if [ ! -e /proc/sys/fs/binfmt_misc/register ]; then
    as_root mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  fi
  if [ ! -e "/proc/sys/fs/binfmt_misc/qemu-$qemu" ]; then
    as_root sh -c "cat /usr/lib/binfmt.d/qemu-$qemu.conf > /proc/sys/fs/binfmt_misc/register"
  fi
}

# debian_root_sources SUITE: the root's apt sources, the release with its
# updates and security updates, from this machine's mirrors.
debian_root_sources() {
  local suite="$1" main security
  main="$(debian_mirror)" || return 1
  security="$(debian_mirror security)" || return 1
  printf 'deb %s %s main\ndeb %s %s-updates main\ndeb %s %s-security main\n' \
    "$main" "$suite" "$main" "$suite" "$security" "$suite"
}

# debian_root_base SUITE ARCHS [PACKAGE...]: the path of the base tarball of
# a minbase root of SUITE for ARCHS (the first is the root's own, the rest
# foreign, "amd64,arm64"), with PACKAGES; made when missing or a week old.
debian_root_base() {
  local suite="$1" archs="$2"; shift 2
  local key tarball sources
  ensure_packages_for roots
  key="$(echo "$suite $archs $*" | sha256sum | cut -c1-12)"
  tarball="$OPTICAL_ROOT_CACHE/$suite-${archs//,/-}-$key.tar"
  if [ -f "$tarball" ] && [ -n "$(find "$tarball" -mtime -7)" ]; then
    echo "$tarball"; return 0
  fi
  local arch
  for arch in ${archs//,/ }; do debian_binfmt "$arch" >&2; done
  mkdir -p "$OPTICAL_ROOT_CACHE"
  sources="$(debian_root_sources "$suite")" || return 1
  echo "== mmdebstrap $suite ($archs) into $tarball" >&2
  local include=()
  [ $# -eq 0 ] || include=("--include=$(IFS=,; echo "$*")")
  if ! mmdebstrap --quiet --format=tar --variant=minbase --architectures="$archs" "${include[@]}" \
         --aptopt='Acquire::Retries "3"' "$suite" "$tarball.tmp" - <<<"$sources" \
         > "$tarball.log" 2>&1; then
    tail -n 30 "$tarball.log" >&2
    rm -rf "$tarball.tmp"
    return 1
  fi
  mv "$tarball.tmp" "$tarball"
  echo "$tarball"
}

# debian_root_make DIR SUITE ARCHS [PACKAGE...]: DIR made afresh from the
# base (debian_root_base), with this machine's name server and a policy
# that starts no service.
debian_root_make() {
  local dir="$1" suite="$2" archs="$3"; shift 3
  local tarball
  tarball="$(debian_root_base "$suite" "$archs" "$@")" || return 1
  debian_root_leave "$dir"
  rm -rf --one-file-system "$dir"
  mkdir -p "$dir"
  tar -C "$dir" -xf "$tarball"
  cp /etc/resolv.conf "$dir/etc/resolv.conf"
  printf '#!/bin/sh\nexit 101\n' > "$dir/usr/sbin/policy-rc.d"
  chmod +x "$dir/usr/sbin/policy-rc.d"
}

# debian_root_enter DIR: mounts what programs in the root expect (proc,
# sys, the devices and the cache of downloaded packages, which every root
# shares: apt checks each file it takes from there).
debian_root_enter() {
  local dir="$1" archives="$OPTICAL_ROOT_CACHE/archives"
  mkdir -p "$archives/partial" "$dir/var/cache/apt/archives" "$dir/dev/shm" "$dir/dev/pts"
  mountpoint -q "$dir/proc" || mount -t proc proc "$dir/proc"
  mountpoint -q "$dir/sys" || mount --rbind /sys "$dir/sys"
  mountpoint -q "$dir/dev" || mount --rbind /dev "$dir/dev"
  mountpoint -q "$dir/var/cache/apt/archives" || mount --bind "$archives" "$dir/var/cache/apt/archives"
}

# debian_root_leave DIR: unmounts everything below DIR; safe to call twice.
debian_root_leave() {
  local dir="$1" m
  [ -d "$dir" ] || return 0
  dir="$(cd "$dir" && pwd -P)"
  # deepest first
  for m in $(awk -v d="$dir" '$2 == d || index($2, d "/") == 1 { print $2 }' /proc/self/mounts | sort -r); do
    umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
  done
}

# in_debian_root DIR COMMAND...: runs COMMAND in the root as root, with a
# clean environment (VAR=value words may lead COMMAND, as with env).
in_debian_root() {
  local dir="$1"; shift
  chroot "$dir" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
