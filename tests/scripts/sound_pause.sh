# The sound setting of a level run, through the pause panel's toggle as a
# player uses it: "sound" = 1 pauses every playing sound and the listener
# and shows the "off" toggle, in this run, after resume, in the next run
# and back in the menu; the other toggle un-pauses them all again.
source "$(dirname "$0")/lib.bash"

DRIVE="pref set CurrentLvl int 0; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2;
  click GameManager.objectivebarpanel/8; wait 8"
PAUSE="click /GamePlay/Canvas/HUD/PauseButton; frames 1"
RESUME="click /GamePlay/Canvas/PausePanel/Box/ResumeButton; frames 1"
# The states of the sounds `audio` printed (its last field), counted.
states() { awk '{ print $NF }' | sort | uniq -c | awk '{ printf "%s %s,", $2, $1 }'; }
# Part N (from 0) of the output, between lines "--".
part() { awk -v n="$1" '/^--$/ { k++; next } k == n' <<<"$out"; }

D="$WORK/run"
out="$("$GAME" --headless --data-dir "$D" --eval "$DRIVE; audio; echo --; $PAUSE; active GameManager.sound_onbtn;
  active GameManager.sound_offbtn; click GameManager.sound_onbtn; pref get sound; frames 1; active GameManager.sound_onbtn;
  active GameManager.sound_offbtn; echo --; audio; echo --; $RESUME; wait 1; audio")"
playing="$(part 0)" toggles="$(part 1)" muted="$(part 2)" resumed="$(part 3)"
grep -q '^/GamePlay/Car1final/EngineSound engine ' <<<"$playing" || fail "the driven car's engine is not playing: $playing"
expect_eq "$(states <<<"$playing")" "playing 3," "the sounds of a run (and the listener) before muting"
expect_eq "$(tr '\n' ' ' <<<"$toggles")" "true false int 1 false true " "the toggle shows 'off' once muted"
expect_eq "$(states <<<"$muted")" "paused 4," "every sound and the listener paused (the toggle's click among them)"
expect_eq "$(tail -1 <<<"$muted")" "listener 1 paused" "the listener"
expect_eq "$(states <<<"$resumed")" "paused 4," "still paused after resume"

# Muted is saved: the next run starts paused, and so does the menu.
out="$("$GAME" --headless --data-dir "$D" --eval "$DRIVE; audio; $PAUSE; active GameManager.sound_offbtn;
  click /GamePlay/Canvas/PausePanel/Box/HomeButton; wait 10; scene; audio; active MenuManager.sound_offbtn;
  active MenuManager.sound_onbtn")"
grep -q '^/GamePlay/Car1final/EngineSound engine 0.35 paused$' <<<"$out" || fail "the next run's engine is not paused: $out"
expect_eq "$(tail -5 <<<"$out" | tr '\n' ' ')" "true MainMenu listener 1 paused true false " "muted in the menu"

# Un-muting in a run plays everything again.
out="$("$GAME" --headless --data-dir "$D" --eval "$DRIVE; $PAUSE; click GameManager.sound_offbtn; frames 1;
  pref get sound; active GameManager.sound_onbtn; $RESUME; audio")"
expect_eq "$(head -2 <<<"$out" | tr '\n' ' ')" "int 0 true " "the 'on' toggle after un-muting"
expect_eq "$(tail -n +3 <<<"$out" | states)" "playing 4," "every sound (the click too) and the listener playing again"

# While driving, only the run's own sounds play: the engine loop and the
# driven car's engine. The end cutscene's model of the chosen car is shown
# (far above the track) from the start of the run: nobody drives it, so it
# plays no engine (there is no distance fade, the player would hear it
# everywhere).
out="$("$GAME" --headless --data-dir "$WORK/only" --eval "$DRIVE; audio")"
expect_eq "$(cut -d' ' -f1 <<<"$out" | tr '\n' ' ')" "/GamePlay/Sounds/Sound_engine_loop /GamePlay/Car1final/EngineSound listener " \
  "the sounds playing while driving"
