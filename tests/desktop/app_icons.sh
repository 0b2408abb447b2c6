# The installed app's icons in a real GL context: both sizes drawn, square,
# and the ones the browser build ships are what the painter draws now.
source "$(dirname "$0")/../scripts/lib.bash"
source "$(dirname "$0")/lib_window.bash"
start_display 640x480x24

page="$(dirname "$0")/../../app/web/page"
mkdir -p "$WORK/icons"
out="$(timeout -k 5 120 "$GAME" --app-icons --out "$WORK/icons" 2>"$WORK/stderr")" ||
  fail "the icons failed: $(tail -n5 "$WORK/stderr")"
for size in 192 512; do
  f="$WORK/icons/icon-$size.png"
  [[ -s "$f" ]] || fail "no $size px icon was written"
  read -r w h <<<"$(od -An -tu1 -j16 -N8 "$f" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')"
  expect_eq "$w x $h" "$size x $size" "icon size"
  cmp -s "$f" "$page/icon-$size.png" || fail "app/web/page/icon-$size.png is not what the painter draws now: run tools/app_icons.sh"
done
expect_eq "$(wc -l <<<"$out")" "2" "a line per written icon"

set +e
"$GAME" --app-icons 2>"$WORK/err.txt"
status=$?
set -e
expect_eq "$status" "2" "exit status without --out"
grep -q -- "--app-icons needs --out" "$WORK/err.txt" || fail "no message without --out: $(cat "$WORK/err.txt")"
echo "app icons: 192 and 512 px, as shipped"
