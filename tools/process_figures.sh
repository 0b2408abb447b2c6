#!/usr/bin/env bash
# Figures of the real executable, for the benchmark table: start-up from
# process start to the first "Splash" frame, and peak resident memory on a
# level 100 run, headless and in a window (under Xvfb). Prints one line per
# figure in the format bench/main.cpp reads from SKY_BENCH_EXTRA; in a window
# also the draw calls and triangles of that run:
#   what<TAB>value<TAB>unit<TAB>goal<TAB>lower|higher
# Usage: tools/process_figures.sh path/to/skystunt [runs]
set -euo pipefail
GAME="$1"
RUNS="${2:-7}"
WORK="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# The run: classic level 100 as the menu leaves it; the play button of the
# objective bar once the intro has placed the car; then driving.
LEVEL100="pref set CurrentLvl int 99; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; wait 19;
click GameManager.objectivebarpanel/8; wait"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# Milliseconds from launch to the line the first frame prints. The clock is
# read by the shell right before exec and right after the line arrives.
startup_ms() {
  local -a cmd=("$@")
  for _ in $(seq 1 "$RUNS"); do
    rm -rf "$WORK/d"
    local t0 t1
    t0=$(date +%s%N)
    t1=$("${cmd[@]}" --data-dir "$WORK/d" --eval "frames 1; echo first-frame; quit" 2>/dev/null |
      { read -r _; date +%s%N; cat >/dev/null; })
    echo $(((t1 - t0) / 1000))
  done | median | awk '{printf "%.1f", $1 / 1000}'
}

# Peak resident set in MB (GNU time's maximum RSS, in KB).
peak_mb() {
  local seconds="$1"
  shift
  rm -rf "$WORK/d"
  /usr/bin/time -f "%M" -o "$WORK/rss" "$@" --data-dir "$WORK/d" --eval "$LEVEL100 $seconds; quit" >/dev/null 2>&1 || true
  awk '{printf "%.0f", $1 / 1024}' "$WORK/rss"
}

printf 'start-up to first Splash frame, headless\t%s\tms\t250\tlower\n' "$(startup_ms "$GAME" --headless)"
printf 'peak memory, level 100 run, headless\t%s\tMB\t200\tlower\n' "$(peak_mb 30 "$GAME" --headless)"

if command -v Xvfb >/dev/null; then
  display=":$((90 + RANDOM % 400))"
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
  export DISPLAY="$display"
  if "$GAME" --has-window 2>/dev/null; then
    printf 'start-up to first Splash frame, windowed\t%s\tms\t1000\tlower\n' "$(startup_ms "$GAME")"
    printf 'peak memory, level 100 run, windowed\t%s\tMB\t180\tlower\n' "$(peak_mb 10 "$GAME")"
    # What the GPU is asked for on the heaviest level: the most of a few
    # samples of the F3 overlay's figures over the autopilot's drive.
    rm -rf "$WORK/d"
    "$GAME" --data-dir "$WORK/d" --eval "$LEVEL100 8; autopilot on$(printf '; wait 3; stats%.0s' 1 2 3 4 5 6); quit" \
      2>/dev/null >"$WORK/stats" || true
    printf 'draw calls, level 100 run, windowed\t%s\tn\t300\tlower\n' \
      "$(awk '/^draw calls/ { if ($3 > m) m = $3 } END { print m + 0 }' "$WORK/stats")"
    printf 'triangles, level 100 run, windowed\t%s\tn\t250000\tlower\n' \
      "$(awk '/^draw calls/ { if ($5 > m) m = $5 } END { print m + 0 }' "$WORK/stats")"
  fi
fi
