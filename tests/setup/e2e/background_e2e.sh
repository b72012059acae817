#!/usr/bin/env bash
# Setup's background window, copy bar and billboards under Wine: a package that asks for the
# full-screen background, a picture on it and billboards during the copy is installed through
# the wizard (the background, then the wizard in front of it, the copy bar and the billboard
# while files are copied, the wizard again for Finish) and once more silently (the background
# alone; the key Tarsel_Dyn_Data that a launcher may leave is deleted when it closes).
#
#   background_e2e.sh ARCH BUILD_DIR SETUP_EXE UIDRIVER_EXE [--story]
# Exit 77 (skipped) when this machine cannot run the tree's programs.
# With KORVAN_BACKGROUND_PACKAGE_ONLY=1 it only lays out the package and prints its folder
# (the story takes its pictures of it).
set -uo pipefail

arch=$1
build_dir=$2
setup=$3
driver=$4
story=${5:-}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
source "$root/tests/support/e2e.sh"

product="Korvan Billboards"
drive_c="$build_dir/wineprefix/drive_c"
package="$drive_c/Korvan Billboard Package"
target="$drive_c/Korvan Billboard Target"
dyn_key='HKEY_CURRENT_USER\Software\Tarsel_Dyn_Data'
files=()

# The package: 40 small program files (the copy lasts long enough for the copy bar to be
# seen), a background picture, two billboard pictures and a billboard text.
lay_package() {
  rm -rf "$package" "$target"
  mkdir -p "$package"
  cp "$setup" "$package/Setup.exe"
  files=()
  for i in $(seq -w 1 40); do
    printf 'Korvan module data %s\r\n' "$i" >"$package/module$i.dat"
    files+=("module$i.dat")
  done
  convert -size 220x90 xc:'#10305a' -fill '#f0a030' -draw 'circle 45,45 45,12' \
    -fill '#ffffff' -draw 'rectangle 95,30 200,60' BMP3:"$package/Logo.bmp"
  convert -size 300x180 gradient:'#1f6f3f'-'#0b2a18' -fill '#f0e060' \
    -draw 'roundrectangle 40,50 260,130 16,16' BMP3:"$package/Board1.bmp"
  convert -size 300x180 xc:'#5a1030' -fill '#ffffff' -draw 'circle 150,90 150,30' \
    -fill '#5a1030' -draw 'circle 150,90 150,60' BMP3:"$package/Board2.bmp"
  printf '~Korvan\r\nThe configuration tool finds the module on its COM port, reads its settings and writes them back with read-back checks.\r\n' \
    >"$package/Board3.txt"
}

