#!/usr/bin/env bash
# The web site as one archive a host unpacks into the folder it serves:
#   packaging/web/make_site_archive.sh
#     -> build/packages/optical-calculators-<version>-web.tar.gz
#        (optical-calculators-<version>-web/index.html, Vandrel.html, ..., sw.js)
# builds the site first (build_site: build/web). For a site built already,
#   make_site_archive.sh --site DIR --version V [--out DIR]
# archives DIR as it is. Prints the archive's path on stdout.
#
# The archive holds exactly the site's files: those its service worker lists
# and sw.js itself (a file left in the folder by an earlier build is not
# part of the site, and is named on stderr; a listed file that is missing
# stops the script). It is reproducible: the same site gives the same bytes
# whatever the folder, the files' times, owners and modes, or the umask:
#   entries sorted by name; every time SOURCE_DATE_EPOCH (from the
#   environment, else the last commit's time); owner and group 0, numeric;
#   files 0644 and folders 0755; no atime, ctime or extended attributes;
#   gzip -n (no name or time in its header).
# A tar.gz rather than a zip: what a web host unpacks without another tool,
# with every one of the above in GNU tar itself, and a zip's DOS times are
# local time in two-second steps.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
cd "$OPTICAL_ROOT"

usage() { echo "usage: make_site_archive.sh [--site DIR --version V] [--out DIR]" >&2; exit 2; }
site="" version="" out="$OPTICAL_ROOT/build/packages"
while [ $# -gt 0 ]; do
  case "$1" in
    --site) [ $# -ge 2 ] || usage; site="$2"; shift 2 ;;
    --version) [ $# -ge 2 ] || usage; version="$2"; shift 2 ;;
    --out) [ $# -ge 2 ] || usage; out="$2"; shift 2 ;;
    *) usage ;;
  esac
done
if [ -z "$site" ]; then
  [ -z "$version" ] || usage
  build_site
  site="$OPTICAL_ROOT/build/web"
  version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/wasm/CMakeCache.txt)"
fi
[ -n "$version" ] || { echo "make_site_archive.sh: no version (--version, or build/wasm)" >&2; exit 1; }
[ -f "$site/sw.js" ] || { echo "make_site_archive.sh: no site in $site (no sw.js)" >&2; exit 1; }

epoch="${SOURCE_DATE_EPOCH:-}"
if [ -z "$epoch" ]; then
  epoch="$(git -C "$OPTICAL_ROOT" log -1 --format=%ct 2>/dev/null)" ||
    { echo "make_site_archive.sh: set SOURCE_DATE_EPOCH (no git history here)" >&2; exit 1; }
fi
[[ "$epoch" =~ ^[0-9]+$ ]] || { echo "make_site_archive.sh: SOURCE_DATE_EPOCH '$epoch' is no number of seconds" >&2; exit 1; }

# The site's files: the service worker's list (one line, JSON) and sw.js.
mapfile -t files < <(python3 - "$site/sw.js" <<'PY'
import json, re, sys
text = open(sys.argv[1], encoding='utf-8').read()
found = re.search(r'^const FILES = (\[.*\]);$', text, re.M)
if not found:
    sys.exit(f'{sys.argv[1]}: no "const FILES = [...];" line')
for name in json.loads(found.group(1)) + ['sw.js']:
    if not name or name.startswith('/') or '..' in name.split('/') or '\n' in name:
        sys.exit(f'{sys.argv[1]}: a file name that leaves the site: {name!r}')
    print(name)
PY
)
for file in "${files[@]}"; do
  [ -f "$site/$file" ] || { echo "make_site_archive.sh: $site/$file is listed but missing" >&2; exit 1; }
done
(cd "$site" && find . -type f -printf '%P\n') | sort | while read -r file; do
  printf '%s\n' "${files[@]}" | grep -qxF -- "$file" ||
    echo "make_site_archive.sh: left out $file (not a file of the site: from an earlier build?)" >&2
done

name="optical-calculators-$version-web"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for file in "${files[@]}"; do
  mkdir -p "$work/$name/$(dirname "$file")"
  cp "$site/$file" "$work/$name/$file"
done
find "$work/$name" -type d -exec chmod 0755 {} +
find "$work/$name" -type f -exec chmod 0644 {} +

mkdir -p "$out"
archive="$(cd "$out" && pwd)/$name.tar.gz"
(cd "$work" && tar --create --format=posix --sort=name --mtime="@$epoch" --owner=0 --group=0 \
   --numeric-owner --no-acls --no-xattrs --no-selinux \
   --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime "$name") |
  gzip -9 -n > "$work/archive.tar.gz"
mv "$work/archive.tar.gz" "$archive"
echo "$archive"
