#!/usr/bin/env bash
# The round trip on older Windows, for real: Wine reports Windows 98, 2000 and XP in turn to
# Setup.exe and UnInstall.exe (its per-program version setting, HKCU\Software\Wine\AppDefaults,
# removed again afterwards, so other programs of the prefix are not affected). Each time a
# package from the target drive is installed silently, with shortcuts for all users, a shared
# file, a program file in use (a running copy of it sits in the target: exit code 3010, a restart
# is needed), a registry and an INI operation; the branches of each family must show: the 95
# family copies the package's files, puts the shortcuts in the user's folders, writes no ARPCache
# entry and schedules the file in use in WININIT.INI with short paths; the NT family moves the
# files, puts the shortcuts in the all-users folders, writes ARPCache and schedules the file
# through PendingFileRenameOperations.
# A restart (wineboot -r, which carries out both) puts the new file in place. The registered
# uninstaller then removes everything and itself; the prefix is compared with its state before.
#
#   old_windows_e2e.sh ARCH BUILD_DIR SETUP_EXE UNINSTALL_EXE UIDRIVER_EXE
# Exit 77 (skipped) when this machine cannot run the tree's programs.
set -uo pipefail

arch=$1
build_dir=$2
setup=$3
uninstall=$4
driver=$5
story=""
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
source "$root/tests/support/e2e.sh"

product="Korvan Old Windows"
entry="HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
arp_cache="HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Management\\ARPCache\\$product"
shared_dlls='HKLM\Software\Microsoft\Windows\CurrentVersion\SharedDLLs'
session_manager='HKLM\System\CurrentControlSet\Control\Session Manager'
drive_c="$build_dir/wineprefix/drive_c"
package_name="Korvan Old Windows Package"
package="$drive_c/$package_name"
target_win='C:\Program Files\Korvan Old Windows'
target="$drive_c/Program Files/Korvan Old Windows"
wininit="$drive_c/windows/WININIT.INI"
snapshots=$(mktemp -d)
skip_unless_runnable