script_text() {
  cat <<EOF
SET_PROG_NAME($product)
SET_PROG_VERSION(2.1)
SET_TARGET_DIR(C:\\Korvan Billboard Target)
SET_DIALOGS(WelcomeDlg,CopyFilesDlg,CompleteDlg)
SET_CREATE_SETUP_LOG
SET_SETUP_BACKGROUND
SET_TOP_BG_COLOR(8388608)
SET_BOTTOM_BG_COLOR(2097152)
SET_BOTTOM_BG_COLOR_REQ
SET_BG_BITMAP_FILE_NAME(Logo.bmp)
SET_BG_BITMAP_LOCATION(|Bottom/Left|20|-40|)
SET_TOP_LABEL_TEXT(Korvan Suite)
SET_TOP_LABEL_SIDE(Left)
SET_TOP_LABEL_FONT(|Arial|28|16777215|1|3|)
SET_TOP_LABEL_VER
SET_TOP_LABEL_TEXT_2(Configuration tools for the Korvan module)
SET_TOP_LABEL_SIDE_2(Left)
SET_TOP_LABEL_FONT_2(|Arial|14|12632256|1|0|)
SET_BOTTOM_LABEL_TEXT(Korvan Labs)
SET_BOTTOM_LABEL_SIDE(Right)
SET_BOTTOM_LABEL_FONT(|Arial|12|16777215|1|2|)
SET_ADD_BILLBOARD
SET_BILLBOARD_DATA(|1|1|0|1|0|Top/Right|-30|30|6697728|1052688|Arial|14|16777215|1|0|300|180|10|2|)
SET_BILLBOARD_FILE(Board1.bmp)
SET_BILLBOARD_FILE(Board3.txt)
SET_BILLBOARD_FILE(Board2.bmp)
SET_GROUP_DATA(Module data|40|1|1|40|The module's data files|1)
SET_SUB_DIR(<Application Folder>)
SET_COPY_FILES($(IFS='|'; echo "${files[*]}"))
EOF
}

skip_unless_runnable
if [[ ${KORVAN_BACKGROUND_PACKAGE_ONLY:-} == 1 ]]; then
  lay_package
  script_text | write_crlf "$package/Setup.txt"
  echo "$package"
  exit 0
fi
cleanup() {
  [[ -n ${setup_pid:-} ]] && kill "$setup_pid" 2>/dev/null
  rm -rf "$package" "$target"
  wine_run reg delete "$dyn_key" /f >/dev/null 2>&1
}
trap cleanup EXIT

installed_all() {
  local missing=0 file
  for file in "${files[@]}"; do [[ -f $target/$file ]] || missing=$((missing + 1)); done
  echo "$missing"
}

echo "== through the wizard, in front of the background window"
lay_package
script_text | write_crlf "$package/Setup.txt"
wine_run "$package/Setup.exe" &
setup_pid=$!
drive wait-window SMainForm 30 >/dev/null || fail "the background window did not appear"
expect "background caption" "$(drive window-text SMainForm)" "Tarsel - $product"
drive wait-window SDialogForm 30 >/dev/null || fail "the wizard did not appear"
expect "first page" "$(drive window-text SDialogForm)" "Welcome"
drive click SDialogForm NextButton
drive wait-window CopyBarForm 30 >/dev/null && pass "the copy bar stands in for the wizard" ||
  fail "no copy bar"
drive wait-window BillboardForm 30 >/dev/null && pass "the billboard shows" || fail "no billboard"
[[ $(drive window-text SDialogForm 2>&1) == *'no window'* ]] &&
  pass "the wizard is hidden while the copy bar shows" || fail "the wizard stayed on screen"
# The data asks to wait for every item (three of two intervals of a second each).
drive wait-window SDialogForm 60 >/dev/null || fail "the wizard did not come back"
drive wait-text SDialogForm NextButton "&Finish" 30 >/dev/null || fail "the Complete page did not come"
expect "the wizard comes back on" "$(drive window-text SDialogForm)" "Setup Complete"
drive wait-gone BillboardForm 5 >/dev/null && pass "the billboard is gone" || fail "the billboard stayed"
drive wait-gone CopyBarForm 5 >/dev/null && pass "the copy bar is gone" || fail "the copy bar stayed"
expect "files installed behind the copy bar (missing)" "$(installed_all)" "0"
drive click SDialogForm NextButton
wait "$setup_pid"
code=$?
setup_pid=""
expect "exit code after Finish" "$code" "0"
expect "pages in Setup.log" "$(tr -d '\r' <"$target/Setup.log" | sed -n 's/^Show Screen: //p' | paste -sd'|')" \
  "Welcome|Copying Files|Setup Complete"

echo "== silently, behind the background window alone"
lay_package
{ script_text; echo "SET_SILENT_SETUP"; } | write_crlf "$package/Setup.txt"
wine_run reg add "$dyn_key" /v OriginDir /d 'C:\Somewhere' /f >/dev/null 2>&1
wine_run "$package/Setup.exe" </dev/null
expect "exit code of the silent setup" "$?" "0"
expect "files installed silently (missing)" "$(installed_all)" "0"
wine_run reg query "$dyn_key" >/dev/null 2>&1 && fail "Tarsel_Dyn_Data is still there" ||
  pass "Tarsel_Dyn_Data deleted when the background closed"

finish_checks "background window and billboards"
