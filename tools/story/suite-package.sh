# Shared by the steps that install the suite from its own package (tools/story/5N-*.sh): where
# the package, the installation and the step's files are, and what a step needs before it runs
# alone. Sourced, not run (tools/main-job runs only the numbered scripts). A test runs steps in
# another place with:
#   KORVAN_SUITE_DIR=WINPATH   the installation folder (default C:\Program Files\Korvan, the
#                              script's own), given to Setup with /DIR=
#   KORVAN_SUITE_DIST=DIR      the package (default dist/)
#   KORVAN_SUITE_WORK=DIR      what the steps hand on (default build/story/suite-package)
root=${KORVAN_ROOT:?}
tree=${KORVAN_RUN_TREE:?}
arch=$tree
build_dir="$root/build/$tree"
driver="$build_dir/tools/uidriver/uidriver.exe"
story=--story
source "$root/tests/support/e2e.sh"

shots=${KORVAN_SHOTS:-$build_dir/screenshots}
sim="$root/build/host/module_sim/korvan-sim"
dist=${KORVAN_SUITE_DIST:-$root/dist}
drive_c="$build_dir/wineprefix/drive_c"
product="Korvan Suite"
entry="HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product"
target_win=${KORVAN_SUITE_DIR:-'C:\Program Files\Korvan'}
target_rest=${target_win#[Cc]:\\}
target="$drive_c/${target_rest//\\//}"
# What the steps hand on to the next one: the prefix before the installation, and the image
# the module received in the download.
work=${KORVAN_SUITE_WORK:-$root/build/story/suite-package}
before="$work/before.snapshot"
downloaded_image="$work/downloaded.bin"
mkdir -p "$work" "$shots"
# The user's desktop: in a Wine prefix often a link into the Linux home, which the prefix
# snapshot does not follow, so the desktop shortcut is checked by name.
desktop_link="$drive_c/users/$(whoami)/Desktop/KorvanConfig.lnk"
start_menu="$drive_c/users/$(whoami)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Korvan Suite"

# The Windows form of a Linux path, as Wine's Z: drive shows it.
win_path() { echo "Z:$(realpath -m "$1")" | tr / '\\'; }

# The package from this tree, unless a step before built it.
ensure_package() {
  [[ -f $dist/Setup.txt && -f $dist/Setup.exe ]] || "$root/tools/build-package" "$tree"
}

# The prefix before the installation, unless a step before took it.
ensure_before_snapshot() {
  [[ -s $before ]] && return 0
  if [[ -e $target ]]; then
    echo "FAILED: $target_win is there already, so no snapshot of the prefix without the suite"
    exit 1
  fi
  echo "-- snapshot of the Wine prefix before the installation"
  prefix_snapshot "$before"
}

# install_silently [SWITCH...]: the package's Setup.exe with /VERYSILENT and /DIR= the
# installation folder (and the switches given), run from outside the prefix as from a separate
# medium, as a deployment tool runs it; prints Setup's exit code and fails on a non-zero one.
install_silently() {
  local code
  code=$(run_windows_command "\"$(win_path "$dist/Setup.exe")\" /VERYSILENT /DIR=\"$target_win\" $*" 300)
  expect "silent Setup's exit code" "$code" 0
  [[ $code == 0 ]]
}

# A step that needs the suite installed installs it silently when a step before did not.
ensure_installed() {
  [[ -f $target/UnInstall.exe ]] && return 0
  ensure_package
  ensure_before_snapshot
  echo "-- the suite is not installed: installing it silently first"
  install_silently || exit 1
}

# The installed suite's files, relative to the target directory.
installed_files=(KorvanConfig.exe VOKA.EXE "KORVAN-DORI VOZEREDAD.htm" DefaultConfig.txt
                 DefaultFileList.txt Pages/index.htm Pages/logo.gif Pages/network.htm
                 Pages/status.cgi UnInstall.exe UnInstall.txt Setup.log)

# What the package keeps on purpose after its uninstall: the company's key under Software, left
# empty when the product's keys below it go, because other products of the company share it,
# and Windows' ARPCache key, which the uninstall entry's creation leaves behind. Prints the
# lines of the difference that are anything else.
unexpected_leftovers() {
  grep -v -e '^$' \
    -e '^> system.reg: \[Software\\\\Korvan\]$' \
    -e '^> user.reg: \[Software\\\\Korvan\]$' \
    -e '^> system.reg: \[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Management\\\\ARPCache\]$' \
    <<<"$1"
  return 0
}
