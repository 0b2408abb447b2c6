# Helpers for the headless end-to-end scripts. Each script is run by CTest as
# `bash script.sh path/to/skystunt` (this file is sourced, not run) and fails on the first mismatch.
set -euo pipefail
GAME="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# expect_eq ACTUAL EXPECTED WHAT
expect_eq() {
  if [[ "$1" != "$2" ]]; then
    printf 'FAIL: %s\n--- expected\n%s\n--- got\n%s\n' "$3" "$2" "$1" >&2
    exit 1
  fi
}
