#!/usr/bin/env bash
# The same package installed silently, as deployment tools install it: Setup.exe /VERYSILENT
# /DIR="C:\Program Files\Korvan" (no window at all; exit code 0), and removed through the
# silent uninstall command of its uninstall entry (QuietUninstallString), as deployment tools
# remove it: no question, no window, exit code 0. The prefix before and after must be equal but
# for what the package keeps on purpose.
set -uo pipefail
source "$KORVAN_ROOT/tools/story/suite-package.sh"

ensure_package
if [[ -e $target ]]; then
  echo "== a suite installed before this step: removed through its registered uninstall command"
  run_registered_uninstall "$(registered_uninstall_command "$entry")" "$product"
  wait_removed "$target" || { echo "FAILED: $target_win is still there"; exit 1; }
fi
prefix_snapshot "$work/silent-before.snapshot"

echo "== silent install"
install_silently
for file in "${installed_files[@]}"; do
  [[ -f $target/$file ]] || fail "not installed: $file"
done
pass "installed: $(cd "$target" && find . -type f | sed 's|^\./||' | sort | paste -sd' ')"
# The Shortcut page is not shown: the shortcuts its boxes start with are made, the desktop one
# (offered unticked) is not.
[[ -f $start_menu/KorvanConfig.lnk ]] && pass "Start-menu shortcut made" || fail "no Start-menu shortcut"
[[ -e $desktop_link ]] && fail "a desktop shortcut was made" || pass "no desktop shortcut"

echo "== the uninstall entry"
wine_run reg query "$entry" | tr -d '\r' | sed -n 's/^ \{4\}/    /p'
quiet=$(registered_value "$entry" QuietUninstallString)
expect "QuietUninstallString" "$quiet" "\"$target_win\\UnInstall.exe\" /S"

echo "== uninstall through the quiet command"
expect "exit code of the quiet command" "$(run_quiet_uninstall "$quiet")" 0
wait_removed "$target" 30 && pass "$target_win is gone" || fail "$target_win is still there"
prefix_snapshot "$work/silent-after.snapshot"
difference=$(snapshot_difference "$work/silent-before.snapshot" "$work/silent-after.snapshot")
printf '%s\n' "${difference:-(no difference)}" | sed 's/^/    /'
left=$(unexpected_leftovers "$difference")
[[ -z $left ]] && pass "nothing of the suite is left but what the package keeps" || fail "left behind: $left"
rm -f "$work/silent-before.snapshot" "$work/silent-after.snapshot"
finish_checks "silent install and uninstall"
