# The start-camera intro (classic level 5) at 30 and 60 frames per second:
# the car touches down on the start point while the landing shot (the
# fourth camera) is on screen, a few tenths of a second after the cut to it,
# so the player sees it fall into the shot and the shot shake as it lands.
source "$(dirname "$0")/lib.bash"

for fps in 30 60; do
  {
    echo "pref set CurrentLvl int 4; set MenuManager::singleModeIntValue 2; load GamePlay"
    for _ in $(seq $((fps * 18))); do
      echo "frames 1; active StartCamAnimTrans.fourthCamTrans; interactable GameManager.skipbtn"
      echo "get StartCamAnimTrans.fourthCamTrans:CameraShake.isRunning"
    done
  } >"$WORK/intro$fps.sky"
  out="$("$GAME" --headless --fps "$fps" --data-dir "$WORK/d$fps" --script "$WORK/intro$fps.sky")"
  # Per frame: landing shot shown, skip still clickable (it stops at the touchdown), shake running.
  verdict="$(paste - - - <<<"$out" | awk -v fps="$fps" '
    { t = NR / fps }
    $1 == "true" && !cut { cut = t }
    $2 == "false" && !land { land = t; shot = $1; shook = $3 }
    END {
      if (!cut || !land) { print "cut at " cut " s, touchdown at " land " s"; exit }
      gap = land - cut
      if (gap < 0.2 || gap > 1.2 || shot != "true" || shook != "true")
        printf "cut at %.2f s, touchdown at %.2f s (landing shot %s, shaking %s)\n", cut, land, shot, shook
      else print "seen"
    }')"
  expect_eq "$verdict" "seen" "the touchdown from the landing shot at $fps fps"
done