unix_path() { local path=${1#[Cc]:}; printf '%s\n' "$drive_c${path//\\//}"; }
shell_folder() {
  wine_run reg query "$1" /v "$2" | tr -d '\r' | sed -n "s/.*$2 *REG_SZ *//p"
}
user_programs=$(unix_path "$(shell_folder 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' Programs)")
common_programs=$(unix_path "$(shell_folder 'HKLM\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' 'Common Programs')")

# Wine's version for one program; none removes the setting.
app_version() {
  local program
  for program in Setup.exe UnInstall.exe; do
    if [[ -n $1 ]]; then
      wine_run reg add "HKCU\\Software\\Wine\\AppDefaults\\$program" /v Version /d "$1" /f >/dev/null 2>&1
    else
      wine_run reg delete "HKCU\\Software\\Wine\\AppDefaults\\$program" /f >/dev/null 2>&1
    fi
  done
}
# The running copy ends (taskkill: the waiting driver has no window to close).
stop_busy() {
  [[ -n ${busy_pid:-} ]] || return 0
  wine_run taskkill /f /im Korvan.exe >/dev/null 2>&1
  wait "$busy_pid" 2>/dev/null
  busy_pid=""
}
remove_leftovers() {
  stop_busy
  rm -rf "$package" "$target" "$user_programs/$product" "$common_programs/$product" \
    "$drive_c/windows/KorvanOld.ini" "$drive_c/windows/wininit.bak" "$wininit" \
    "$drive_c/korvan-uninstall.bat"
  wine_run reg delete "$entry" /f >/dev/null 2>&1
  wine_run reg delete "$arp_cache" /f >/dev/null 2>&1
  wine_run reg delete 'HKCU\Software\Korvan Old Windows' /f >/dev/null 2>&1
  wine_run reg delete 'HKLM\Software\Korvan\Korvan Old Windows' /f >/dev/null 2>&1
  wine_run reg delete "$shared_dlls" /v "$target_win\\Shared\\KorvanOld.dll" /f >/dev/null 2>&1
  wine_run reg delete "$session_manager" /v PendingFileRenameOperations /f >/dev/null 2>&1
}
cleanup() { app_version ""; remove_leftovers; rm -rf "$snapshots"; }
trap cleanup EXIT

lay_package() {
  rm -rf "$package"
  mkdir -p "$package"
  cp "$setup" "$package/Setup.exe"
  cp "$uninstall" "$package/UnInstall.exe"
  # The program file is a real program, so that a running copy of it is a file in use.
  cp "$driver" "$package/Korvan.exe"
  printf 'settings\r\n' >"$package/Korvan.ini"
  printf 'shared library\r\n' >"$package/KorvanOld.dll"
  write_crlf "$package/Setup.txt" <<EOF
SET_PROG_NAME($product)
SET_PROG_VERSION(1.0)
SET_COMPANY_NAME(Korvan)
SET_TARGET_DIR(<ProgramFilesDir>\\Korvan Old Windows)
SET_DIALOGS(CopyFilesDlg,CompleteDlg)
SET_SILENT_SETUP
SET_CREATE_UNINSTALL
SET_CREATE_SETUP_LOG
SET_ALL_USERS
SET_REGISTER_AS_APPLICATION
SET_PROG_EXE_NAME(<Application Folder>Korvan.exe)
SET_START_PROGRAM_DORI_FOLDER($product)
SET_START_PROGRAM_DORI_NAME(Korvan)
SET_PERFORM_REGISTRY_OP(HKEY_CURRENT_USER\\Software\\Korvan Old Windows,Port,COM1,Create,Remove,String)
SET_PERFORM_INIFILE_OP(<WinDir>KorvanOld.ini,Module,Baud,9600,Create,Remove)
SET_GROUP_DATA(Program|10|1|1|3|The program|1)
SET_SUB_DIR(<Application Folder>)
SET_COPY_FILES(Korvan.exe|Korvan.ini)
SET_SUB_DIR(<Application Folder>Shared)
SET_COPY_FILES(*KorvanOld.dll)
EOF
}

# A path in the 8.3 form: no blanks, each part a name of at most 8 and an extension of at most
# 3 characters.
short_form='^[A-Za-z]:(\\[^ \\.]{1,8}(\.[^ \\.]{1,3})?)+$'

round_trip() {
  local version=$1 family=$2 code file content
  echo "== Windows $version ($family family)"
  remove_leftovers
  lay_package
  prefix_snapshot "$snapshots/before" "$package_name"
  # An older version of the program is running from the target: its file is in use.
  mkdir -p "$target"
  cp "$driver" "$target/Korvan.exe"
  printf '\r\n' >>"$target/Korvan.exe"
  wine_run "$target_win\\Korvan.exe" wait-window KorvanBusyNever 120 >/dev/null 2>&1 &
  busy_pid=$!
  sleep 2
  app_version "$version"

  # Started from the C: drive, so that the package is on the target's drive.
  wine_run "C:\\$package_name\\Setup.exe" </dev/null
  code=$?
  # 3010: installed, and the file in use waits for a restart that was not done; a Linux exit
  # status keeps its low byte, 194.
  expect "Setup's exit code (3010, a restart is needed)" "$code" 194
  grep -a -q "Win$3 " "$target/Setup.log" && pass "Setup saw Windows $3: $(grep -a -o "Win$3 [^\r]*" "$target/Setup.log" | head -1)" ||
    fail "Setup.log does not name Win$3: $(grep -a -o 'Win[0-9A-Z]*  [0-9.]*' "$target/Setup.log" | head -1)"
  grep -a -q 'Korvan.exe ... OK Delayed' "$target/Setup.log" && pass "the file in use is placed beside it for the restart" ||
    fail "no delayed copy of the file in use in Setup.log"
  [[ -f $target/XKorvan.exe ]] && pass "the new file waits as XKorvan.exe" || fail "no XKorvan.exe"
  if [[ $family == 95 ]]; then
    [[ -f $package/Korvan.ini ]] && pass "the package's files are copied, not moved" ||
      fail "the package's Korvan.ini was moved"
    [[ -f "$user_programs/$product/Korvan.lnk" ]] && pass "the shortcut is in the user's folder" ||
      fail "no shortcut in the user's Programs folder"
    wine_run reg query "$arp_cache" >/dev/null 2>&1 && fail "an ARPCache entry on the 95 family" ||
      pass "no ARPCache entry"
    local rename rename_key rename_value
    content=$(tr -d '\r' <"$wininit" 2>/dev/null)
    rename=$(sed -n '/^\[[Rr]ename\]$/,/^\[/p' <<<"$content" | grep -i 'Korvan.exe=')
    rename_key=${rename%%=*}
    rename_value=${rename#*=}
    if [[ $rename_key =~ $short_form && $rename_value =~ $short_form &&
          $rename_key == *'\Korvan.exe' && $rename_value == *'\XKorvan.exe' ]]; then
      pass "WININIT.INI renames with short paths: $rename"
    else
      fail "WININIT.INI has no [Rename] entry of short paths for Korvan.exe: '$content'"
    fi
  else
    [[ ! -f $package/Korvan.ini ]] && pass "the package's files are moved (same drive)" ||
      fail "the package's Korvan.ini was copied, not moved"
    [[ -f "$common_programs/$product/Korvan.lnk" ]] && pass "the shortcut is in the all-users folder" ||
      fail "no shortcut in the all-users Programs folder"
    wine_run reg query "$arp_cache" >/dev/null 2>&1 && pass "an ARPCache entry" || fail "no ARPCache entry"
    [[ -e $wininit ]] && fail "WININIT.INI written on the NT family" || pass "no WININIT.INI"
    content=$(wine_run reg query "$session_manager" /v PendingFileRenameOperations 2>/dev/null | tr -d '\r')
    [[ $content == *XKorvan.exe* ]] && pass "PendingFileRenameOperations names XKorvan.exe" ||
      fail "no pending rename of XKorvan.exe: '$content'"
  fi
  content=$(wine_run reg query "$shared_dlls" /v "$target_win\\Shared\\KorvanOld.dll" 2>/dev/null |
    tr -d '\r' | sed -n 's/.*REG_DWORD *//p')
  expect "the shared file's count" "$content" 0x1

  echo "-- the program ends, Windows restarts (wineboot -r carries out the scheduled renames)"
  stop_busy
  wine_run wineboot -r >/dev/null 2>&1
  cmp -s "$driver" "$target/Korvan.exe" && pass "the new Korvan.exe is in place" ||
    fail "Korvan.exe is still the old one"
  [[ ! -e $target/XKorvan.exe ]] && pass "XKorvan.exe is gone" || fail "XKorvan.exe is still there"
  # Windows keeps the carried-out WININIT.INI as WININIT.BAK; it is no part of the product.
  [[ $family == 95 ]] && rm -f "$drive_c/windows/wininit.bak"

  echo "-- the registered uninstaller"
  run_registered_uninstall "$(registered_uninstall_command "$entry")" "$product"
  wait_removed "$target" ||
    fail "the folder is still there: the self-removal batch did not remove the uninstaller"
  [[ $family == 95 ]] && echo "note: Wine has no COMMAND.COM; the 95 family's self-removal batch runs under COMSPEC, cmd.exe"
  app_version ""
  prefix_snapshot "$snapshots/after" "$package_name"
  local difference left
  difference=$(snapshot_difference "$snapshots/before" "$snapshots/after")
  left=$(unexplained_difference "$difference" \
    '^> system.reg: \[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\SharedDLLs\]$' \
    '^> file: ./windows/KorvanOld.ini$' \
    '^> user.reg: \[Software\\\\Wine\\\\AppDefaults\]$')
  [[ -z $left ]] && pass "nothing left but the INI file whose entry went and the empty parent keys" ||
    fail "left behind: $(printf '%s\n' "$left" | head -20)"
}

round_trip win98 95 98
round_trip win2k NT 2000
round_trip winxp NT XP

finish_checks "the round trip on Windows 98, 2000 and XP"
