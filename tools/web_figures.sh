#!/usr/bin/env bash
# Figures of the browser build, for the benchmark table (same line format as
# tools/process_figures.sh, tools/figure_rows.bash):
#  - classic level 100 simulated headless by the WebAssembly build under node
#    against the native executable, in alternating runs: game seconds per
#    wall second of the wasm build over the native one's. The goal's rows
#    time two more plays of the level after a first one: node compiles most
#    wasm functions with its quick baseline compiler first and swaps in
#    optimised code only once they have run enough, and the first 120 s
#    (about 0.2 s of wall time) are mostly that warm-up, which a player sees
#    once in the first second of a session. The first play's own ratio is
#    shown beside them as a figure;
#  - the page's download: index.html, .js, .wasm and .data as the server
#    sends them (their brotli copies; gzip where there is none);
#  - the first frame in headless Chromium, from navigation start;
#  - the page as a phone's app (tools/web_app_figures.js): first and repeat
#    visit transfer, and frames per second per graphics preset at 844x390.
# Every timed run must exit 0 and print the end of its simulation; a run that
# fails (a crashing wasm build reads as a fast one otherwise) gives its rows
# no figure, says why, and the exit status is 1. So does a missing build or
# test library.
# Usage: tools/web_figures.sh path/to/native/skystunt [build-web] [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/tools/figure_rows.bash"
GAME="$1"
SITE="${2:-$root/build-web}"
RUNS="${3:-3}"
WORK="$(mktemp -d)"
cleanup() {
  local status=$? rc=0
  rm -rf "$WORK"
  rows_at_exit "$status" || rc=$?
  exit "$rc"
}
trap cleanup EXIT

SIM_NATIVE='level 100 simulation, native, game s per wall s'
SIM_WASM='level 100 simulation, wasm under node, game s per wall s'
SIM_RATIO='level 100 simulation, wasm under node vs native'
SIM_COLD='first play of level 100 (wasm still compiling), wasm vs native'
DOWNLOAD='browser download, compressed as served'
FIRST_FRAME='first frame in headless Chromium, from navigation'
row "$SIM_NATIVE" x 1 higher
row "$SIM_WASM" x 1 higher
row "$SIM_RATIO" x 0.75 higher
row "$SIM_COLD" x - higher
row "$DOWNLOAD" MB 2.5 lower
row "$FIRST_FRAME" ms 5000 lower

[[ -f "$SITE/node/skystunt.js" ]] || "$root/scripts/web" node >&2
[[ -f "$SITE/index.html" ]] || "$root/scripts/web" build >&2
# Old Emscripten output loads its .wasm with fetch() when node has one; node
# reads a path, not a URL, so the file system way is kept.
WASM=(node --no-experimental-fetch "$SITE/node/skystunt.js")

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
# ms_of LABEL COMMAND...: milliseconds of one run of $SIM; nothing (and the
# reason in $WORK/failed) when the run fails or does not reach the end of
# its simulation.
ms_of() {
  local label="$1" t0 t1 rc=0
  shift
  rm -rf "$WORK/d"
  t0=$(date +%s%N)
  "$@" --headless --data-dir "$WORK/d" --eval "$SIM; echo sim-done; quit" >"$WORK/out" 2>"$WORK/err" || rc=$?
  t1=$(date +%s%N)
  if ((rc != 0)) || ! grep -qx sim-done "$WORK/out"; then
    echo "a run of the $label build exited with status $rc ($(last_words "$WORK/err"))" >"$WORK/failed"
    return
  fi
  echo $(((t1 - t0) / 1000000))
}

# The same simulated game time in both; a run without it measures start-up,
# which is taken off so the figure is the simulation's alone. Each play is
# 120 s from a fresh load of the level (the autopilot's car leaves level 100
# a little after that outside a level run). Runs of 0, 1 and 3 plays: the
# first play is the cold figure, the two after it the goal's.
SECONDS_SIM=120
PLAY="level play 100; autopilot on; wait $SECONDS_SIM"
for plays in 0 1 3; do
  SIM="level play 100; autopilot on; wait 0"
  for ((p = 0; p < plays; ++p)); do SIM+="; $PLAY"; done
  for _ in $(seq 1 "$RUNS"); do
    [[ -e "$WORK/failed" ]] && break 2
    ms_of native "$GAME" >>"$WORK/native-$plays"
    [[ -e "$WORK/failed" ]] && break 2
    ms_of wasm "${WASM[@]}" >>"$WORK/wasm-$plays"
  done
done
if [[ -e "$WORK/failed" ]]; then
  for r in "$SIM_NATIVE" "$SIM_WASM" "$SIM_RATIO" "$SIM_COLD"; do not_measured "$r" "$(cat "$WORK/failed")"; done
else
  # ms_between BUILD FROM TO: the median wall ms the plays FROM..TO took.
  ms_between() {
    local d=$(($(median <"$WORK/$1-$3") - $(median <"$WORK/$1-$2")))
    echo $((d >= 1 ? d : 1))
  }
  n=$(ms_between native 1 3) w=$(ms_between wasm 1 3)
  figure "$SIM_NATIVE" "$(awk -v n=$n -v s=$((2 * SECONDS_SIM)) 'BEGIN { printf "%.1f", s * 1000 / n }')"
  figure "$SIM_WASM" "$(awk -v w=$w -v s=$((2 * SECONDS_SIM)) 'BEGIN { printf "%.1f", s * 1000 / w }')"
  figure "$SIM_RATIO" "$(awk -v n=$n -v w=$w 'BEGIN { printf "%.2f", n / w }')"
  figure "$SIM_COLD" "$(awk -v n="$(ms_between native 0 1)" -v w="$(ms_between wasm 0 1)" 'BEGIN { printf "%.2f", n / w }')"
fi

bytes=0 missing=""
for f in index.html skystunt.js skystunt.wasm skystunt.data; do
  # The published name of the game's files carries their hash; a folder
  # built without publishing has the plain names.
  if [[ "$f" != index.html ]]; then
    hashed="$(cd "$SITE" && compgen -G "skystunt.*.${f#skystunt.}" | head -n1 || true)"
    f="${hashed:-$f}"
  fi
  if [[ -n "$f" && -s "$SITE/$f.br" ]]; then
    bytes=$((bytes + $(wc -c <"$SITE/$f.br")))
  elif [[ -n "$f" && -s "$SITE/$f" ]]; then
    bytes=$((bytes + $(gzip -9c "$SITE/$f" | wc -c)))
  else
    missing="$missing ${f:-a game file}"
  fi
done
if [[ -n "$missing" ]]; then
  not_measured "$DOWNLOAD" "not in $SITE:$missing"
else
  figure "$DOWNLOAD" "$(awk -v b=$bytes 'BEGIN { printf "%.2f", b / 1048576 }')"
fi

if [[ ! -d "$root/tests/web/node_modules/playwright-core" ]]; then
  not_measured "$FIRST_FRAME" "no playwright-core in tests/web/node_modules (run npm ci in tests/web)"
elif ! command -v "${SKY_CHROMIUM:-chromium}" >/dev/null; then
  not_measured "$FIRST_FRAME" "no chromium (scripts/install-deps installs it)"
elif ms=$(node "$root/tools/web_first_frame.js" "$SITE" "$RUNS" 2>"$WORK/err"); then
  figure "$FIRST_FRAME" "$ms"
  node "$root/tools/web_app_figures.js" "$SITE" || echo "web figures: no figures of the page as an app" >&2
else
  not_measured "$FIRST_FRAME" "headless Chromium failed ($(last_words "$WORK/err"))"
fi
