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

# A journey is the same for the same seed: replaying the script an
# exploration wrote plays the same frames. Seed 2 drives at triggers that
# are not there: its script says so with `expect error` lines, and the
# strict replay accepts them.
"$GAME" --explore --seed 2 --steps 400 --out "$WORK/replay.sky" > "$WORK/explored.txt"
frames() { sed -n 's/^explore: seed 2: [0-9]* steps, \([0-9]*\) frames.*every rule held$/\1/p' "$1"; }
"$GAME" --explore --replay "$WORK/replay.sky" > "$WORK/replayed.txt"
expect_eq "$(frames "$WORK/replayed.txt")" "$(frames "$WORK/explored.txt")" "the replay plays the same frames"
[[ -n "$(frames "$WORK/explored.txt")" ]] || fail "no figures from the exploration: $(cat "$WORK/explored.txt")"
grep -q "^expect error \"no trigger tagged '[A-Za-z]*' ahead" "$WORK/replay.sky" ||
  fail "the exploration's failed drives are not in its script"

# The step count is the only limit of --steps; a time bound that cuts the
# steps short is a failure that says so, not a pass.
rc=0
"$GAME" --explore --seed 3 --steps 100000 --minutes 0.001 > "$WORK/short.txt" || rc=$?
expect_eq "$rc $(grep -o 'stopped after [0-9]* of 100000 steps' "$WORK/short.txt" | sed 's/[0-9]* of/N of/')" \
  "3 stopped after N of 100000 steps" "steps cut short by the time bound"

# A replay runs as written: a console error, a refused press or an unknown
# path fails it unless an expect line names it, and every expect line must
# hold (lines split on '|'; the rule's detail must contain the text after '=').
while IFS='=' read -r journey status detail; do
  { echo "# seed 1"; tr '|' '\n' <<< "$journey"; } > "$WORK/case.sky"
  rc=0
  "$GAME" --explore --replay "$WORK/case.sky" > "$WORK/case.txt" || rc=$?
  expect_eq "$rc" "$status" "status of: $journey"$'\n'"$(cat "$WORK/case.txt")"
  [[ -z "$detail" ]] || grep -qF -- "$detail" <(head -1 "$WORK/case.txt") ||
    fail "$journey: '$detail' not in: $(head -1 "$WORK/case.txt")"
done <<'CASES'
wait 12|press /MainMenu/Canvas/MainPanel/Play=1=rule as-written broken after step 2 of the replay: `press /MainMenu/Canvas/MainPanel/Play`: error: no scene 'MainMenu'
press /Splash/Canvas/Privacy/PrivacyPanel/Window/NoSuchButton=1=has no child named 'NoSuchButton'
pref set TotalCash int lots=1=rule as-written
frobnicate=1=unknown command 'frobnicate'
expect error "no child named"|press /Splash/Canvas/NoSuchPanel|wait 1=0=
expect refused /Splash/Canvas/Privacy/PrivacyPanel/Window/Accept|press /Splash/Canvas/Privacy/PrivacyPanel/Window/Accept=1=the press landed
press /Splash/Canvas/Privacy/PrivacyPanel/Window/Accept|wait 12|expect refused /MainMenu/Canvas/DayNight/Night|press /MainMenu/Canvas/DayNight/Night=0=
press /Splash/Canvas/Privacy/PrivacyPanel/Window/Accept|wait 12|press /MainMenu/Canvas/DayNight/Night=1=error: Night is not clickable now
expect refused /Splash/Canvas/Privacy/PrivacyPanel/Window/Accept|wait 1=1=the next line is not its press
expect error nothing|echo fine=1=ran without an error
wait 1|expect refused /Splash/Canvas/Privacy/PrivacyPanel/Window/Accept=1=the journey ends before the line it speaks for
expect scene MainMenu=1=`expect scene MainMenu`: found 'Splash'
press /Splash/Canvas/Privacy/PrivacyPanel/Window/Accept|wait 12|expect scene MainMenu|expect pref policyAccepted int 1|expect pressable /MainMenu/Canvas/MainPanel/Play=0=
expect pref TotalCash int 5=1=found 'missing'
expect pressable /Splash/Canvas/Privacy/PrivacyPanel/Window/NoSuchButton=1=not pressable now
expect run status driving=1=no level run
expect sky blue=2=
expect pref TotalCash=2=
CASES

# Each kept journey states the moment it must reach, and reaches it when
# played as written (its own CTest test replays it): take out its decisive
# press and it no longer does.
for journey in "$(dirname "$0")"/../journeys/*.sky; do
  grep -qE '^expect (scene|run|pref|get|active|text|pressable) ' "$journey" ||
    fail "$(basename "$journey") states no moment it must reach (an expect line)"
done
journeys="$(dirname "$0")/../journeys"
while IFS='=' read -r name line detail; do
  grep -vxF -- "$line" "$journeys/$name.sky" > "$WORK/planted.sky"
  rc=0
  "$GAME" --explore --replay "$WORK/planted.sky" > "$WORK/planted.txt" || rc=$?
  expect_eq "$rc" "1" "$name without \`$line\`"$'\n'"$(cat "$WORK/planted.txt")"
  grep -qF -- "$detail" <(head -1 "$WORK/planted.txt") || fail "$name: '$detail' not in: $(head -1 "$WORK/planted.txt")"
done <<'CASES'
decline_after_granted_revive=press "/GamePlay/Canvas/Panel_PopupFail/Box/ReviveButton"=`expect active /GamePlay/Canvas/Panel_PopupFail false`: found 'true'
garage_pressed_under_rewarded_video=expect refused "/MainMenu/Canvas/Store/TitleBar/Back"=refused: a full-screen ad covers the game
lost_race_offers_revive=wait 4=`expect run status popup`: found 'ending'
CASES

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
