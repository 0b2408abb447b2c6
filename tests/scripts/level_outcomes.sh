# Run outcomes on the real "GamePlay" scene, headless, each from a fresh save:
# a crash into the fail popup and its decline; the timer level's template and
# clock; the free-mode clock unlocking classic mode; "homebtn"'s interstitial.
source "$(dirname "$0")/lib.bash"
# Level index 0 starts from the objective panel; driving begins 7.5 s after
# its confirm.
intro="click GameManager.objectivebarpanel/8; wait 7.6"

out="$("$GAME" --headless --data-dir "$WORK/crash" --eval "
  set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; $intro; events clear
  drive Crash; wait 0.9; active GameManager.losebarpanel; wait 0.2; active GameManager.losebarpanel
  wait 2.3; active gamead_manager.Panel_PopupFail; wait 0.1; active gamead_manager.Panel_PopupFail; wait 2
  call gamead_manager.ButtonNoThanksFail; frames 2
  active GameManager.gamePlayPanels[5]; get GameManager.playerCarfff; get GameManager.gameplaylevelobjshide3
  events" | grep -v '"name":"screen_view"' | sed -E 's/"time":[0-9.]+,//')"
expect_eq "$out" 'entered CrashZone 1 at 97 m
false
true
false
true
true
none
none
{"name":"lvl_classic_1_fail","params":[]}
{"name":"level_","params":[{"name":"level_status","type":"string","value":"fail"},{"name":"level_number","type":"int","value":1},{"name":"mode_name","type":"string","value":"2"},{"name":"car_fuel","type":"int","value":13}]}' \
  "crash, fail popup and decline"

out="$("$GAME" --headless --data-dir "$WORK/timer" --eval "
  set MenuManager::singleModeIntValue 3; load GamePlay; frames 2
  name GameManager.gameplaylevelobjshide3; text GameManager.levelnumber; $intro
  set GameManager.timecounter[0] 2.5; wait 1.4; text GameManager.timer; wait 1.2; active GameManager.controlbuttonspanel
  wait 3.5; active gamead_manager.Panel_PopupFail")"
expect_eq "$out" $'Level100\n1\n0:01\nfalse\ntrue' "timer level 1: classic track 100, clock runs out into the fail popup"

out="$("$GAME" --headless --data-dir "$WORK/free" --eval "
  set MenuManager::singleModeIntValue 1; load GamePlay; frames 2; $intro
  active GameManager.timerObjForFreeRoam; set GameManager.timecounter_freeroam 3; wait 2.5
  active GameManager.timerObjForFreeRoam; wait 2.1; pref get unlockclassicmode; active GameManager.controlbuttonspanel")"
expect_eq "$out" $'true\nfalse\nint 1\ntrue' "free-mode clock unlocks classic mode and the run goes on"

out="$("$GAME" --headless --data-dir "$WORK/home" --eval "
  set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; $intro
  call GameManager.allGamePlayButtonsClicks homebtn; wait 0.5; ads visible; wait 0.15; ads visible" | grep -c interstitial || true)"
expect_eq "$out" "1" "homebtn shows an interstitial 0.6 s after the press"

# Two free HUD respawns, then an interstitial with each press. Level index 4
# has the helicopter drop: once the car has landed the skip button is dead.
out="$("$GAME" --headless --data-dir "$WORK/respawn" --eval "
  pref set CurrentLvl int 4; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2
  wait 5; interactable GameManager.skipbtn
  wait 15; click GameManager.objectivebarpanel/8; frames 2; interactable GameManager.skipbtn
  click /GamePlay/Canvas/HUD/RespawnButton; frames 1; ads visible; text GameManager.respawn_count
  click /GamePlay/Canvas/HUD/RespawnButton; frames 1; ads visible
  click /GamePlay/Canvas/HUD/RespawnButton; frames 1; ads visible")"
expect_eq "$out" $'true\nfalse\nnone\n1\nnone\ninterstitial ca-app-pub-0000000000000000/4000000001' "HUD respawns and the intro's skip button"

