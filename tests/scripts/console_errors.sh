# A bad command prints an error, the run goes on, the exit status is 1.
source "$(dirname "$0")/lib.bash"
set +e
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "nonsense; echo still here; get Nope.x" 2>"$WORK/err.txt")"
rc=$?
set -e
expect_eq "$out" "still here" "output after a bad command"
expect_eq "$rc" "1" "exit status"
grep -q "^error: " "$WORK/err.txt" || fail "no error line"
out="$(printf 'echo from stdin\nscene\nquit\necho never\n' | "$GAME" --headless --data-dir "$WORK/d")"
expect_eq "$out" $'from stdin\nSplash' "commands from standard input"
# Read the whole help first: `grep -q` stopping early would leave the game
# writing into a closed pipe (SIGPIPE fails the pipeline under pipefail).
help="$("$GAME" --help)"
grep -q "pref get KEY" <<<"$help" || fail "--help does not list the commands"
