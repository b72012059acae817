#!/usr/bin/env bash
# The suite's own installation package: tools/build-package lays out dist/ from this tree's
# programs and the packaging files, and names any file the script needs that is missing.
set -euo pipefail
source "$KORVAN_ROOT/tools/story/suite-package.sh"

echo "== the suite's installation package in dist/"
"$root/tools/build-package" "$tree"
(cd "$dist" && find . -type f | sort | while IFS= read -r file; do
  printf '    %-32s %8d bytes\n' "${file#./}" "$(stat -c %s "$file")"
done)
echo "-- Setup.txt"
tr -d '\r' <"$dist/Setup.txt" | grep -v -e '^//' -e '^$' | sed 's/^/    /'
