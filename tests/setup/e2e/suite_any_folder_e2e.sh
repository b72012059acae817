#!/usr/bin/env bash
# The suite's own package, laid out by tools/build-package, deployed as a deployment tool does
# it, into a folder with blanks elsewhere than C:\Program Files\Korvan:
#   Setup.exe /VERYSILENT /DIR="C:\Korvan Deployed Suite" /LOG="...\deploy log.log" /LANG=German
#             /COMPONENTS="KorvanConfig,Sample pages"
# exit code 0, the files in that folder, the log at the path given (in German), every value of
# the uninstall entry read back with reg query (the version the project's); then the installed
# KorvanConfig downloads the installed sample pages into korvan-sim (the story's download step,
# pointed at that folder), which finds its page list wherever the suite is; last the entry's
# QuietUninstallString, run as Windows runs it, removes everything (exit code 0): the prefix
# equals its snapshot from before but for what the package keeps on purpose.
#
#   suite_any_folder_e2e.sh ARCH BUILD_DIR
# Needs the host tree's korvan-sim. Exit 77 (skipped) when this machine cannot run the tree's
# programs.
set -uo pipefail

arch=$1
build_dir=$2
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export KORVAN_ROOT=$root
export KORVAN_RUN_TREE=$arch
export KORVAN_SUITE_DIR='C:\Korvan Deployed Suite'
export KORVAN_SUITE_DIST="$work/dist"
export KORVAN_SUITE_WORK="$work/steps"
export KORVAN_SHOTS="$work/shots"
source "$root/tools/story/suite-package.sh"
story=""
if [[ $build_dir != "$root/build/$tree" ]]; then
  echo "the story's steps run in build/$tree, not in $build_dir: skipped"
  exit 77
fi
skip_unless_runnable
[[ -x $sim ]] || { echo "FAILED: no korvan-sim in the host tree ($sim)"; exit 1; }

cleanup() {
  rm -rf "$work" "$target"
  wine_run reg delete "$entry" /f >/dev/null 2>&1
}
if wine_run reg query "$entry" >/dev/null 2>&1; then
  echo "FAILED: the suite is installed in this prefix already ($(registered_value "$entry" InstallLocation)); remove it first"
  exit 1
fi
trap cleanup EXIT

echo "== the suite's package"
if ! "$root/tools/build-package" "$tree" "$dist" >"$work/build-package.out" 2>&1; then
  fail "tools/build-package: $(tail -3 "$work/build-package.out")"
  finish_checks "the suite in any folder"
fi
version=$(sed -n 's/^#define KORVAN_VERSION_TEXT "\(.*\)"$/\1/p' "$build_dir/generated/KorvanVersion.h")
expect "the package's version" "$(tr -d '\r' <"$dist/Setup.txt" | sed -n 's/^SET_PROG_VERSION(\(.*\))$/\1/p')" "$version"
prefix_snapshot "$work/before.snapshot"

echo "== Setup.exe /VERYSILENT into $target_win"
log="$work/deploy log.log"
install_silently "/LOG=\"$(win_path "$log")\"" /LANG=German '/COMPONENTS="KorvanConfig,Sample pages"' ||
  finish_checks "the suite in any folder"
for file in "${installed_files[@]}"; do
  [[ $file == Setup.log ]] && continue
  [[ -f $target/$file ]] && pass "installed: $file" || fail "not installed: $file"
done
[[ -e $target/Setup.log ]] && fail "a Setup.log in $target_win as well" || pass "no Setup.log in $target_win"
if [[ -f $log ]]; then
  pass "the log is at the path /LOG gave"
  expect "the pages in the log, in German" "$(tr -d '\r' <"$log" | sed -n 's/^Show Screen: //p' | paste -sd'|')" \
    "Dateien werden kopiert"
  grep -q '^Answered unattended' "$log" && fail "a box was answered: $(grep '^Answered unattended' "$log")" ||
    pass "no box came up"
else
  fail "no log at the path /LOG gave"
fi
expect "SetupType in UnInstall.txt" "$(tr -d '\r' <"$target/UnInstall.txt" | sed -n 's/^SetupType=//p')" Custom

echo "== the uninstall entry, read back with reg query"
say "$(wine_run reg query "$entry" | tr -d '\r' | sed -n 's/^ \{4\}/    /p')"
values=(
  "DisplayName=$product"
  "DisplayVersion=$version"
  "Publisher=Korvan"
  "UninstallString=\"$target_win\\UnInstall.exe\""
  "QuietUninstallString=\"$target_win\\UnInstall.exe\" /S"
  "DisplayIcon=$target_win\\KorvanConfig.exe"
  "InstallLocation=$target_win"
  "URLInfoAbout=https://www.korvan.com"
  "InstallDate=$(date +%Y%m%d)"
  "NoModify=0x1"
  "NoRepair=0x1"
)
for value in "${values[@]}"; do
  name=${value%%=*}
  expect "$name" "$(registered_value "$entry" "$name")" "${value#*=}"
done
# Kilobytes placed: at least the programs and the uninstaller, at most everything in the folder.
size=$(($(registered_value "$entry" EstimatedSize)))
least=$(( ($(stat -c %s "$target/KorvanConfig.exe" "$target/VOKA.EXE" "$target/UnInstall.exe" | paste -sd+)) / 1024 ))
most=$(( ($(find "$target" -type f -exec stat -c %s {} + | paste -sd+) + 1023) / 1024 ))
if ((size >= least && size <= most)); then
  pass "EstimatedSize: $size kilobytes ($least to $most)"
else
  fail "EstimatedSize: $size kilobytes, expected $least to $most"
fi

echo "== the installed KorvanConfig downloads the installed pages (the story's download step)"
bash "$root/tools/story/53-suite-download.sh"
expect "the download step (exit code)" "$?" 0

echo "== removed by its QuietUninstallString, as Windows runs it"
quiet=$(registered_value "$entry" QuietUninstallString)
expect "exit code of $quiet" "$(run_quiet_uninstall "$quiet")" 0
wait_removed "$target" 30 && pass "$target_win is gone" || fail "$target_win is still there: $(ls -A "$target" | paste -sd' ')"
prefix_snapshot "$work/after.snapshot"
difference=$(snapshot_difference "$work/before.snapshot" "$work/after.snapshot")
say "$(printf '%s\n' "${difference:-(no difference)}" | sed 's/^/    /')"
left=$(unexpected_leftovers "$difference")
[[ -z $left ]] && pass "nothing of the suite is left but what the package keeps" || fail "left behind: $left"

finish_checks "the suite in any folder"
