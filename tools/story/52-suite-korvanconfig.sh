#!/usr/bin/env bash
# The installed KorvanConfig, started as its Start-menu shortcut starts it (the installed
# program, in the installation folder), configures a korvan-sim module: read, change, write,
# read back. Then a picture of it after a read, with the log of its start in the installed
# place (default settings and page list found beside it).
#   KORVAN_SHOTS=DIR  where the picture goes (default build/$KORVAN_RUN_TREE/screenshots)
set -uo pipefail
source "$KORVAN_ROOT/tools/story/suite-package.sh"

ensure_installed
link="$start_menu/KorvanConfig.lnk"
echo "== the Start-menu shortcut ${link#$drive_c/}"
if [[ -f $link ]]; then
  # A shell link holds its target and working directory as plain text among its binary fields.
  strings "$link" | grep -i -e 'korvan' | sed 's/^/    /'
  strings "$link" | grep -qiF "$target_win\\KorvanConfig.exe" &&
    pass "its target is $target_win\\KorvanConfig.exe" || fail "its target is not $target_win\\KorvanConfig.exe"
else
  fail "no Start-menu shortcut to KorvanConfig"
fi

echo "== the installed KorvanConfig configures a korvan-sim module over COM7"
# The shortcut's working directory is the installation folder; Wine starts the program there.
(cd "$target" && bash "$root/tests/config_tool/e2e/korvanconfig_e2e.sh" "$tree" "$build_dir" \
  "$target/KorvanConfig.exe" "$driver" "$sim" --story)
expect "configuration of the module by the installed KorvanConfig (exit code)" "$?" 0

echo "== picture of the installed KorvanConfig after a read"
sim_work=$(mktemp -d)
"$sim" --quiet --link="$sim_work/com" >"$sim_work/path" &
sim_pid=$!
trap 'kill $sim_pid 2>/dev/null; wait $sim_pid 2>/dev/null; "$root/tools/com-port" --arch="$tree" --unmap COM7 >/dev/null 2>&1; rm -rf "$sim_work"' EXIT
for _ in $(seq 100); do [[ -s $sim_work/path ]] && break; sleep 0.05; done
"$root/tools/com-port" --arch="$tree" COM7 "$sim_work/com" >/dev/null
(cd "$target" && "$root/tools/screenshot" --arch="$tree" --window=MainForm \
  --drive='set-text MainForm SerialPortCSpinEdit 7' --drive='click MainForm ReadButton' \
  --drive='wait-box Warning 20' --drive='answer-box Warning OK' --drive='get-text MainForm LogMemo' \
  "$shots/suite-korvanconfig.png" "$target_win\\KorvanConfig.exe") | tr -d '\r' | sed 's/^/    /' >"$sim_work/out"
cat "$sim_work/out"
grep -q 'Default Data Loaded' "$sim_work/out" && pass "DefaultConfig.txt loaded from the installation folder" ||
  fail "DefaultConfig.txt not loaded from the installation folder"
grep -q 'Data Read - OK' "$sim_work/out" && pass "read from the module" || fail "no read in the pictured run"
finish_checks "installed KorvanConfig"
