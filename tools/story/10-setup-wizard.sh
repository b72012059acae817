#!/usr/bin/env bash
# Setup's wizard: the real Setup.exe walked through every page of a package by the UI driver
# (licence refused then accepted, an empty name refused, Typical and Custom, Cancel answered
# with Resume and with Exit, an empty page list, the start-up refusals); a silent install
# removed again through the uninstall command it registered, with the prefix compared before
# and after; then a picture of every page of a demo package.
#   KORVAN_SHOTS=DIR  where the pictures go (default build/$KORVAN_RUN_TREE/screenshots)
set -euo pipefail
root=${KORVAN_ROOT:?}
tree=${KORVAN_RUN_TREE:?}
build="$root/build/$tree"
shots=${KORVAN_SHOTS:-$build/screenshots}
setup="$build/setup/Setup.exe"

echo "== Setup's wizard, page by page, driven from outside"
bash "$root/tests/setup/e2e/setup_e2e.sh" "$tree" "$build" "$setup" \
  "$build/tools/uidriver/uidriver.exe" --story

echo "== a package installed silently, then removed through its registered uninstall command"
bash "$root/tests/setup/e2e/roundtrip_e2e.sh" "$tree" "$build" "$setup" \
  "$build/uninstall/UnInstall.exe" "$build/tools/uidriver/uidriver.exe" --story

echo "== pictures of every page"
demo="$build/wineprefix/drive_c/Korvan Demo Package"
rm -rf "$demo"
mkdir -p "$demo/Target"
cp "$setup" "$demo/Setup.exe"
printf 'KORVAN SOFTWARE LICENCE\r\n\r\nYou may install and use this software on any number of computers that\r\nconfigure Korvan modules.\r\n' >"$demo/License.txt"
printf 'Korvan Suite\r\n\r\nStart KorvanConfig from the Start menu and connect the module to COM1.\r\n' >"$demo/ReadMe.txt"
sed 's/$/\r/' >"$demo/Setup.txt" <<'SCRIPT'
SET_PROG_NAME(Korvan Suite)
SET_PROG_VERSION(1.01)
SET_COMPANY_URL(https://www.korvan.com)
SET_TARGET_DIR(C:\Korvan Demo Package\Target)
SET_DIALOGS(WelcomeDlg,LicenseDlg,ReadmeDlg,UserInformationDlg,DestinationDlg,SetupTypeDlg,CustomDlg,AssociateDlg,ShortcutsDlg,ConfirmSetupDlg,CompleteDlg)
SET_SHOW_CLOSE_RECOMMENDATION
SET_LICENSE_FILE_NAME(License.txt)
SET_README_FILE_NAME(ReadMe.txt)
SET_REQUEST_USER_NAME
SET_REQUEST_COMPANY_NAME
SET_SHOW_COMPACT_SETUP
SET_START_PROGRAM_DORI_FOLDER(Korvan Suite)
SET_START_MENU_DORI_NAME(Korvan Suite)
SET_DESKTOP_DORI_NAME(^KorvanConfig)
SET_PROPOSE_LAUNCH
SET_PROPOSE_LAUNCH_CHECKED
SET_GROUP_DATA(KorvanConfig|2048|1|1|3|The configuration tool and the page packer VOKA|1)
SET_GROUP_DATA(Sample pages|120|1|0|4|Web pages to download into the module|1)
SET_GROUP_DATA(Help|80|0|0|1|The help page|0)
SET_ADD_ASSOCIATION_ITEM(|Korvan.Settings|Korvan settings file|.kvs||<Application Folder>\KorvanConfig.exe "%1"||||)
SCRIPT
mkdir -p "$shots"
w=SDialogForm
pages=(welcome license readme user destination type components associate shortcuts confirm)
args=(--arch="$tree" --build-dir="$build" --window=$w --wait=1 --close=$w)
for page in "${pages[@]}"; do
  args+=(--shot="$shots/setup-$page.png")
  case $page in
    welcome) args+=(--drive="click $w CancelButton" --drive="wait-window ExitSetupForm"
                    --shot="$shots/setup-exit.png" --drive="click ExitSetupForm Resume"
                    --drive="wait-gone ExitSetupForm") ;;
    license) args+=(--drive="click $w YesRadioButton") ;;
    user) args+=(--drive="set-text $w NameEdit 'Ada Lovelace'" --drive="set-text $w CompanyEdit Korvan") ;;
    type) args+=(--drive="click $w CustomRadioButton") ;;
  esac
  args+=(--drive="click $w NextButton")
done
"$root/tools/screenshot" "${args[@]}" "$shots/setup-complete.png" 'C:\Korvan Demo Package\Setup.exe'
rm -rf "$demo"
echo "setup: done: every page shown with its texts, refusals and cancels ended with their exit codes, a silent install removed without a trace but what it keeps"
