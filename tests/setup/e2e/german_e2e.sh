#!/usr/bin/env bash
# The suite's own package installed through Setup's wizard on a German Windows (Wine with the
# locale de_DE, so the thread locale is 0x407 and Setup.txt's language list picks
# LANG\German.lng), driven page by page from outside: every page's caption, labels, texts and
# buttons must be the values of the package's German.lng, read from the file here. Then the
# Exit Setup question, the user page's refusal, Setup.log's page names, and the registered
# uninstaller in German; the prefix afterwards as it was but for the two keys every install
# leaves. The package gets a name and target of its own, so an installed suite is left alone.
#
#   german_e2e.sh ARCH BUILD_DIR UIDRIVER_EXE [--story]
# Exit 77 (skipped) when this machine cannot run the tree's programs.
set -uo pipefail
# Byte for byte: the texts are in the ANSI code page of the language (1252). The UI driver
# runs on the machine's own Windows, where it takes its arguments as UTF-8 and reads 1252 too.
export LC_ALL=C
driver_locale=C.UTF-8

arch=$1
build_dir=$2
driver=$3
story=${4:-}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
source "$root/tests/support/e2e.sh"

product="Korvan German Suite"
entry="HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
arp_cache="HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Management\\ARPCache\\$product"
drive_c="$build_dir/wineprefix/drive_c"
package_name="Korvan German Package"
package="$drive_c/$package_name"
target="$drive_c/Program Files/Korvan German"
lng="$package/LANG/German.lng"
w=SDialogForm
snapshots=$(mktemp -d)
skip_unless_runnable

# The locale goes back to the machine's own: Wine writes it into the prefix's registry.
machine_locale() { local wine_locale=""; wine_run cmd.exe /c exit 0 >/dev/null 2>&1; }
cleanup() {
  [[ -n ${setup_pid:-} ]] && kill "$setup_pid" 2>/dev/null
  rm -rf "$package" "$target" "$snapshots" "$drive_c/korvan-uninstall.bat"
  wine_run reg delete "$entry" /f >/dev/null 2>&1
  wine_run reg delete "HKLM\\Software\\Korvan\\$product" /f >/dev/null 2>&1
  wine_run reg delete "$arp_cache" /f >/dev/null 2>&1
  rm -rf "$drive_c"/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs/"$product"
  machine_locale
}
trap cleanup EXIT

text_codepage=cp1252
# page SECTION: the wizard shows the page of that language section, with the German buttons.
# Arguments reach the driver through Wine's command line, which takes them as UTF-8.
page() {
  echo "== page $1"
  drive wait-window "$(lang_text "$1" Caption | iconv -f cp1252 -t utf-8)" 10 >/dev/null
  same "caption ($1 Caption)" "$(drive window-text $w)" "$(lang_text "$1" Caption)"
  label BackButton Buttons Back
  label CancelButton Buttons Cancel
  [[ $1 == Complete ]] || label NextButton Buttons Next
}

