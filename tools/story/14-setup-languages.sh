#!/usr/bin/env bash
# Setup's wizard in other languages: the suite's own package on a German Windows and a Hebrew
# package on a Hebrew one, each driven through every page (the end-to-end tests), then pictures
# of three German and three Hebrew pages.
#   KORVAN_SHOTS=DIR  where the pictures go (default build/$KORVAN_RUN_TREE/screenshots)
set -euo pipefail
root=${KORVAN_ROOT:?}
tree=${KORVAN_RUN_TREE:?}
arch=$tree
build_dir="$root/build/$tree"
shots=${KORVAN_SHOTS:-$build_dir/screenshots}
setup="$build_dir/setup/Setup.exe"
uninstall="$build_dir/uninstall/UnInstall.exe"
driver="$build_dir/tools/uidriver/uidriver.exe"
story=--story

echo "== the suite's package on a German Windows, page by page"
bash "$root/tests/setup/e2e/german_e2e.sh" "$tree" "$build_dir" "$driver" --story
echo "== a Hebrew package on a Hebrew Windows, page by page"
bash "$root/tests/setup/e2e/rtl_e2e.sh" "$tree" "$build_dir" "$setup" "$uninstall" "$driver" --story

source "$root/tests/support/e2e.sh"
mkdir -p "$shots"
drive_c="$build_dir/wineprefix/drive_c"
w=SDialogForm
# picture PACKAGE LOCALE SHOT-ARGS...: the package's wizard on a Windows of that language,
# driven and pictured as the arguments say, then left with Cancel and Exit.
picture() {
  local package=$1 locale=$2
  shift 2
  "$root/tools/screenshot" --arch="$tree" --build-dir="$build_dir" --locale="$locale" --window=$w \
    --wait=1 "$@" --drive="click $w CancelButton" --drive="wait-window ExitSetupForm" \
    --drive="click ExitSetupForm Exit" --close=$w "$shots/.languages-after.png" \
    "C:\\${package##*/}\\Setup.exe" | grep -v '\.languages-after' || true
  rm -f "$shots/.languages-after.png"
  # Wine keeps the last locale in the prefix's registry; the machine's own goes back.
  "$root/tools/wine-run" --arch="$tree" --build-dir="$build_dir" cmd.exe /c exit 0 >/dev/null 2>&1
}

echo "== pictures: the German welcome, setup-type and shortcut pages"
german="$drive_c/Korvan German Pictures"
rm -rf "$german"
"$root/tools/build-package" "$tree" "$german" >/dev/null
picture "$german" de_DE.UTF-8 --shot="$shots/setup-german-welcome.png" \
  --drive="click $w NextButton" --drive="click $w YesRadioButton" --drive="click $w NextButton" \
  --drive="click $w NextButton" --drive="set-text $w NameEdit 'Ada Lovelace'" \
  --drive="set-text $w CompanyEdit 'Korvan Labs'" --drive="click $w NextButton" \
  --shot="$shots/setup-german-type.png" --drive="click $w NextButton" \
  --shot="$shots/setup-german-shortcuts.png"
rm -rf "$german"

echo "== pictures: the Hebrew licence, readme and setup-type pages"
package="$drive_c/Korvan Right To Left Pictures"
source "$root/tests/setup/e2e/rtl_package.sh"
lay_rtl_package
picture "$package" he_IL.UTF-8 --drive="click $w NextButton" --drive="click $w YesRadioButton" \
  --shot="$shots/setup-hebrew-license.png" --drive="click $w NextButton" \
  --shot="$shots/setup-hebrew-readme.png" --drive="click $w NextButton" \
  --drive="set-text $w NameEdit 'Ada Lovelace'" --drive="set-text $w CompanyEdit 'Korvan Labs'" \
  --drive="click $w NextButton" --drive="click $w NextButton" --shot="$shots/setup-hebrew-type.png"
rm -rf "$package"
