# Helpers for the window tests: each runs the real game window on its own
# Xvfb server (a free display picked by Xvfb itself, so tests can run in
# parallel) and reads pixels through the console. Sourced after
# tests/scripts/lib.bash, which provides GAME, WORK, fail and expect_eq.

# start_display [WxHxDEPTH]: starts Xvfb and exports DISPLAY.
start_display() {
  local screen="${1:-1920x1080x24}"
  command -v Xvfb >/dev/null || fail "Xvfb is not installed (Debian package xvfb)"
  Xvfb -displayfd 5 -screen 0 "$screen" -nolisten tcp 5>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$WORK"' EXIT
  local i
  for ((i = 0; i < 100; ++i)); do
    [[ -s "$WORK/display" ]] && break
    sleep 0.1
  done
  [[ -s "$WORK/display" ]] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  export DISPLAY=":$(head -n1 "$WORK/display")"
  # No sound card on a test machine: the game runs silent either way.
  export SDL_AUDIODRIVER=dummy
}

# run_window ARGS...: the game in a window; stdout is the console's output.
run_window() {
  timeout -k 5 300 "$GAME" --data-dir "$WORK/d" "$@" 2>"$WORK/stderr" || fail "the game failed ($?): $(tail -n5 "$WORK/stderr")"
}

# near "R G B" "R G B" TOLERANCE: whether two colours are within TOLERANCE per channel.
near() {
  local -a a=($1) b=($2)
  local i d
  for i in 0 1 2; do
    d=$((a[i] - b[i]))
    ((d < 0)) && d=$((-d))
    ((d <= $3)) || return 1
  done
}

# expect_near ACTUAL EXPECTED TOLERANCE WHAT
expect_near() {
  near "$1" "$2" "$3" || fail "$4: pixel is '$1', expected '$2' (within $3)"
}

# rgb255 "R G B" (0..1 floats) -> "R G B" (0..255)
rgb255() {
  awk '{ printf "%d %d %d\n", $1 * 255 + 0.5, $2 * 255 + 0.5, $3 * 255 + 0.5 }' <<<"$1"
}
