#!/usr/bin/env bash
# Figures of the real executable, for the benchmark table: start-up from
# process start to the first "Splash" frame, and peak resident memory on a
# level 100 run, headless and in a window (under Xvfb); in a window also the
# draw calls and triangles of that run, and the main thread's CPU time per
# frame for the update plus the render submission (the F3 overlay's cpu
# line). Prints one line per figure in the
# format bench/main.cpp reads from SKY_BENCH_EXTRA (tools/figure_rows.bash).
# A run that fails (a non-zero exit, a crash, no first frame, no figures in
# its output) gives no figure: its row says why, and the exit status is 1.
# Usage: tools/process_figures.sh path/to/skystunt [runs]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/figure_rows.bash"
GAME="$1"
RUNS="${2:-7}"
WORK="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  local status=$?
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$WORK"
  local rc=0
  rows_at_exit "$status" || rc=$?
  exit "$rc"
}
trap cleanup EXIT

row 'start-up to first Splash frame, headless' ms 250 lower
row 'peak memory, level 100 run, headless' MB 200 lower
row 'start-up to first Splash frame, windowed' ms 1000 lower
row 'peak memory, level 100 run, windowed' MB 180 lower
row 'draw calls, level 100 run, windowed' n 300 lower
row 'triangles, level 100 run, windowed' n 250000 lower
# The CPU goals are 1.25 times the figures of the game before its world got
# its looks (commit 3b339c1: 8.22 ms a frame, 7.74 ms of it the render
# submission, best of 3 under llvmpipe on the 15-core build machine); a
# slower machine measures more for both.
row 'CPU per frame, update + render submission, level 100, windowed' ms 10.3 lower
row 'CPU per frame, render submission, level 100, windowed' ms 9.7 lower

# The run: classic level 100 as the menu leaves it; the play button of the
# objective bar once the intro has placed the car; then driving.
LEVEL100="pref set CurrentLvl int 99; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; wait 19;
click GameManager.objectivebarpanel/8; wait"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# The last lines a failed run wrote, for its row.
why() { echo "$1 ($(last_words "$WORK/err"))"; }

# Milliseconds from launch to the line the first frame prints, the median of
# RUNS runs; every run must print it and exit 0. The clock is read by the
# shell right before exec and right after the line arrives.
startup() {
  local what="$1" t0 t1 rc
  shift
  local -a cmd=("$@")
  : >"$WORK/times"
  for _ in $(seq 1 "$RUNS"); do
    rm -rf "$WORK/d"
    t0=$(date +%s%N)
    t1=$({ rc=0; "${cmd[@]}" --data-dir "$WORK/d" --eval "frames 1; echo first-frame; quit" 2>"$WORK/err" || rc=$?
           echo "$rc" >"$WORK/rc"; } |
      { while read -r line; do [[ "$line" == first-frame ]] && { date +%s%N; break; }; done; cat >/dev/null; })
    rc=$(cat "$WORK/rc")
    if [[ "$rc" != 0 || -z "$t1" ]]; then
      not_measured "$what" "$(why "a run exited with status $rc${t1:+ after}${t1:- before} its first frame")"
      return
    fi
    echo $(((t1 - t0) / 1000)) >>"$WORK/times"
  done
  figure "$what" "$(median <"$WORK/times" | awk '{printf "%.1f", $1 / 1000}')"
}

# Peak resident set in MB (GNU time's maximum RSS, in KB) of a level 100
# run that plays to its end and exits 0.
peak() {
  local what="$1" seconds="$2" rc=0
  shift 2
  rm -rf "$WORK/d" "$WORK/rss"
  /usr/bin/time -f "%M" -o "$WORK/rss" "$@" --data-dir "$WORK/d" --eval "$LEVEL100 $seconds; echo run-done; quit" \
    >"$WORK/out" 2>"$WORK/err" || rc=$?
  if ((rc != 0)) || ! grep -qx run-done "$WORK/out"; then
    not_measured "$what" "$(why "the level run exited with status $rc")"
    return
  fi
  figure "$what" "$(awk '/^[0-9]+$/ {printf "%.0f", $1 / 1024}' "$WORK/rss")"
}

startup 'start-up to first Splash frame, headless' "$GAME" --headless
peak 'peak memory, level 100 run, headless' 30 "$GAME" --headless

cpu_rows=(
  'CPU per frame, update + render submission, level 100, windowed'
  'CPU per frame, render submission, level 100, windowed'
)
windowed=(
  'start-up to first Splash frame, windowed'
  'peak memory, level 100 run, windowed'
  'draw calls, level 100 run, windowed'
  'triangles, level 100 run, windowed'
  "${cpu_rows[@]}"
)
no_window() { for w in "${windowed[@]}"; do not_measured "$w" "$1"; done; }

if ! command -v Xvfb >/dev/null; then
  no_window "no Xvfb on this machine (scripts/install-deps installs it)"
  exit 0
fi
# Xvfb picks a free display itself and writes its number to fd 3: other
# runs on the machine may hold any fixed one.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [[ -s "$WORK/display" ]] && break
  sleep 0.1
done
if [[ ! -s "$WORK/display" ]]; then
  no_window "Xvfb did not start"
  exit 0
fi
export DISPLAY=":$(head -1 "$WORK/display")"
if ! "$GAME" --has-window 2>"$WORK/err"; then
  no_window "$(why "the game opens no window under Xvfb")"
  exit 0
fi
startup 'start-up to first Splash frame, windowed' "$GAME"
peak 'peak memory, level 100 run, windowed' 10 "$GAME"
# What the GPU is asked for on the heaviest level: the most of a few
# samples of the F3 overlay's figures over the autopilot's drive; the CPU
# time is the mean of the samples (each a mean of 60 frames).
rm -rf "$WORK/d"
rc=0
"$GAME" --data-dir "$WORK/d" --eval "$LEVEL100 8; autopilot on$(printf '; wait 3; stats%.0s' 1 2 3 4 5 6); quit" \
  >"$WORK/stats" 2>"$WORK/err" || rc=$?
samples=$(grep -c '^draw calls' "$WORK/stats" || true)
if ((rc != 0 || samples == 0)); then
  for w in 'draw calls, level 100 run, windowed' 'triangles, level 100 run, windowed' "${cpu_rows[@]}"; do
    not_measured "$w" "$(why "the run exited with status $rc after $samples samples of its figures")"
  done
else
  figure 'draw calls, level 100 run, windowed' "$(awk '/^draw calls/ { if ($3 > m) m = $3 } END { print m + 0 }' "$WORK/stats")"
  figure 'triangles, level 100 run, windowed' "$(awk '/^draw calls/ { if ($5 > m) m = $5 } END { print m + 0 }' "$WORK/stats")"
  # "cpu per frame T ms: update U ms + render submission S ms (...)"
  cpu_mean() { awk -v f="$1" '/^cpu per frame/ { s += $f; n++ } END { if (n) printf "%.2f", s / n }' "$WORK/stats"; }
  figure "${cpu_rows[0]}" "$(cpu_mean 4)"
  figure "${cpu_rows[1]}" "$(cpu_mean 12)"
fi
