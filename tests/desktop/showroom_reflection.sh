# The garage's polished turntable mirrors the car standing on it (software
# GL under Xvfb): below the car, the turntable's grey takes the paint's red,
# and with the car taken off the stand the same pixels are the turntable's
# own grey again. Colliders and the stand are untouched: the reflection is
# drawn only.
source "$(dirname "$0")/../scripts/lib.bash"
source "$(dirname "$0")/lib_window.bash"
start_display 1920x1080x24

# A fresh save's way into the garage: the privacy dialog accepted, the menu
# (without the splash's wait), classic mode and the day; the default car is
# the red one. The pixels lie on the turntable just in front of the car,
# where its mirror image shows.
points="pixel 560 520; pixel 600 540; pixel 640 560"
out="$(run_window --size 1280x720 --eval "tap privacy_script.privacy_panel/1/5; load MainMenu; frames 2;
  call MenuManager.playGame; call MenuManager.showSinglePlayerPanel; call MenuManager.classic_mode_select; wait 1;
  call MenuManager.select_day_and_night 0; wait 2; $points; screenshot $WORK/with.png; active /MainMenu/store_assets/Turntable/CarSpot false; frames 2;
  $points; screenshot $WORK/without.png" | grep -E '^[0-9]+ [0-9]+ [0-9]+$')"
mapfile -t px <<<"$out"
((${#px[@]} == 6)) || fail "expected 6 pixel samples, got: $out"

# Red leads green and blue by a clear margin where the car is mirrored; the
# bare turntable is a cool grey (blue at least as strong as red).
reddish=0
for i in 0 1 2; do
  read -r r g b <<<"${px[i]}"
  ((r > g + 25 && r > b + 20)) && reddish=$((reddish + 1))
  read -r r2 g2 b2 <<<"${px[i + 3]}"
  ((r2 <= b2 + 4)) || fail "without the car the turntable at sample $i is not its grey: ${px[i + 3]}"
done
((reddish >= 2)) || fail "the car's red does not show in the turntable below it: ${px[*]:0:3}"
echo "showroom reflection: with the car ${px[*]:0:3}; without ${px[*]:3:3}"
