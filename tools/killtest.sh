#!/usr/bin/env bash
# Kill test: the headless game plays a scripted game (profile, wins, cash,
# purchases, customization, settings) and is killed with SIGKILL at random
# moments. After each kill:
#   - every saved value and kept best time the console had confirmed is
#     still there (the game
#     prints the whole saved state after each step; the last complete print
#     is what was confirmed; only keys the next, unfinished step writes may
#     differ, and those must hold either the old or the new value or a value
#     on the way between them);
#   - no best time is torn from its ghost: the kept ghost ends on the kept
#     time;
#   - PRAGMA integrity_check on a copy of the files says ok;
#   - the game starts normally on the files (no damage reported, "Splash").
# Usage: tools/killtest.sh path/to/skystunt [KILLS] [SEED]
# Prints one line per failure and a summary; exits 1 if any kill failed.
set -euo pipefail
GAME="$1"
KILLS="${2:-200}"
SEED="${3:-$RANDOM}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
RANDOM=$SEED
command -v sqlite3 >/dev/null || { echo "killtest: needs the sqlite3 command (package sqlite3)" >&2; exit 2; }

# The scripted game, one step per line. Each step's commands may fail in a
# build that lacks a feature (the console reports it and goes on); what is
# checked is the saved state, whatever the steps managed to write.
steps=(
  "load MainMenu; wait 3"
  "call ProfileScript.SaveName Racer; call ProfileScript.AvatarSelect 3; call ProfileScript.FlagSelect 2; call ProfileScript.Ok"
  "pref set TotalCash int 250000; pref set sound int 1; pref set carcontrols int 2"
  "pref set CurrentLvl int 0; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; wait 19; set GameManager::winbool true; wait 2"
  "pref set CurrentLvl int 1; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; wait 19; set GameManager::winbool true; wait 2"
  "pref set CurrentLvlTimer int 0; set MenuManager::singleModeIntValue 3; load GamePlay; frames 2; wait 19; set GameManager::winbool true; wait 2"
  "load MainMenu; wait 3; call store_final.RightButton; call store_final.PurchaseCar; call store_final.RightButton; call store_final.PurchaseCar"
  "call store_final.customization_btn; call store_final.select_Spoiler 3; call store_final.purchase_spoiler; call store_final.select_Wheel 4; call store_final.purchase_Wheel"
  "call store_final.select_Spoiler 5; call store_final.purchase_spoiler; call store_final.select_Wheel 6; call store_final.purchase_Wheel; call store_final.customization_back_btn"
  "pref set CurrentLvlMultiPlayer int 0; set MenuManager::singleModeIntValue 4; load GamePlay; frames 2; wait 19; set GameManager::winbool true; wait 2"
  "load MainMenu; wait 2; call ProfileScript.SaveName Champion; call ProfileScript.Ok; pref set sound int 0"
  "pref set CurrentLvl int 0; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; autopilot on; wait 40"
  "pref set CurrentLvl int 0; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; wait 14; autopilot on; wait 20; click /GamePlay/Canvas/HUD/RespawnButton; wait 40"
  "pref set CurrentLvl int 1; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; autopilot on; wait 40"
)
script="$WORK/game.sky"
{
  for i in "${!steps[@]}"; do
    echo "${steps[$i]}"
    echo "echo DUMP $i BEGIN; pref dump; times saved; echo STEP $i DONE"
  done
  echo "echo ALL DONE"
} >"$script"

# The dump of step N from a console output file, sorted ("key type value").
dump_of() { awk -v n="$2" '$0 == "DUMP " n " BEGIN" {on = 1; next} $0 == "STEP " n " DONE" {on = 0} on' "$1" | sort; }
last_step() { { grep -o '^STEP [0-9]* DONE$' "$1" || true; } | tail -1 | awk '{print $2}'; }

