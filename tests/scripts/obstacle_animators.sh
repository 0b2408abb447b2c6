# The obstacle animators in a real level run, headless: a rotator of the
# fixed kind turns a constant step per frame (so its rate follows the frame
# rate) and keeps turning at the pause's time scale, while one of the
# per-second kind turns by game time and stands still; the time-scaled kind
# stands still too; a scrolling surface's texture offset is game time times
# its speeds, on its own material, and its trigger stops and restarts it.
# The pause button hides the level, so nothing on it moves until resume.
source "$(dirname "$0")/lib.bash"

# Level 4 has a rod of the fixed kind (+3 degrees a frame about z) and a
# sweeping fan of the per-second kind (-speed degrees a second about y).
# Their names hold a blank, so the console gets their paths in quotes.
ROD='/GamePlay/Level4/Obstacles/spinner rodhurdlerotateanim'
FAN='/GamePlay/Level4/Obstacles/sweeper fananim'
DRIVE="pref set CurrentLvl int 3; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2;
  click GameManager.objectivebarpanel/8; wait 8"
# The rotation lines of the transforms printed, as "x y z" each.
rotations() { sed -n 's/^rotation //p'; }
# The turn from angle A to angle B, folded into (-180, 180].
turn() { awk -v a="$1" -v b="$2" 'BEGIN { d = b - a; while (d <= -180) d += 360; while (d > 180) d -= 360; printf "%.1f", d }'; }

for fps in 30 60; do
  out="$("$GAME" --headless --fps "$fps" --data-dir "$WORK/fps$fps" --eval "$DRIVE;
    get \"$FAN:fananim.speed\"; transform \"$ROD\" local; transform \"$FAN\" local; wait 0.5;
    transform \"$ROD\" local; transform \"$FAN\" local;
    timescale 0.000001; wait 0.5; transform \"$ROD\" local; transform \"$FAN\" local; timescale 1")"
  speed="$(head -1 <<<"$out")"
  mapfile -t r < <(rotations <<<"$out")
  rod=() fan=()
  for i in 0 1 2; do
    read -r _ _ z <<<"${r[$((2 * i))]}"
    read -r _ y _ <<<"${r[$((2 * i + 1))]}"
    rod+=("$z") fan+=("$y")
  done
  want_fan="$(awk -v s="$speed" 'BEGIN { printf "%.1f", -s * 0.5 }')"
  expect_eq "$(turn "${rod[0]}" "${rod[1]}")" "$(awk -v f="$fps" 'BEGIN { printf "%.1f", 3 * f * 0.5 }')" \
    "the rod's turn in half a second at $fps fps"
  expect_eq "$(turn "${fan[0]}" "${fan[1]}")" "$want_fan" "the fan's turn in half a second at $fps fps"
  expect_eq "$(turn "${rod[1]}" "${rod[2]}")" "$(awk -v f="$fps" 'BEGIN { printf "%.1f", 3 * f * 0.5 }')" \
    "the rod at the pause's time scale, $fps fps"
  expect_eq "$(turn "${fan[1]}" "${fan[2]}")" "0.0" "the fan at the pause's time scale, $fps fps"
done

# Level 8's ring turns -speed times the time scale a frame about z: at the
# pause's time scale it stands still.
RING='/GamePlay/Level8/Obstacles/spinner rotatecircle1'
out="$("$GAME" --headless --data-dir "$WORK/ring" --eval "pref set CurrentLvl int 7; set MenuManager::singleModeIntValue 2;
  load GamePlay; frames 2; click GameManager.objectivebarpanel/8; wait 8; get \"$RING:rotatecircle1.speed\";
  transform \"$RING\" local; frames 10; transform \"$RING\" local; timescale 0.000001; frames 10; transform \"$RING\" local")"
