# Damaged saves: a truncated file, a foreign SQLite schema, a data directory
# that cannot be written, a file-size limit (a full disk). Each gives a clear
# message, the game plays on into the menu, and what was saved before stays
# readable where the file still allows it.
source "$(dirname "$0")/lib.bash"
PLAY="load MainMenu; frames 3; scene"

# A save with enough values to span several pages.
S="$WORK/saved"
cmds="pref set TotalCash int 777"
for i in $(seq 1 300); do cmds="$cmds; pref set key$i string value-$i-$(printf '%040d' "$i")"; done
"$GAME" --headless --data-dir "$S" --eval "$cmds" >/dev/null

# Truncated to half: moved aside as found, one message, the menu opens.
T="$WORK/truncated"
cp -r "$S" "$T"
truncate -s $(($(stat -c %s "$T/prefs.sqlite3") / 2)) "$T/prefs.sqlite3"
cp "$T/prefs.sqlite3" "$WORK/truncated.orig"
out="$("$GAME" --headless --data-dir "$T" --eval "$PLAY" 2>"$WORK/err")" || fail "truncated save: exit status $?"
expect_eq "$out" "MainMenu" "the game plays on after a truncated save"
expect_eq "$(grep -c "saved game" "$WORK/err")" "1" "one message for the player"
moved="$(ls "$T" | grep 'damaged-[0-9-]*$' | sed -n 1p)"
cmp -s "$T/$moved" "$WORK/truncated.orig" || fail "the truncated file was not kept as found"
# The values on the pages that survived carry over into the new file.
grep -q "of its values could still be read" "$WORK/err" || fail "nothing salvaged: $(cat "$WORK/err")"
out="$("$GAME" --headless --data-dir "$T" --eval "pref get TotalCash; pref get key1" 2>"$WORK/err")"
expect_eq "$out" $'int 777\nstring value-1-'"$(printf '%040d' 1)" "values read from the truncated save"
expect_eq "$(cat "$WORK/err")" "" "the new file opens cleanly"

# A valid SQLite file of something else: its own tables are left alone.
F="$WORK/foreign"
mkdir -p "$F"
sqlite3 "$F/prefs.sqlite3" "CREATE TABLE people(name TEXT); INSERT INTO people VALUES ('kept')"
out="$("$GAME" --headless --data-dir "$F" --eval "pref set TotalCash int 5; pref get TotalCash" 2>"$WORK/err")"
expect_eq "$out" "int 5" "a foreign file without our table takes writes"
expect_eq "$(sqlite3 "$F/prefs.sqlite3" "SELECT name FROM people")" "kept" "the foreign table survives"
# ... and one whose prefs table has other columns is moved aside.
F2="$WORK/foreign2"
mkdir -p "$F2"
sqlite3 "$F2/prefs.sqlite3" "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES (1, 2)"
out="$("$GAME" --headless --data-dir "$F2" --eval "pref get TotalCash; $PLAY" 2>"$WORK/err")"
expect_eq "$out" $'missing\nMainMenu' "a foreign prefs table"
grep -q "unusable prefs table" "$WORK/err" || fail "no reason given for the foreign table: $(cat "$WORK/err")"

# A data directory the game cannot write: the saved values are read, the
# player is told changes will not be saved, play goes on. Needs another
# user than root, who may write anywhere.
if [[ "$(id -u)" == 0 ]] && command -v setpriv >/dev/null; then
  R="$WORK/readonly"
  cp -r "$S" "$R"
  chmod 755 "$WORK"
  chmod -R a+rX,a-w "$R"
  out="$(setpriv --reuid=65534 --regid=65534 --clear-groups "$GAME" --headless --data-dir "$R" \
    --eval "pref get TotalCash; pref get key300; pref set TotalCash int 9; pref get TotalCash; $PLAY" 2>"$WORK/err")" ||
    fail "read-only data directory: exit status $?"
  expect_eq "$out" $'int 777\nstring value-300-'"$(printf '%040d' 300)"$'\nint 9\nMainMenu' "a read-only data directory"
  expect_eq "$(grep -c "changes will not be saved" "$WORK/err")" "1" "one message for the read-only directory"
  chmod -R u+w "$R"
  # Damaged as well: it cannot be moved aside, so it stays for the next
  # launch, and this session plays on with what can still be read from it.
  RD="$WORK/readonly-damaged"
  mkdir -p "$RD"
  cp "$WORK/truncated.orig" "$RD/prefs.sqlite3"
  chmod -R a+rX,a-w "$RD"
  out="$(setpriv --reuid=65534 --regid=65534 --clear-groups "$GAME" --headless --data-dir "$RD" \
    --eval "pref get TotalCash; $PLAY" 2>"$WORK/err")" || fail "damaged save in a read-only directory: exit $?"
  expect_eq "$out" $'int 777\nMainMenu' "a damaged save in a read-only directory"
  expect_eq "$(grep -c "values could still be read" "$WORK/err")" "1" "one message for it"
  cmp -s "$RD/prefs.sqlite3" "$WORK/truncated.orig" || fail "the damaged file was changed"
  chmod -R u+w "$RD"
fi

# A file-size limit: the game is not killed (SIGXFSZ), one message however
# many writes fail, and what was saved before the limit stays readable.
L="$WORK/limited"
big=""
for i in $(seq 1 300); do big="$big; pref set big$i string $(printf '%0300d' "$i")"; done
set +e
(ulimit -f 64; "$GAME" --headless --data-dir "$L" --eval "pref set TotalCash int 321$big; $PLAY" >"$WORK/out" 2>"$WORK/err")
rc=$?
set -e
expect_eq "$rc" "0" "exit status under a file-size limit"
expect_eq "$(tail -1 "$WORK/out")" "MainMenu" "the game plays on under a file-size limit"
expect_eq "$(grep -c "could not save key" "$WORK/err")" "1" "one message for a full disk"
out="$("$GAME" --headless --data-dir "$L" --eval "pref get TotalCash" 2>/dev/null)"
expect_eq "$out" "int 321" "a value saved before the disk filled up"
