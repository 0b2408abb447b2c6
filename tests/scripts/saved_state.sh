# Saved state: survives a restart, survives SIGKILL right after a write, and a
# damaged file is moved aside with a message.
source "$(dirname "$0")/lib.bash"
D="$WORK/data"
"$GAME" --headless --data-dir "$D" --eval "pref set TotalCash int 500" >/dev/null
out="$("$GAME" --headless --data-dir "$D" --eval "pref get TotalCash")"
expect_eq "$out" "int 500" "value after a restart"

# Killed right after the write was confirmed on standard output.
fifo="$WORK/cmds"
mkfifo "$fifo"
"$GAME" --headless --data-dir "$D" <"$fifo" >"$WORK/out.txt" 2>&1 &
pid=$!
exec 3>"$fifo"
echo "pref set TotalCash int 777; echo written" >&3
for _ in $(seq 1 100); do
  grep -q written "$WORK/out.txt" 2>/dev/null && break
  sleep 0.05
done
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
exec 3>&-
grep -q written "$WORK/out.txt" || fail "the game never confirmed the write"
out="$("$GAME" --headless --data-dir "$D" --eval "pref get TotalCash")"
expect_eq "$out" "int 777" "value after SIGKILL"

# A file of random bytes.
B="$WORK/broken"
mkdir -p "$B"
head -c 8192 /dev/urandom >"$B/prefs.sqlite3"
cp "$B/prefs.sqlite3" "$WORK/original"
out="$("$GAME" --headless --data-dir "$B" --eval "pref get TotalCash" 2>"$WORK/err.txt")"
expect_eq "$out" "missing" "fresh store after a damaged file"
grep -q "$B/prefs.sqlite3" "$WORK/err.txt" || fail "message does not name the damaged file: $(cat "$WORK/err.txt")"
moved="$(ls "$B" | grep damaged | sed -n 1p)"
[[ -n "$moved" ]] || fail "nothing was moved aside: $(ls "$B")"
grep -q "$moved" "$WORK/err.txt" || fail "message does not name where it went"
cmp -s "$B/$moved" "$WORK/original" || fail "the moved-aside file is not the original"
out="$("$GAME" --headless --data-dir "$B" --eval "pref set TotalCash int 5; pref get TotalCash")"
expect_eq "$out" "int 5" "the fresh store takes writes"
