# The in-game console in the real window, through the window's own key
# events: the backquote key opens it over the top of the picture, Escape
# closes it, and the backquote key again both opens and closes it.
source "$(dirname "$0")/../scripts/lib.bash"
source "$(dirname "$0")/lib_window.bash"
start_display 1280x720x24

toggle() { echo "key Backquote down; key Backquote up; frames 2"; }
out="$(run_window --size 960x540 --eval "frames 5; pixel 20 20
  $(toggle); pixel 20 20
  key Escape down; key Escape up; frames 2; pixel 20 20
  $(toggle); pixel 20 20
  $(toggle); pixel 20 20; quit")"
mapfile -t px <<<"$out"
expect_eq "${#px[@]}" "5" "a pixel per step"$'\n'"$out"
# The console's panel is near black (0.02 0.03 0.06 at 88 %) over anything.
for i in 1 3; do
  read -r r g b <<<"${px[i]}"
  ((r < 40 && g < 40 && b < 50)) || fail "step $i: the console is not shown at the top: '${px[i]}'"$'\n'"$out"
done
for i in 2 4; do
  expect_near "${px[i]}" "${px[0]}" 2 "step $i: the console closed, the picture as before"
done
! near "${px[1]}" "${px[0]}" 10 || fail "the picture under the console was already that dark: '${px[0]}'"
