#!/usr/bin/env bash
# Figures of the browser build, for the benchmark table (same line format as
# tools/process_figures.sh):
#  - classic level 100 simulated headless by the WebAssembly build under node
#    against the native executable, in alternating runs: game seconds per
#    wall second of the wasm build over the native one's;
#  - the page's download: index.html, .js, .wasm and .data as the server
#    sends them (their brotli copies; gzip where there is none);
#  - the first frame in headless Chromium, from navigation start;
#  - the page as a phone's app (tools/web_app_figures.js): first and repeat
#    visit transfer, and frames per second per graphics preset at 844x390.
# Usage: tools/web_figures.sh path/to/native/skystunt [build-web] [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
GAME="$1"
SITE="${2:-$root/build-web}"
RUNS="${3:-3}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
[[ -f "$SITE/node/skystunt.js" ]] || "$root/scripts/web" node >&2
[[ -f "$SITE/index.html" ]] || "$root/scripts/web" build >&2
# Old Emscripten output loads its .wasm with fetch() when node has one; node
# reads a path, not a URL, so the file system way is kept.
WASM=(node --no-experimental-fetch "$SITE/node/skystunt.js")

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
ms_of() {
  rm -rf "$WORK/d"
  local t0 t1
  t0=$(date +%s%N)
  "$@" --headless --data-dir "$WORK/d" --eval "$SIM" >/dev/null 2>&1
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000000))
}

# The same simulated game time in both; a run without it measures start-up,
# which is taken off so the figure is the simulation's alone.
SECONDS_SIM=120
for sim in 0 "$SECONDS_SIM"; do
  SIM="level play 100; autopilot on; wait $sim"
  for _ in $(seq 1 "$RUNS"); do
    echo "$(ms_of "$GAME")" >>"$WORK/native-$sim"
    echo "$(ms_of "${WASM[@]}")" >>"$WORK/wasm-$sim"
  done
done
n0=$(median <"$WORK/native-0") n1=$(median <"$WORK/native-$SECONDS_SIM")
w0=$(median <"$WORK/wasm-0") w1=$(median <"$WORK/wasm-$SECONDS_SIM")
awk -v n=$((n1 - n0)) -v w=$((w1 - w0)) -v s=$SECONDS_SIM 'BEGIN {
  n = n < 1 ? 1 : n; w = w < 1 ? 1 : w
  printf "level 100 simulation, native, game s per wall s\t%.1f\tx\t1\thigher\n", s * 1000 / n
  printf "level 100 simulation, wasm under node, game s per wall s\t%.1f\tx\t1\thigher\n", s * 1000 / w
  printf "level 100 simulation, wasm under node vs native\t%.2f\tx\t0.75\thigher\n", n / w
}'

bytes=0
for f in index.html $(cd "$SITE" && ls skystunt.*.js skystunt.*.wasm skystunt.*.data 2>/dev/null | grep -v '\.\(gz\|br\)$'); do
  if [[ -f "$SITE/$f.br" ]]; then bytes=$((bytes + $(wc -c <"$SITE/$f.br")))
  else bytes=$((bytes + $(gzip -9c "$SITE/$f" | wc -c))); fi
done
awk -v b=$bytes 'BEGIN { printf "browser download, compressed as served\t%.2f\tMB\t2.5\tlower\n", b / 1048576 }'

if [[ -d "$root/tests/web/node_modules/playwright-core" ]] && command -v chromium >/dev/null; then
  ms=$(node "$root/tools/web_first_frame.js" "$SITE" "$RUNS")
  printf 'first frame in headless Chromium, from navigation\t%s\tms\t5000\tlower\n' "$ms"
  node "$root/tools/web_app_figures.js" "$SITE"
fi
