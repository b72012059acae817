#!/usr/bin/env bash
# The real Setup.exe under Wine, driven from outside by uidriver, on packages laid out inside
# the Wine prefix (Setup.exe beside its Setup.txt and files):
#   walk:      every page of a package: the licence refused then accepted, an empty user name
#              refused, Typical skipping the components page both ways, Custom showing it with
#              one group left out, the copy, then Finish; exit code 0, only the chosen group's
#              files installed, and the pages in Setup.log;
#   cancel:    Cancel answered with Resume (nothing changes), then with Exit (exit code 2);
#   no pages:  an empty SET_DIALOGS shows no page; the first Next finishes (exit code 0);
#   refusals:  no Setup.txt, and a system the script does not allow: one error box each,
#              no wizard, exit code 1.
#
#   setup_e2e.sh ARCH BUILD_DIR SETUP_EXE UIDRIVER_EXE [--story]
# --story prints what the wizard shows page by page (the main job's account).
# Exit 77 (skipped) when this machine cannot run the tree's programs.
set -uo pipefail

arch=$1
build_dir=$2
program=$3
driver=$4
story=${5:-}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
source "$root/tests/support/e2e.sh"

wizard=SDialogForm
exit_dialog=ExitSetupForm
product="Korvan Setup Test"
base_win='C:\Korvan Setup Test'
drive_c="$build_dir/wineprefix/drive_c"
base="$drive_c/Korvan Setup Test"
package="$base/Package"
target="$base/Target"

setup_pid=""


skip_unless_runnable

cleanup() {
  [[ -n $setup_pid ]] && { pkill -P "$setup_pid" 2>/dev/null; kill "$setup_pid" 2>/dev/null; }
  rm -rf "$base"
}
trap cleanup EXIT

# A fresh package whose Setup.txt is standard input.
lay_package() {
  rm -rf "$base"
  mkdir -p "$package"
  cp "$program" "$package/Setup.exe"
  write_crlf "$package/Setup.txt"
  printf 'Korvan test licence.\r\nUse it well.\r\n' >"$package/License.txt"
  printf 'Read me before you start.\r\n' >"$package/ReadMe.txt"
}

start_setup() {
  wine_run "$package/Setup.exe" &
  setup_pid=$!
}
# Waits for Setup to end and checks its exit code (in this shell: Setup is its child).
expect_exit_code() {
  local what=$1 wanted=$2
  wait "$setup_pid"
  local code=$?
  setup_pid=""
  expect "$what" "$code" "$wanted"
}
# A message box's text with the box's own margins and line breaks made single blanks.
box_text() { drive box-text "$1" | tr -s ' \r\n\t' '    ' | sed 's/^ //; s/ $//'; }

expect_page() {
  local wanted=$1
  local got
  for _ in $(seq 1 50); do
    got=$(drive window-text "$wizard")
    [[ $got == "$wanted" ]] && break
    sleep 0.1
  done
  expect "page" "$got" "$wanted"
  say "  page: $got"
}
state() { drive get-state "$wizard" "$1"; }
next() { drive click "$wizard" NextButton; }
back() { drive click "$wizard" BackButton; }

