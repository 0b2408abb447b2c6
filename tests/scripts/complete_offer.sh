# The complete popup offers a new car by its name and shows that car's own
# picture: the showcase shown after a win draws "car_N" for car number N,
# never one car's name beside another's picture.
source "$(dirname "$0")/lib.bash"
B=/GamePlay/Canvas/Panel_PopupLevelComplete/Box
probe=""
for n in $(seq 2 10); do probe+="echo car $n; active $B/ShowcaseCar$n; image $B/ShowcaseCar$n/Picture; "; done
for seed in 3 8; do
  out="$("$GAME" --headless --seed "$seed" --data-dir "$WORK/s$seed" --eval "set MenuManager::singleModeIntValue 2
    load GamePlay; frames 2; click GameManager.objectivebarpanel/8; wait 7.6; autopilot on; wait 40
    active gamead_manager.Panel_PopupLevelComplete; $probe")"
  expect_eq "$(head -2 <<<"$out" | tail -1)" "true" "seed $seed: the complete popup is up"
  shown="$(awk '/^car /{ n = $2; getline a; getline p; if (a == "true") print n, p }' <<<"$out")"
  [[ $(wc -l <<<"$shown") == 1 && -n "$shown" ]] || fail "seed $seed: not exactly one car offered: $shown"
  read -r n picture _ <<<"$shown"
  expect_eq "$picture" "car_$n" "seed $seed: the picture of the offered car $n"
done
