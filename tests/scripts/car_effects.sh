# The player car's drawn effects in a real run, driven through the console:
# a small hop raises nothing and a drop onto the deck raises landing dust;
# the handbrake smokes the tyres only while it is held; headlights come on
# only in a night run.
source "$(dirname "$0")/lib.bash"
run() {
  "$GAME" --headless --data-dir "$WORK/d$1" --eval "pref set DayAndNight int $1; set MenuManager::singleModeIntValue 2
    load GamePlay; frames 2; click GameManager.objectivebarpanel/8; wait 7.7; get CarEffects.headlights
    car place 0 61 60 0; wait 1.5; get CarEffects.landings
    car place 0 68 60 0; wait 2; get CarEffects.landings
    input key Up down; wait 2; input key Space down; wait 0.3; get CarEffects.smoking
    input key Space up; wait 0.3; get CarEffects.smoking"
}
expect_eq "$(run 0)" $'0\n0\n1\ntrue\nfalse' "day run: no headlights, dust after the drop only, smoke with the handbrake"
expect_eq "$(run 1)" $'2\n0\n1\ntrue\nfalse' "night run: two headlights"