# --- walk -------------------------------------------------------------------------------------
echo "== walk: every page of a package"
lay_package <<EOF
SET_PROG_NAME($product)
SET_COMPANY_URL(https://www.korvan.com)
SET_TARGET_DIR($base_win\\Target)
SET_DIALOGS(WelcomeDlg,LicenseDlg,ReadmeDlg,UserInformationDlg,DestinationDlg,SetupTypeDlg,CustomDlg,ShortcutsDlg,ConfirmSetupDlg,CopyFilesDlg,CompleteDlg)
SET_LICENSE_FILE_NAME(License.txt)
SET_README_FILE_NAME(ReadMe.txt)
SET_REQUEST_USER_NAME
SET_REQUEST_COMPANY_NAME
SET_START_PROGRAM_DORI_FOLDER(Korvan)
SET_DESKTOP_DORI_NAME(Korvan Config)
SET_CREATE_SETUP_LOG
SET_GROUP_DATA(Program|2048|1|1|1|The configuration tool|1)
SET_SUB_DIR(<Application Folder>)
SET_COPY_FILES(Korvan.exe)
SET_GROUP_DATA(Samples|512|0|0|1|Sample pages|0)
SET_SUB_DIR(<Application Folder>Pages)
SET_COPY_FILES(index.htm)
EOF
printf 'program\r\n' >"$package/Korvan.exe"
printf '<html></html>\r\n' >"$package/index.htm"
mkdir -p "$target"
start_setup
drive wait-window "$wizard" 30 >/dev/null || fail "the wizard did not appear"
expect_page "Welcome"
expect "Back on the first page" "$(state BackButton)" "disabled visible"
next
expect_page "License Agreement"
expect "Next while the licence is not accepted" "$(state NextButton)" "disabled visible"
drive click "$wizard" YesRadioButton
expect "Next once it is accepted" "$(state NextButton)" "enabled visible"
next
expect_page "Readme"
expect "readme text" "$(drive get-text "$wizard" RichEdit12 | head -1)" "Read me before you start."
next
expect_page "User Information"
drive set-text "$wizard" NameEdit "   "
drive set-text "$wizard" CompanyEdit "Korvan"
next
drive wait-box Error 10 >/dev/null || fail "no box for an empty name"
expect "empty name refused" "$(box_text Error)" "Please enter User Name!"
drive answer-box Error OK
expect_page "User Information"
drive set-text "$wizard" NameEdit "Ada Lovelace"
next
expect_page "Choose Destination Location"
expect "target directory" "$(drive get-text "$wizard" TargetDirEdit)" "$base_win\\Target"
next
expect_page "Setup Type"
next
expect_page "Set Program Shortcuts"
back
expect_page "Setup Type"
drive click "$wizard" CustomRadioButton
next
expect_page "Select Components"
expect "component rows" "$(drive get-text "$wizard" ListView1 | tr '\t' ' ')" \
  "$(printf '[x] Program 2048 KB\n[ ] Samples 512 KB')"
next
expect_page "Set Program Shortcuts"
next
expect_page "Confirm Setup Settings"
say "$(drive get-text "$wizard" Memo1 | sed 's/^/    /')"
next
expect_page "Setup Complete"
[[ -e $target/Korvan.exe ]] && pass "the chosen group is installed" || fail "Korvan.exe is not installed"
[[ -e $target/Pages/index.htm ]] && fail "the group left out was installed" || pass "the group left out is not installed"
expect "Cancel on the last page" "$(state CancelButton)" "enabled hidden"
expect "Finish" "$(drive get-text "$wizard" NextButton)" "&Finish"
next
expect_exit_code "exit code after Finish" "0"
log=$(tr -d '\r' <"$target/Setup.log" 2>/dev/null | grep '^Show Screen: ' | tr '\n' '|')
expect "pages in Setup.log" "$log" "Show Screen: Welcome|Show Screen: License Agreement|Show Screen: Readme|Show Screen: User Information|Show Screen: Choose Destination Location|Show Screen: Setup Type|Show Screen: Set Program Shortcuts|Show Screen: Setup Type|Show Screen: Select Components|Show Screen: Set Program Shortcuts|Show Screen: Confirm Setup Settings|Show Screen: Copying Files|Show Screen: Setup Complete|"

# --- cancel -----------------------------------------------------------------------------------
echo "== cancel: Resume, then Exit"
lay_package <<EOF
SET_PROG_NAME($product)
SET_DIALOGS(WelcomeDlg,LicenseDlg)
EOF
start_setup
drive wait-window "$wizard" 30 >/dev/null || fail "the wizard did not appear"
drive click "$wizard" CancelButton
drive wait-window "$exit_dialog" 10 >/dev/null || fail "no Exit Setup question"
say "  question: $(drive get-text "$exit_dialog" Memo1 | head -1)"
drive click "$exit_dialog" Resume
drive wait-gone "$exit_dialog" 10 >/dev/null
expect_page "Welcome"
next
expect_page "License Agreement"
drive click "$wizard" CancelButton
drive wait-window "$exit_dialog" 10 >/dev/null || fail "no Exit Setup question"
drive click "$exit_dialog" Exit
expect_exit_code "exit code after Exit Setup" "2"

# --- no pages ---------------------------------------------------------------------------------
echo "== no pages: an empty page list"
lay_package <<EOF
SET_PROG_NAME($product)
SET_DIALOGS()
EOF
start_setup
drive wait-window "$wizard" 30 >/dev/null || fail "the wizard did not appear"
next
expect_exit_code "exit code after the first Next" "0"

# --- refusals ---------------------------------------------------------------------------------
echo "== refusals: no script, system not allowed"
lay_package </dev/null
rm -f "$package/Setup.txt"
start_setup
drive wait-box Error 30 >/dev/null || fail "no box for a missing script"
expect "missing script" "$(box_text Error)" \
  "$base_win\\Package\\Setup.txt Script file not found. Setup Aborted!"
drive answer-box Error OK
expect_exit_code "exit code without a script" "1"

lay_package <<EOF
SET_PROG_NAME($product)
SET_ALLOWED_OS(95,98,ME)
SET_DIALOGS(WelcomeDlg)
EOF
start_setup
drive wait-box Error 30 >/dev/null || fail "no box for a system not allowed"
text=$(box_text Error)
case $text in
  "\"$product\" is not allowed to run on Win"*". --- Setup Aborted!") pass "system not allowed: $text" ;;
  *) fail "system not allowed: got '$text'" ;;
esac
drive answer-box Error OK
expect_exit_code "exit code on a system not allowed" "1"

finish_checks "setup end to end"