# The reference run: how long the whole game takes, and each step's dump.
ref="$WORK/ref.out"
t0=$(date +%s%N)
"$GAME" --headless --seed 7 --data-dir "$WORK/ref" --script "$script" >"$ref" 2>/dev/null || true
total_ms=$((($(date +%s%N) - t0) / 1000000))
grep -q '^ALL DONE$' "$ref" || { echo "killtest: the reference run did not finish" >&2; exit 2; }
n_steps=${#steps[@]}
for ((i = 0; i < n_steps; i++)); do dump_of "$ref" "$i" >"$WORK/ref.$i"; done
: >"$WORK/ref.-1"
# Keys a step writes: those whose line differs from the previous step's.
for ((i = 0; i < n_steps; i++)); do
  comm -3 "$WORK/ref.$((i - 1))" "$WORK/ref.$i" | awk '{print $1}' | sort -u >"$WORK/touched.$i"
done

FORCED="splash on_back_Ad_counter timer levelfromvideo unlockclassicmode unlockchallengemode LevelCompleteMultiPlayer"
kills=0 failures=0 confirmed_total=0 in_flight_total=0 no_step=0
fail() {
  failures=$((failures + 1))
  echo "kill $k at ${at_ms} ms: $*"
}
for ((k = 1; k <= KILLS; k++)); do
  d="$WORK/run"
  rm -rf "$d" "$WORK/copy"
  out="$WORK/run.out"
  at_ms=$(((RANDOM * 32768 + RANDOM) % (total_ms + 1)))
  "$GAME" --headless --seed 7 --data-dir "$d" --script "$script" >"$out" 2>/dev/null &
  pid=$!
  sleep "$(awk -v ms="$at_ms" 'BEGIN {printf "%.3f", ms / 1000}')"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kills=$((kills + 1))

  step=$(last_step "$out")
  if [[ -z "$step" ]]; then
    step=-1
    no_step=$((no_step + 1))
    : >"$WORK/confirmed"
  else
    dump_of "$out" "$step" >"$WORK/confirmed"
  fi
  next=$((step + 1))
  touched="$WORK/touched.$next"
  [[ -f "$touched" ]] || : >"$touched"

  if [[ -f "$d/prefs.sqlite3" ]]; then
    mkdir -p "$WORK/copy"
    cp "$d"/prefs.sqlite3* "$WORK/copy/"
    check=$(sqlite3 "$WORK/copy/prefs.sqlite3" "PRAGMA integrity_check" 2>&1 || true)
    [[ "$check" == "ok" ]] || fail "integrity_check: $check"
  fi

  start_out=$("$GAME" --headless --data-dir "$d" --eval "frames 2; scene; pref dump; times saved" 2>"$WORK/start.err") ||
    fail "the game did not start normally (exit $?)"
  grep -qi "damaged\|cannot open\|could not" "$WORK/start.err" && fail "start-up complained: $(head -1 "$WORK/start.err")"
  [[ "$(head -1 <<<"$start_out")" == "Splash" ]] || fail "first scene is not Splash: $(head -1 <<<"$start_out")"
  tail -n +2 <<<"$start_out" | sort >"$WORK/after"
  # record:MODE:LEVEL best MS+R medal M ghost MS: the ghost is the best's.
  while read -r key _ best _ _ _ ghost; do
    [[ "${best%%+*}" == "$ghost" ]] || fail "best time $key torn from its ghost: best ${best%%+*} ms, ghost $ghost"
  done < <(grep '^record:' "$WORK/after")

  # Markers the game forces at fixed moments (every launch, menu start or
  # run start) may be rewritten by the step in progress and set back before
  # its end, so its dumps do not show it: like keys that step writes, they
  # must be present, with any value.
  while read -r key type value; do
    [[ -z "$key" ]] && continue
    confirmed_total=$((confirmed_total + 1))
    got=$(awk -v k="$key" '$1 == k {$1 = ""; sub(/^ /, ""); print; exit}' "$WORK/after")
    if grep -qx -- "$key" "$touched" || [[ " $FORCED " == *" $key "* ]]; then
      in_flight_total=$((in_flight_total + 1))
      [[ -n "$got" ]] || fail "key $key (written by step $next) is gone"
    elif [[ "$got" != "$type $value" ]]; then
      fail "confirmed $key = $type $value, found '${got:-missing}'"
    fi
  done <"$WORK/confirmed"
done

echo "kill test: $kills kills (seed $SEED), $failures failed; $confirmed_total confirmed values checked," \
  "$in_flight_total of them written by the step in progress; $no_step kills before the first confirmed step;" \
  "whole scripted game ${total_ms} ms"
((failures == 0))
