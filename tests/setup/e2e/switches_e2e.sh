#!/usr/bin/env bash
# Setup.exe's switches under Wine, as a deployment tool uses them, on small packages laid out
# in the Wine prefix; each command line runs through the command processor, which reports the
# whole exit code (3010 as 3010):
#   help:        /? shows the box that lists the switches (answered through the UI driver);
#                exit code 0, nothing installed;
#   refused:     /COMPONENTS naming a group the script does not have, /VERYSILENT: exit code 1,
#                the reason in the /LOG file, the prefix unchanged (snapshots before and after);
#   unattended:  /SILENT /SUPPRESSMSGBOXES with a file missing from the package, and
#                /VERYSILENT with a message box of the package's own before the copy: every box
#                answered by itself and logged, exit code 4 within the bound, no box (and for
#                /VERYSILENT no wizard) ever on screen;
#   restart:     a destination held open by a running program: /VERYSILENT ends with 3010 (the
#                file waits for the restart), and so does the wizard with /NORESTART after Finish
#                with "restart now" chosen; /TYPE=Compact installs only the Compact group.
#
#   switches_e2e.sh ARCH BUILD_DIR SETUP_EXE UNINSTALL_EXE UIDRIVER_EXE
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

product="Korvan Switches"
entry="HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
session_manager='HKLM\System\CurrentControlSet\Control\Session Manager'
drive_c="$build_dir/wineprefix/drive_c"
base_name="Korvan Switches Test"
base="$drive_c/$base_name"
package="$base/Package"
package_win="C:\\$base_name\\Package"
target_win="C:\\$base_name\\Target Folder"
target="$base/Target Folder"
# The logs lie outside the prefix (Wine's Z: drive), where the snapshots do not look.
logs=$(mktemp -d)
logs_win="Z:$(echo "$logs" | tr / '\\')"
snapshots=$(mktemp -d)
setup_pid=""
held_pid=""
watchers=()

skip_unless_runnable

stop_started() {
  stop_tree "$1"
  wait "$1" 2>/dev/null
}
cleanup() {
  [[ -n $setup_pid ]] && stop_started "$setup_pid"
  [[ -n $held_pid ]] && stop_started "$held_pid"
  for pid in "${watchers[@]}"; do stop_started "$pid"; done
  rm -rf "$base" "$logs" "$snapshots"
  wine_run reg delete "$entry" /f >/dev/null 2>&1
  wine_run reg delete "$session_manager" /v PendingFileRenameOperations /f >/dev/null 2>&1
}
trap cleanup EXIT
rm -rf "$base"

# lay_package [SCRIPT LINES on standard input]: Setup.exe, UnInstall.exe, two groups' files and
# the script, freshly (Setup moves what it installs out of a package on its drive).
lay_package() {
  rm -rf "$package"
  mkdir -p "$package"
  cp "$setup" "$package/Setup.exe"
  cp "$uninstall" "$package/UnInstall.exe"
  printf 'program\r\n' >"$package/Korvan.exe"
  printf '<html>help</html>\r\n' >"$package/help.htm"
  {
    cat <<EOF
SET_PROG_NAME($product)
SET_PROG_VERSION(1.0)
SET_COMPANY_NAME(Korvan)
SET_TARGET_DIR(<ProgramFilesDir>\\Korvan Switches)
SET_CREATE_UNINSTALL
SET_CREATE_SETUP_LOG
SET_SHOW_COMPACT_SETUP
SET_GROUP_DATA(Program|1|1|1|1|The program|1)
SET_SUB_DIR(<Application Folder>)
SET_COPY_FILES(Korvan.exe)
SET_GROUP_DATA(Help|1|1|0|1|The help page|1)
SET_SUB_DIR(<Application Folder>)
SET_COPY_FILES(help.htm)
EOF
    cat
  } | write_crlf "$package/Setup.txt"
}

# watch WHAT...: the driver waits in the background for a window or box (wait-window NAME or
# wait-box CAPTION) for up to 60 s; seen tells afterwards whether it came.
watch() {
  wine_run "$driver" "$@" 60 >/dev/null 2>&1 &
  watchers+=($!)
}
# seen: 0 when the last watcher found what it waited for; the watcher is stopped either way.
seen() {
  local pid=${watchers[-1]} code
  unset 'watchers[-1]'
  if kill -0 "$pid" 2>/dev/null; then
    stop_started "$pid"
    return 1
  fi
  wait "$pid"
  code=$?
  return $code
}

