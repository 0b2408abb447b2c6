# A whole classic level headless from a fresh save: confirming the objective
# places the car, the intro flight hands over to driving 7.5 s later, the
# autopilot reaches the finish, the end cutscene raises the win (progress and
# cash saved), and "next" loads level 2.
source "$(dirname "$0")/lib.bash"
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "
  set MenuManager::singleModeIntValue 2; load GamePlay; frames 2
  get GameManager.playerCarfff; active GameManager.objectivebarpanel
  click GameManager.objectivebarpanel/8; frames 2
  name GameManager.playerCarfff; active GameManager.objectivebarpanel; active GameManager.controlbuttonspanel
  wait 7.6; active GameManager.controlbuttonspanel
  autopilot on; wait 40
  active GameManager.winbarpanel; active gamead_manager.Panel_PopupLevelComplete
  pref get LevelComplete; pref get CurrentLvl
  call gamead_manager.ButtonNoThanksWin; wait 1.5; active GameManager.gamePlayPanels[4]
  click GameManager.winbuttons[1]; wait 8; scene; pref get CurrentLvl; text GameManager.levelnumber")"
expect_eq "$out" $'none\ntrue\nCar1final\nfalse\nfalse\ntrue\nautopilot on\ntrue\ntrue\nint 1\nmissing\ntrue\nGamePlay\nint 1\n2' "classic level 1 from intro to the next level"
cash="$("$GAME" --headless --data-dir "$WORK/d" --eval "pref get TotalCash")"
[[ "$cash" =~ ^int\ [1-9][0-9]*$ ]] || fail "the win paid nothing: $cash"

# The run's analytics events, in order (the panels' screen views aside).
events="$(grep -v '"name":"screen_view"' "$WORK/d/analytics.jsonl" | grep -o '"name":"[a-z_0-9]*"' | sed -n 1,4p | tr '\n' ' ')"
expect_eq "$events" '"name":"lvl_classic_1_started" "name":"car_1_selected" "name":"lvl_classic_1_win" "name":"level_" ' "run events"
grep -q '"name":"level_","params":\[{"name":"level_status","type":"string","value":"win"},{"name":"level_number","type":"int","value":1},{"name":"mode_name","type":"string","value":"2"},{"name":"car_fuel","type":"int","value":[0-9]*}' "$WORK/d/analytics.jsonl" || fail "level_ win event parameters"
