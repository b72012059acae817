#!/usr/bin/env bash
# Uninstalls the suite the way Windows does: the "UnInstallString" of its uninstall entry is
# run as a command line, the question confirmed, the window pictured at the end of its run and
# closed, and the uninstaller left to remove itself. Then the prefix is compared with its
# snapshot from before the installation: nothing of the suite may remain but what the package
# keeps on purpose (see unexpected_leftovers in suite-package.sh).
#   KORVAN_SHOTS=DIR  where the picture goes (default build/$KORVAN_RUN_TREE/screenshots)
set -uo pipefail
source "$KORVAN_ROOT/tools/story/suite-package.sh"

ensure_installed
command=$(registered_uninstall_command "$entry")
echo "== the registered uninstall command: $command"
expect "UnInstallString" "$command" "\"$target_win\\UnInstall.exe\""

echo "== UnInstall run through the command, confirmed, pictured when done and closed"
write_uninstall_batch "$command"
window="UnInstall - $product"
# The run takes about four seconds after its window shows; closing it afterwards lets the
# uninstaller remove itself and the folder.
"$root/tools/screenshot" --arch="$tree" --build-dir="$build_dir" --window=Confirm \
  --drive='box-text Confirm' --drive='answer-box Confirm Yes' --drive="wait-window '$window' 30" \
  --wait=8 --close="$window" "$shots/suite-uninstall.png" cmd.exe /c "$uninstall_batch" |
  tr -d '\r' | sed 's/^/    /'
remove_uninstall_batch
wait_removed "$target" 30 && pass "$target_win is gone" || fail "$target_win is still there: $(ls -A "$target" | paste -sd' ')"
[[ -e $desktop_link ]] && fail "the desktop shortcut is still there" || pass "the desktop shortcut is gone"
[[ -e $start_menu ]] && fail "the Start-menu folder is still there" || pass "the Start-menu folder is gone"

echo "== snapshot of the Wine prefix after the uninstall, compared with the one before the installation"
prefix_snapshot "$work/after.snapshot"
difference=$(snapshot_difference "$before" "$work/after.snapshot")
printf '%s\n' "${difference:-(no difference)}" | sed 's/^/    /'
left=$(unexpected_leftovers "$difference")
if [[ -z $left ]]; then
  pass "nothing of the suite is left but the company's empty registry key and Windows' ARPCache key"
else
  fail "left behind: $left"
fi
rm -f "$before"
finish_checks "suite uninstalled"
