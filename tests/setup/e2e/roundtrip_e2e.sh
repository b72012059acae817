#!/usr/bin/env bash
# Setup and UnInstall together under Wine: a package is installed silently by the real
# Setup.exe, its uninstall entry read back value by value, then the installed UnInstall.exe is
# started the way Windows starts it (the "UnInstallString" of the registered entry), confirmed,
# and left to remove itself; a second silent install is removed by its "QuietUninstallString",
# which asks nothing and ends with exit code 0. After each round, snapshots of
# the prefix's files and registry taken before the install and after the uninstall must be
# equal but for what the package keeps on purpose (a permanent file and the folder that holds
# it, a DONT_REMOVE_DIR folder, an INI file whose key was removed) and two registry keys that
# the install created as parents of what it recorded and that stay behind empty: the
# company's key under Software (which other products of the company share) and ARPCache.
#
#   roundtrip_e2e.sh ARCH BUILD_DIR SETUP_EXE UNINSTALL_EXE UIDRIVER_EXE [--story]
# Exit 77 (skipped) when this machine cannot run the tree's programs.
set -uo pipefail

arch=$1
build_dir=$2
setup=$3
uninstall=$4
driver=$5
story=${6:-}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
source "$root/tests/support/e2e.sh"

product="Korvan Round Trip"
entry="HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
drive_c="$build_dir/wineprefix/drive_c"
package="$drive_c/Korvan Round Trip Package"
target_win='C:\Program Files\Korvan Round Trip'
target="$drive_c/Program Files/Korvan Round Trip"
snapshots=$(mktemp -d)


skip_unless_runnable
cleanup() {
  rm -rf "$package" "$target" "$snapshots" "$drive_c/windows/KorvanRT.ini" \
    "$drive_c/korvan-uninstall.bat"
  wine_run reg delete "$entry" /f >/dev/null 2>&1
}
trap cleanup EXIT

