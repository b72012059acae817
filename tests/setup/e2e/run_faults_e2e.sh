#!/usr/bin/env bash
# The installation run's edge cases as a whole, under Wine: a package whose auto-update program
# is also a file of its group (package on the target drive, so files are moved), a permanent
# file in a sub-folder, a shared file that the overwrite mode leaves alone (another product
# counts it already), Start-menu links in a folder that another product made before, in a
# folder named with a trailing blank and as an Internet shortcut in a sub-folder, and an
# execution library named with a folder part. SetupCheck.exe's plan must equal the UnInstall.txt
# that the real silent installation writes; the registered uninstaller must run without a
# failure box (its execute item reaches the library) and leave the prefix as it was but for
# the permanent file and its folders, the other product's link and count, and the two empty
# keys every installation leaves (the company's and ARPCache).
#
#   run_faults_e2e.sh ARCH BUILD_DIR SETUP_EXE UNINSTALL_EXE SETUPCHECK_EXE UIDRIVER_EXE
#                     EXEC_LIBRARY
# Exit 77 (skipped) when this machine cannot run the tree's programs.
set -uo pipefail

arch=$1
build_dir=$2
setup=$3
uninstall=$4
setup_check=$5
driver=$6
exec_library=$7
story=""
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
source "$root/tests/support/e2e.sh"

product="Korvan Run Faults"
entry="HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
shared_dlls='HKLM\Software\Microsoft\Windows\CurrentVersion\SharedDLLs'
drive_c="$build_dir/wineprefix/drive_c"
package_name="Korvan Run Faults Package"
package="$drive_c/$package_name"
target_win='C:\Program Files\Korvan Run Faults'
target="$drive_c/Program Files/Korvan Run Faults"
shared_win='C:\windows\KorvanFaults.dll'
marker="$drive_c/korvan-faults-marker.txt"
skip_unless_runnable

