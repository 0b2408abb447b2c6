# The garage end to end, headless on fresh saves: a new player's garage,
# buying a car, the arrow lock, the rewarded play of an unowned car, the
# spoiler panel, a bought paint colour, and the customization carried into
# the next level run.
source "$(dirname "$0")/lib.bash"

# Into the garage as a player gets there: classic, level 1, day.
OPEN="load MainMenu; frames 2; call MenuManager.showLoadingSinglePlayer_selectbtn 2; call MenuManager.single_player_click;
  call MenuManager.select_level 0; call MenuManager.select_day_and_night 0; frames 2"

# A new player.
D="$WORK/new"
out="$("$GAME" --headless --data-dir "$D" --eval "$OPEN;
  get store_final.SeclectedCarIndex; active store_final.select; active store_final.buy; active store_final.tala;
  interactable store_final.leftbtn; interactable store_final.rightbtn;
  pref get PurchasedCar0; pref get Purchasedcar1Spoiler0; pref get Purchasedcar1Camo0" | tr '\n' '|')"
expect_eq "$out" "0|true|false|false|false|true|int 1|int 1|missing|" "a new player's garage"
codes=(-740574275 -711403304 -360537436 -637188788 -586199216 -324828259 -735952315 -755904041 532676608 -771316063)
cmds=""
for n in $(seq 1 10); do cmds+="pref get Purchasedcar${n}Color${codes[$((n - 1))]}; "; done
out="$("$GAME" --headless --data-dir "$D" --eval "$cmds" | sort | uniq -c | tr -s ' ')"
expect_eq "$out" " 10 int 1" "the ten factory colour keys"

# Car index 1 costs 2000: exactly enough buys it, one less changes nothing.
for cash in 2000 1999; do
  D="$WORK/buy$cash"
  out="$("$GAME" --headless --data-dir "$D" --eval "pref set TotalCash int $cash; $OPEN;
    click store_final.rightbtn; interactable store_final.leftbtn; interactable store_final.rightbtn; wait 0.3;
    interactable store_final.rightbtn; wait 0.1; interactable store_final.rightbtn; interactable store_final.leftbtn;
    text store_final.CarsPrice; click store_final.buy; pref get TotalCash; pref get PurchasedCar1;
    active store_final.notEnoughCash; active store_final.select" | tr '\n' '|')"
  if [[ $cash == 2000 ]]; then want="int 0|int 1|false|true|"; else want="int 1999|missing|true|false|"; fi
  expect_eq "$out" "false|false|false|true|true|2000|$want" "buying car index 1 with $cash"
done

# The balance label: right when the garage opens (5000 saved), after a
# purchase, and after coins paid while the garage is open.
out="$("$GAME" --headless --data-dir "$WORK/balance" --eval "pref set TotalCash int 5000; $OPEN; text store_final.TotalCash;
  click store_final.rightbtn; wait 0.4; click store_final.buy; text store_final.TotalCash;
  call MenuManager.give_cashh; frames 1; text store_final.TotalCash" | tr '\n' '|')"
expect_eq "$out" "5000|3000|3100|" "the garage's balance"

# A rewarded video for car index 4: played, not owned, and the run starts
# with car 5's template.
D="$WORK/video"
out="$("$GAME" --headless --data-dir "$D" --eval "pref set SelectedCar int 4; wait 3; $OPEN; wait 3;
  active store_final.tala; ads next earn; call store_final.watch_video_for_unlock_car; wait 2;
  pref get videoforCar4; pref get PurchasedCar4; pref get SelectedCar; wait 12;
  click GameManager.objectivebarpanel/8; wait 18; scene; name GameManager.playerCarfff" |
  grep -v '^banner\|^rewarded' | tr '\n' '|')"
expect_eq "$out" "true|int 1|missing|int 4|GamePlay|Car5final|" "the rewarded play of car index 4"

# The spoiler panel of car 0.
D="$WORK/spoiler"
out="$("$GAME" --headless --data-dir "$D" --eval "$OPEN; click MenuManager.custom_btn; wait 1.3;
  call store_final.body_customization_btn; call store_final.Spoiler_customization_btn;
  active store_final.locks_spoilers; interactable store_final.upbtn_spoiler; interactable store_final.downbtn_spoiler;
  click store_final.downbtn_spoiler; click store_final.downbtn_spoiler; click store_final.downbtn_spoiler;
  get store_final::spoiler_no; active store_final.locks_spoilers; pref get selectedSpoilerCar1;
  call store_final.back_spoller_panel; active store_final.body_customization_panel;
  call store_final.Spoiler_customization_btn; get store_final::spoiler_no;
  pref set TotalCash int 100; click store_final.buy_spoiler_btn; pref get TotalCash; pref get Purchasedcar1Spoiler3;
  pref get selectedSpoilerCar1; active store_final.buy_spoiler_btn" | tr '\n' '|')"
