# The autopilot plays real level runs ("GamePlay" with its intro, nitro,
# slow motion, checkpoints, fail and revive) from the first level to the
# hundredth, the race and a lap of the free park, each within a stated
# number of respawns. A respawn is a fall (the run fails and the car is
# revived at its last checkpoint) or the HUD respawn after the car lay on
# its side or got stuck. The counts are printed for the record. A run
# starts as a player starts it, with the objective panel's button (levels
# with the helicopter drop start without it).
source "$(dirname "$0")/lib.bash"

# label | mode code | level key and index | respawns allowed | game seconds
cases=(
  "Level1|2|CurrentLvl 0|1|150"
  "Level10|2|CurrentLvl 9|2|150"
  "Level25|2|CurrentLvl 24|2|180"
  "Level50|2|CurrentLvl 49|3|220"
  "Level75|2|CurrentLvl 74|3|260"
  "Level100|2|CurrentLvl 99|4|300"
  "Timer1|3|CurrentLvlTimer 0|2|220"
  "Timer50|3|CurrentLvlTimer 49|2|200"
  "RaceTrack|4|CurrentLvlMultiPlayer 0|1|120"
  "FreeParkLap|1|CurrentLvl 0|1|90"
)
for row in "${cases[@]}"; do
  IFS='|' read -r label mode level allowed seconds <<<"$row"
  read -r key index <<<"$level"
  rm -rf "$WORK/d"
  out="$("$GAME" --headless --autopilot --data-dir "$WORK/d" --eval "pref set $key int $index;
    set MenuManager::singleModeIntValue $mode; load GamePlay; frames 2
    wait $seconds; autopilot;
    pref get LevelComplete; pref get LevelCompleteTimer; events" 2>"$WORK/err.txt")"
  respawns="$(sed -n 's/^respawns //p' <<<"$out")"
  [[ -n "$respawns" ]] || fail "$label: the autopilot never took the car: $out $(cat "$WORK/err.txt")"
  case "$mode" in
    2) done_="$(grep -qx "int $((index + 1))" <<<"$out" && grep -qx "finished true" <<<"$out" && echo yes || true)" ;;
    # A timer level is won only inside its time limit (else the run fails).
    3) done_="$(grep -q "\"name\":\"lvl_time_$((index + 1))_win\"" <<<"$out" && echo yes || true)" ;;
    4) done_="$(grep -q '"name":"lvl_multiplayer_1_win"' <<<"$out" && echo yes || true)" ;;
    1) done_="$(grep -qE '^laps [1-9]' <<<"$out" && echo yes || true)" ;;
  esac
  if [[ "$done_" == yes ]]; then state=finished; else state="NOT finished"; fi
  echo "[sweep] $label: $state, $respawns respawns (allowed $allowed)"
  [[ "$done_" == yes ]] || fail "$label was not finished in $seconds s: $out"
  ((respawns <= allowed)) || fail "$label needed $respawns respawns, more than $allowed"
done
