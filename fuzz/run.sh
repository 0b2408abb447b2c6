#!/usr/bin/env bash
# Runs one fuzz target for SECONDS from its seed corpus and prints one line:
#   fuzz TARGET: EXECS runs in SECONDS s, EXECS_PER_SEC/s, N new inputs, findings: K
# New inputs and findings go to OUT (a fresh temporary folder unless given;
# it is removed again when nothing was found). Exits 1 on a finding.
# Usage: fuzz/run.sh BUILD_DIR TARGET SECONDS [OUT]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?usage: fuzz/run.sh BUILD_DIR TARGET SECONDS [OUT]}"
target="${2:?target}"
seconds="${3:?seconds}"
out="${4:-}"
keep=1
if [[ -z "$out" ]]; then
  out="$(mktemp -d "${TMPDIR:-/tmp}/skystunt-fuzz-$target-XXXXXX")"
  keep=0
fi
mkdir -p "$out/corpus" "$out/findings"
# The targets keep their scratch files (a data directory, the prefs file of
# each input) under TMPDIR: a folder of this run's own, memory-backed where
# possible so the disk stays out of the measurement, removed at the end
# (libFuzzer exits without running the targets' clean-up).
scratchRoot=/tmp
[[ -d /dev/shm && -w /dev/shm ]] && scratchRoot=/dev/shm
scratch="$(mktemp -d "$scratchRoot/skystunt-fuzz-scratch-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
args=(-max_total_time="$seconds" -print_final_stats=1 -timeout=20 -rss_limit_mb=4096
      -artifact_prefix="$out/findings/")
[[ -f "$here/$target.dict" ]] && args+=(-dict="$here/$target.dict")
log="$out/log.txt"
status=0
TMPDIR="$scratch" "$build/fuzz/${target}_fuzzer" "${args[@]}" "$out/corpus" "$here/corpus/$target" >"$log" 2>&1 || status=$?
stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -1; }
findings=$(find "$out/findings" -type f | wc -l)
echo "fuzz $target: $(stat number_of_executed_units) runs in $seconds s, $(stat average_exec_per_sec)/s," \
  "$(stat new_units_added) new inputs, findings: $findings"
if ((status != 0 || findings > 0)); then
  grep -E "ERROR|runtime error|SUMMARY|fuzzer: |^preferences: |^level |^    #[0-9] " "$log" | head -40 || true
  echo "fuzz $target: FAILED (exit $status); log and inputs in $out"
  exit 1
fi
((keep)) || rm -rf "$out"
