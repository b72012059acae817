#!/usr/bin/env bash
# Each build of VOKA reads the other's image: VOKA.exe (under Wine) and voka (Linux, the host
# tree's) pack the sample pages; each lists and writes out the image the other made, and every
# page written equals its source (text pages less their CR and LF bytes).
#
#   voka_cross_test.sh ARCH BUILD_DIR VOKA_EXE HOST_VOKA
# Exit 77 (skipped) when voka has not been built in the host tree.
set -uo pipefail

arch=$1
build_dir=$2
voka_exe=$3
voka=$4
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
pages="$root/packaging/sample-pages"

if [[ ! -x $voka ]]; then
  echo "voka is not built at $voka (build the host tree first): skipped"
  exit 77
fi

failures=0
pass() { echo "ok: $1"; }
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
win_path() { echo "Z:$(realpath -m "$1")" | tr / '\\'; }
wine_voka() { "$root/tools/wine-run" --arch="$arch" --build-dir="$build_dir" "$voka_exe" "$@" </dev/null | tr -d '\r'; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

wine_voka "$(win_path "$pages")" "$(win_path "$work/wine.bin")" >/dev/null
[[ ${PIPESTATUS[0]} == 0 ]] || fail "VOKA.exe could not pack the sample pages"
"$voka" "$pages" "$work/native.bin" >/dev/null || fail "voka could not pack the sample pages"

echo "== VOKA.exe /l of voka's image"
wine_voka /l "$(win_path "$work/native.bin")" | tee "$work/wine-list.txt" | sed 's/^/    /'
echo "== voka /l of VOKA.exe's image"
"$voka" /l "$work/wine.bin" | tee "$work/native-list.txt" | sed 's/^/    /'
# The listings differ only in the file name they print first.
if diff <(tail -n +2 "$work/wine-list.txt") <(tail -n +2 "$work/native-list.txt") >/dev/null &&
   [[ $(wc -l <"$work/wine-list.txt") -eq 6 ]]; then
  pass "both list the same 4 pages"
else
  fail "the listings differ"
fi

wine_voka /x "$(win_path "$work/native.bin")" "$(win_path "$work/from-native")" >/dev/null
[[ ${PIPESTATUS[0]} == 0 ]] || fail "VOKA.exe /x of voka's image failed"
"$voka" -x "$work/wine.bin" "$work/from-wine" >/dev/null || fail "voka -x of VOKA.exe's image failed"
for page in "$pages"/*; do
  name=$(basename "$page")
  stored=${name^^}
  case $stored in
    *HTM*|*CGI*) tr -d '\r\n' <"$page" >"$work/expected" ;;
    *) cp "$page" "$work/expected" ;;
  esac
  for from in from-native from-wine; do
    if cmp -s "$work/expected" "$work/$from/$stored"; then
      pass "$from/$stored equals $name"
    else
      fail "$from/$stored differs from $name"
    fi
  done
done

if [[ $failures -gt 0 ]]; then
  echo "voka cross test: $failures failed"
  exit 1
fi
echo "voka cross test: all passed"
