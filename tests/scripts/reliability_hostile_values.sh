# Hostile saved values: every fixed key of the registry, and the per-car keys
# of the selected car, set to one extreme at a time (all keys at once per
# value), then the menu and a level run of each mode. No crash, and every
# command of the visit works: the game exits 0, the messages it logs about
# the values are its own business.
source "$(dirname "$0")/lib.bash"
INT_KEYS="LevelComplete LevelCompleteTimer LevelCompleteMultiPlayer CurrentLvl CurrentLvlTimer CurrentLvlMultiPlayer
  dummylevel levelfromvideo DayAndNight timer unlockclassicmode unlockchallengemode unlockultiplayergemode TotalCash
  SelectedCar premiumcar sound carcontrols Avatar Flag splash policyAccepted on_back_Ad_counter backmenucount
  backvehiclecount backlevelscount PurchasedCar0 videoforCar0 selectedColorCar1 selectedSpoilerCar1 selectedWheelCar1
  selectedExhastCar1 selectedNPlateCar1 selectedCamoCar1 selectedColorFulVenyleCar1 selectedshadowCar1
  selectedWindowCar1 WhatIsUse1 totalcolors1"
VISIT="load MainMenu; wait 4; call MenuManager.levels_back; frames 2"
for mode in 1 2 3 4; do VISIT="$VISIT; set MenuManager::singleModeIntValue $mode; load GamePlay; wait 21; click GameManager.objectivebarpanel/8; wait 3"; done

run_case() {
  local what="$1" cmds="$2"
  rm -rf "$WORK/d"
  set +e
  "$GAME" --headless --seed 3 --data-dir "$WORK/d" --eval "$cmds; $VISIT; echo survived" >"$WORK/out" 2>"$WORK/err"
  local rc=$?
  set -e
  ((rc < 128)) || fail "$what: killed by signal $((rc - 128)); last output: $(tail -3 "$WORK/out") $(tail -3 "$WORK/err")"
  grep -q '^survived$' "$WORK/out" || fail "$what: the visit did not finish: $(tail -3 "$WORK/err")"
  # Status 1 is a command of the visit that failed: the hostile value took
  # the game somewhere the visit could not go.
  ((rc == 0)) || fail "$what: exit status $rc: $(grep -m3 '^error: ' "$WORK/err")"
}

for v in 0 -1 9 10 99 100 1000 -2147483648 2147483647; do
  cmds=""
  for k in $INT_KEYS; do cmds="$cmds; pref set $k int $v"; done
  run_case "every int key = $v" "${cmds#; }"
done
for v in nan inf -inf 3.4e38 1e-45; do
  cmds=""
  for ch in r g b a; do for q in 0 1 2; do cmds="$cmds; pref set ${ch}1newcolor$q float $v"; done; done
  run_case "palette floats = $v" "pref set totalcolors1 int 3; pref set selectedColorCar1 int 2${cmds}"
done
long="$(printf 'x%.0s' $(seq 1 10000))"
for v in '""' "$long" $'\xff\xfe\xc3'; do
  run_case "Name = ${v:0:12}" "pref set Name string \"$v\""
done
# Keys stored with another type than the game reads.
run_case "int keys stored as strings" "pref set TotalCash string lots; pref set CurrentLvl string x; pref set SelectedCar float 2.5"
# A race level that no grid offers is moved to the last race level, with a
# message, before the run shows or counts it (the shown number was INT_MAX + 1).
run_case "race level INT_MAX" "pref set CurrentLvlMultiPlayer int 2147483647"
grep -q 'saved CurrentLvlMultiPlayer 2147483647 is out of range; using 9$' "$WORK/err" ||
  fail "race level INT_MAX was not repaired: $(grep -m3 CurrentLvlMultiPlayer "$WORK/err")"

# Counters at the int limit, grown the way a player grows them: the coins
# videos of the menu and of a run, the press counters, a video for a car, a
# coin and a win. Each stops at the limit; none wraps to a negative value.
LIMIT=2147483647
NEAR=2147483600
out="$("$GAME" --headless --seed 3 --data-dir "$WORK/limits" --eval "wait 3; load MainMenu; wait 3;
  pref set TotalCash int $NEAR; ads next earn; call MenuManager.watch_video; wait 2; pref get TotalCash;
  pref set backmenucount int $LIMIT; pref set backvehiclecount int $LIMIT; pref set backlevelscount int $LIMIT;
  call menuad_manager.BacktoMenu; call menuad_manager.BacktoVehicle; call menuad_manager.BacktoLevels;
  pref get backmenucount; pref get backvehiclecount; pref get backlevelscount;
  set MenuManager.on_back_Ad_counter $LIMIT; call MenuManager.levels_back; call MenuManager.levels_back;
  get MenuManager.on_back_Ad_counter;
  pref set videoforCar0 int $LIMIT; call MenuManager.showLoadingSinglePlayer_selectbtn 2;
  call MenuManager.single_player_click; call MenuManager.select_level 0; call MenuManager.select_day_and_night 0;
  frames 2; ads next earn; call store_final.watch_video_for_unlock_car; wait 2; pref get videoforCar0;
  pref set TotalCash int $NEAR; wait 12; click GameManager.objectivebarpanel/8; wait 8; drive Gold; pref get TotalCash;
  pref set TotalCash int $NEAR; drive finishlinetrig; wait 9; pref get TotalCash;
  pref set TotalCash int $NEAR; ads next earn; call GameManager.watch_video; wait 3; pref get TotalCash" |
  grep -v '^banner\|^rewarded\|^entered' | tr '\n' ' ')"
expect_eq "$out" "int $LIMIT int $LIMIT int $LIMIT int $LIMIT $LIMIT int $LIMIT int 2147483610 int $LIMIT int $LIMIT " \
  "counters grown at the int limit"
