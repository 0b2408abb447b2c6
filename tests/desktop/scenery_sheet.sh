# The scenery sheet in a real GL context (software GL under Xvfb): a PNG of
# the sheet's size with each of the five models drawn in its tile, and bad
# use refused with a message.
source "$(dirname "$0")/../scripts/lib.bash"
source "$(dirname "$0")/lib_window.bash"
start_display 1280x1024x24

out="$(timeout -k 5 120 "$GAME" --scenery-sheet --out "$WORK/sheet.png" 2>"$WORK/stderr")" ||
  fail "the scenery sheet failed: $(tail -n5 "$WORK/stderr")"
expect_eq "$(head -c 8 "$WORK/sheet.png" | od -An -tx1 | tr -d ' \n')" "89504e470d0a1a0a" "PNG signature"
read -r w h <<<"$(od -An -tu1 -j16 -N8 "$WORK/sheet.png" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')"
expect_eq "$w x $h" "2400 x 468" "sheet size"

# A line per model with the share of its tile it covers against the same
# view without it: a model missing from its tile, or a camera inside it,
# shows here.
expect_eq "$(grep -c ' triangles, covers ' <<<"$out")" "5" "a line per model"$'\n'"$out"
for name in HELICOPTER BALLOONS OBSTACLES "TERRAIN ISLAND" "FINISH ARCH"; do
  line="$(grep "^$name: " <<<"$out")" || fail "no line for $name:"$'\n'"$out"
  [[ "$line" =~ covers\ ([0-9]+)%$ ]] || fail "unexpected line: $line"
  ((BASH_REMATCH[1] >= 3 && BASH_REMATCH[1] <= 85)) || fail "$name's tile looks empty or filled: $line"
done
expect_eq "$(tail -n1 <<<"$out")" "$WORK/sheet.png" "the written file is named last"

set +e
"$GAME" --scenery-sheet 2>"$WORK/err.txt"
status=$?
set -e
expect_eq "$status" "2" "exit status without --out"
grep -q -- "--scenery-sheet needs --out" "$WORK/err.txt" || fail "no message without --out: $(cat "$WORK/err.txt")"
echo "scenery sheet: ${w}x${h}"