setup_line() { echo "\"$package_win\\Setup.exe\" $*"; }

# --- help ------------------------------------------------------------------------------------
echo "== help: /? lists the switches"
lay_package <<<"SET_DIALOGS(CopyFilesDlg)"
wine_run "$package/Setup.exe" /? &
setup_pid=$!
if drive wait-box Setup 30 >/dev/null; then
  text=$(drive box-text Setup | tr -s ' \r\n' ' ')
  say "$text"
  for part in "/SILENT - no pages" "/VERYSILENT - no window at all" "/DIR=\"folder\"" \
              "/COMPONENTS=\"a,b\"" "3010 installed and a restart is needed"; do
    [[ $text == *"$part"* ]] && pass "the box names: $part" || fail "the box lacks: $part"
  done
  drive answer-box Setup OK >/dev/null
else
  fail "no box for /?"
fi
wait "$setup_pid"
code=$?
setup_pid=""
expect "exit code of /?" "$code" 0
[[ -e $target || -e "$drive_c/Program Files/Korvan Switches" ]] && fail "/? installed something" ||
  pass "/? installed nothing"

# --- refused ---------------------------------------------------------------------------------
echo "== refused: /COMPONENTS names a group the script does not have"
lay_package <<<"SET_DIALOGS(WelcomeDlg,CopyFilesDlg,CompleteDlg)"
prefix_snapshot "$snapshots/before" "$base_name"
code=$(run_windows_command "$(setup_line /VERYSILENT "/DIR=\"$target_win\"" \
  "/LOG=\"$logs_win\\refused.log\"" '/COMPONENTS="Program,Manual"')")
expect "exit code of an unknown group" "$code" 1
reason=$(tr -d '\r' <"$logs/refused.log" 2>/dev/null)
say "    $reason"
[[ $reason == *'/COMPONENTS names the group "Manual", which Setup.txt does not have; its groups: "Program", "Help".'* ]] &&
  pass "the /LOG file names the group and the script's groups" || fail "the /LOG file says: '$reason'"
prefix_snapshot "$snapshots/after" "$base_name"
difference=$(snapshot_difference "$snapshots/before" "$snapshots/after")
[[ -z $difference ]] && pass "the prefix is unchanged" || fail "the refused run changed: $difference"

# --- unattended ------------------------------------------------------------------------------
echo "== unattended: a file missing from the package, /SILENT /SUPPRESSMSGBOXES"
lay_package <<<"SET_DIALOGS(WelcomeDlg,CopyFilesDlg,CompleteDlg)"
rm "$package/help.htm"
watch wait-box '*'
code=$(run_windows_command "$(setup_line /SILENT /SUPPRESSMSGBOXES "/DIR=\"$target_win\"")" 60)
if seen; then fail "a box appeared: $(drive box-caption '*')"; else pass "no box appeared"; fi
expect "exit code with a file missing (within 60 s)" "$code" 4
log=$(tr -d '\r' <"$target/Setup.log" 2>/dev/null)
grep -qxF "Answered unattended: [Error] $package_win\\help.htm File not found! Correct the problem and run Setup once again! -> OK" <<<"$log" &&
  pass "Setup.log: the missing file's box answered OK" || fail "Setup.log has no answered box: $(tail -5 <<<"$log")"
grep -qxF "  Copy File: $target_win\\help.htm ... File not Found!" <<<"$log" &&
  pass "Setup.log: the missing file" || fail "Setup.log does not name the missing file"
wine_run reg delete "$entry" /f >/dev/null 2>&1
rm -rf "$target"

echo "== unattended: the package's own message before the copy and a missing file, /VERYSILENT"
lay_package <<EOF
SET_DIALOGS(WelcomeDlg,CopyFilesDlg,CompleteDlg)
$(execute_item "Before Copy" "Display Message" "Close every Korvan program now." "" "Warn")
EOF
rm "$package/help.htm"
watch wait-window SDialogForm
watch wait-box '*'
code=$(run_windows_command "$(setup_line /VERYSILENT "/DIR=\"$target_win\"" \
  "/LOG=\"$logs_win\\very silent.log\"")" 60)
