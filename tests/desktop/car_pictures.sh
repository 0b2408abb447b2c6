# The menus' car pictures come from the car models: a fresh render of the
# ten cars (skystunt --car-pictures) still matches the image built into the
# game (app/render/CarPictures.png; scripts/car-pictures rewrites it), each
# car fits its cell, and after a win the complete popup's new-car offer
# shows the offered car's own picture in the real window.
source "$(dirname "$0")/../scripts/lib.bash"
source "$(dirname "$0")/lib_window.bash"
start_display 1280x1024x24

out="$(timeout -k 5 120 "$GAME" --car-pictures --out "$WORK/fresh.png" 2>"$WORK/stderr")" ||
  fail "the car pictures failed: $(tail -n5 "$WORK/stderr")"
[[ -s "$WORK/fresh.png" ]] || fail "no picture was written"
read -r w h <<<"$(od -An -tu1 -j16 -N8 "$WORK/fresh.png" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')"
expect_eq "$w x $h" "512 x 640" "picture size (two columns of five 256x128 cells)"
mapfile -t cars < <(grep '^Car' <<<"$out")
expect_eq "${#cars[@]}" "10" "a line per car"$'\n'"$out"
declare -A probe
re=' covers ([0-9]+)%, (.*), differs from the built-in by ([0-9.]+), ([0-9.]+)% of pixels, probe ([0-9.]+ [0-9.]+ [0-9]+ [0-9]+ [0-9]+)$'
for line in "${cars[@]}"; do
  [[ "$line" =~ $re ]] || fail "unexpected line: $line"
  cover="${BASH_REMATCH[1]}" edges="${BASH_REMATCH[2]}" mean="${BASH_REMATCH[3]}" visible="${BASH_REMATCH[4]}"
  ((cover >= 15 && cover <= 80)) || fail "the car looks lost in its cell or overflowing it: $line"
  expect_eq "$edges" "clear of the edges" "${line%%:*} in its cell"
  # A renderer's rounding moves a few pixels a little; a changed model,
  # part or paint moves many a lot: then run scripts/car-pictures.
  awk -v m="$mean" -v v="$visible" 'BEGIN { exit !(m <= 1.5 && v <= 0.5) }' ||
    fail "the built-in car pictures no longer match the models (run scripts/car-pictures): $line"
  probe["${line%% *}"]="${BASH_REMATCH[5]}"
done

# A win of level 1 with the showcase at car 7: the popup offers it by its
# name and picture. The picture keeps its 2:1 cell, as wide as its
# 360x220 box and centred in it, so the probe point of car 7's cell lands on
# car 7's paint.
read -r px py pr pg pb <<<"${probe[Car7]}"
read -r fx fy < <(awk -v fx="$px" -v fy="$py" 'BEGIN { k = 360 / 220; printf "%.4f %.4f\n", fx, 0.5 - k / 4 + fy * k / 2 }')
B=/GamePlay/Canvas/Panel_PopupLevelComplete/Box/ShowcaseCar7
shot="$(run_window --size 960x540 --eval "pref set CurrentLvl int 0; pref set premiumcar int 5;
  set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; tap GameManager.objectivebarpanel/8; wait 8;
  drive finishlinetrig; wait 8; active $B; text $B/Name; uirect $B/Picture; pixel $B/Picture $fx $fy;
  screenshot $WORK/offer.png; quit")"
mapfile -t line < <(grep -v '^entered ' <<<"$shot")
expect_eq "${line[0]}" "true" "car 7 is offered"$'\n'"$shot"
expect_eq "${line[1]}" "Ice Storm" "the offered car's name"
read -r _ _ bw bh <<<"${line[2]}"
awk -v w="$bw" -v h="$bh" 'BEGIN { exit !(w / h > 1.6 && w / h < 1.67) }' || fail "the picture's box is not 360x220 in shape: ${line[2]}"
expect_near "${line[3]}" "$pr $pg $pb" 16 "car 7's paint in the offer's picture"
echo "car pictures: ${cars[*]}; the offer's picture shows ${line[3]} where car 7's cell has $pr $pg $pb"