# lay_package: the package beside Setup.exe. Setup moves the files it installs out of a
# package on the same drive, so each installation gets a fresh one.
lay_package() {
  rm -rf "$package"
  mkdir -p "$package"
  cp "$setup" "$package/Setup.exe"
  cp "$uninstall" "$package/UnInstall.exe"
  printf 'Korvan program\r\n' >"$package/Korvan.exe"
  printf 'settings\r\n' >"$package/Korvan.ini"
  printf 'kept on purpose\r\n' >"$package/user.dat"
  mkdir -p "$package/pages"
  printf '<html>index</html>\r\n' >"$package/pages/index.htm"
  printf '<html>about</html>\r\n' >"$package/pages/about.htm"
  write_crlf "$package/Setup.txt" <<EOF
SET_PROG_NAME($product)
SET_PROG_VERSION(1.0)
SET_COMPANY_NAME(Korvan)
SET_COMPANY_URL(https://www.korvan.com/round-trip)
SET_TARGET_DIR(<ProgramFilesDir>\\Korvan Round Trip)
SET_DIALOGS(CopyFilesDlg,CompleteDlg)
SET_SILENT_SETUP
SET_CREATE_UNINSTALL
SET_CREATE_SETUP_LOG
SET_REGISTER_AS_APPLICATION
SET_PROG_EXE_NAME(<Application Folder>Korvan.exe)
SET_START_PROGRAM_DORI_FOLDER(Korvan Round Trip)
SET_START_PROGRAM_DORI_NAME(Korvan)
SET_START_MENU_DORI_NAME(^Korvan Round Trip)
SET_PERFORM_REGISTRY_OP(HKEY_CURRENT_USER\\Software\\Korvan Round Trip,Port,COM1,Create,Remove,String)
SET_PERFORM_INIFILE_OP(<WinDir>KorvanRT.ini,Module,Baud,9600,Create,Remove)
SET_GROUP_DATA(Program|10|1|1|2|The program|1)
SET_SUB_DIR(<Application Folder>)
SET_COPY_FILES(Korvan.exe|Korvan.ini)
SET_SUB_DIR(*<Application Folder>Pages)
SET_COPY_FILES(pages\\index.htm|pages\\about.htm)
SET_SUB_DIR(#<Application Folder>Data)
SET_COPY_FILES(16*user.dat)
EOF
}

lay_package

prefix_snapshot "$snapshots/before" "Korvan Round Trip Package"

# install_silently: the package by the real Setup.exe, its files and its uninstall entry.
install_silently() {
  local code file name value
  lay_package
  wine_run "$package/Setup.exe" </dev/null
  code=$?
  [[ $code == 0 ]] && pass "Setup ended with exit code 0" || fail "Setup ended with exit code $code"
  for file in Korvan.exe Korvan.ini Pages/pages/index.htm Pages/pages/about.htm Data/user.dat \
              UnInstall.exe UnInstall.txt Setup.log; do
    [[ -e $target/$file ]] && pass "installed: $file" || fail "not installed: $file"
  done
  say "$(sed 's/^/    UnInstall.txt: /' "$target/UnInstall.txt" | tr -d '\r')"

  command=$(registered_uninstall_command "$entry")
  [[ $command == "\"$target_win\\UnInstall.exe\"" ]] && pass "UnInstallString: $command" ||
    fail "UnInstallString: got '$command'"
  # Everything Programs and Features shows, read back as Windows reads it. The size counts the
  # uninstaller and the files that the records name once the groups are copied: the installed
  # files in full, the script and Setup.log as far as they were written by then.
  local bytes written=0
  bytes=$(stat -c %s "$target/UnInstall.exe")
  while IFS= read -r file; do
    case ${file##*\\} in
      UnInstall.txt|Setup.log) written=$((written + $(stat -c %s "$(unix_path "$file")"))) ;;
      *) bytes=$((bytes + $(stat -c %s "$(unix_path "$file")"))) ;;
    esac
  done < <(tr -d '\r' <"$target/UnInstall.txt" |
             sed -n 's/^REMOVE_\(SHARED_\|READONLY_\|SERVICE_\)\{0,1\}FILE(\(.*\));$/\2/p' | sort -fu)
  local size
  size=$(($(registered_value "$entry" EstimatedSize)))
  if ((size >= (bytes + 1023) / 1024 && size <= (bytes + written + 1023) / 1024)); then
    pass "EstimatedSize: $size kilobytes"
  else
    fail "EstimatedSize: $size kilobytes, expected $(((bytes + 1023) / 1024)) to $(((bytes + written + 1023) / 1024))"
  fi
  local values=(
    "DisplayName=$product"
    "QuietUninstallString=\"$target_win\\UnInstall.exe\" /S"
    "DisplayVersion=1.0"
    "Publisher=Korvan"
    "DisplayIcon=$target_win\\Korvan.exe"
    "InstallLocation=$target_win"
    "URLInfoAbout=https://www.korvan.com/round-trip"
    "InstallDate=$(date +%Y%m%d)"
    "NoModify=0x1"
    "NoRepair=0x1"
  )
  for value in "${values[@]}"; do
    name=${value%%=*}
    expect "$name" "$(registered_value "$entry" "$name")" "${value#*=}"
  done
  quiet_command=$(registered_value "$entry" QuietUninstallString)
}

# The Unix path of a C: path of the prefix.
unix_path() { local path=${1#[Cc]:}; printf '%s\n' "$drive_c${path//\\//}"; }

# What the round trip may leave: the permanent file and the folders that hold it, the INI file,
# and the two parent keys; anything else in the difference is a failure.
check_nothing_left() {
  local difference kept
  prefix_snapshot "$snapshots/after" "Korvan Round Trip Package"
  difference=$(snapshot_difference "$snapshots/before" "$snapshots/after")
  kept=$(unexplained_difference "$difference" \
    "^> file: ./Program Files/Korvan Round Trip$" \
    "^> file: ./Program Files/Korvan Round Trip/Data$" \
    "^> file: ./Program Files/Korvan Round Trip/Data/user.dat$" \
    "^> file: ./windows/KorvanRT.ini$")
  echo "== what the round trip left behind"
  printf '%s\n' "$difference" | sed 's/^/    /'
  if [[ -z $kept ]]; then
    pass "nothing left but the permanent file and the folders that hold it"
  else
    fail "left behind: $(printf '%s\n' "$kept" | head -20)"
  fi
  if wine_run reg query "$entry" >/dev/null 2>&1; then
    fail "the uninstall entry is still there"
  else
    pass "the uninstall entry and its values are gone"
  fi
}

echo "== install silently"
install_silently

echo "== uninstall through the registered command"
run_registered_uninstall "$command" "$product"
wait_removed "$target/UnInstall.exe"
check_nothing_left

echo "== install silently again, uninstall through the quiet command"
install_silently
code=$(run_quiet_uninstall "$quiet_command")
expect "exit code of $quiet_command" "$code" 0
wait_removed "$target/UnInstall.exe"
check_nothing_left

finish_checks "round trip"
