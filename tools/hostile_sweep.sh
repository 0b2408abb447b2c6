#!/usr/bin/env bash
# Hostile saved values, one key at a time: every key of the registry
# (gameplay/shell/PrefKeys.h: the fixed keys, the car-level keys of every car,
# the per-car choices, palette and owned items of car 1 and car 10) is set to
# each extreme in turn, then the game visits the menu, the profile, the three
# level grids, the garage and its panels, and a level run of each mode.
# Meant for the sanitizer build: any ASan/UBSan report, crash, hang or an
# unfinished visit counts as a failure and its log is kept.
#
# usage: tools/hostile_sweep.sh [GAME] [JOBS]
#   GAME defaults to build-asan/app/skystunt, JOBS to the number of CPUs.
#   Failing cases are left in $SWEEP_OUT (default /tmp/hostile_sweep).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
GAME="$(realpath "${1:-$root/build-asan/app/skystunt}")"
JOBS="${2:-$(nproc)}"
OUT="${SWEEP_OUT:-/tmp/hostile_sweep}"
rm -rf "$OUT" && mkdir -p "$OUT/cases"
# Every UB report aborts (the build sets -fno-sanitize-recover); ASan exits
# with 99 so a report is never mistaken for a clean exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:-exitcode=99:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

# Keys are read from the registry so that a new key is swept without an edit
# here: every `inline constexpr std::string_view K = "K";` that is not a
# composite prefix or a customization tag is a fixed key.
registry="$root/gameplay/shell/PrefKeys.h"
mapfile -t fixed < <(sed -n 's/^inline constexpr std::string_view \([A-Za-z_0-9]*\) = "\([^"]*\)";.*/\1 \2/p' "$registry" |
  awk '$1 !~ /^tag/ { print $2 }')
prefixes=(selectedColorCar selectedSpoilerCar selectedWheelCar selectedExhastCar selectedNPlateCar selectedCamoCar
  selectedColorFulVenyleCar selectedshadowCar selectedWindowCar WhatIsUse totalcolors)
tags=(Spoiler Wheel Exhast Nplate Camo VenyleColorFul Shadow Window)
string_keys=" Name "

int_keys=()
for k in "${fixed[@]}"; do
  [[ " ${prefixes[*]} " == *" $k "* ]] && continue
  [[ "$string_keys" == *" $k "* ]] && continue
  int_keys+=("$k")
done
for i in 0 1 2 3 4 5 6 7 8 9; do int_keys+=("PurchasedCar$i" "videoforCar$i"); done
for n in 1 10; do
  for p in "${prefixes[@]}"; do int_keys+=("$p$n"); done
  for t in "${tags[@]}"; do int_keys+=("Purchasedcar$n${t}0" "Purchasedcar$n${t}3"); done
done
float_keys=()
for n in 1 10; do for ch in r g b a; do for q in 0 1 2; do float_keys+=("${ch}${n}newcolor$q"); done; done; done

# The visit: everything that reads a saved value, each once.
VISIT="load MainMenu; wait 4;
  call MenuManager.edit_profile; call ProfileScript.Ok; call MenuManager.exit_profile;
  call MenuManager.setting; call MenuManager.setting_cross; call MenuManager.achievement_open; call MenuManager.exit_achievement;
  call MenuManager.playGame; call MenuManager.showSinglePlayerPanel;
  call MenuManager.showLoadingSinglePlayer_selectbtn 2; call MenuManager.single_player_click; call MenuManager.lockcheck;
  call MenuManager.select_level 0; call MenuManager.select_level 99; frames 2; call MenuManager.levels_back;
  call MenuManager.showLoadingSinglePlayer_selectbtn 3; call MenuManager.single_player_click; call MenuManager.lockcheckTimer;
  call MenuManager.select_level_timer 0; frames 2; call MenuManager.levels_back;
  call MenuManager.lockcheckMultiPlayer; call MenuManager.select_level_MultiPlayer 0; frames 2;
  load MainMenu; wait 3;
  call MenuManager.showLoadingSinglePlayer_selectbtn 2; call MenuManager.single_player_click;
  call MenuManager.select_level 0; call MenuManager.select_day_and_night 0; frames 2;
  click MenuManager.custom_btn; wait 1.3;
  call store_final.RightButton; call store_final.leftButton;
  call store_final.body_customization_btn; call store_final.Spoiler_customization_btn; call store_final.select_Spoiler 3;
  call store_final.purchase_spoiler; call store_final.back_spoller_panel; call store_final.Wheel_customization_btn;
  call store_final.select_Wheel 5; call store_final.purchase_Wheel; call store_final.back_Wheel_panel;
  call store_final.body_customization_back; call store_final.paint_customization_btn;
  call store_final.color_customization_btn_new; call store_final.purchase_color_new; picker 1 0 0 1;
  call store_final.paint_customization_back; call store_final.paint_customization_btn; call store_final.venyles_selection_btn;
  call store_final.camo_customization_btn; call store_final.select_camo 2; call store_final.purchase_camo;
  call store_final.back_camo_panel; call store_final.back_venyles_selection_btn; call store_final.window_customization_btn;
  call store_final.select_window 2; call store_final.purchase_window; call store_final.back_window_panel;
  call store_final.paint_customization_back; call store_final.customization_back_btn; frames 2"
