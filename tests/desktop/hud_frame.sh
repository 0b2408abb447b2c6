# One frame of the driving HUD in a real window (software GL under Xvfb):
# the picture is not blank, the HUD keeps its shape and corner at a window
# that is not the 1920x1080 reference, and the HUD's known colours appear
# where the HUD is.
source "$(dirname "$0")/../scripts/lib.bash"
source "$(dirname "$0")/lib_window.bash"
start_display 1920x1080x24

# Level 1, classic mode; a tap on PLAY of the objective bar starts the intro
# flight, after which the HUD and the controls appear; the Up key, sent as a
# window event like a player's, drives the car for a moment so the view is
# the run's.
out="$(run_window --size 1280x800 --eval "pref set CurrentLvl int 0; set MenuManager::singleModeIntValue 2;
  load GamePlay; frames 2; tap GameManager.objectivebarpanel/8; wait 8; key Up down; wait 1.5;
  screenshot $WORK/hud.png; active GameManager.gamePlayPanels[1]; window;
  uirect GameManager.freemodelvlgui; uirect GameManager.respawn_text;
  image GameManager.freemodelvlgui; image GameManager.respawn_text;
  pixel GameManager.respawn_text 0.2 0.5; pixel GameManager.respawn_text 0.8 0.5;
  pixel GameManager.freemodelvlgui 0.05 0.5; pixel GameManager.freemodelvlgui 0.5 0.1;
  pixel 160 480; pixel 480 480; pixel 800 480; pixel 1120 480;
  pixel 160 640; pixel 480 640; pixel 800 640; pixel 1120 640;
  pixel 160 320; pixel 480 320; pixel 800 320; pixel 1120 320; car")"
mapfile -t line <<<"$out"
[[ -s "$WORK/hud.png" ]] || fail "no screenshot was written"
expect_eq "${line[0]}" "true" "the HUD is shown"
expect_eq "${line[1]}" "1280 800 windowed" "window size"

# The level box is anchored to the top-left corner: 360x90 reference units at
# the canvas scale, the geometric mean of 1280/1920 and 800/1080 (0.7027),
# so 253x63 pixels and never stretched to the window's other aspect.
read -r lx ly lw lh <<<"${line[2]}"
((lx >= 0 && lx < 200 && ly >= 0 && ly < 60)) || fail "level box not in the top-left corner: ${line[2]}"
((lw >= 252 && lw <= 254 && lh >= 62 && lh <= 64)) || fail "level box stretched or mis-scaled: ${line[2]} (expected 253x63)"
read -r cx cy cw ch <<<"${line[3]}"
((cw == ch && cw > 20)) || fail "respawn counter is not round: ${line[3]}"
((cx > 640 && cy < 200)) || fail "respawn counter not near the top-right: ${line[3]}"

# Their colours, from the images themselves: the gold counter is an opaque
# badge, lit at the top and shaded at the bottom, so halfway up, either side
# of its digit, it is near its colour, not exactly it; the level box is 92 %
# opaque over the scene. Hence the wider tolerances.
read -r _ box_r box_g box_b box_a <<<"${line[4]}"
read -r _ gold_r gold_g gold_b _ <<<"${line[5]}"
gold="$(rgb255 "$gold_r $gold_g $gold_b")"
box="$(rgb255 "$box_r $box_g $box_b")"
expect_near "${line[6]}" "$gold" 28 "respawn counter left of its digit"
expect_near "${line[7]}" "$gold" 28 "respawn counter right of its digit"
expect_near "${line[8]}" "$box" 24 "level box left of its caption"
expect_near "${line[9]}" "$box" 24 "level box above its caption"

# Not blank: the 3D view under the HUD has sky, track and car in it, not one
# clear colour.
distinct="$(printf '%s\n' "${line[@]:10:12}" | sort -u | wc -l)"
((distinct >= 5)) || fail "the 3D view looks blank: only $distinct colours in 12 samples:"$'\n'"$(printf '%s\n' "${line[@]:10:12}")"

# The keyboard drove the car.
read -r _ speed <<<"${line[22]}"
awk -v s="$speed" 'BEGIN { exit !(s > 5) }' || fail "the Up key did not drive the car: ${line[22]}"
echo "HUD frame: $distinct colours in 12 view samples; gold $gold, panel $box; ${line[22]}"
