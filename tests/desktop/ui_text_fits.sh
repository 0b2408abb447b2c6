# Every screen of the screenshot tour (scripts/tour.sky) in a real window:
# at each stop `ui check` lays the UI out at 1280x720 and at 844x390 with the
# window's font atlas and must list nothing: no label's glyphs leave their
# box, no text lies under a banner ad. The window is the small one (cheaper
# to draw); the check of the other size is pure layout.
source "$(dirname "$0")/../scripts/lib.bash"
source "$(dirname "$0")/lib_window.bash"
start_display 1280x720x24

tour="$(dirname "$0")/../../scripts/tour.sky"
sed -e 's|^screenshot @OUT@/\(.*\)\.png$|echo stop \1\nui check 1280x720\nui check 844x390|' "$tour" >"$WORK/check.sky"
stops="$(grep -c '^screenshot ' "$tour")"
out="$(run_window --size 844x390 --fps 15 --script "$WORK/check.sky")"
reached="$(grep -c '^stop ' <<<"$out")"
expect_eq "$reached" "$stops" "tour stops reached"
problems="$(awk '/^stop /{ at = $2 } /^(overflow|under banner) /{ print at ": " $0 }' <<<"$out")"
[[ -z "$problems" ]] || fail "text that does not fit or lies under a banner:"$'\n'"$problems"
echo "ui check: $reached screens at 1280x720 and 844x390, all text fits"
