# shellcheck shell=bash disable=SC2154  # the variables install_test.sh sets
# Part of install_test.sh, sourced by it after the NSIS installs are gone:
# the MSI as an administrator deploys it.
#  - msiexec /i <msi> /qn: the programs and LICENSE.txt in
#    C:\Program Files\Optical Calculators, a Start-menu shortcut for each
#    (one of them starts its program), and the entry of the list of installed
#    programs, {ProductCode}, with its name, version, publisher, the
#    msiexec /X command and the icon Windows shows it with;
#  - an upgrade: the same files as version <major>.<minor>.<patch+1>
#    (make_msi.sh, for this test only) installed over it leaves one entry, of
#    the new version, and the files; the older MSI then refuses to install
#    over the newer;
#  - msiexec /x removes everything (check_clean).
# Wine's gaps, named in docs/packaging.md: msiexec's exit code comes back
# modulo 256 (1603 as 67); the shortcuts of a per-machine install land in
# the user's Start menu, not the all-users one; no UAC asks.

product_property() { msiinfo export "$1" Property | tr -d '\r' | sed -n "s/^$2\t//p"; }
uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# entries_named NAME: the uninstall entries whose DisplayName is NAME.
entries_named() {
  wine reg query "$uninstall_root" /s /reg:64 2>>"$work/wine.log" | tr -d '\r' |
    awk -v name="$1" '/^HKEY/ { key = $0 } $1 == "DisplayName" && substr($0, index($0, "REG_SZ") + 10) == name { print key }'
}
# msiexec ARGS...: Wine's msiexec, its exit status in $msi_status.
msiexec() { msi_status=0; win msiexec "$@" || msi_status=$?; }

echo "== the MSI: msiexec /i $(basename "$msi") /qn"
snapshot "$work/files-before-msi.txt"
product_code="$(product_property "$msi" ProductCode)"
msi_version="$(echo "$version.0.0" | cut -d. -f1-3)"
[ "$(product_property "$msi" ProductVersion)" = "$msi_version" ] ||
  fail "the MSI's ProductVersion is $(product_property "$msi" ProductVersion), not $msi_version"
start=$SECONDS
msiexec /i "$(winepath -w "$msi" 2>/dev/null)" /qn
[ "$msi_status" -eq 0 ] || fail "msiexec /i exited with $msi_status"
echo "installed in $((SECONDS - start)) s"
installed="$(contents "$folder")"
[ "$installed" = "$(listed "${files[@]}")" ] || fail "$folder_win holds [$(in_one_line <<<"$installed")]"
for f in "${files[@]}"; do
  cmp -s "$folder/$f" "$stage/$f" || fail "the MSI's $f is not the staged one"
done
# Wine puts a per-machine install's shortcuts into the user's Start menu.
msi_menu="$menu" msi_menu_win="$menu_win"
if [ ! -e "$menu" ]; then msi_menu="$user_menu" msi_menu_win="$user_menu_win"; fi
shortcuts="$(contents "$msi_menu")"
[ "$shortcuts" = "$(listed "${OPTICAL_PROGRAMS[@]/%/.lnk}")" ] ||
  fail "the MSI's Start-menu folder holds [$(in_one_line <<<"$shortcuts")]"
program="${OPTICAL_PROGRAMS[-1]}"
start_from_shortcut "$program" "$msi_menu_win\\$program.lnk" "$folder_win" "$icon"

msi_key="$uninstall_root\\$product_code"
read_key "$msi_key" /reg:64 || fail "no uninstall entry $msi_key"
check_value DisplayName "Optical Calculators"
check_value DisplayVersion "$msi_version"
check_value Publisher "The Optical Calculators developers"
check_value UninstallString "MsiExec.exe /X$product_code"
check_value NoModify 0x1
check_value NoRepair 0x1
# The icon of the entry: Windows reads the product's ProductIcon, a copy of
# the MSI's icon that msiexec keeps.
squashed="$(python3 -c 'import sys; g = sys.argv[1].strip("{}").replace("-", "")
print(g[7::-1] + g[11:7:-1] + g[15:11:-1] + "".join(g[i + 1] + g[i] for i in range(16, 32, 2)))' "$product_code")"
read_key "HKLM\\Software\\Classes\\Installer\\Products\\$squashed" /reg:64 ||
  fail "no product key $squashed"
product_icon="$(value ProductIcon)"
product_icon_file="$drive_c/${product_icon#C:\\}"
product_icon_file="${product_icon_file//\\//}"
if [ -n "$product_icon" ] && cmp -s "$product_icon_file" "$icon"; then pass "ProductIcon = $product_icon"
else fail "ProductIcon '$product_icon' is not the programs' icon"; fi

echo "== the MSI upgraded in place by a newer version"
IFS=. read -r major minor patch <<<"$msi_version"
newer_version="$major.$minor.$((patch + 1))"
newer_msi="$work/optical-calculators-$newer_version-x64.msi"
SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-0}" \
  packaging/windows/make_msi.sh "$newer_version" "$newer_msi" 2>>"$work/wine.log"
msiexec /i "$(winepath -w "$newer_msi" 2>/dev/null)" /qn
[ "$msi_status" -eq 0 ] || fail "msiexec /i of $newer_version exited with $msi_status"
entries="$(entries_named "Optical Calculators")"
newer_key="$uninstall_root\\$(product_property "$newer_msi" ProductCode)"
if [ "$entries" = "HKEY_LOCAL_MACHINE${newer_key#HKLM}" ]; then pass "one entry after the upgrade: $newer_key"
else fail "the entries after the upgrade are [$(in_one_line <<<"$entries")]"; fi
read_key "$newer_key" /reg:64 || true
check_value DisplayVersion "$newer_version"
[ "$(contents "$folder")" = "$(listed "${files[@]}")" ] || fail "the upgrade left $folder_win with [$(contents "$folder" | in_one_line)]"
[ "$(contents "$msi_menu")" = "$(listed "${OPTICAL_PROGRAMS[@]/%/.lnk}")" ] || fail "the upgrade changed the shortcuts"

msiexec /i "$(winepath -w "$msi" 2>/dev/null)" /qn
if [ "$msi_status" -ne 0 ]; then pass "the older MSI refuses to install over the newer (exit $msi_status)"
else fail "the older MSI installed over the newer"; fi
[ "$(entries_named "Optical Calculators")" = "HKEY_LOCAL_MACHINE${newer_key#HKLM}" ] ||
  fail "the refused downgrade changed the entries"

echo "== the MSI removed: msiexec /x /qn"
start=$SECONDS
msiexec /x "$(winepath -w "$newer_msi" 2>/dev/null)" /qn
[ "$msi_status" -eq 0 ] || fail "msiexec /x exited with $msi_status"
echo "uninstalled in $((SECONDS - start)) s"
[ ! -e "$folder" ] || fail "$folder_win is left: [$(contents "$folder" | in_one_line)]"
[ ! -e "$msi_menu" ] || fail "the MSI's Start-menu folder is left"
[ -z "$(entries_named "Optical Calculators")" ] || fail "an uninstall entry is left"
check_clean "$work/files-before-msi.txt" "msiexec /x"
