#!/usr/bin/env bash
# The installed KorvanConfig downloads the installed sample pages (its DefaultFileList.txt
# names them) into a korvan-sim module: it packs them with the installed VOKA.EXE beside it and
# sends the image over COM7; the module unpacks it, and every page it holds must equal the
# installed one (text pages less their CR and LF bytes, as the image format stores them). The
# image the module received is handed on to the next step, which serves it to a browser.
set -uo pipefail
source "$KORVAN_ROOT/tools/story/suite-package.sh"

ensure_installed
rm -f "$downloaded_image"
window=MainForm
dl=$(mktemp -d)
sim_pid=""
config_pid=""
cleanup() {
  [[ -n $config_pid ]] && kill "$config_pid" 2>/dev/null
  [[ -n $sim_pid ]] && kill "$sim_pid" 2>/dev/null
  wait 2>/dev/null
  "$root/tools/com-port" --arch="$tree" --build-dir="$build_dir" --unmap COM7 >/dev/null 2>&1
  rm -rf "$dl"
}
trap cleanup EXIT

echo "== the installed page list, $target_win\\DefaultFileList.txt"
tr -d '\r' <"$target/DefaultFileList.txt" | sed 's/^/    /'

mkdir -p "$dl/unpacked"
"$sim" --link="$dl/com" --unpack="$dl/unpacked" >"$dl/path" 2>"$dl/trace" &
sim_pid=$!
for _ in $(seq 100); do [[ -s $dl/path ]] && break; sleep 0.05; done
"$root/tools/com-port" --arch="$tree" --build-dir="$build_dir" COM7 "$dl/com" >/dev/null || { fail "no COM7"; exit 1; }

echo "== Download To KORVAN from the installed KorvanConfig (Web Pages tab shown by /WebPages)"
(cd "$target" && exec "$root/tools/wine-run" --arch="$tree" --build-dir="$build_dir" \
  "$target_win\\KorvanConfig.exe" /WebPages </dev/null >/dev/null 2>&1) &
config_pid=$!
drive wait-window "$window" 30 >/dev/null || { fail "no main window"; exit 1; }
drive set-text "$window" SerialPortCSpinEdit 7 >/dev/null
drive select "$window" MainPageControl "Web Pages" >/dev/null || fail "no Web Pages tab"
say "    pages listed: $(drive get-text "$window" FileListStringGrid 2>/dev/null | paste -sd' ')"
drive click "$window" DownloadButton >/dev/null
if drive wait-box Information 120 >/dev/null; then
  say "    $(drive box-text Information | tr '\r\n' '  ' | tr -s ' ')"
  drive answer-box Information OK >/dev/null
else
  fail "no completion message"
  drive get-text "$window" LogMemo | sed 's/^/    /'
fi
drive select "$window" MainPageControl General >/dev/null
drive get-text "$window" LogMemo | sed 's/^/    log: /'
drive click "$window" ExitButton >/dev/null
drive wait-gone "$window" 20 >/dev/null || fail "the window did not close"
wait "$config_pid" 2>/dev/null
config_pid=""

echo "== the module's pages against the installed ones"
for page in index.htm logo.gif network.htm status.cgi; do
  stored="$dl/unpacked/${page^^}"
  installed="$target/Pages/$page"
  case $page in
    *.gif) original=$(cat "$installed" | xxd -p) held=$(xxd -p <"$stored" 2>/dev/null) ;;
    *) original=$(tr -d '\r\n' <"$installed") held=$(cat "$stored" 2>/dev/null) ;;
  esac
  if [[ ! -f $stored ]]; then
    fail "the module holds no ${page^^}"
  elif [[ $held != "$original" ]]; then
    fail "${page^^} differs from the installed $page"
  else
    pass "the module holds ${page^^} ($(stat -c %s "$stored") bytes), equal to the installed $page"
  fi
done
if [[ -s $dl/unpacked/image.bin ]]; then
  cp "$dl/unpacked/image.bin" "$downloaded_image"
else
  fail "the module kept no image"
fi
[[ -e $target/WebPages.bin ]] && fail "WebPages.bin was left in the installation folder"
[[ -d $target/TempWebPges ]] && say "    the download left the folder TempWebPges in $target_win (the uninstall removes it)"
finish_checks "download of the installed pages"
