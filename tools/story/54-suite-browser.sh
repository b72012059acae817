#!/usr/bin/env bash
# The last step a user takes: the module serves the pages it received in the download (step
# 53) over HTTP, and a browser (Debian's chromium, headless) opens its start page, follows the
# page's links and pictures the start page. The installed VOKA.EXE first lists the image, as
# anyone handed an image file can look inside it.
#   KORVAN_SHOTS=DIR  where the picture goes (default build/$KORVAN_RUN_TREE/screenshots)
set -uo pipefail
source "$KORVAN_ROOT/tools/story/suite-package.sh"
source "$root/tests/support/browser.sh"

if [[ ! -s $downloaded_image ]]; then
  echo "-- no image from the download step: running it first"
  bash "$root/tools/story/53-suite-download.sh" >/dev/null
  [[ -s $downloaded_image ]] || { echo "FAILED: the download step left no image"; exit 1; }
fi
ensure_installed
browse=$(mktemp -d)
trap 'stop_serving; rm -rf "$browse"' EXIT

echo "== the image the module received, listed by the installed VOKA.EXE /l"
wine_run "$target_win\\VOKA.EXE" /l "$(win_path "$downloaded_image")" </dev/null | tr -d '\r' |
  sed 's/^/    /'
expect "VOKA.EXE /l exit code" "${PIPESTATUS[0]}" 0

echo "== the module serves it: korvan-sim --http --image"
serve_image "$downloaded_image" "$browse" || { fail "korvan-sim serves nothing"; cat "$browse/trace"; exit 1; }
say "    $served_url"

echo "== the start page in chromium (headless), and the pages it links to"
browse_start_page "$served_url" "$target/Pages" "$browse"
for picture in $(pictures_of "$browse/start.html"); do
  request=$(grep -oE "\"GET /$picture HTTP/1\.1\" 200 OK: [^,]*, image/.*" "$browse/trace" | head -1)
  [[ -n $request ]] && pass "the browser fetched the picture $picture: $request" ||
    fail "the browser did not get the picture $picture"
done
rm -f "$shots/suite-browser.png"
"$root/tools/headless-browser" --screenshot="$shots/suite-browser.png" --window-size=640,300 \
  "$served_url" >/dev/null
if [[ -s $shots/suite-browser.png ]]; then
  pass "picture of the start page: $shots/suite-browser.png ($(identify -format '%wx%h' "$shots/suite-browser.png"))"
else
  fail "no picture of the start page"
fi
stop_serving
echo "== the module's log of the browser's requests"
grep 'korvan-sim: http ' "$browse/trace" | sed 's/^korvan-sim: /    /'
finish_checks "the module's pages in the browser"
