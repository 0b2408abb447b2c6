# The driving gauges of a real run: the speedometer follows the car, the
# progress line fills toward the finish with the level's checkpoints on it,
# the nitro gauge fills while a booster burns; in a race the position and
# the gap to the rival show. The HUD switch of the pause panel hides them
# and the choice holds for the next run.
source "$(dirname "$0")/lib.bash"
drive="load GamePlay; frames 2; click GameManager.objectivebarpanel/8; wait 7.7"
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "pref set CurrentLvl int 3; set MenuManager::singleModeIntValue 2
  $drive; get RunGauges.shownSpeed; get RunGauges.shownProgress
  input key Up down; wait 3; get RunGauges.shownSpeed; get RunGauges.shownProgress; get RunGauges.shownNitro
  call GameManager.NosDown; wait 0.5; get RunGauges.shownNitro; get RunGauges.shownPosition
  active /GamePlay/Canvas/HUD/Gauges/Progress
  input key Up up; call GameManager.allGamePlayButtonsClicks pausebtn; frames 2
  press /GamePlay/Canvas/PausePanel/Box/GaugesOn; pref get HudGaugesHidden
  call GameManager.allGamePlayButtonsClicks resumebtn; frames 2; active /GamePlay/Canvas/HUD/Gauges
  active /GamePlay/Canvas/PausePanel/Box/GaugesOff
  call GameManager.allGamePlayButtonsClicks retartbtn; wait 12; scene; $drive; active /GamePlay/Canvas/HUD/Gauges")"
mapfile -t v <<<"$out"
awk -v s="${v[0]}" 'BEGIN { exit !(s < 1) }' || fail "the speedometer starts at rest: ${v[0]}"
awk -v p="${v[1]}" 'BEGIN { exit !(p < 0.05) }' || fail "the progress line starts at the start: ${v[1]}"
awk -v s="${v[2]}" 'BEGIN { exit !(s > 30) }' || fail "the speedometer follows the car: ${v[2]}"
awk -v a="${v[1]}" -v b="${v[3]}" 'BEGIN { exit !(b > a) }' || fail "the progress line fills while driving: ${v[1]} -> ${v[3]}"
expect_eq "${v[4]}" "0" "no nitro, an empty gauge"
awk -v n="${v[5]}" 'BEGIN { exit !(n > 0.1) }' || fail "the nitro gauge fills while nitro burns: ${v[5]}"
expect_eq "${v[6]}" "0" "no race position outside a race"
expect_eq "${v[7]}" "true" "a classic level has a progress line"
expect_eq "${v[*]:8}" "int 1 false true GamePlay false" "the switch hides the gauges, for this run and the next"

race="$("$GAME" --headless --data-dir "$WORK/r" --eval "set MenuManager::singleModeIntValue 4; pref set CurrentLvlMultiPlayer int 0
  load GamePlay; frames 2; wait 22; active /GamePlay/Canvas/HUD/Gauges/RaceBox; get RunGauges.shownPosition")"
expect_eq "$race" $'true\n'"$(sed -n 2p <<<"$race")" "a race shows the race box"
[[ "$(sed -n 2p <<<"$race")" =~ ^[12]$ ]] || fail "the race position is 1st or 2nd: $race"

# Every gauge's text fits its box and stands clear of the banner ads at
# every screen size the game is checked at, in a classic run with nitro
# burning and in a race with the race box shown.
checks=""
for size in 1280x720 844x390 915x412 1024x768 1920x1080 2400x1080; do checks="$checks; ui check $size"; done
for run in "2; load GamePlay; frames 2; click GameManager.objectivebarpanel/8; wait 9" "4; load GamePlay; frames 2; wait 22"; do
  listed="$("$GAME" --headless --size 1280x720 --data-dir "$WORK/u$RANDOM" --eval "set MenuManager::singleModeIntValue $run
    input key Up down; wait 2; call GameManager.NosDown; wait 0.3 $checks" 2>&1 | grep -c 'HUD/Gauges' || true)"
  expect_eq "$listed" "0" "ui check lists no gauge (mode ${run%%;*})"
done