for mode in 1 2 3 4; do
  VISIT="$VISIT; load MainMenu; frames 2; set MenuManager::singleModeIntValue $mode; load GamePlay; wait 21;
    click GameManager.objectivebarpanel/8; wait 3; run status"
done

cases="$OUT/cases.txt"
: >"$cases"
add() { printf '%s\t%s\n' "$1" "${2//$'\n'/ }" >>"$cases"; }
int_values=(0 -1 9 10 99 100 1000 -2147483648 2147483647)
float_values=(nan inf -inf 3.4e38 -3.4e38 1e300 1e-45 0)
long="$(printf 'x%.0s' $(seq 1 10000))"
for k in "${int_keys[@]}"; do
  for v in "${int_values[@]}"; do add "$k=$v" "pref set $k int $v"; done
  # The same key stored with another type than the game reads.
  add "$k=string" "pref set $k string x"
  add "$k=float" "pref set $k float nan"
done
for k in "${float_keys[@]}"; do
  for v in "${float_values[@]}"; do add "$k=$v" "pref set totalcolors1 int 3; pref set totalcolors10 int 3; pref set $k float $v"; done
  add "$k=string" "pref set $k string x"
done
for v in '""' "$long" $'\xff\xfe\xc3' $'\xc3' '"a;b#c"'; do
  add "Name=${v:0:8}" "pref set Name string \"$v\""
done
add "Name=int" "pref set Name int -1"
# Counters at the int limit, grown as a player grows them (the visit alone
# never earns money or watches a video): the coins videos, the press
# counters, a video for a car, a coin and a win, and colour counts past the
# palette before a purchase.
MAX=2147483647
NEAR=2147483600
add "counters=limit in the menu" "wait 3; load MainMenu; wait 3; pref set TotalCash int $NEAR; ads next earn;
  call MenuManager.watch_video; wait 2; pref set backmenucount int $MAX; pref set backvehiclecount int $MAX;
  pref set backlevelscount int $MAX; call menuad_manager.BacktoMenu; call menuad_manager.BacktoVehicle;
  call menuad_manager.BacktoLevels; set MenuManager.on_back_Ad_counter $MAX; call MenuManager.levels_back;
  call MenuManager.levels_back; call MenuManager.day_night_back; call MenuManager.mode_selection_back"
add "counters=limit in a run" "wait 3; load MainMenu; wait 3; pref set videoforCar0 int $MAX;
  call MenuManager.showLoadingSinglePlayer_selectbtn 2; call MenuManager.single_player_click; call MenuManager.select_level 0;
  call MenuManager.select_day_and_night 0; frames 2; ads next earn; call store_final.watch_video_for_unlock_car; wait 2;
  pref set TotalCash int $NEAR; wait 12; click GameManager.objectivebarpanel/8; wait 8; drive Gold; drive finishlinetrig;
  wait 9; ads next earn; call GameManager.watch_video; wait 3; set GameManager.lvlscore 1073741824;
  call GameManager.doublerewardFun"
for v in -1 -3 8 $MAX; do
  add "totalcolors1=$v, then a colour bought" "pref set totalcolors1 int $v; pref set TotalCash int $MAX; load MainMenu; wait 3;
    call MenuManager.showLoadingSinglePlayer_selectbtn 2; call MenuManager.single_player_click; call MenuManager.select_level 0;
    call MenuManager.select_day_and_night 0; frames 2; click MenuManager.custom_btn; wait 1.3;
    call store_final.paint_customization_btn; call store_final.color_customization_btn_new; wait 0.1; picker 0 1 0 1;
    call store_final.purchase_color_new; picker 1 0 1 1; call store_final.purchase_color_new"
done

run_one() {
  local name="$1" cmds="$2" id dir rc
  id="$(printf '%s' "$name" | md5sum | cut -c1-12)"
  dir="$OUT/cases/$id"
  mkdir -p "$dir"
  timeout -k 5 300 "$GAME" --headless --seed 3 --data-dir "$dir/d" \
    --eval "$cmds; $VISIT; echo survived" >"$dir/out" 2>"$dir/err"
  rc=$?
  # Exit 1 only says a console command reported an error (a button a hostile
  # value left locked, say): that is a clear message, not a failure.
  if ((rc > 1)) || ! grep -q '^survived$' "$dir/out" || grep -qE 'runtime error|AddressSanitizer|LeakSanitizer' "$dir/err"; then
    printf 'FAIL %s (rc %d) %s\n' "$name" "$rc" "$(grep -m1 -E 'runtime error|ERROR: [A-Za-z]*Sanitizer|SUMMARY' "$dir/err")"
    printf '%s\n' "$name" >"$dir/case"
  else
    rm -rf "$dir"
    printf 'ok %s\n' "$name"
  fi
}
export -f run_one
export GAME OUT VISIT

start=$(date +%s)
total=$(wc -l <"$cases")
tr '\n' '\0' <"$cases" | xargs -0 -P "$JOBS" -I{} bash -c 'IFS=$'"'"'\t'"'"' read -r n c <<<"$1"; run_one "$n" "$c"' _ {} \
  >"$OUT/results.txt"
failed=$(grep -c '^FAIL' "$OUT/results.txt")
echo "hostile sweep: $total cases (${#int_keys[@]} int keys, ${#float_keys[@]} float keys, Name), $failed failed, $(($(date +%s) - start)) s"
grep '^FAIL' "$OUT/results.txt" | sort | head -50
((failed == 0))