rm -rf "$package" "$target"
tree=${build_dir%/}
tree=${tree##*/}
if ! "$root/tools/build-package" "$tree" "$package" >"$snapshots/build-package.out" 2>&1; then
  fail "tools/build-package: $(tail -3 "$snapshots/build-package.out")"
  finish_checks "the suite in German"
fi
sed -i -e "s/Korvan Suite/$product/g" \
  -e 's/^SET_TARGET_DIR(<ProgramFilesDir>\\Korvan)/SET_TARGET_DIR(<ProgramFilesDir>\\Korvan German)/' \
  "$package/Setup.txt"
[[ -n $(lang_text General LangID) ]] && pass "German.lng names its language: LangID $(lang_text General LangID)" ||
  fail "no LangID in $lng"

machine_locale
prefix_snapshot "$snapshots/before" "$package_name"

wine_locale=de_DE.UTF-8
wine_run "$package/Setup.exe" </dev/null >/dev/null 2>&1 &
setup_pid=$!
drive wait-window $w 60 >/dev/null || fail "no wizard window"

page Welcome
shown RichEdit1 Welcome s1
shown RichEdit1 Welcome s2
echo "-- Cancel: the Exit Setup question"
drive click $w CancelButton >/dev/null
drive wait-window ExitSetupForm 10 >/dev/null || fail "no Exit Setup question"
same "the question's caption (ExitSetup Caption)" "$(drive window-text ExitSetupForm)" "$(lang_text ExitSetup Caption)"
same "the question (ExitSetup s1)" "$(drive get-text ExitSetupForm Memo1 | shown_text)" \
  "$(lang_text ExitSetup s1 | shown_text)"
same "Resume (Buttons Resume)" "$(drive get-text ExitSetupForm Resume)" "$(lang_text Buttons Resume)"
same "Exit (Buttons ExitSetup)" "$(drive get-text ExitSetupForm Exit)" "$(lang_text Buttons ExitSetup)"
drive click ExitSetupForm Resume >/dev/null
drive wait-gone ExitSetupForm 10 >/dev/null
drive click $w NextButton >/dev/null

page License
label Label1 License s1
label Label3 License s2
label YesRadioButton License s3
label NoRadioButton License s4
drive click $w YesRadioButton >/dev/null
drive click $w NextButton >/dev/null

page Destination
shown RichEdit2 Destination s1
same "GroupBox1 (Destination s2)" "$(drive get-text $w GroupBox1)" " $(lang_text Destination s2) "
label BrowseButton Buttons Browse
label Label22 Destination s3
label Label23 Destination s4
drive click $w NextButton >/dev/null

page UserInfo
shown RichEdit9 UserInfo s3
label Label11 UserInfo s11
label Label12 UserInfo s12
echo "-- Next with an empty name: the refusal"
drive set-text $w NameEdit "" >/dev/null
drive click $w NextButton >/dev/null
if drive wait-box '*' 10 >/dev/null; then
  same "the refusal's caption (Messages Caption)" "$(drive box-caption '*')" "$(lang_text Messages Caption)"
  same "the refusal (UserInfo s21)" "$(drive box-text '*' | shown_text | sed 's/^ *//; s/ *$//')" "$(lang_text UserInfo s21)"
  drive answer-box '*' OK >/dev/null
else
  fail "an empty name was not refused"
fi
drive set-text $w NameEdit "Ada Lovelace" >/dev/null
drive set-text $w CompanyEdit "Korvan Labs" >/dev/null
drive click $w NextButton >/dev/null

page SetupType
shown RichEdit7 SetupType s1
label TypicalRadioButton SetupType s11
label CustomRadioButton SetupType s13
label Label17 SetupType s21
label Label19 SetupType s23
drive click $w NextButton >/dev/null

page Shortcuts
shown RichEdit3 Shortcuts s1
label Label9 Shortcuts s3
label StartMenuCheckBox Shortcuts s11
label DesktopCheckBox Shortcuts s12
drive click $w NextButton >/dev/null

page Confirm
shown RichEdit4 Confirm s1
drive click $w NextButton >/dev/null

# The copy runs by itself; the Complete page shows Finish in German.
drive wait-text $w NextButton "$(lang_text Buttons Finish | sed 's/&//' | iconv -f cp1252 -t utf-8)" 120 >/dev/null ||
  fail "the Complete page did not come"
page Complete
shown RichEdit5 Complete s0
shown RichEdit5 Complete s1
label LaunchCheckBox Complete s3
shown RichEdit10 Complete s7
label NextButton Buttons Finish
drive set-checked $w LaunchCheckBox 0 >/dev/null
drive click $w NextButton >/dev/null
drive wait-gone $w 30 >/dev/null || fail "the wizard is still open after Finish"
wait "$setup_pid"
code=$?
setup_pid=""
expect "Setup's exit code" "$code" 0

shown_pages=$(tr -d '\r' <"$target/Setup.log" 2>/dev/null | sed -n 's/^Show Screen: //p' | paste -sd'|')
wanted_pages=$(for section in Welcome License Destination UserInfo SetupType Shortcuts Confirm \
                                CopyFiles Complete; do lang_text "$section" Caption; done | paste -sd'|')
same "pages in Setup.log" "$shown_pages" "$wanted_pages"

echo "== the registered uninstaller, in German"
# check_uninstaller WINDOW: the uninstaller's window with its German texts, the run completed.
check_uninstaller() {
  local number
  for number in 1 2 3 4 5 6; do
    same "uninstaller Label$number (UnInstall Label$number)" "$(drive get-text "$1" "Label$number")" \
      "$(lang_text UnInstall "Label$number")"
  done
  same "uninstaller CompletedLabel (UnInstall s2)" "$(drive get-text "$1" CompletedLabel)" "$(lang_text UnInstall s2)"
  same "uninstaller CloseButton (UnInstall ButtonClose)" "$(drive get-text "$1" CloseButton | tr -d '&')" \
    "$(lang_text UnInstall ButtonClose)"
}
# Wine's own boxes answer "Ja" on a German system.
confirm=$(lang_text UnInstall ConfirmCaption | iconv -f cp1252 -t utf-8)
run_registered_uninstall "$(registered_uninstall_command "$entry")" "$product" "$confirm" Ja check_uninstaller
wait_removed "$target" || fail "the installation's folder is still there"

wine_locale=""
machine_locale
prefix_snapshot "$snapshots/after" "$package_name"
difference=$(snapshot_difference "$snapshots/before" "$snapshots/after")
left=$(unexplained_difference "$difference")
[[ -z $left ]] && pass "nothing of the installation is left" ||
  fail "left behind: $(printf '%s\n' "$left" | head -20)"

finish_checks "the suite in German"
