# The car's tail lamps glow as red after dark as by day (software GL under
# Xvfb): the default car stands at the start of classic level 1, seen from
# behind by the follow camera, once under the day's sky and once under the
# night's, and the red of each lamp's core is read. At night it must be as
# bright as by day: the halos over the lamps were lit by the scene's sun and
# ambient, so after dark they laid a dull smudge over the lamps.
source "$(dirname "$0")/../scripts/lib.bash"
source "$(dirname "$0")/lib_window.bash"
start_display 1280x720x24

# A 3x3 grid over each lamp's core (the left lamp about x 552, the right
# about 727, both about y 430).
points=""
for y in 425 430 435; do
  for x in 537 552 567 712 727 742; do points+="pixel $x $y; "; done
done
# The mean red and green of one side's samples (0 left, 1 right).
core() {
  awk -v side="$1" 'int(((NR - 1) % 6) / 3) == side { r += $1; g += $2; n++ } END { printf "%d %d\n", r / n, g / n }'
}
declare -A lamp
for sky in 0 1; do
  out="$(run_window --size 1280x720 --eval "pref set policyAccepted int 1; pref set DayAndNight int $sky
    ads fill interstitial off; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2
    tap GameManager.objectivebarpanel/8; wait 8; $points screenshot $WORK/sky$sky.png; quit" |
    grep -E '^[0-9]+ [0-9]+ [0-9]+$')"
  (($(wc -l <<<"$out") == 18)) || fail "expected 18 pixel samples under sky $sky, got: $out"
  lamp[${sky}0]="$(core 0 <<<"$out")"
  lamp[${sky}1]="$(core 1 <<<"$out")"
done
for side in 0 1; do
  read -r dr dg <<<"${lamp[0$side]}"
  read -r nr ng <<<"${lamp[1$side]}"
  ((dr >= 200 && dr > dg + 120)) || fail "tail lamp $side is not a bright red by day (mean red, green: ${lamp[0$side]})"
  ((nr >= dr - 15 && nr > ng + 120)) ||
    fail "tail lamp $side at night (mean red, green: ${lamp[1$side]}) is dull beside the day's (${lamp[0$side]})"
done
echo "tail lamps' mean red and green, day: ${lamp[00]} / ${lamp[01]}; night: ${lamp[10]} / ${lamp[11]}"