if seen; then fail "a box appeared: $(drive box-caption '*')"; else pass "no box appeared"; fi
if seen; then fail "the wizard appeared"; else pass "no wizard appeared"; fi
expect "exit code with a file missing (within 60 s)" "$code" 4
log=$(tr -d '\r' <"$logs/very silent.log" 2>/dev/null)
say "$(sed 's/^/    /' <<<"$log")"
grep -qxF "Answered unattended: [Attention] Close every Korvan program now. -> OK" <<<"$log" &&
  pass "the log: the package's message answered OK" || fail "the log has no answered message"
grep -qF "Answered unattended: [Error] $package_win\\help.htm File not found!" <<<"$log" &&
  pass "the log: the missing file's box answered OK" || fail "the log has no answered error box"
[[ -e $target/Setup.log ]] && fail "Setup.log in the target folder as well" ||
  pass "no Setup.log in the target folder: /LOG put it elsewhere"
wine_run reg delete "$entry" /f >/dev/null 2>&1
rm -rf "$target"

# --- restart ---------------------------------------------------------------------------------
# hold_open: the installed program runs from the target folder, so its file cannot be replaced
# until it ends (any running program holds its file, as Windows does).
hold_open() {
  mkdir -p "$target"
  cp "$driver" "$target/Korvan.exe"
  wine_run "$target/Korvan.exe" wait-window "No Such Window" 120 >/dev/null 2>&1 &
  held_pid=$!
  sleep 2
}
release() {
  stop_started "$held_pid"
  held_pid=""
  wine_run reg delete "$session_manager" /v PendingFileRenameOperations /f >/dev/null 2>&1
  wine_run reg delete "$entry" /f >/dev/null 2>&1
  rm -rf "$target"
}
pending_rename() {
  wine_run reg query "$session_manager" /v PendingFileRenameOperations 2>/dev/null | tr -d '\r' |
    grep -c 'Korvan.exe'
}

echo "== restart: a destination held open, /VERYSILENT /TYPE=Compact"
lay_package <<<"SET_DIALOGS(WelcomeDlg,CopyFilesDlg,CompleteDlg)"
hold_open
code=$(run_windows_command "$(setup_line /VERYSILENT "/DIR=\"$target_win\"" /TYPE=Compact)" 60)
expect "exit code with a file waiting for the restart" "$code" 3010
grep -qxF "  Copy File: $target_win\\Korvan.exe ... OK Delayed" < <(tr -d '\r' <"$target/Setup.log") &&
  pass "Setup.log: Korvan.exe OK Delayed" || fail "Setup.log has no delayed copy"
expect "the replacement waiting for the restart" "$(pending_rename)" 1
[[ -e $target/help.htm ]] && fail "/TYPE=Compact installed the Help group" ||
  pass "/TYPE=Compact left out the Help group"
expect "SetupType in UnInstall.txt" "$(tr -d '\r' <"$target/UnInstall.txt" | sed -n 's/^SetupType=//p')" Compact
release

echo "== restart: the wizard with /NORESTART, Finish with \"restart now\" chosen"
lay_package <<<"SET_DIALOGS(WelcomeDlg,CopyFilesDlg,CompleteDlg)"
hold_open
start_windows_command "$(setup_line "/DIR=\"$target_win\"" /NORESTART)" "$logs/wizard.out"
setup_pid=$started_pid
if drive wait-window SDialogForm 30 >/dev/null; then
  drive click SDialogForm NextButton >/dev/null
  drive wait-text SDialogForm NextButton Finish 60 >/dev/null || fail "no Complete page"
  expect "restart now chosen" "$(drive get-checked SDialogForm RadioButton1)" 1
  drive click SDialogForm NextButton >/dev/null
else
  fail "no wizard"
fi
for _ in $(seq 300); do kill -0 "$setup_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$setup_pid" 2>/dev/null; then
  fail "the wizard did not end after Finish"
  stop_started "$setup_pid"
else
  wait "$setup_pid"
fi
setup_pid=""
remove_uninstall_batch
expect "exit code after Finish with /NORESTART" "$(windows_exit_code "$logs/wizard.out")" 3010
release

finish_checks "Setup's switches"
