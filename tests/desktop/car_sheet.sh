# The car sheet in a real GL context (software GL under Xvfb): a PNG of the
# whole sheet's size, every car drawn in both of its tiles, and bad use
# refused with a message.
source "$(dirname "$0")/../scripts/lib.bash"
source "$(dirname "$0")/lib_window.bash"
start_display 1280x1024x24

out="$(timeout -k 5 120 "$GAME" --car-sheet --out "$WORK/sheet.png" 2>"$WORK/stderr")" ||
  fail "the car sheet failed: $(tail -n5 "$WORK/stderr")"
[[ -s "$WORK/sheet.png" ]] || fail "no sheet was written"
expect_eq "$(head -c 8 "$WORK/sheet.png" | od -An -tx1 | tr -d ' \n')" "89504e470d0a1a0a" "PNG signature"
# Width and height from the IHDR chunk: five cars a row, two rows.
read -r w h <<<"$(od -An -tu1 -j16 -N8 "$WORK/sheet.png" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')"
expect_eq "$w x $h" "2200 x 1092" "sheet size"

# One line per car, with how much of each of its two tiles it
# covers against the empty stage. A car missing from a tile, or a tile that
# is all car (a camera inside the body), shows here.
mapfile -t cars < <(grep '^Car' <<<"$out")
expect_eq "${#cars[@]}" "10" "a line per car"$'\n'"$out"
for line in "${cars[@]}"; do
  [[ "$line" =~ ,\ ([0-9]+)\ triangles,\ covers\ ([0-9]+)%\ ([0-9]+)%$ ]] || fail "unexpected line: $line"
  three="${BASH_REMATCH[2]}" side="${BASH_REMATCH[3]}"
  ((three >= 8 && three <= 70)) || fail "three-quarter tile looks empty or filled: $line"
  ((side >= 8 && side <= 70)) || fail "side tile looks empty or filled: $line"
done
expect_eq "$(tail -n1 <<<"$out")" "$WORK/sheet.png" "the written file is named last"

# No --out: a message and status 2, nothing opened.
set +e
"$GAME" --car-sheet 2>"$WORK/err.txt"
status=$?
set -e
expect_eq "$status" "2" "exit status without --out"
grep -q -- "--car-sheet needs --out" "$WORK/err.txt" || fail "no message without --out: $(cat "$WORK/err.txt")"
echo "car sheet: ${w}x${h}; ${cars[*]}"
