# The level console commands and the level map, headless: a level is
# loaded, counted, driven into by tag and finished by the autopilot; bad
# input gets a message and the run goes on.
source "$(dirname "$0")/lib.bash"

out="$("$GAME" --headless --data-dir "$WORK/d" --eval "level play 1; scene; level info; drive Savepoint; drive Gold; drive Gold; drive finishlinetrig")"
expect_eq "$(sed -n 1,2p <<<"$out")" $'All Levels/Level1\nLevelPlay' "level play"
grep -q "^pieces [0-9]" <<<"$out" || fail "level info has no piece count: $out"
for what in checkpoints coins boosters obstacles; do
  grep -q "^$what [0-9]" <<<"$out" || fail "level info has no $what"
done
grep -q "^path length [0-9]* m$" <<<"$out" || fail "level info has no path length"
grep -q "^entered Savepoint 1 at [0-9]* m$" <<<"$out" || fail "drive Savepoint: $out"
[[ "$(grep -c '^entered Coin at' <<<"$out")" == 2 ]] || fail "two coins in a row: $out"
grep -q "^entered FinishLine at" <<<"$out" || fail "drive finishlinetrig: $out"

# The autopilot, by command and by flag, finishes the level and the race,
# and laps the park.
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "level play 1; autopilot on; wait 60; autopilot")"
grep -q "^finished true$" <<<"$out" || fail "autopilot on did not finish level 1: $out"
out="$("$GAME" --headless --autopilot --data-dir "$WORK/d" --eval "level play race; wait 60; autopilot; level play park; wait 45; autopilot")"
grep -q "^finished true$" <<<"$out" || fail "--autopilot did not finish the race: $out"
grep -q "^laps 1$" <<<"$out" || fail "--autopilot did not lap the park: $out"

# Bad input: a message each, the run goes on, exit status 1.
set +e
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "level info; drive Gold; level play 101; autopilot sideways; echo still here" 2>"$WORK/err.txt")"
rc=$?
set -e
expect_eq "$out" "still here" "output after bad level commands"
expect_eq "$rc" "1" "exit status"
expect_eq "$(grep -c '^error: ' "$WORK/err.txt")" "4" "one error per bad command"

# The level map: a PNG per level, different levels give different pictures.
for n in 1 50 100; do
  "$GAME" --level-map "$n" --out "$WORK/map$n.png" >/dev/null
  expect_eq "$(head -c 8 "$WORK/map$n.png" | od -An -tx1 | tr -d ' \n')" "89504e470d0a1a0a" "PNG signature of level $n"
done
cmp -s "$WORK/map1.png" "$WORK/map50.png" && fail "levels 1 and 50 give the same map"
set +e
"$GAME" --level-map 0 --out "$WORK/bad.png" 2>"$WORK/err.txt"
rc=$?
set -e
expect_eq "$rc" "2" "a bad level number"
grep -q "level number" "$WORK/err.txt" || fail "no message for a bad level number"
