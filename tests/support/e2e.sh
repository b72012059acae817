# Shared by the end-to-end scripts: running programs of a build tree's Wine prefix, driving
# their windows, and counting checks. Source it after setting arch, build_dir, driver, root
# and story (--story or empty).

prefix_args=(--arch="$arch" --build-dir="$build_dir")
failures=0

wine_run() { "$root/tools/wine-run" "${prefix_args[@]}" "$@"; }
drive() { wine_run "$driver" "$@" | tr -d '\r'; }
say() { [[ $story == --story ]] && echo "$@"; return 0; }
pass() { echo "ok: $1"; }
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
expect() {
  local what=$1 got=$2 wanted=$3
  if [[ $got == "$wanted" ]]; then pass "$what: $got"; else fail "$what: got '$got', expected '$wanted'"; fi
}
# Windows line ends for the files the programs read.
write_crlf() { sed 's/$/\r/' >"$1"; }

# Exit 77 (skipped) when this machine cannot run the tree's programs.
skip_unless_runnable() {
  wine_run cmd.exe /c exit 0 >/dev/null 2>&1
  if [[ $? -eq 125 ]]; then
    echo "this machine cannot run the $arch tree's programs: skipped"
    exit 77
  fi
}

# The closing line and exit code: $1 names the script's checks.
finish_checks() {
  if [[ $failures -gt 0 ]]; then
    echo "$1: $failures failed"
    exit 1
  fi
  echo "$1: all passed"
}
