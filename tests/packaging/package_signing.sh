#!/usr/bin/env bash
# The suite's package is signed: tools/build-package lays it out from the tree's programs and
# signs every program in it, with the build's test certificate by default, or with a
# certificate named by the environment; tools/sign-programs --check finds a program that is
# unsigned or whose signed bytes were changed. A certificate that cannot be used stops the
# package step.
#
#   package_signing.sh TREE
set -uo pipefail

tree=$1
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
pass() { echo "ok: $1"; }
fail() { echo "FAILED: $1"; failures=$((failures + 1)); }
expect() {
  if [[ $2 == "$3" ]]; then pass "$1: $2"; else fail "$1: got '$2', expected '$3'"; fi
}
test_cert="$root/build/$tree/signing/test-signing.crt"
# No certificate from the caller's environment.
unset KORVAN_SIGN_PKCS12 KORVAN_SIGN_CERT KORVAN_SIGN_KEY KORVAN_SIGN_PASSWORD KORVAN_SIGN_CA \
  KORVAN_SIGN_TIMESTAMP

# The signer of a program, as osslsigncode verify reports it against CA_FILE; "" when the
# signature does not check.
signer() {
  osslsigncode verify -CAfile "$2" -in "$1" 2>/dev/null |
    awk '/Signature verification: ok/ { ok = 1 } /Subject:/ && !s { s = $0 } END { if (ok) print s }' |
    sed 's/^[[:space:]]*Subject: //'
}
programs() { find "$1" -type f -iname '*.exe' | sort; }

echo "== the package, signed with the build's test certificate"
dist="$work/dist"
if "$root/tools/build-package" "$tree" "$dist" >"$work/out" 2>&1; then
  pass "build-package signed the package"
else
  fail "build-package: $(tail -3 "$work/out")"
fi
count=0
while IFS= read -r program; do
  count=$((count + 1))
  expect "signer of ${program#"$dist"/}" "$(signer "$program" "$test_cert")" \
    "/CN=Korvan Test Signing/O=Korvan"
done < <(programs "$dist")
expect "programs in the package" "$count" 4

echo "== a program without a signature, and one changed after signing"
check_copy() {
  local what=$1 copy="$work/check"
  rm -rf "$copy"
  cp -r "$dist" "$copy"
  "$2" "$copy"
  if "$root/tools/sign-programs" --check "$copy" "$root/build/$tree/signing" >"$work/check.out" 2>&1; then
    fail "$what: the check passed"
  else
    expect "$what" "$(grep 'no valid signature' "$work/check.out")" \
      "sign-programs: no valid signature: $3"
  fi
}
add_unsigned() { cp "$root/build/$tree/setup_check/SetupCheck.exe" "$1/SetupCheck.exe"; }
change_byte() { printf 'X' | dd of="$1/VOKA.EXE" bs=1 seek=4096 conv=notrunc 2>/dev/null; }
check_copy "unsigned program" add_unsigned SetupCheck.exe
check_copy "changed program" change_byte VOKA.EXE

echo "== a certificate of the caller's: PKCS#12 with a password, certificate and key"
openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=Korvan Release Test/O=Korvan" \
  -addext "extendedKeyUsage=codeSigning" -keyout "$work/release.key" -out "$work/release.crt" \
  >/dev/null 2>&1
openssl pkcs12 -export -inkey "$work/release.key" -in "$work/release.crt" \
  -passout pass:'open sesame' -out "$work/release.p12" >/dev/null 2>&1
# package_with NAME=VALUE...: build-package under those variables; its exit code.
package_with() {
  rm -rf "$work/dist2"
  env "$@" KORVAN_SIGN_CA="$work/release.crt" "$root/tools/build-package" "$tree" "$work/dist2" \
    >"$work/out2" 2>&1
}
if package_with KORVAN_SIGN_PKCS12="$work/release.p12" KORVAN_SIGN_PASSWORD='open sesame'; then
  expect "signer with the PKCS#12 file" "$(signer "$work/dist2/Setup.exe" "$work/release.crt")" \
    "/CN=Korvan Release Test/O=Korvan"
else
  fail "build-package with a PKCS#12 file: $(tail -3 "$work/out2")"
fi
if package_with KORVAN_SIGN_CERT="$work/release.crt" KORVAN_SIGN_KEY="$work/release.key"; then
  expect "signer with certificate and key" "$(signer "$work/dist2/UnInstall.exe" "$work/release.crt")" \
    "/CN=Korvan Release Test/O=Korvan"
else
  fail "build-package with certificate and key: $(tail -3 "$work/out2")"
fi

echo "== a certificate that cannot be used stops the package"
refused() {
  local what=$1 wanted=$2
  shift 2
  if package_with "$@"; then
    fail "$what: build-package succeeded"
  else
    grep -q -- "$wanted" "$work/out2" && pass "$what: $wanted" ||
      fail "$what: no '$wanted' in: $(tail -2 "$work/out2")"
  fi
}
refused "wrong password" "cannot sign" \
  KORVAN_SIGN_PKCS12="$work/release.p12" KORVAN_SIGN_PASSWORD=wrong
refused "certificate without key" "KORVAN_SIGN_CERT and KORVAN_SIGN_KEY go together" \
  KORVAN_SIGN_CERT="$work/release.crt"
refused "missing PKCS#12 file" "no file" KORVAN_SIGN_PKCS12="$work/none.p12"

if [[ $failures -gt 0 ]]; then
  echo "package signing: $failures failed"
  exit 1
fi
echo "package signing: all passed"
