#!/usr/bin/env bash
# Installs the suite through Setup's wizard, page by page, driven from outside: the prefix is
# recorded first (the uninstall step compares with it), then each page is checked by its
# caption and pictured; licence accepted, name and company typed, Typical, desktop shortcut
# ticked, Finish. Then what the installation put in place: files, shortcuts, uninstall entry.
#   KORVAN_SHOTS=DIR  where the pictures go (default build/$KORVAN_RUN_TREE/screenshots)
set -uo pipefail
source "$KORVAN_ROOT/tools/story/suite-package.sh"

ensure_package
if [[ -e $target ]]; then
  echo "== a suite installed before this step: removed through its registered uninstall command"
  run_registered_uninstall "$(registered_uninstall_command "$entry")" "$product"
  wait_removed "$target" || { echo "FAILED: $target_win is still there"; exit 1; }
fi
rm -f "$before"
echo "== snapshot of the Wine prefix before the installation"
prefix_snapshot "$before"
echo "    $(grep -c '^file:' "$before") files and folders, $(grep -vc '^file:' "$before") registry keys and values"

echo "== Setup.exe from dist/, the wizard page by page"
w=SDialogForm
# page CAPTION SHOT: checks the page by its caption (printed by the driver) and pictures it.
args=(--arch="$tree" --build-dir="$build_dir" --window=$w --wait=1 --close=$w)
page() { args+=(--drive="window-text $w" --shot="$shots/$2.png"); }
page Welcome suite-setup-welcome
args+=(--drive="click $w NextButton")
page "License Agreement" suite-setup-license
args+=(--drive="click $w YesRadioButton" --drive="click $w NextButton")
page "Choose Destination Location" suite-setup-destination
args+=(--drive="get-text $w TargetDirEdit" --drive="click $w NextButton")
page "User Information" suite-setup-user
args+=(--drive="set-text $w NameEdit 'Ada Lovelace'" --drive="set-text $w CompanyEdit 'Korvan Labs'"
       --drive="click $w NextButton")
page "Setup Type" suite-setup-type
args+=(--drive="get-checked $w TypicalRadioButton" --drive="click $w NextButton")
page "Set Program Shortcuts" suite-setup-shortcuts
args+=(--drive="set-checked $w DesktopCheckBox 1" --drive="get-checked $w DesktopCheckBox"
       --drive="click $w NextButton")
page "Confirm Setup Settings" suite-setup-confirm
args+=(--drive="get-text $w Memo1" --drive="click $w NextButton"
       --drive="wait-text $w NextButton Finish 120" --drive="window-text $w"
       --shot="$shots/suite-setup-complete.png" --drive="get-checked $w LaunchCheckBox"
       --drive="click $w NextButton" --drive="wait-gone $w 30")
output=$("$root/tools/screenshot" "${args[@]}" "$work/after-finish.png" "$(win_path "$dist/Setup.exe")" 2>&1 | tr -d '\r') ||
  { printf '%s\n' "$output"; echo "FAILED: the wizard run did not go through"; exit 1; }
printf '%s\n' "$output" | sed 's/^/    /'
captions=$(printf '%s\n' "$output" | grep -x -e Welcome -e 'License Agreement' -e 'Choose Destination Location' \
  -e 'User Information' -e 'Setup Type' -e 'Set Program Shortcuts' -e 'Confirm Setup Settings' \
  -e 'Setup Complete' | paste -sd'|')
expect "pages shown" "$captions" "Welcome|License Agreement|Choose Destination Location|User Information|Setup Type|Set Program Shortcuts|Confirm Setup Settings|Setup Complete"

echo "== what the installation put in place"
for file in "${installed_files[@]}"; do
  [[ -f $target/$file ]] && pass "installed: $file" || fail "not installed: $file"
done
for file in KorvanConfig.exe VOKA.EXE; do
  cmp -s "$dist/$file" "$target/$file" && pass "$file equals the package's" || fail "$file differs from the package's"
done
expect "pages in Setup.log" "$(tr -d '\r' <"$target/Setup.log" | sed -n 's/^Show Screen: //p' | paste -sd'|')" \
  "Welcome|License Agreement|Choose Destination Location|User Information|Setup Type|Set Program Shortcuts|Confirm Setup Settings|Copying Files|Setup Complete"
command=$(registered_uninstall_command "$entry")
expect "UnInstallString" "$command" "\"$target_win\\UnInstall.exe\""
for link in "$start_menu/KorvanConfig.lnk" "$start_menu/Korvan Help.lnk" "$desktop_link"; do
  [[ -f $link ]] && pass "shortcut: ${link#$drive_c/}" || fail "no shortcut ${link#$drive_c/}"
done
echo "-- the name and company typed, as the registry holds them"
for hive in HKEY_LOCAL_MACHINE HKEY_CURRENT_USER; do
  wine_run reg query "$hive\\Software\\Korvan" /s 2>/dev/null | tr -d '\r' | grep -e '^HKEY' -e 'Ada\|Labs' | sed 's/^/    /'
done
echo "-- UnInstall.txt"
tr -d '\r' <"$target/UnInstall.txt" | grep -v '=' | sed 's/^/    /'
finish_checks "suite installed through the wizard"
