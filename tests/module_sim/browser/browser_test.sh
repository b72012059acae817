#!/usr/bin/env bash
# A real browser (Debian's chromium, headless) opens the start page that korvan-sim serves from
# the sample pages packed by voka, and follows what the page itself holds: its links, each
# opened in the browser, and its picture, which must have loaded (the screenshot shows no
# broken-picture marker, while a module whose image lacks the picture shows one).
#   browser_test.sh KORVAN_SIM VOKA SOURCE_DIR
# Exit 77 (skipped) where chromium is not installed.
set -uo pipefail
sim=$1
voka=$2
root=$3
pages="$root/packaging/sample-pages"

if ! command -v chromium >/dev/null; then
  echo "chromium is not installed: browser test skipped (tools/install-deps installs it)"
  exit 77
fi
command -v convert >/dev/null || { echo "FAILED: convert (imagemagick) is missing"; exit 1; }

failures=0
pass() { echo "ok: $1"; }
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
source "$root/tests/support/browser.sh"

work=$(mktemp -d)
trap 'stop_serving; rm -rf "$work"' EXIT

"$voka" "$pages" "$work/pages.bin" >/dev/null || { echo "FAILED: voka could not pack $pages"; exit 1; }
serve_image "$work/pages.bin" "$work" || { echo "FAILED: korvan-sim serves nothing"; cat "$work/trace"; exit 1; }
echo "== the module serves the sample pages at $served_url; the start page in the browser"
browse_start_page "$served_url" "$pages" "$work"

pictures=$(pictures_of "$work/start.html")
[[ -n $pictures ]] || fail "the start page holds no picture"
"$root/tools/headless-browser" --screenshot="$work/start.png" --window-size=640,400 "$served_url" \
  >/dev/null || fail "no screenshot of the start page"
read -r with_top with_height <<<"$(ink_box "$work/start.png")"
for picture in $pictures; do
  request=$(grep -oE "\"GET /$picture HTTP/1\.1\" 200 OK: [^,]*, image/.*" "$work/trace" | head -1)
  [[ -n $request ]] && pass "the browser fetched $picture: $request" ||
    fail "the browser did not get $picture as a picture"
done
stop_serving

echo "== the same pages without their picture, for comparison"
mkdir "$work/nologo"
cp "$pages"/* "$work/nologo/"
for picture in $pictures; do rm -f "$work/nologo/$picture"; done
"$voka" "$work/nologo" "$work/nologo.bin" >/dev/null || fail "voka could not pack $work/nologo"
serve_image "$work/nologo.bin" "$work" || fail "korvan-sim serves nothing"
"$root/tools/headless-browser" --screenshot="$work/nologo.png" --window-size=640,400 "$served_url" \
  >/dev/null || fail "no screenshot of the start page without its picture"
read -r without_top _ <<<"$(ink_box "$work/nologo.png")"
echo "    first drawn row: ${with_top:-none} with the picture, ${without_top:-none} without it"
# A picture that loaded draws nothing (the sample's is a transparent pixel) above the heading;
# one that did not shows the broken-picture marker and its alternative text there.
if [[ -n $with_top && -n $with_height && -n $without_top && $with_top -gt $((without_top + 10)) ]]; then
  pass "the picture loaded: no broken-picture marker above the heading (which is drawn, $with_height rows)"
else
  fail "the start page shows a broken picture, or nothing"
fi

if [[ $failures -gt 0 ]]; then
  echo "browser test: $failures failed"
  exit 1
fi
echo "browser test: all passed"