speed="$(head -1 <<<"$out")"
mapfile -t r < <(rotations <<<"$out" | awk '{ print $3 }')
expect_eq "$(turn "${r[0]}" "${r[1]}")" "$(awk -v s="$speed" 'BEGIN { printf "%.1f", -s * 10 }')" "the ring's turn in 10 frames"
expect_eq "$(turn "${r[1]}" "${r[2]}")" "0.0" "the ring at the pause's time scale"

# Scrolling surfaces: the offset is game time times the speeds, written at
# each fixed step (so it may lag the frame's time by one 0.02 s step). The
# booster pad scrolls up at 1.2, the checkpoint banners sideways at 0.25
# (each on its own material: stopping one leaves the other going), the sea
# at (0.01, 0.02).
PAD='/GamePlay/Level4/Booster 1/Pad'
B1='/GamePlay/Level4/Savepoint 1/Banner'
B2='/GamePlay/Level4/Savepoint 2/Banner'
SEA='/GamePlay/Final Environment/Sea'
offsets() { sed -n 's/^offset //p'; }
# near A B: A and B differ by no more than a fixed step's scroll and rounding.
near() { awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; exit !(d <= 0.025 && d >= -0.025) }'; }
out="$("$GAME" --headless --data-dir "$WORK/scroll" --eval "$DRIVE; time; material \"$PAD\"; material \"$B1\"; material \"$SEA\";
  call \"$B1:ScrollingTexturesNew.DoActivateTrigger\"; wait 2; time; material \"$B1\"; material \"$B2\";
  call \"$B1:ScrollingTexturesNew.DoActivateTrigger\"; frames 2; time; material \"$B1\";
  material \"$PAD\"; timescale 0.000001; wait 1; material \"$PAD\"")"
mapfile -t t < <(grep -E '^[0-9.]+$' <<<"$out")
mapfile -t o < <(offsets <<<"$out")
check() {  # check OFFSET "X Y" TIME HSPEED VSPEED WHAT
  read -r x y <<<"$1"
  near "$x" "$(awk -v t="$2" -v s="$3" 'BEGIN { print t * s }')" && near "$y" "$(awk -v t="$2" -v s="$4" 'BEGIN { print t * s }')" ||
    fail "$5: offset $1 at game time $2, speeds $3 $4"
}
check "${o[0]}" "${t[0]}" 0 1.2 "the booster pad"
check "${o[1]}" "${t[0]}" 0.25 0 "a checkpoint banner"
check "${o[2]}" "${t[0]}" 0.01 0.02 "the sea"
expect_eq "${o[3]}" "${o[1]}" "a stopped banner keeps its offset"
check "${o[4]}" "${t[1]}" 0.25 0 "the other banner, still going"
check "${o[5]}" "${t[2]}" 0.25 0 "the banner restarted"
expect_eq "${o[7]}" "${o[6]}" "the pad at the pause's time scale"

# The pause button: the level is hidden while the pause panel is up, so even
# the rod stands still; resume shows it again and the rod goes on turning.
out="$("$GAME" --headless --data-dir "$WORK/pause" --eval "$DRIVE; click /GamePlay/Canvas/HUD/PauseButton; frames 1;
  active GameManager.gamePlayPanels[3]; active GameManager.gameplaylevelobjshide3; transform \"$ROD\" local; wait 1;
  transform \"$ROD\" local; click /GamePlay/Canvas/PausePanel/Box/ResumeButton; frames 1; timescale;
  active GameManager.gameplaylevelobjshide3; transform \"$ROD\" local; frames 10; transform \"$ROD\" local")"
flags="$(grep -v '^position\|^rotation\|^scale' <<<"$out" | tr '\n' ' ')"
expect_eq "$flags" "true false 1 true " "the pause panel over a hidden level, then resumed"
mapfile -t r < <(rotations <<<"$out" | awk '{ print $3 }')
expect_eq "$(turn "${r[0]}" "${r[1]}")" "0.0" "the rod while the level is hidden"
expect_eq "$(turn "${r[2]}" "${r[3]}")" "30.0" "the rod 10 frames after resume"
