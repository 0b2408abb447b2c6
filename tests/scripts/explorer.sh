# The journey explorer and the controls-by-path commands its scripts are made of.
source "$(dirname "$0")/lib.bash"

# A fresh save shows the privacy panel; its Accept is pressable by path and
# leads to the menu, whose controls are listed the same way.
out="$("$GAME" --headless --data-dir "$WORK/a" --eval "buttons; press Canvas/Privacy/PrivacyPanel/Window/Accept;
  wait 12; scene; buttons" | grep -E '^(Canvas/Privacy/PrivacyPanel/Window/Accept|MainMenu|Canvas/MainPanel/Play)$')"
expect_eq "$out" $'Canvas/Privacy/PrivacyPanel/Window/Accept\nMainMenu\nCanvas/MainPanel/Play' "buttons and press by path"

# Bad paths are errors that name the path; the game goes on.
out="$("$GAME" --headless --data-dir "$WORK/b" --eval "press Canvas/NoSuchPanel; press Canvas; echo alive" 2>&1 || true)"
expect_eq "$out" $'error: press: no object at \'Canvas/NoSuchPanel\'\nerror: press: Canvas has no button\nalive' "bad paths"

# A journey is the same for the same seed: replaying the lines an
# exploration ran plays the same frames.
"$GAME" --explore --seed 3 --steps 60 --verbose > "$WORK/explored.txt"
{ echo "# seed 3"; grep '^> ' "$WORK/explored.txt" | sed 's/^> //'; } > "$WORK/replay.sky"
frames() { sed -n 's/^explore: seed 3: [0-9]* steps, \([0-9]*\) frames.*/\1/p' "$1"; }
"$GAME" --explore --replay "$WORK/replay.sky" > "$WORK/replayed.txt"
expect_eq "$(frames "$WORK/replayed.txt")" "$(frames "$WORK/explored.txt")" "the replay plays the same frames"
[[ -n "$(frames "$WORK/explored.txt")" ]] || fail "no figures from the exploration"

# Arguments it does not know are refused with its usage.
rc=0
"$GAME" --explore --seed x > /dev/null 2>&1 || rc=$?
expect_eq "$rc" "2" "a bad seed"