expect_eq "$out" "false|false|true|3|true|int 0|true|3|int 0|int 1|int 3|false|" "the spoiler panel"

# A colour picked on the picker and bought: the first slot after the factory one.
D="$WORK/colour"
out="$("$GAME" --headless --data-dir "$D" --eval "pref set TotalCash int 150; $OPEN; click MenuManager.custom_btn;
  wait 1.3; call store_final.paint_customization_btn; call store_final.color_customization_btn_new; wait 0.1;
  active store_final.locks_colors; picker 0 0 0 1; get store_final.colorCode; active store_final.locks_colors;
  call store_final.purchase_color_new; pref get TotalCash; pref get totalcolors1; pref get r1newcolor1;
  pref get a1newcolor1; pref get selectedColorCar1; pref get WhatIsUse1; pref get Purchasedcar1Color532676608;
  active store_final.locks_colors; picker 1 1 1 1; get store_final.colorCode; call store_final.purchase_color_new;
  active store_final.notenughcashcolor; pref get TotalCash" | tr '\n' '|')"
expect_eq "$out" "false|picker 0 0 0 1|532676608|true|int 50|int 1|float 0|float 1|int 1|int 0|int 1|false|picker 1 1 1 1|-778043392|true|int 50|" \
  "buying a picked colour"

# The colour panel through its buttons: customize, paint, colour.
COLOURS="click MenuManager.custom_btn; wait 1.3; click store_final.customization_panel/1/1;
  click store_final.paint_customization_panel/1/0; wait 0.1"

# A damaged colour count is repaired, with a message, before a purchase uses
# it: the colour bought goes into slot 1 and is still there at the next start;
# a count past the palette buys nothing and charges nothing.
for case in "-1 0 int 0 int 1" "-3 0 int 0 int 1" "2147483647 7 int 100 int 7"; do
  read -r saved repaired cash_type cash count_type count <<<"$case"
  D="$WORK/count$saved"
  out="$("$GAME" --headless --data-dir "$D" --eval "pref set totalcolors1 int $saved; pref set TotalCash int 100; $OPEN;
    $COLOURS; picker 0 1 0 1; click store_final.buy_colorbtn; pref get Purchasedcar1Color-507510784;
    pref get TotalCash; pref get totalcolors1; pref get r1newcolor-2" 2>&1 | tr '\n' '|')"
  if [[ $repaired == 0 ]]; then
    bought="int 1"
  else
    bought="store_assets (store_final): the palette of car 1 is full (8 colours); the colour was not bought|missing"
  fi
  expect_eq "$out" "warning: store_assets (store_final): saved totalcolors1 $saved is outside 0..7; using $repaired|picker 0 1 0 1|$bought|$cash_type $cash|$count_type $count|missing|" \
    "buying a colour with totalcolors1 $saved"
  [[ $repaired == 0 ]] || continue
  out="$("$GAME" --headless --data-dir "$D" --eval "$OPEN; $COLOURS; get store_final.colorCode; active store_final.locks_colors;
    pref get g1newcolor1" 2>&1 | tr '\n' '|')"
  expect_eq "$out" "-507510784|false|float 1|" "the colour bought with totalcolors1 $saved at the next start"
done

# Green bought into slot 1, magenta into slot 2, then the picker dragged back
# to green: green's slot is the saved choice, and the garage reopens on it.
D="$WORK/dragback"
out="$("$GAME" --headless --data-dir "$D" --eval "pref set TotalCash int 200; $OPEN; $COLOURS;
  picker 0 1 0 1; click store_final.buy_colorbtn; picker 1 0 1 1; click store_final.buy_colorbtn;
  pref get selectedColorCar1; picker 0 1 0 1; pref get selectedColorCar1; active store_final.customscolor_panels[0]/1/2;
  active store_final.customscolor_panels[0]/2/2; active store_final.locks_colors; click store_final.color_panel/0" |
  tr '\n' '|')"
expect_eq "$out" "picker 0 1 0 1|picker 1 0 1 1|int 2|picker 0 1 0 1|int 1|true|false|false|" "dragging back to a bought colour"
out="$("$GAME" --headless --data-dir "$D" --eval "$OPEN; $COLOURS; get store_final.colorCode; get store_final::color" |
  tr '\n' '|')"
expect_eq "$out" "-507510784|1|" "the garage reopens on the colour dragged back to"

