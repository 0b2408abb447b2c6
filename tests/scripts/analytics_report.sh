# The analytics report over a few thousand events: the table and a valid SVG.
source "$(dirname "$0")/lib.bash"
data="$WORK/d"

# A few events the game itself sends, then a few thousand more in the same format.
"$GAME" --headless --data-dir "$data" --eval "wait 3; call All_AdsManager.LogEvent lvl_classic_1_started;
  call All_AdsManager.LogEvent lvl_timer_2_started" >/dev/null
awk 'BEGIN {
  for (i = 0; i < 3000; i++) {
    level = (i % 4 == 0) ? i % 20 + 1 : i % 5 + 1
    printf "{\"time\":%d.5,\"name\":\"lvl_classic_%d_started\",\"params\":[]}\n", i, level
    status = (i % 3 == 0) ? "win" : "fail"
    printf "{\"time\":%d.7,\"name\":\"level_\",\"params\":[{\"name\":\"level_status\",\"type\":\"string\",\"value\":\"%s\"},{\"name\":\"level_number\",\"type\":\"int\",\"value\":%d},{\"name\":\"mode_name\",\"type\":\"string\",\"value\":\"2\"},{\"name\":\"car_fuel\",\"type\":\"int\",\"value\":40}]}\n", i, status, level
  }
}' >>"$data/analytics.jsonl"

out="$("$GAME" --analytics-report --data-dir "$data" --out "$WORK/funnel.svg")"
header="$(head -n 1 <<<"$out")"
expect_eq "$header" "mode         level  started    won  failed won/start" "report header"
# Level 1: every fifth run (600), one in three of them won, plus the game's own start.
row="$(grep -E '^classic +1 ' <<<"$out")"
expect_eq "$row" "classic          1      601    200     400       33%" "classic level 1"
grep -qE '^timer +2 +1 +0 +0 +0%$' <<<"$out" || fail "the game's own timer start is missing:"$'\n'"$out"
grep -qE '^events read: 600[0-9]$' <<<"$out" || fail "events read: $out"
[[ -s "$WORK/funnel.svg" ]] || fail "no chart written"
if command -v xmllint >/dev/null; then
  xmllint --noout "$WORK/funnel.svg" || fail "the chart is not well-formed XML"
else
  python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$WORK/funnel.svg" ||
    fail "the chart is not well-formed XML"
fi
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$WORK/funnel.svg" || fail "not an SVG document"

# Without a file there is nothing to report: a clear error.
set +e
err="$("$GAME" --analytics-report --data-dir "$WORK/empty" 2>&1)"
rc=$?
set -e
[[ $rc == 1 && "$err" == *"cannot read"* ]] || fail "missing file: rc $rc, '$err'"

# The screens a player opens on the way to the garage and back, by their
# buttons, are in the report: views and button presses per screen.
data="$WORK/screens"
"$GAME" --headless --data-dir "$data" --eval "wait 3; load MainMenu; wait 3; click MenuManager.menu/4;
  click MenuManager.mode_selection_panel/0/1; click MenuManager.menu/4;
  call MenuManager.showLoadingSinglePlayer_selectbtn 2; call MenuManager.single_player_click; click MenuManager.levels[0];
  click MenuManager.day_night_panel/1; frames 2; click MenuManager.Store/1/1" >/dev/null
out="$("$GAME" --analytics-report --data-dir "$data" --out "$WORK/screens.svg")"
for row in "main_menu 2 2" "mode_selection 2 1" "levelselectiontl 1 2" "day_night 2 1" "garage 1 1"; do
  read -r screen views clicks <<<"$row"
  grep -qE "^$screen +$views +$clicks\$" <<<"$out" || fail "screen $screen: want $views views, $clicks clicks in:"$'\n'"$out"
done
