#!/usr/bin/env bash
# ./test.sh --stage package (and --package): a release built twice from the
# commit checked out gives the same bytes, file for file; then its Debian
# packages are checked as people get them (packaging/package_test.sh --debs).
#
# Two clones of the commit at different paths (build/reproducible/first/
# optical-calculators and build/reproducible/second-build/oc), each running
# ./package.sh --release at its own time, with what reprotest varies made to
# differ between them: the umask (022, 002), the time zone (UTC,
# Asia/Tokyo), the locale (C.UTF-8, de_DE.UTF-8) and the user's name (not
# the home, where emscripten keeps the libraries it compiled once); the
# first builds the Debian packages with their tests, as a release is made,
# the second without (DEB_BUILD_OPTIONS=nocheck, which saves the stage
# minutes and shows that the tests leave nothing in the packages). Neither
# uses a compiler cache (the release never does), so nothing the first
# build compiled reaches the second. Then every file of the two
# release folders must be the same; where one differs, diffoscope (Debian's
# diffoscope-minimal) shows where, and the stage fails.
#   packaging/reproducible_test.sh          that
#   OPTICAL_KEEP=1 packaging/reproducible_test.sh   leaves the clones
set -euo pipefail
source "$(dirname "$0")/../scripts/common.sh"
cd "$OPTICAL_ROOT"

ensure_packages_for package reproducible
ensure_locale de_DE.UTF-8
if [ -n "$(git status --porcelain --untracked-files=normal)" ]; then
  echo "reproducible_test.sh: the release is made from the commit; these changes are not in it:" >&2
  git status --short >&2
fi

work="$OPTICAL_ROOT/build/reproducible"
rm -rf --one-file-system "$work"
first="$work/first/optical-calculators" second="$work/second-build/oc"

# build CLONE UMASK TZ LOCALE USER DEB_BUILD_OPTIONS: a clone of HEAD and its
# release, the release's folder on stdout.
build() {
  local clone="$1" mask="$2" zone="$3" locale="$4" user="$5" options="$6" start=$SECONDS
  git clone --quiet --no-hardlinks "$OPTICAL_ROOT" "$clone" >&2
  git -C "$clone" checkout --quiet --detach "$(git rev-parse HEAD)"
  echo "== release in $clone (umask $mask, TZ=$zone, LC_ALL=$locale, USER=$user${options:+, DEB_BUILD_OPTIONS=$options})" >&2
  (umask "$mask" && cd "$clone" &&
   env TZ="$zone" LC_ALL="$locale" LANG="$locale" USER="$user" LOGNAME="$user" \
     DEB_BUILD_OPTIONS="$options" ./package.sh --release)
  echo "== built in $((SECONDS - start)) s" >&2
}
a="$(build "$first" 022 UTC C.UTF-8 builder "")"
b="$(build "$second" 002 Asia/Tokyo de_DE.UTF-8 someone-else nocheck)"

failures=0
files="$( (cd "$a" && find . -type f; cd "$b" && find . -type f) | LC_ALL=C sort -u)"
for f in $files; do
  if [ ! -f "$a/$f" ] || [ ! -f "$b/$f" ]; then
    echo "FAIL: $f is in one release only" >&2
    failures=$((failures + 1))
  elif cmp -s "$a/$f" "$b/$f"; then
    echo "same: $f ($(stat -c %s "$a/$f") bytes, sha256 $(sha256sum "$a/$f" | cut -c1-16)…)"
  else
    echo "FAIL: $f differs; diffoscope:" >&2
    diffoscope --no-progress --max-report-size 200000 --text - "$a/$f" "$b/$f" >&2 || true
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || { echo "== $failures files of the release are not reproducible" >&2; exit 1; }
echo "== the release built twice is the same, file for file: $(echo "$files" | wc -l) files"

"$OPTICAL_ROOT/packaging/package_test.sh" --debs "$a"
[ -n "${OPTICAL_KEEP:-}" ] || rm -rf --one-file-system "$work"
