# Every screen of the screenshot tour (scripts/tour.sky) and every panel
# (scripts/panels.sky: settings, profile, awards, coins, exit, privacy, the
# garage and each of its categories, pause and both popups) in a real
# window: at each stop `ui check` lays the UI out with the window's font
# atlas at the six screen sizes the game is laid out for and must list
# nothing: no text out of its box or under a banner ad, no control under an
# ad view or another widget, no two texts or icons on each other, nothing
# the screen's edge cuts; and the renderer knows every picture on the way.
# At 844x390, the smallest phone screen, `ui touch` must find no control
# under 48 px on a side. The window is the small one (cheaper to draw); the
# checks of the other sizes are pure layout.
source "$(dirname "$0")/../scripts/lib.bash"
source "$(dirname "$0")/lib_window.bash"
start_display 1280x720x24

sizes=(1280x720 844x390 915x412 1024x768 1920x1080 2400x1080)
checks='echo stop \1'
for s in "${sizes[@]}"; do checks+="\necho size $s\nui check $s"; done
checks+="\necho size 844x390\nui touch 844x390 48"
total=0
for walk in tour panels; do
  file="$(dirname "$0")/../../scripts/$walk.sky"
  sed -e "s|^screenshot @OUT@/\(.*\)\.png$|$checks|" "$file" >"$WORK/$walk.sky"
  stops="$(grep -c '^screenshot ' "$file")"
  rm -rf "$WORK/d"  # each walk from a fresh save
  out="$(run_window --size 844x390 --fps 15 --script "$WORK/$walk.sky")"
  reached="$(grep -c '^stop ' <<<"$out")"
  expect_eq "$reached" "$stops" "$walk: stops reached"
  problems="$(awk '/^stop /{ at = $2 } /^size /{ size = $2 } /^(overflow|under|covered|overlap|offscreen|small) /{ print at " " size ": " $0 }' <<<"$out")"
  [[ -z "$problems" ]] || fail "$walk: what a player cannot read or press:"$'\n'"$problems"
  # Every picture on the way is one the renderer draws (not a stand-in rectangle).
  missing="$(grep 'no picture named' "$WORK/stderr" | sort -u || true)"
  [[ -z "$missing" ]] || fail "$walk: pictures drawn as plain rectangles:"$'\n'"$missing"
  total=$((total + reached))
done
echo "ui check: $total screens and panels at ${#sizes[@]} sizes, all clear; every control a finger's size at 844x390"
