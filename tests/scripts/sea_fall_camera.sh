# A fall into the sea is watched from above: the follow camera keeps the
# sinking car as its target but stops a little above the water, while on the
# deck it still rides at its own height behind the car.
source "$(dirname "$0")/lib.bash"
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "set MenuManager::singleModeIntValue 2
  load GamePlay; frames 2; click GameManager.objectivebarpanel/8; wait 7.7
  camera; car place 60 22 420 0; wait 1; camera; wait 1.5; camera; wait 2; camera
  get FollowCamera.targetCar; car")"
heights="$(awk '$1 == "position" && NF == 4 && /\./ { print $3 }' <<<"$out")"
# The first camera line is on the deck, then three during the fall; the last
# position is the car's, far under the surface by then.
mapfile -t h <<<"$heights"
(( ${#h[@]} == 5 )) || fail "expected four camera and one car position, got: $heights"
awk -v y="${h[0]}" 'BEGIN { exit !(y > 30) }' || fail "camera on the deck should ride above it, at ${h[0]}"
for y in "${h[1]}" "${h[2]}" "${h[3]}"; do
  awk -v y="$y" 'BEGIN { exit !(y >= 1.5 - 1e-3) }' || fail "camera went under the sea: y=$y"
done
awk -v y="${h[4]}" 'BEGIN { exit !(y < -10) }' || fail "the car should have sunk, at ${h[4]}"
expect_eq "$(grep -x active <<<"$out")" "active" "the camera keeps the car as its target"
awk -v y="${h[3]}" 'BEGIN { exit !(y < 2) }' || fail "camera should settle at the floor, at ${h[3]}"
