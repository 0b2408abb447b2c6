# Hostile saves, end to end: a foreign WAL and another save's WAL beside the
# save, and a full disk that frees up, each followed by a relaunch and the
# hostile sweep's visit. The save keeps its own values (the sweep's cases;
# tools/hostile_sweep.sh runs them with every hostile value too).
source "$(dirname "$0")/lib.bash"
command -v sqlite3 >/dev/null || fail "needs the sqlite3 command (package sqlite3)"
set +e
SWEEP_OUT="$WORK/sweep" SWEEP_ONLY=saves "$(dirname "$0")/../../tools/hostile_sweep.sh" "$GAME" 2 >"$WORK/summary" 2>&1
rc=$?
set -e
((rc == 0)) || fail "hostile saves: $(cat "$WORK/summary")"
grep -q ', 0 failed' "$WORK/summary" || fail "hostile saves: $(cat "$WORK/summary")"
