#!/usr/bin/env bash
# Hostile saved values, one key at a time: every key of the registry
# (gameplay/shell/PrefKeys.h: the fixed keys, the car-level keys of every car,
# the per-car choices, palette and owned items of car 1 and car 10) is set to
# each extreme in turn, then the game visits the menu, the profile, the three
# level grids, the garage and its panels, and a level run of each mode.
# Then hostile saves (files beside the save: see save_setup below).
# Meant for the sanitizer build: any ASan/UBSan report, crash, hang or an
# unfinished visit counts as a failure and its log is kept.
#
# usage: tools/hostile_sweep.sh [GAME] [JOBS]
#   GAME defaults to build-asan/app/skystunt, JOBS to the number of CPUs.
#   Failing cases are left in $SWEEP_OUT (default /tmp/hostile_sweep).
#   SWEEP_ONLY=saves runs the hostile saves alone (a minute, not an hour).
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

# Hostile saves: files beside the save that must not cost the player a
# value, each played through the same visit. A case is a setup function that
# leaves the data directory as a player could find it and the value the
# save must still hold afterwards:
#   foreign-wal      a WAL of a database that is no save beside the save
#   other-save-wal   the WAL a killed game left beside another save
#   disk-full-*      saving fails as on a full disk (the console's
#                    `pref diskfull`: a switch in the store, so the case needs
#                    no small file system and no root), then works again
# Each expects TotalCash to read 1200 (or 500 for the disk-full cases) at the
# next launch, a ".damaged-" copy where the WAL was foreign, and the visit to
# survive.
# Keeps a pipe to a program open (so it waits on its input) until let-go appears.
hold() {
  for _ in $(seq 600); do [[ -e "$1/let-go" ]] && return; sleep 0.1; done
}

save_setup() {
  local kind="$1" dir="$2" other
  mkdir -p "$dir/d"
  "$GAME" --headless --data-dir "$dir/d" --eval "pref set TotalCash int 1200; pref set Name string Ace; quit" \
    >/dev/null 2>>"$dir/err" || return 1
  case "$kind" in
    foreign-wal)
      other="$dir/other.db"
      # The shell keeps the database open (and its WAL beside it) while its
      # input stays open.
      { printf 'PRAGMA journal_mode=WAL;\nCREATE TABLE notes (t TEXT);\nINSERT INTO notes VALUES (1);\n'; hold "$dir"; } |
        sqlite3 "$other" >/dev/null &
      local shell=$!
      for _ in $(seq 100); do [[ -s "$other-wal" ]] && break; sleep 0.1; done
      cp "$other-wal" "$dir/d/prefs.sqlite3-wal" || return 1
      kill "$shell" 2>/dev/null; touch "$dir/let-go"; wait "$shell" 2>/dev/null
      return 0 ;;
    other-save-wal)
      mkdir -p "$dir/o"
      # The game waits on its input once the values are set, and is killed there.
      { echo "pref set TotalCash int 987654; pref set Name string Hacked"; hold "$dir"; } |
        "$GAME" --headless --data-dir "$dir/o" >/dev/null 2>&1 &
      local game=$!
      # Until the values are committed (read from a copy, so the game's files stay as they are).
      for _ in $(seq 300); do
        rm -rf "$dir/peek" && mkdir -p "$dir/peek" && cp "$dir/o/prefs.sqlite3"* "$dir/peek/" 2>/dev/null
        [[ "$(sqlite3 "$dir/peek/prefs.sqlite3" "SELECT value FROM prefs WHERE key = 'Name'" 2>/dev/null)" == Hacked ]] && break
        sleep 0.1
      done
      kill -KILL "$game"; touch "$dir/let-go"; wait "$game" 2>/dev/null
      cp "$dir/o/prefs.sqlite3-wal" "$dir/d/prefs.sqlite3-wal" || return 1
      return 0 ;;
    disk-full-then-write)
      "$GAME" --headless --data-dir "$dir/d" --eval "pref diskfull on; pref set TotalCash int 500; pref diskfull off;
        pref set Avatar int 2; quit" >/dev/null 2>>"$dir/err" || return 1 ;;
    disk-full-then-quit)
      "$GAME" --headless --data-dir "$dir/d" --eval "pref diskfull on; pref set TotalCash int 500; pref set Flag int 3;
        pref diskfull off; quit" >/dev/null 2>>"$dir/err" || return 1 ;;
  esac
}

run_save_case() {
  local kind="$1" dir="$OUT/cases/save-$1" rc want=1200
  [[ "$kind" == disk-full-* ]] && want=500
  rm -rf "$dir" && mkdir -p "$dir"
  if ! save_setup "$kind" "$dir"; then
    printf 'FAIL save:%s (setup) %s\n' "$kind" "$(head -c 300 "$dir/err")"
    return
  fi
  timeout -k 5 300 "$GAME" --headless --seed 3 --data-dir "$dir/d" \
    --eval "pref get TotalCash; $VISIT; echo survived" >"$dir/out" 2>>"$dir/err"
  rc=$?
  local why=""
  ((rc > 1)) && why="rc $rc"
  grep -q '^survived$' "$dir/out" || why="$why, unfinished"
  [[ "$(head -1 "$dir/out")" == "int $want" ]] || why="$why, TotalCash $(head -1 "$dir/out") instead of $want"
  if [[ "$kind" == *wal ]] && ! compgen -G "$dir/d/prefs.sqlite3.damaged-*" >/dev/null; then why="$why, no .damaged- copy"; fi
  grep -qE 'runtime error|AddressSanitizer|LeakSanitizer' "$dir/err" && why="$why, sanitizer report"
  if [[ -n "$why" ]]; then
    printf 'FAIL save:%s (%s)\n' "$kind" "${why#, }"
  else
    rm -rf "$dir"
    printf 'ok save:%s\n' "$kind"
  fi
}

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
export -f run_one hold save_setup run_save_case
export GAME OUT VISIT

start=$(date +%s)
[[ "${SWEEP_ONLY:-}" == saves ]] && : >"$cases"
total=$(wc -l <"$cases")
tr '\n' '\0' <"$cases" | xargs -0 -P "$JOBS" -I{} bash -c 'IFS=$'"'"'\t'"'"' read -r n c <<<"$1"; run_one "$n" "$c"' _ {} \
  >"$OUT/results.txt"
save_kinds=(foreign-wal other-save-wal disk-full-then-write disk-full-then-quit)
if command -v sqlite3 >/dev/null; then
  printf '%s\0' "${save_kinds[@]}" | xargs -0 -P "$JOBS" -I{} bash -c 'run_save_case "$1"' _ {} >>"$OUT/results.txt"
  total=$((total + ${#save_kinds[@]}))
else
  echo "hostile sweep: the hostile-save cases need the sqlite3 command (package sqlite3); left out" >&2
fi
failed=$(grep -c '^FAIL' "$OUT/results.txt")
echo "hostile sweep: $total cases (${#int_keys[@]} int keys, ${#float_keys[@]} float keys, Name, ${#save_kinds[@]} hostile saves), $failed failed, $(($(date +%s) - start)) s"
grep '^FAIL' "$OUT/results.txt" | sort | head -50
((failed == 0))
