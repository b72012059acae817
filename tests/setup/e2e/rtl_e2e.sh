#!/usr/bin/env bash
# A right-to-left package under Wine, walked through every page of Setup's wizard from outside.
# On an English system (the machine's own locale) the package's English.lng is chosen and
# nothing reads right to left; the places of the controls are recorded. On a Hebrew system
# (locale he_IL: thread locale 0x40D, ANSI code page 1255) LANG\Hebrew.lng with character set
# 177 is chosen: every page shows its Hebrew texts, every text pane, label, check box, radio
# button and group box reads right to left (extended styles read through the UI driver) while
# the wizard's buttons do not, the name labels and the setup-type buttons stand at the right
# and the setup-type descriptions at the left, the disk-space figures change sides, the
# Exit Setup question reads right to left, and both the plain-text licence and the rich-text
# readme (Hebrew letters as \'xx escapes) read right to left. The package is then installed,
# and removed by its quiet uninstall command; the prefix is compared with its state before.
#
#   rtl_e2e.sh ARCH BUILD_DIR SETUP_EXE UNINSTALL_EXE UIDRIVER_EXE [--story]
# Exit 77 (skipped) when this machine cannot run the tree's programs.
set -uo pipefail
# Byte for byte: the Hebrew texts are in code page 1255, as the driver reads them on a Hebrew
# system.
export LC_ALL=C

arch=$1
build_dir=$2
setup=$3
uninstall=$4
driver=$5
story=${6:-}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
source "$root/tests/support/e2e.sh"

drive_c="$build_dir/wineprefix/drive_c"
package_name="Korvan Right To Left Package"
package="$drive_c/$package_name"
source "$root/tests/setup/e2e/rtl_package.sh"
product=$rtl_product
entry="HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
arp_cache="HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Management\\ARPCache\\$product"
target="$drive_c/Program Files/Korvan Right To Left"
lng="$package/LANG/Hebrew.lng"
w=SDialogForm
hebrew_locale=he_IL.UTF-8
snapshots=$(mktemp -d)
skip_unless_runnable

