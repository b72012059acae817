#!/usr/bin/env bash
# SetupCheck.exe's plan against the real Setup.exe under Wine: for each of three packages the
# UnInstall.txt that the checker plans before the installation equals, line for line, the one
# that a silent installation with Setup.exe writes. The packages: the suite's own (laid out by
# tools/build-package, made silent, under names of its own so that an installed suite is left
# alone), one with directory marks, file flags, overwrite modes, service and original-info files
# and the script's own uninstall lines, and one with shortcuts of every kind and the registry,
# INI, environment, association, open-with and execute operations. Each installation is then
# removed by hand (files, folders, keys), so the prefix keeps nothing of it.
#
#   plan_e2e.sh ARCH BUILD_DIR SETUP_EXE UNINSTALL_EXE SETUPCHECK_EXE
# Exit 77 (skipped) when this machine cannot run the tree's programs.
set -uo pipefail

arch=$1
build_dir=$2
setup=$3
uninstall=$4
setup_check=$5
driver=""
story=""
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/tests/support/e2e.sh"

drive_c="$build_dir/wineprefix/drive_c"
base="$drive_c/Korvan Plan Check"
skip_unless_runnable

# The Unix path of a C: path of the prefix.
unix_path() { local path=${1#[Cc]:}; printf '%s\n' "$drive_c${path//\\//}"; }

# remove_installation UNINSTALL_TXT: what the installation left, found from its own records.
remove_installation() {
  local line argument records
  records=$(tr -d '\r' <"$1")
  while IFS= read -r line; do
    argument=${line#*(}
    argument=${argument%);}
    case $line in
      REMOVE_REG_KEY\(*) wine_run reg delete "$argument" /f >/dev/null 2>&1 ;;
      REMOVE_FILE\(*|REMOVE_SERVICE_FILE\(*) rm -f "$(unix_path "$argument")" ;;
      FORCE_REMOVE_FOLDER\(*|FORCE_REMOVE_DIR\(*|DONT_REMOVE_DIR\(*) rm -rf "$(unix_path "$argument")" ;;
      REMOVE_SHARED_FILE\(*)
        wine_run reg delete 'HKLM\Software\Microsoft\Windows\CurrentVersion\SharedDLLs' \
          /v "$argument" /f >/dev/null 2>&1 ;;
    esac
  done <<<"$records"
  printf '%s\n' "$records" | sed -n 's/^\(REMOVE_DIR\|REMOVE_FOLDER\)(\(.*\));$/\2/p' | sort -r |
    while IFS= read -r dir; do rmdir "$(unix_path "$dir")" 2>/dev/null; done
}

# compare_plan NAME PACKAGE_DIR TARGET_WIN: plans, installs silently, compares, removes.
compare_plan() {
  local name=$1 package=$2 target_win=$3 planned="$base/planned.txt" target actual code
  target=$(unix_path "$target_win")
  echo "== $name"
  if [[ -e $target ]]; then
    fail "$name: $target_win is there already; the plan is for a fresh target"
    return
  fi
  wine_run "$setup_check" --uninstall-txt 'C:\Korvan Plan Check\planned.txt' \
    "C:\\Korvan Plan Check\\${package##*/}" >"$base/check.out" 2>&1
  code=$?
  [[ $code == 0 ]] && pass "$name: SetupCheck finds no error" ||
    fail "$name: SetupCheck exit code $code: $(tr -d '\r' <"$base/check.out" | head -5)"
  wine_run "$package/Setup.exe" </dev/null
  code=$?
  [[ $code == 0 ]] && pass "$name: Setup ended with exit code 0" || fail "$name: Setup exit code $code"
  actual=$(ls "$target"/UnInstall*.txt 2>/dev/null | head -1)
  if [[ -z $actual ]]; then
    fail "$name: no UnInstall.txt in $target_win"
  elif difference=$(diff "$planned" "$actual"); then
    pass "$name: the planned UnInstall.txt equals Setup's, $(wc -l <"$actual") lines"
    say "$(tr -d '\r' <"$actual" | sed 's/^/    /')"
  else
    fail "$name: the planned UnInstall.txt differs from Setup's (< planned, > written):"
    printf '%s\n' "$difference" | tr -d '\r' | sed 's/^/    /'
  fi
  [[ -n $actual ]] && remove_installation "$actual"
  rm -rf "$target"
}

cleanup() {
  rm -rf "$base" "$drive_c/windows/KorvanPlan.ini"
  wine_run reg delete 'HKCU\Software\Korvan Plan Links' /f >/dev/null 2>&1
  wine_run reg delete 'HKCU\Environment' /v KORVAN_PLAN /f >/dev/null 2>&1
  wine_run reg delete 'HKLM\System\CurrentControlSet\Control\Session Manager\Environment' \
    /v KORVAN_PLAN /f >/dev/null 2>&1
  wine_run reg delete 'HKCR\Korvan.Plan' /f >/dev/null 2>&1
  wine_run reg delete 'HKCR\.kpl' /f >/dev/null 2>&1
  wine_run reg delete 'HKCR\Folder\shell\KorvanPlanLinks' /f >/dev/null 2>&1
}
trap cleanup EXIT
rm -rf "$base"
mkdir -p "$base"

# --- the suite's own package, silent, under a name and target of its own
suite="$base/Suite"
tree=${build_dir%/}
tree=${tree##*/}
if "$root/tools/build-package" "$tree" "$suite" >"$base/build-package.out" 2>&1; then
  sed -i -e 's/Korvan Suite/Korvan Plan Suite/g' \
    -e 's/^SET_TARGET_DIR(<ProgramFilesDir>\\Korvan)/SET_TARGET_DIR(<ProgramFilesDir>\\Korvan Plan Suite)/' \
    "$suite/Setup.txt"
  printf 'SET_SILENT_SETUP\r\n' >>"$suite/Setup.txt"
  compare_plan "the suite's package" "$suite" 'C:\Program Files\Korvan Plan Suite'
else
  fail "tools/build-package: $(tail -3 "$base/build-package.out")"
fi

# --- marks, flags, overwrite modes, service and original-info files, the script's own lines
marks="$base/Marks"
mkdir -p "$marks/pages/deep"
cp "$setup" "$marks/Setup.exe"
cp "$uninstall" "$marks/UnInstall.exe"
for file in Marks.exe ro.txt 00012#readme.txt plugin.txt user.dat shared.txt extra.txt \
            Helper.txt Notes.txt Updater.exe pages/index.htm pages/deep/about.htm; do
  printf '%s\r\n' "$file" >"$marks/$file"
done
printf '[Directories]\r\n' >"$marks/Marks.ini"
write_crlf "$marks/Setup.txt" <<'EOF_SCRIPT'
SET_PROG_NAME(Korvan Plan Marks)
SET_PROG_VERSION(2.5)
SET_COMPANY_NAME(Korvan Plan)
SET_COMPOSER_BUILD(77)
SET_PROG_STAMP(B7)
SET_TARGET_DIR(<ProgramFilesDir>\Korvan Plan Marks)
SET_COMMON_DIR(<ProgramFilesDir>\Korvan Plan Shared)
SET_PROG_EXE_NAME(<Application Folder>Marks.exe)
SET_DIALOGS(WelcomeDlg,SetupTypeDlg,CustomDlg,CopyFilesDlg,CompleteDlg)
SET_SILENT_SETUP
SET_CREATE_UNINSTALL
SET_CREATE_SETUP_LOG
SET_DIALOG_BITMAP_3D_FRAME
SET_DELIVERY_FILES(|Helper.txt|Notes.txt|)
SET_ORIGINAL_INFO_FILE_NAME(Marks.ini)
SET_AUTO_UPDATE_EXE_FILE_NAME(Update\Updater.exe)
SET_GLOBAL_OVERWRITE_FLAG(2)
SET_GROUP_DATA(Program|100|1|1|9|The program|1)
SET_SUB_DIR(<Application Folder>)
SET_COPY_FILES(Marks.exe|257*ro.txt|00012#readme.txt|3*plugin.txt|pages\index.htm|pages\deep\about.htm)
SET_SUB_DIR(*<Application Folder>Cache)
SET_COPY_FILES(Marks.exe)
SET_SUB_DIR(#<Application Folder>Data)
SET_COPY_FILES(16*user.dat)
SET_SUB_DIR(<Application Folder>Empty)
SET_SUB_DIR(<Common Folder>)
SET_OVERWRITE_FLAG(4)
SET_COPY_FILES(*shared.txt)
SET_GROUP_DATA(Extras|5|0|0|1|Not part of Typical|0)
SET_OVERWRITE_FLAG(0)
SET_SUB_DIR(<Application Folder>Extras)
SET_COPY_FILES(extra.txt)
SET_GROUP_DATA(Again|5|1|0|2|Typical only|0)
SET_SUB_DIR(<Windows Directory>)
SET_COPY_FILES(*)
SET_SUB_DIR(<Application Folder>)
SET_COPY_FILES(Marks.exe|ro.txt)
SET_REMOVE_REG_KEY(HKEY_CURRENT_USER\Software\Korvan Plan Marks)
SET_FORCE_REMOVE_TARGET_SUB_DIR(Logs)
SET_REMOVE_ABSOLUTE_FILE(<TARGET_DIR>\extra.log)
SET_COPY_TO_UNINSTALL
REMOVE_DIR(<TARGET_DIR>\Logs)
EOF_SCRIPT
compare_plan "marks and flags" "$marks" 'C:\Program Files\Korvan Plan Marks'
rm -rf "$drive_c/Program Files/Korvan Plan Shared"

# --- shortcuts and operations
links="$base/Links"
mkdir -p "$links"
cp "$setup" "$links/Setup.exe"
cp "$uninstall" "$links/UnInstall.exe"
for file in Links.exe help.htm LinksUpdate.exe; do printf '%s\r\n' "$file" >"$links/$file"; done
printf '[Directories]\r\n' >"$links/Links.ini"
write_crlf "$links/Setup.txt" <<'EOF_SCRIPT'
SET_PROG_NAME(Korvan Plan Links)
SET_PROG_VERSION(1.0)
SET_COMPANY_NAME(Korvan Plan)
SET_COMPANY_URL(http://www.korvan.com)
SET_TARGET_DIR(<ProgramFilesDir>\Korvan Plan Links)
SET_PROG_EXE_NAME(<Application Folder>Links.exe)
SET_DIALOGS(CopyFilesDlg,CompleteDlg)
SET_SILENT_SETUP
SET_CREATE_UNINSTALL
SET_REGISTER_AS_APPLICATION
SET_AUTO_UPDATE_EXE_FILE_NAME(LinksUpdate.exe)
SET_RUN_AUTO_UPDATE_AT_STARTUP
SET_ORIGINAL_INFO_FILE_NAME(Links.ini)
SET_START_PROGRAM_DORI_FOLDER(Korvan Plan\Links)
SET_START_PROGRAM_DORI_NAME(Links)
SET_START_PROGRAM_DORI_WORKDIR(<Application Folder>)
SET_START_PROGRAM_DORI_RUN(Maximized)
SET_START_PROGRAM_DORI_ITEM(Links Help,<Application Folder>help.htm,,,,,,)
SET_START_PROGRAM_DORI_ITEM(Links Tools,<Application Folder>Links.exe,\Korvan Plan Tools,/tools,,,,)
SET_START_PROGRAM_DORI_ITEM(Links Web,www.korvan.com,Web,,,,,)
SET_START_PROGRAM_DORI_ITEM(Check for New Update,<Application Folder>LinksUpdate.exe,Update,,,,,)
SET_START_PROGRAM_DORI_ITEM(Gone,<Application Folder>missing.exe,,,,,,)
SET_START_MENU_DORI_NAME(^Korvan Plan Links)
SET_DESKTOP_DORI_NAME(^Korvan Plan Links)
SET_SENDTO_DORI_NAME(^Korvan Plan Links)
SET_STARTUP_DORI_NAME(Korvan Plan Links)
SET_PERFORM_REGISTRY_OP(HKEY_CURRENT_USER\Software\Korvan Plan Links,Port,COM2,Create,Remove,String)
SET_PERFORM_INIFILE_OP(<WinDir>KorvanPlan.ini,Module,Baud,9600,Create,Remove)
SET_PERFORM_ENVIRONMENT_OP(KORVAN_PLAN,<Application Folder>,Create,Remove)
SET_ADD_ASSOCIATION_ITEM(|Korvan.Plan|Korvan plan file|.kpl||<Application Folder>Links.exe "%1"||||)
SET_OPEN_WITH
SET_OPEN_WITH_NAME(KorvanPlanLinks)
SET_OPEN_WITH_MENU_TEXT(Open with Links)
SET_OPEN_WITH_EXTENSIONS(*.kpl)
SET_PERFORM_EXECUTE_OP(#|0|Say goodbye|UnInstall End|#^^#)
SET_GROUP_DATA(Program|10|1|1|2|The program|1)
SET_SUB_DIR(<Application Folder>)
SET_COPY_FILES(Links.exe|help.htm)
EOF_SCRIPT
compare_plan "shortcuts and operations" "$links" 'C:\Program Files\Korvan Plan Links'
wine_run reg delete 'HKLM\Software\Korvan Plan' /f >/dev/null 2>&1

finish_checks "planned against written UnInstall.txt"