# A car customized in the garage drives into the next run that way: camo 2,
# spoiler 3, wheel 5, window tint 2 and the player's name.
D="$WORK/run"
"$GAME" --headless --data-dir "$D" --eval "pref set TotalCash int 500; pref set Name string Ace; $OPEN;
  call store_final.customization_btn; call store_final.paint_customization_btn; call store_final.venyles_selection_btn;
  call store_final.camo_customization_btn; call store_final.select_camo 2; call store_final.purchase_camo;
  call store_final.back_camo_panel; call store_final.back_venyles_selection_btn; call store_final.window_customization_btn;
  call store_final.select_window 2; call store_final.purchase_window; call store_final.back_window_panel;
  call store_final.paint_customization_back; call store_final.body_customization_btn;
  call store_final.Spoiler_customization_btn; call store_final.select_Spoiler 3; call store_final.purchase_spoiler;
  call store_final.back_spoller_panel; call store_final.Wheel_customization_btn; call store_final.select_Wheel 5;
  call store_final.purchase_Wheel; call store_final.back_Wheel_panel; call store_final.body_customization_back;
  call store_final.customization_back_btn" >/dev/null
out="$("$GAME" --headless --data-dir "$D" --eval "pref get TotalCash; pref get WhatIsUse1; pref get selectedCamoCar1;
  pref get selectedSpoilerCar1; pref get selectedWheelCar1; pref get selectedWindowCar1" | tr '\n' '|')"
expect_eq "$out" "int 100|int 1|int 2|int 3|int 5|int 2|" "the saved customization"
# Children of a car: 3 Plate (its texts), 4 Spoilers, 5 Exhausts, 6..9 the wheels (Model, then the rims).
out="$("$GAME" --headless --data-dir "$D" --eval "$OPEN; click store_final.select; wait 12;
  click GameManager.objectivebarpanel/8; wait 18; scene;
  name GameManager.playerCarfff; active GameManager.playerCarfff/4/3; active GameManager.playerCarfff/4/0;
  active GameManager.playerCarfff/6/0/5; active GameManager.playerCarfff/9/0/5; active GameManager.playerCarfff/9/0/0;
  active GameManager.playerCarfff/3/0; text GameManager.playerCarfff/3/0;
  get GameManager.playerCarfff:Car_Manager.camo_number; get GameManager.playerCarfff:Car_Manager.window_number" |
  tr '\n' '|')"
expect_eq "$out" "GamePlay|Car1final|true|false|true|true|false|true|Ace|2|2|" "the driven car"

# Every car change logs one "car_selected", the start-up's included.
D="$WORK/events"
n="$("$GAME" --headless --data-dir "$D" --eval "wait 3; load MainMenu; wait 3; call store_final.RightButton; wait 0.5;
  call store_final.leftButton; events" | grep -c '"name":"car_selected"')"
expect_eq "$n" "3" "car_selected events"

# Another car than the first one: car index 2, bought, with camo 3 and window
# tint 1, drives into the run as Car3final with them. Its parts are read on
# the driven car itself; a plain Car_Manager.field would read the first car
# model of the scene (an end-cutscene one).
D="$WORK/car3"
"$GAME" --headless --data-dir "$D" --eval "pref set TotalCash int 500; pref set PurchasedCar2 int 1;
  pref set SelectedCar int 2; $OPEN; get store_final.SeclectedCarIndex;
  call store_final.customization_btn; call store_final.paint_customization_btn; call store_final.venyles_selection_btn;
  call store_final.camo_customization_btn; call store_final.select_camo 3; call store_final.purchase_camo;
  call store_final.back_camo_panel; call store_final.back_venyles_selection_btn; call store_final.window_customization_btn;
  call store_final.select_window 1; call store_final.purchase_window; call store_final.back_window_panel;
  call store_final.paint_customization_back; call store_final.customization_back_btn" >"$WORK/car3.txt"
expect_eq "$(cat "$WORK/car3.txt")" "2" "the garage opens on car index 2"
out="$("$GAME" --headless --data-dir "$D" --eval "pref get selectedCamoCar3; pref get selectedWindowCar3; $OPEN;
  click store_final.select; wait 12; click GameManager.objectivebarpanel/8; wait 18; scene; name GameManager.playerCarfff;
  get GameManager.playerCarfff:Car_Manager.camo_number; get GameManager.playerCarfff:Car_Manager.window_number;
  get /GamePlay/Car3final:Car_Manager.camo_number; find Car_Manager" | tr '\n' '|')"
expect_eq "${out%%|/GamePlay/EndCutscene*}" "int 3|int 1|GamePlay|Car3final|3|1|3" "car index 2's parts on the driven car"
grep -q "|/GamePlay/Car3final|" <<<"$out" || fail "find Car_Manager does not list the driven car: $out"
