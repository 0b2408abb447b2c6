# A revive puts the car back on the checkpoint and the follow camera behind
# it on that same frame, after a fall into the sea (the camera watched from
# the water, under the deck) and after a crash (the camera let the car go).
# Every frame from the one the car is back: the camera 5 m or more from the
# car, behind it (the start faces +Z) and above the deck.
source "$(dirname "$0")/lib.bash"

frames=""
for _ in $(seq 300); do frames+="frames 1; car; camera; "; done
for trig in WaterTriggerF Crash; do
  out="$("$GAME" --headless --data-dir "$WORK/$trig" --eval "press /Splash/Canvas/Privacy/PrivacyPanel/Window/Accept
    wait 30; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; click GameManager.objectivebarpanel/8
    wait 7.7; input key Up down; wait 2; input key Up up; drive $trig; wait 6; ads next earn
    press /GamePlay/Canvas/Panel_PopupFail/Box/ReviveButton; wait 3; $frames")"
  # Pairs of (car, camera) positions, one per frame; from the first frame the car is back on the deck.
  verdict="$(grep '^position' <<<"$out" | paste - - | awk '
    { cy = $3; if (!back && cy > 50) back = NR; if (!back) next; n++
      dx = $2 - $6; dy = $3 - $7; dz = $4 - $8; d = sqrt(dx * dx + dy * dy + dz * dz)
      if (d < 5 || $8 > $4 - 3 || $7 < $3) { printf "frame %d after the car is back: car %s %s %s, camera %s %s %s\n", n, $2, $3, $4, $6, $7, $8; bad = 1; exit } }
    END { if (!back) print "the car was never put back"; else if (!bad) print "behind" }')"
  expect_eq "$verdict" "behind" "the camera after a revive from $trig"
done