# The locale goes back to the machine's own: Wine writes it into the prefix's registry.
machine_locale() { local wine_locale=""; wine_run cmd.exe /c exit 0 >/dev/null 2>&1; }
remove_leftovers() {
  rm -rf "$package" "$target" "$drive_c/korvan-uninstall.bat"
  rm -rf "$drive_c"/users/*/AppData/Roaming/Microsoft/Windows/"Start Menu"/Programs/"$product"
  wine_run reg delete "$entry" /f >/dev/null 2>&1
  wine_run reg delete "$arp_cache" /f >/dev/null 2>&1
  wine_run reg delete 'HKCR\.krtl' /f >/dev/null 2>&1
  wine_run reg delete 'HKCR\Korvan.RightToLeft' /f >/dev/null 2>&1
}
cleanup() {
  [[ -n ${setup_pid:-} ]] && kill "$setup_pid" 2>/dev/null
  remove_leftovers
  rm -rf "$snapshots"
  machine_locale
}
trap cleanup EXIT

text_codepage=cp1255
# layout CONTROL [WINDOW]: "LEFT TOP WIDTH HEIGHT" and the reading-order styles.
layout() { drive get-layout "${2:-$w}" "$1"; }
# reads DIRECTION CONTROL... : each control reads right to left (rtl) or left to right (ltr).
reads() {
  local direction=$1 control styles
  shift
  for control in "$@"; do
    styles=$(layout "$control")
    if [[ $direction == rtl && $styles == *" rtl-reading right"* ]] ||
       [[ $direction == ltr && -n $styles && $styles != *rtl-reading* ]]; then
      pass "$control reads $direction: $styles"
    else
      fail "$control does not read $direction: '$styles'"
    fi
  done
}
# Where each control stood on the English system: "LEFT TOP WIDTH HEIGHT".
declare -A english
place() { local words; read -ra words <<<"$(layout "$1")"; echo "${words[*]:0:4}"; }
# moved CONTROL DX: on the Hebrew system the control stands DX pixels right of its English
# place, at the same height and size.
moved() {
  local before after left top width height
  before=${english[$1]}
  read -r left top width height <<<"$before"
  after=$(place "$1")
  expect "$1 moved by $2 pixels" "$after" "$((left + $2)) $top $width $height"
}
width_of() { local words; read -ra words <<<"${english[$1]}"; echo "${words[2]}"; }
page() {
  echo "== page $1"
  for _ in $(seq 50); do
    [[ $(drive window-text $w) == "$(lang_text "$1" Caption)" ]] && break
    sleep 0.2
  done
  same "caption ($1 Caption)" "$(drive window-text $w)" "$(lang_text "$1" Caption)"
  label BackButton Buttons Back
  label CancelButton Buttons Cancel
  [[ $1 == Complete ]] || label NextButton Buttons Next
}
next() { drive click $w NextButton >/dev/null; }

remove_leftovers
lay_rtl_package
machine_locale
prefix_snapshot "$snapshots/before" "$package_name"

moving=(Label11 Label12 TypicalRadioButton CompactRadioButton CustomRadioButton Label17 Label18
        Label19 RichEdit7 RichEdit9 NameEdit NextButton)
echo "== on an English system: English.lng, nothing reads right to left"
wine_run "$package/Setup.exe" </dev/null >/dev/null 2>&1 &
setup_pid=$!
drive wait-window $w 60 >/dev/null || fail "no wizard window"
expect "caption" "$(drive window-text $w)" Welcome
reads ltr RichEdit1 RichEdit9 Label11 TypicalRadioButton Label17 NextButton
for control in "${moving[@]}"; do english[$control]=$(place "$control"); done
say "    English places: $(for c in "${moving[@]}"; do printf '%s=%s; ' "$c" "${english[$c]}"; done)"
drive close $w >/dev/null
drive wait-window ExitSetupForm 10 >/dev/null && drive click ExitSetupForm Exit >/dev/null
wait "$setup_pid"
setup_pid=""

echo "== on a Hebrew system: Hebrew.lng, character set 177"
wine_locale=$hebrew_locale
driver_locale=$hebrew_locale
wine_run "$package/Setup.exe" </dev/null >/dev/null 2>&1 &
setup_pid=$!
drive wait-window $w 60 >/dev/null || fail "no wizard window"

page Welcome
shown RichEdit1 Welcome s1
reads rtl RichEdit1
reads ltr BackButton NextButton CancelButton
echo "-- Cancel: the Exit Setup question"
drive click $w CancelButton >/dev/null
if drive wait-window ExitSetupForm 10 >/dev/null; then
  same "the question (ExitSetup s1)" "$(drive get-text ExitSetupForm Memo1 | shown_text)" \
    "$(lang_text ExitSetup s1 | shown_text)"
  for control in Memo1 Resume Exit; do
    styles=$(layout "$control" ExitSetupForm)
    [[ $styles == *rtl-reading* ]] && pass "the question's $control reads rtl: $styles" ||
      fail "the question's $control does not read rtl: '$styles'"
  done
  drive click ExitSetupForm Resume >/dev/null
  drive wait-gone ExitSetupForm 10 >/dev/null
else
  fail "no Exit Setup question"
fi
next

page License
label Label1 License s1
label YesRadioButton License s3
reads rtl Label1 Label3 YesRadioButton NoRadioButton RichEdit11
same "the plain-text licence" "$(drive get-text $w RichEdit11)" \
  "$(printf '%s' "$rtl_license_words" | iconv -f utf-8 -t cp1255)"
drive click $w YesRadioButton >/dev/null
next

page Readme
label Label10 Readme s1
reads rtl Label10
same "the rich-text readme" "$(drive get-text $w RichEdit12)" \
  "$(printf '%s' "$rtl_readme_words" | iconv -f utf-8 -t cp1255)"
reads rtl RichEdit12
next

page UserInfo
shown RichEdit9 UserInfo s3
label Label11 UserInfo s11
reads rtl RichEdit9 Label11 Label12
reads ltr NameEdit
for control in Label11 Label12; do moved $control $(($(width_of RichEdit9) - $(width_of $control))); done
for control in RichEdit9 NameEdit; do moved $control 0; done
drive set-text $w NameEdit "Ada Lovelace" >/dev/null
drive set-text $w CompanyEdit "Korvan Labs" >/dev/null
next

page Destination
shown RichEdit2 Destination s1
label BrowseButton Buttons Browse
reads rtl RichEdit2 GroupBox1 BrowseButton Label22 Label23 Label24 Label25
echo "-- the figures change sides: the texts at the right, the numbers at the left"
label Label24 Destination s3
label Label25 Destination s4
[[ $(drive get-text $w Label22) == *MB ]] && pass "Label22 holds the required space: $(drive get-text $w Label22)" ||
  fail "Label22 holds '$(drive get-text $w Label22)', not the required space"
next

page SetupType
shown RichEdit7 SetupType s1
label TypicalRadioButton SetupType s11
label Label17 SetupType s21
reads rtl RichEdit7 TypicalRadioButton CompactRadioButton CustomRadioButton Label17 Label18 Label19
for control in TypicalRadioButton CompactRadioButton CustomRadioButton; do
  moved $control $(($(width_of RichEdit7) - $(width_of $control)))
done
for control in Label17 Label18 Label19; do
  moved $control $((-($(width_of RichEdit7) - $(width_of $control))))
done
moved NextButton 0
drive click $w CustomRadioButton >/dev/null
next

page Components
shown RichEdit8 Components s1
label Label16 Components s2
reads rtl RichEdit8 Label16 Label20 Memo4
next

page Associate
shown RichEdit6 Associate s1
reads rtl RichEdit6 Label14
next

page Shortcuts
shown RichEdit3 Shortcuts s1
label StartMenuCheckBox Shortcuts s11
reads rtl RichEdit3 Label9 StartMenuCheckBox DesktopCheckBox SendToCheckBox StartUpCheckBox
next

page Confirm
shown RichEdit4 Confirm s1
reads rtl RichEdit4 StatusPanel
next

for _ in $(seq 240); do
  [[ $(drive window-text $w) == "$(lang_text Complete Caption)" ]] && break
  sleep 0.5
done
page Complete
shown RichEdit5 Complete s0
shown RichEdit10 Complete s7
label LaunchCheckBox Complete s3
label NextButton Buttons Finish
reads rtl RichEdit5 RichEdit10 LaunchCheckBox
drive set-checked $w LaunchCheckBox 0 >/dev/null
next
drive wait-gone $w 30 >/dev/null || fail "the wizard is still open after Finish"
wait "$setup_pid"
code=$?
setup_pid=""
expect "Setup's exit code" "$code" 0
[[ -f $target/Korvan.exe ]] && pass "installed: Korvan.exe" || fail "not installed: Korvan.exe"
shown_pages=$(tr -d '\r' <"$target/Setup.log" 2>/dev/null | sed -n 's/^Show Screen: //p' | paste -sd'|')
wanted_pages=$(for section in Welcome License Readme UserInfo Destination SetupType Components \
                                Associate Shortcuts Confirm CopyFiles Complete; do
                 lang_text "$section" Caption; done | paste -sd'|')
same "pages in Setup.log" "$shown_pages" "$wanted_pages"

echo "== removed by the quiet uninstall command"
expect "exit code of the quiet uninstall" \
  "$(run_quiet_uninstall "$(registered_value "$entry" QuietUninstallString)")" 0
wait_removed "$target" || fail "the installation's folder is still there"

wine_locale=""
driver_locale=""
machine_locale
prefix_snapshot "$snapshots/after" "$package_name"
difference=$(snapshot_difference "$snapshots/before" "$snapshots/after")
left=$(unexplained_difference "$difference")
[[ -z $left ]] && pass "nothing of the installation is left" ||
  fail "left behind: $(printf '%s\n' "$left" | head -20)"

finish_checks "right to left"