# Nitro: nothing at rest; on the ground and moving it runs with its flame;
# the first physics step with the front wheel in the air ends it.
out="$("$GAME" --headless --data-dir "$WORK/nitro" --eval "
  set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; $intro
  call GameManager.NosDown; get NosHolder.IsNosRun
  input key Up down; wait 2; call GameManager.NosDown; get NosHolder.IsNosRun; active GameManager.nosParticle
  car place 0 75 40; frames 3; get NosHolder.IsNosRun; active GameManager.nosParticle")"
expect_eq "$out" $'false\ntrue\ntrue\nfalse\nfalse' "nitro start and stop"

# The run's status through a whole classic run.
out="$("$GAME" --headless --data-dir "$WORK/status" --eval "
  set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; run status; $intro; run status
  drive finishlinetrig; wait 1; run status; wait 8; run status; call gamead_manager.ButtonNoThanksWin; wait 1; run status
  click GameManager.winbuttons[0]; frames 1; run status" | grep -E '^(state|template|mode|level|free respawns):' | tr '\n' '|')"
expect_eq "$out" "mode: 2|level: 0|template: All Levels/Level1|state: intro|free respawns: 2|mode: 2|level: 0|template: All Levels/Level1|state: driving|free respawns: 2|mode: 2|level: 0|template: All Levels/Level1|state: ending|free respawns: 2|mode: 2|level: 0|template: All Levels/Level1|state: popup|free respawns: 2|mode: 2|level: 0|template: All Levels/Level1|state: won|free respawns: 2|mode: 2|level: 0|template: All Levels/Level1|state: leaving|free respawns: 2|" "run status"

# From the hazard or the time-up on, before the lose bar shows, the run is ending.
out="$("$GAME" --headless --data-dir "$WORK/ending" --eval "
  set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; $intro
  drive Crash; frames 2; run status; wait 0.8; run status" | grep '^state:' | tr '\n' '|')"
expect_eq "$out" "state: ending|state: ending|" "run status in the second after a crash"
out="$("$GAME" --headless --data-dir "$WORK/ending-time" --eval "
  set MenuManager::singleModeIntValue 3; load GamePlay; frames 2; $intro
  set GameManager.timecounter[0] 1.02; wait 0.1; run status; wait 0.8; run status" | grep '^state:' | tr '\n' '|')"
expect_eq "$out" "state: ending|state: ending|" "run status in the second after the time is up"

# Saved indexes out of range are moved to the nearest usable ones.
out="$("$GAME" --headless --data-dir "$WORK/range" --eval "
  pref set SelectedCar int 57; pref set CurrentLvl int -7; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2
  $intro; name GameManager.playerCarfff; name GameManager.gameplaylevelobjshide3; pref get SelectedCar; pref get CurrentLvl" 2>"$WORK/range.err")"
expect_eq "$out" $'Car10final\nLevel1\nint 9\nint 0' "out-of-range saved car and level"
grep -q "saved SelectedCar 57 is out of range; using 9" "$WORK/range.err" || fail "no message for the saved car index"

# A revive after a fall puts the car at rest on the checkpoint, closes the
# fail popup and gives the car back to the follow camera, so the next crash
# fails the run again.
out="$("$GAME" --headless --data-dir "$WORK/revive" --eval "
  set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; $intro
  drive Savepoint; wait 1; drive Crash; wait 4; active gamead_manager.Panel_PopupFail
  call gamead_manager.callrevive; wait 1; active gamead_manager.Panel_PopupFail; car; run status
  drive Crash; wait 4; active gamead_manager.Panel_PopupFail" | grep -v '^entered\|^rotation\|^position\|^mode\|^level\|^template\|^lives\|^free\|clock' | tr '\n' '|')"
[[ "$out" =~ ^true\|false\|speed\ 0\.[0-9]+\|grounded\ 4\|state:\ driving\|winbool:\ false\|failbool:\ false\|true\|$ ]] ||
  fail "revive after a fall: $out"
