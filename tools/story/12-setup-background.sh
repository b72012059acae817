#!/usr/bin/env bash
# Setup's background window, copy bar and billboards: a package that asks for them installed
# through the wizard and silently (checked by the end-to-end script), then pictured: the
# background with the wizard in front, the copy bar with a picture billboard and with a text
# billboard, and the Complete page.
#   KORVAN_SHOTS=DIR  where the pictures go (default build/$KORVAN_RUN_TREE/screenshots)
set -euo pipefail
root=${KORVAN_ROOT:?}
tree=${KORVAN_RUN_TREE:?}
build="$root/build/$tree"
shots=${KORVAN_SHOTS:-$build/screenshots}
setup="$build/setup/Setup.exe"
driver="$build/tools/uidriver/uidriver.exe"
e2e="$root/tests/setup/e2e/background_e2e.sh"

echo "== the background window, the copy bar and billboards, driven from outside"
bash "$e2e" "$tree" "$build" "$setup" "$driver" --story

echo "== pictures"
package=$(KORVAN_BACKGROUND_PACKAGE_ONLY=1 bash "$e2e" "$tree" "$build" "$setup" "$driver")
mkdir -p "$shots"
w=SDialogForm
# Items change every two seconds: the first shot catches the picture, the second the text.
"$root/tools/screenshot" --arch="$tree" --build-dir="$build" --window=$w --wait=1 \
  --shot="$shots/setup-background.png" \
  --drive="click $w NextButton" --drive="wait-window BillboardForm 30" \
  --shot="$shots/setup-billboard-picture.png" --pause=1 \
  --shot="$shots/setup-billboard-text.png" \
  --drive="wait-window $w 60" --drive="wait-text $w NextButton '&Finish' 30" \
  --shot="$shots/setup-background-complete.png" \
  --drive="click $w NextButton" --drive="wait-gone SMainForm 30" \
  "$shots/setup-background-after.png" "$package/Setup.exe"
rm -rf "$package" "$(dirname "$package")/Korvan Billboard Target"
