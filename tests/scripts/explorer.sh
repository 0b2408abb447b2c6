# The journey explorer and the controls-by-path commands its scripts are made of.
source "$(dirname "$0")/lib.bash"

# A fresh save shows the privacy panel; its Accept is pressable by path and
# leads to the menu, whose controls are listed the same way.
out="$("$GAME" --headless --data-dir "$WORK/a" --eval "buttons; press /Splash/Canvas/Privacy/PrivacyPanel/Window/Accept;
  wait 12; scene; buttons" | grep -E '^(/Splash/Canvas/Privacy/PrivacyPanel/Window/Accept|MainMenu|/MainMenu/Canvas/MainPanel/Play)$')"
expect_eq "$out" $'/Splash/Canvas/Privacy/PrivacyPanel/Window/Accept\nMainMenu\n/MainMenu/Canvas/MainPanel/Play' \
  "buttons and press by path"

# Bad paths are errors that name the path; the game goes on.
out="$("$GAME" --headless --data-dir "$WORK/b" --eval "press /Splash/Canvas/NoSuchPanel; press /Splash/Canvas; echo alive" 2>&1 || true)"
expect_eq "$out" $'error: /Splash/Canvas has no child named \'NoSuchPanel\'\nerror: Canvas has no button\nalive' "bad paths"

# A journey is the same for the same seed: replaying the lines an
# exploration ran plays the same frames.
"$GAME" --explore --seed 3 --steps 60 --verbose > "$WORK/explored.txt"
{ echo "# seed 3"; grep '^> ' "$WORK/explored.txt" | sed 's/^> //'; } > "$WORK/replay.sky"
frames() { sed -n 's/^explore: seed 3: [0-9]* steps, \([0-9]*\) frames.*/\1/p' "$1"; }
"$GAME" --explore --replay "$WORK/replay.sky" > "$WORK/replayed.txt"
expect_eq "$(frames "$WORK/replayed.txt")" "$(frames "$WORK/explored.txt")" "the replay plays the same frames"
[[ -n "$(frames "$WORK/explored.txt")" ]] || fail "no figures from the exploration"

# Each rule catches what breaks it, and names itself: replays of journeys
# that tamper with the save or freeze the game (lines split on '|').
while IFS='=' read -r journey rule; do
  { echo "# seed 1"; tr '|' '\n' <<< "$journey"; } > "$WORK/case.sky"
  rc=0
  "$GAME" --explore --replay "$WORK/case.sky" > "$WORK/case.txt" || rc=$?
  expect_eq "$rc $(head -1 "$WORK/case.txt" | sed -n 's/.*: rule \([a-z-]*\) broken.*/\1/p')" "1 $rule" "$journey"
done <<'CASES'
pref set TotalCash int 12345=cash-by-rules
wait 1|relaunch|pref set TotalCash int -5=cash-by-rules
pref set LevelComplete int 3|wait 0.2|pref set LevelComplete int 1=progress-never-down
pref set PurchasedCar4 int 1|relaunch|pref set PurchasedCar4 int 0=progress-never-down
pref set levelfromvideo int 1|set MenuManager::singleModeIntValue 2|load GamePlay|wait 1|pref set LevelComplete int 4=video-run-no-progress
press /Splash/Canvas/Privacy/PrivacyPanel/Window/Accept|timescale 0|wait 35=never-stuck
CASES

# A replay can be shrunk: only what breaks the rule is left.
printf '# seed 1\nwait 1\nnet offline\nwait 2\npref set TotalCash int 777\nwait 3\nnet lan\n' > "$WORK/noisy.sky"
"$GAME" --explore --replay "$WORK/noisy.sky" --shrink --out "$WORK/shrunk.sky" > /dev/null || true
expect_eq "$(grep -v '^#' "$WORK/shrunk.sky")" "pref set TotalCash int 777" "a shrunk journey"

# Arguments it does not know are refused with its usage.
rc=0
"$GAME" --explore --seed x > /dev/null 2>&1 || rc=$?
expect_eq "$rc" "2" "a bad seed"