# The Unix path of a C: path of the prefix.
unix_path() { local path=${1#[Cc]:}; printf '%s\n' "$drive_c${path//\\//}"; }
programs_win=$(wine_run reg query \
  'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' /v Programs |
  tr -d '\r' | sed -n 's/.*Programs *REG_SZ *//p')
programs=$(unix_path "$programs_win")
other_menu="$programs/Korvan Shared Menu"

# What this script puts into the prefix: left by an earlier run, or by this one.
remove_leftovers() {
  rm -rf "$package" "$target" "$marker" "$other_menu" \
    "$programs/Korvan Faults Docs" "$programs/Korvan Faults Web" "$(unix_path "$shared_win")" \
    "$drive_c/korvan-uninstall.bat"
  wine_run reg delete "$entry" /f >/dev/null 2>&1
  wine_run reg delete "$shared_dlls" /v "$shared_win" /f >/dev/null 2>&1
}
snapshots=$(mktemp -d)
cleanup() { remove_leftovers; rm -rf "$snapshots"; }
trap cleanup EXIT
remove_leftovers

[[ -n $programs_win ]] && pass "the Programs folder: $programs_win" || fail "no Programs folder"
# What another product of the company left: a link in the shared Start-menu folder, and a
# shared library it counts.
mkdir -p "$other_menu"
printf 'another product\r\n' >"$other_menu/Other Product.lnk"
printf 'shared by two products\r\n' >"$(unix_path "$shared_win")"
wine_run reg add "$shared_dlls" /v "$shared_win" /t REG_DWORD /d 1 /f >/dev/null

mkdir -p "$package"
cp "$setup" "$package/Setup.exe"
cp "$uninstall" "$package/UnInstall.exe"
cp "$exec_library" "$package/korvan_exec_library.dll"
for file in Faults.exe Faults.ini FaultsUpdate.exe KorvanFaults.dll; do
  printf '%s\r\n' "$file" >"$package/$file"
done
mkdir -p "$package/keep"
printf 'kept on purpose\r\n' >"$package/keep/settings.dat"
write_crlf "$package/Setup.txt" <<'EOF'
SET_PROG_NAME(Korvan Run Faults)
SET_PROG_VERSION(1.0)
SET_COMPANY_NAME(Korvan)
SET_TARGET_DIR(<ProgramFilesDir>\Korvan Run Faults)
SET_DIALOGS(CopyFilesDlg,CompleteDlg)
SET_SILENT_SETUP
SET_CREATE_UNINSTALL
SET_CREATE_SETUP_LOG
SET_REGISTER_AS_APPLICATION
SET_PROG_EXE_NAME(<Application Folder>Faults.exe)
SET_AUTO_UPDATE_EXE_FILE_NAME(FaultsUpdate.exe)
SET_EXECUTION_DLL_NAME(lib\korvan_exec_library.dll)
SET_PERFORM_EXECUTE_OP(#||Faults marker|UnInstall End||1|||||||||||||||1|Write Marker||||||||||#^^^^^^^^^^^^^^C:\korvan-faults-marker.txt^library found^^^^^^^^^^#)
SET_START_PROGRAM_DORI_FOLDER(Korvan Shared Menu)
SET_START_PROGRAM_DORI_NAME(Korvan Run Faults)
SET_START_PROGRAM_DORI_ITEM(Korvan Faults Manual,<Application Folder>Faults.ini,\Korvan Faults Docs\Manuals )
SET_START_PROGRAM_DORI_ITEM(Korvan Faults Web,www.korvan.com,\Korvan Faults Web)
SET_GROUP_DATA(Program|10|1|1|5|The program|1)
SET_SUB_DIR(<Application Folder>)
SET_COPY_FILES(Faults.exe|Faults.ini|FaultsUpdate.exe|16*keep\settings.dat)
SET_SUB_DIR(<Windows Directory>)
SET_OVERWRITE_FLAG(4)
SET_COPY_FILES(*KorvanFaults.dll)
EOF

prefix_snapshot "$snapshots/before" "$package_name"

echo "== plan"
wine_run "$setup_check" --uninstall-txt "C:\\$package_name\\planned.txt" "C:\\$package_name" \
  >"$snapshots/check.out" 2>&1
code=$?
[[ $code == 0 ]] && pass "SetupCheck finds no error" ||
  fail "SetupCheck exit code $code: $(tr -d '\r' <"$snapshots/check.out" | head -5)"
grep -q 'library-folder-part' "$snapshots/check.out" &&
  pass "SetupCheck warns about the library's folder part" ||
  fail "no warning about the library's folder part: $(tr -d '\r' <"$snapshots/check.out" | head -5)"
mv "$package/planned.txt" "$snapshots/planned.txt"

echo "== install silently"
wine_run "$package/Setup.exe" </dev/null
code=$?
expect "Setup's exit code" "$code" 0
for file in Faults.exe FaultsUpdate.exe keep/settings.dat korvan_exec_library.dll UnInstall.exe; do
  [[ -e $target/$file ]] && pass "installed: $file" || fail "not installed: $file"
done
if difference=$(diff "$snapshots/planned.txt" "$target/UnInstall.txt"); then
  pass "the planned UnInstall.txt equals Setup's, $(wc -l <"$target/UnInstall.txt") lines"
else
  fail "the planned UnInstall.txt differs from Setup's (< planned, > written):"
  printf '%s\n' "$difference" | tr -d '\r' | sed 's/^/    /'
fi
count=$(wine_run reg query "$shared_dlls" /v "$shared_win" | tr -d '\r' |
  sed -n 's/.*REG_DWORD *//p')
expect "the shared library's count after the install" "$count" 0x2

echo "== uninstall through the registered command"
command=$(registered_uninstall_command "$entry")
run_registered_uninstall "$command" "$product"
wait_removed "$target/UnInstall.exe"
expect "the execute item's marker" "$(tr -d '\r' <"$marker" 2>/dev/null)" "event 6: library found"
[[ -e "$other_menu/Other Product.lnk" ]] && pass "the other product's link is still there" ||
  fail "the other product's link was removed"
rm -f "$marker"

prefix_snapshot "$snapshots/after" "$package_name"
difference=$(snapshot_difference "$snapshots/before" "$snapshots/after")
left=$(unexplained_difference "$difference" \
  "^> file: ./Program Files/Korvan Run Faults$" \
  "^> file: ./Program Files/Korvan Run Faults/keep$" \
  "^> file: ./Program Files/Korvan Run Faults/keep/settings.dat$")
echo "== what the round trip left behind"
printf '%s\n' "$difference" | sed 's/^/    /'
if [[ -z $left ]]; then
  pass "nothing left but the permanent file and its folders"
else
  fail "left behind: $(printf '%s\n' "$left" | head -20)"
fi

finish_checks "the run's edge cases"
