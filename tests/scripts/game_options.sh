# The options of our own, as a player reaches them: Settings' GRAPHICS row
# opens the Graphics panel, each button steps its value and saves it in its
# key; hostile saved values read as the defaults; in a run, the tilt picture
# re-centres the tilt, the neutral zone holds a still phone straight, and a
# crash or a hard landing buzzes the device unless vibration is off.
source "$(dirname "$0")/lib.bash"

to_menu="wait 1; call privacy_script.accept_privacy; wait 9.2; scene; call MenuManager.setting; frames 1"
s=/MainMenu/Canvas/Settings/Window
g=/MainMenu/Canvas/Graphics/Window
labels="text $g/Preset/Text; text $g/FrameCap/Text; text $g/BatterySaver/Text; text $g/Vibration/Text; text $g/TiltZone/Text"

out="$("$GAME" --headless --data-dir "$WORK/a" --eval "$to_menu; text $s/Graphics/Text; press $s/Graphics; frames 1;
  active /MainMenu/Canvas/Graphics; active /MainMenu/Canvas/Settings; $labels;
  press $g/Preset; frames 1; pref get skyGraphics; text $g/Preset/Text;
  press $g/Preset; press $g/Preset; frames 1; pref get skyGraphics; text $g/Preset/Text;
  press $g/Preset; frames 1; pref get skyGraphics; text $g/Preset/Text;
  press $g/FrameCap; press $g/BatterySaver; press $g/Vibration; press $g/TiltZone; frames 1;
  pref get skyFrameCap; pref get skyBatterySaver; pref get skyVibrationOff; pref get skyTiltZone; $labels;
  press $g/Close; frames 1; active /MainMenu/Canvas/Graphics; active /MainMenu/Canvas/Settings")"
expect_eq "$out" $'MainMenu\nAUTO (HIGH)\ntrue\nfalse\nAUTO (HIGH)\n60 FPS\nOFF\nON\n3°\nint 1\nLOW\nint 3\nHIGH\nint 0\nAUTO (HIGH)\nint 30\nint 1\nint 1\nfloat 5\nAUTO (HIGH)\n30 FPS\nON\nOFF\n5°\nfalse\ntrue' \
  "the Graphics panel through its buttons"

# The next launch reads them back; the zone goes round from 10 to 0.
out="$("$GAME" --headless --data-dir "$WORK/a" --eval "$to_menu; press $s/Graphics; frames 1; $labels;
  press $g/TiltZone; press $g/TiltZone; press $g/TiltZone; frames 1; text $g/TiltZone/Text; pref get skyTiltZone")"
expect_eq "$out" $'MainMenu\nAUTO (HIGH)\n30 FPS\nON\nOFF\n5°\n0°\nfloat 0' "the options at the next launch"

# Saved values no option writes read as the defaults, and nothing breaks.
out="$("$GAME" --headless --data-dir "$WORK/b" --eval "pref set skyGraphics int 77; pref set skyFrameCap int 12;
  pref set skyBatterySaver int 5; pref set skyTiltZone float 1e9; pref set skyVibrationOff int 7; load MainMenu; frames 2;
  call MenuManager.setting; press $s/Graphics; frames 1; $labels")"
expect_eq "$out" $'AUTO (HIGH)\n60 FPS\nOFF\nON\n10°' "hostile saved options"

# A run with tilt: held at 20 degrees the car steers; the tilt picture makes
# that straight; 2 degrees off stays in the 3 degree zone, 10 off steers.
tilt() { awk -v d="$1" 'BEGIN { x = sin(d * 3.14159265 / 180); printf "input tilt %.6f 0 %.6f; frames 2; get TiltSteering.steer", x, -sqrt(1 - x * x) }'; }
run="pref set policyAccepted int 1; pref set carcontrols int 2; set MenuManager::singleModeIntValue 2; load GamePlay;
  frames 2; click GameManager.objectivebarpanel/8; wait 7.6"
out="$("$GAME" --headless --data-dir "$WORK/c" --eval "$run; $(tilt 20); press /GamePlay/Canvas/ControlButtons/Tilt/Recentre;
  frames 2; get TiltSteering.steer; $(tilt 22); $(tilt 18); $(tilt 30); $(tilt 10)")"
mapfile -t steer <<<"$out"
awk -v a="${steer[0]}" 'BEGIN { exit !(a > 0.5) }' || fail "20 degrees of tilt did not steer: $out"
expect_eq "${steer[1]} ${steer[2]} ${steer[3]}" "0 0 0" "re-centred, and inside the neutral zone"$'\n'"$out"
awk -v r="${steer[4]}" -v l="${steer[5]}" 'BEGIN { exit !(r > 0.2 && l < -0.2 && r + l < 1e-3 && r + l > -1e-3) }' ||
  fail "10 degrees either side of the centre should steer alike: $out"

# A crash buzzes once; with vibration off it does not.
out="$("$GAME" --headless --data-dir "$WORK/c" --eval "$run; get CarEffects.buzzes; drive Crash; frames 3; get CarEffects.buzzes;
  get CarEffects.crashBuzzMs")"
expect_eq "$(grep -v '^entered' <<<"$out" | tr '\n' ' ')" "0 1 180 " "a crash buzzes"$'\n'"$out"
out="$("$GAME" --headless --data-dir "$WORK/c" --eval "pref set skyVibrationOff int 1; $run; drive Crash; frames 3;
  get CarEffects.buzzes")"
expect_eq "$(tail -n1 <<<"$out")" "0" "vibration off"

# A hop raises no buzz; a drop hard enough for sparks buzzes once, briefly.
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "$run; car place 0 61 60 0; wait 1.5; get CarEffects.buzzes;
  car place 0 68 60 0; wait 2; get CarEffects.buzzes; get CarEffects.landingBuzzMs")"
expect_eq "$out" $'0\n1\n40' "a hard landing buzzes"
