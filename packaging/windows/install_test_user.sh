# shellcheck shell=bash disable=SC2154  # the variables install_test.sh sets
# Part of install_test.sh, sourced by it after the all-users install is gone:
# the NSIS installer's install for the current user only, silently
# (setup.exe /CurrentUser /S):
#  - the programs, LICENSE.txt and uninstall.exe in the user's
#    %LOCALAPPDATA%\Programs\Optical Calculators, nothing in Program Files;
#  - a shortcut for each program in the user's own Start menu, none in the
#    all-users menu; one of them starts its program;
#  - the uninstall entry under HKCU with the values the list reads, its
#    uninstall commands carrying /CurrentUser, and none under HKLM;
#  - its QuietUninstallString removes all of it, %LOCALAPPDATA%\Programs too
#    when the install made it (a fresh prefix has none), and leaves nothing
#    behind (check_clean).
# Wine runs everything as an administrator, so that no administrator rights
# were needed cannot be shown here (docs/packaging.md).

echo "== install for the current user: $(basename "$setup") /CurrentUser /S"
snapshot "$work/files-before-user.txt"
user_profile="$(cd "$drive_c/users" && find . -mindepth 1 -maxdepth 1 -not -name Public -printf '%P\n' | head -n 1)"
local_win="C:\\users\\$user_profile\\AppData\\Local"
user_folder_win="$local_win\\Programs\\Optical Calculators"
user_folder="$drive_c/users/$user_profile/AppData/Local/Programs/Optical Calculators"
user_menu_win="C:\\users\\$user_profile\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Optical Calculators"
user_menu="$drive_c/users/$user_profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Optical Calculators"
# Made by the install, LocalAppData\Programs must go with it; there before, it must stay.
if [ -e "$drive_c/users/$user_profile/AppData/Local/Programs" ]; then
  echo "LocalAppData\\Programs is there before the install: it must stay"
fi

start=$SECONDS
win "$setup" /CurrentUser /S || fail "the per-user install exited with $?"
echo "installed in $((SECONDS - start)) s"
holds_the_staged_files "$user_folder" "$user_folder_win" per-user
[ ! -e "$folder" ] || fail "the per-user install wrote into $folder_win"
shortcuts="$(contents "$user_menu")"
[ "$shortcuts" = "$(listed "${OPTICAL_PROGRAMS[@]/%/.lnk}")" ] ||
  fail "the user's Start-menu folder holds [$(in_one_line <<<"$shortcuts")]"
[ ! -e "$menu" ] || fail "the per-user install wrote into the all-users Start menu"

user_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Optical Calculators'
if wine reg query "$key" /reg:64 >/dev/null 2>>"$work/wine.log"; then
  fail "the per-user install wrote an entry under HKLM"
fi
read_key "$user_key" || fail "no uninstall entry $user_key"
check_value DisplayName "Optical Calculators"
check_value DisplayVersion "$version"
check_value DisplayIcon "$user_folder_win\\uninstall.exe,0"
check_value InstallLocation "$user_folder_win"
check_value UninstallString "\"$user_folder_win\\uninstall.exe\" /CurrentUser"
check_value QuietUninstallString "\"$user_folder_win\\uninstall.exe\" /CurrentUser /S"

program="${OPTICAL_PROGRAMS[0]}"
start_from_shortcut "$program" "$user_menu_win\\$program.lnk" "$user_folder_win" "$icon"

echo "== uninstall for the current user: the QuietUninstallString"
run_quiet_uninstall "$(value QuietUninstallString)" "$user_folder"
[ ! -e "$user_folder" ] || fail "$user_folder_win is left: [$(contents "$user_folder" | in_one_line)]"
[ ! -e "$user_menu" ] || fail "the user's Start-menu folder is left"
if wine reg query "$user_key" >/dev/null 2>>"$work/wine.log"; then fail "the per-user entry is left"; fi
check_clean "$work/files-before-user.txt" "the per-user uninstall"
