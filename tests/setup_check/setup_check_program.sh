#!/usr/bin/env bash
# setup-check as a program: its exit codes (0 no error, 1 errors, 2 unreadable package), its
# text and JSON outputs, and the UnInstall.txt it writes with --uninstall-txt.
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() { if [[ $2 == "$3" ]]; then echo "ok: $1"; else echo "FAILED: $1: got '$2', expected '$3'"; failures=$((failures + 1)); fi; }

mkdir -p "$work/good" "$work/bad"
printf 'SET_PROG_NAME(Demo)\r\nSET_TARGET_DIR(C:\\Demo)\r\nSET_CREATE_UNINSTALL\r\nSET_GROUP_DATA(A|1|1|1|1|a|1)\r\nSET_SUB_DIR(<Application Folder>)\r\nSET_COPY_FILES(a.txt)\r\n' >"$work/good/Setup.txt"
printf 'a\r\n' >"$work/good/a.txt"
printf 'MZ' >"$work/good/UnInstall.exe"
printf 'SET_PROG_NAME(Demo)\r\nSET_WHATEVER(1)\r\n' >"$work/bad/Setup.txt"

"$check" "$work/good" >"$work/out" 2>&1
expect "clean package exit code" "$?" 0
expect "clean package summary" "$(tail -1 "$work/out")" "setup-check: 0 errors, 0 warnings"

"$check" "$work/bad" >"$work/out" 2>&1
expect "package with an error exit code" "$?" 1
expect "the error line" "$(head -1 "$work/out" | cut -d' ' -f1-2)" "Setup.txt:2: error:"

"$check" "$work/none" >"$work/out" 2>&1
expect "unreadable package exit code" "$?" 2
"$check" --frobnicate "$work/good" >"$work/out" 2>&1
expect "wrong command line exit code" "$?" 2

"$check" --json --plan "$work/bad" >"$work/json"
expect "JSON exit code" "$?" 1
if command -v python3 >/dev/null; then
  expect "JSON findings" "$(python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(d["errors"], d["findings"][0]["line"], d["findings"][0]["code"], "plan" in d)' "$work/json")" \
    "1 2 unknown-command True"
fi

"$check" --target 'D:\Apps\Demo' --uninstall-txt "$work/UnInstall.txt" "$work/good" >/dev/null
expect "--uninstall-txt exit code" "$?" 0
expect "planned UnInstall.txt lines end in CR LF" "$(grep -c $'\r$' "$work/UnInstall.txt")" "$(wc -l <"$work/UnInstall.txt")"
expect "planned record of the copied file" "$(grep -c 'REMOVE_FILE(D:\\Apps\\Demo\\a.txt);' "$work/UnInstall.txt")" 1

[[ $failures -eq 0 ]] && echo "setup-check program: all passed" || { echo "setup-check program: $failures failed"; exit 1; }
