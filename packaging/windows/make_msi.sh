#!/usr/bin/env bash
# make_msi.sh VERSION OUTFILE: the Windows Installer package of the staged
# programs (build/windows-package/stage, which make_packages.sh fills) as
# version VERSION (one to four numbers; MSI compares the first three), from
# calculators.wxs with wixl. make_packages.sh makes the release's; the
# install test makes a second with a higher version to upgrade to.
# The same stage, version and SOURCE_DATE_EPOCH give the same bytes:
#  - the product code and the package code are name-based GUIDs (RFC 4122
#    version 5) of the version, never random; the components' GUIDs are
#    wixl's own, derived from each file's place in the install;
#  - the summary information's package code and times, which wixl makes anew
#    at every run, are set afterwards (msi_summary.py): the times to
#    SOURCE_DATE_EPOCH;
#  - the cabinet stores each file's time, which make_packages.sh sets to
#    SOURCE_DATE_EPOCH in the stage.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
cd "$OPTICAL_ROOT"

[ $# -eq 2 ] || { echo "usage: make_msi.sh VERSION OUTFILE" >&2; exit 2; }
version="$1" msi="$2"
[[ "$version" =~ ^[0-9]+(\.[0-9]+){0,3}$ ]] || { echo "make_msi.sh: '$version' is no version" >&2; exit 2; }
: "${SOURCE_DATE_EPOCH:?make_msi.sh: set SOURCE_DATE_EPOCH (make_packages.sh does)}"
ensure_packages_for windows-package

stage="$OPTICAL_ROOT/build/windows-package/stage"
work="$OPTICAL_ROOT/build/windows-package/msi-$version"
icon="$OPTICAL_ROOT/build/windows/packaging/windows/calculator.ico"
rm -rf "$work"
mkdir -p "$work"

# MSI's ProductVersion: three numbers (a fourth would be ignored by upgrades).
msi_version="$(echo "$version.0.0" | cut -d. -f1-3)"
# Name-based GUIDs in a namespace of our own; Debian's Python (python3-olefile).
python=/usr/bin/python3
guid() {
  "$python" -c 'import sys, uuid
print("{%s}" % str(uuid.uuid5(uuid.UUID("0c6f2f5e-3a41-5d8b-9d0e-7f6c1a2b4e93"), sys.argv[1])).upper())' "$1"
}
product_code="$(guid "optical-calculators product $msi_version")"
package_code="$(guid "optical-calculators package $version")"

# One component per program: its file, and its shortcut in the Start menu.
escape() { sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/"/\&quot;/g'; }
{
  echo '<Include>'
  for program in "${OPTICAL_PROGRAMS[@]}"; do
    entry="packaging/desktop/${program,,}.desktop.in"
    description="$(sed -n 's/^GenericName=//p' "$entry" | head -n 1 | escape)"
    cat <<EOF
  <Component Id="$program" Guid="*" Win64="yes">
    <File Id="$program.exe" Name="$program.exe" Source="\$(var.Stage)/$program.exe" KeyPath="yes"/>
    <Shortcut Id="$program.lnk" Directory="MenuFolder" Name="$program" Description="$description"
              Target="[#$program.exe]" WorkingDirectory="INSTALLDIR"/>
  </Component>
EOF
  done
  echo '</Include>'
} >"$work/programs.wxi"
{
  echo '<Include>'
  printf '  <ComponentRef Id="%s"/>\n' "${OPTICAL_PROGRAMS[@]}"
  echo '</Include>'
} >"$work/program-refs.wxi"

# wixl finds files and includes only by paths relative to the .wxs.
cp packaging/windows/calculators.wxs "$work/"
relative() { realpath --relative-to="$work" "$1"; }
(cd "$work" && wixl -a x64 -o "$msi" \
  -D Version="$msi_version" -D DisplayVersion="$version" -D ProductCode="$product_code" \
  -D Stage="$(relative "$stage")" -D Icon="$(relative "$icon")" calculators.wxs >&2)
"$python" packaging/windows/msi_summary.py "$msi" "$package_code" "$SOURCE_DATE_EPOCH"
