# The three control schemes steer the car with the fingers a player uses, at
# a 16:9 screen, a phone (844x390) and a wide one (2400x1080). Each case
# holds the gas and then steers right: the car's heading must swing right.
# Fingers are put where the control is drawn (`uirect`), so a control that
# is hit-tested somewhere else than it is drawn fails here.
#   scheme  fingers                         gesture
#   0       the right arrow alone           held
#   0       gas pedal, then the right arrow both held
#   1       wheel alone, finger 0 / 1 / 7   from the wheel's top, a quarter turn clockwise
#   1       gas pedal, then the wheel       the same
#   1       wheel, grabbed near its top edge the same
#   2       none (the phone tilted right)   tilt
source "$(dirname "$0")/lib.bash"

DRIVE="set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; click GameManager.objectivebarpanel/8; wait 8"
PANEL=GameManager.controlbuttonspanel

# yaw CAR_OUTPUT: the heading (degrees) of the last `car` printed.
yaw() { awk '$1 == "rotation" { y = $3 } END { print y }' <<<"$1"; }

for size in 1280x720 844x390 2400x1080; do
  W=${size%x*} H=${size#*x}
  # The drawn rectangles (top-left origin) of the wheel, the right arrow and the gas pedal.
  rects="$("$GAME" --headless --data-dir "$WORK/r$size" --eval "input screen $W $H; pref set carcontrols int 1; $DRIVE
    uirect $PANEL/1/0; call GameManager.Set_controls 0; frames 2; uirect $PANEL/0/1; uirect $PANEL/3")"
  read -r wx wy ww wh <<<"$(sed -n 1p <<<"$rects")"
  read -r rx ry rw rh <<<"$(sed -n 2p <<<"$rects")"
  read -r gx gy gw gh <<<"$(sed -n 3p <<<"$rects")"
  # Input's screen has its origin at the bottom left.
  cx=$((wx + ww / 2)) cy=$((H - wy - wh / 2)) r=$((ww * 3 / 10))
  top="$cx $((cy + r))" right="$((cx + r)) $cy"
  edge="$cx $((H - wy - 4))"
  arrow="$((rx + rw / 2)) $((H - ry - rh / 2))"
  gas="$((gx + gw / 2)) $((H - gy - gh / 2))"
  sweep() {  # FINGER FROM: down at FROM, then a quarter turn clockwise in steps
    local f=$1 x0=$2 y0=$3 s=""
    s="input touch $f $x0 $y0 down; frames 1"
    for deg in 20 40 60 80 90; do
      read -r px py <<<"$(awk -v c="$cx" -v d="$cy" -v r="$r" -v a="$deg" \
        'BEGIN { t = (90 - a) * 3.14159265 / 180; printf "%d %d", c + r * cos(t), d + r * sin(t) }')"
      s+="; input touch $f $px $py move; frames 1"
    done
    echo "$s"
  }
  cases=(
    "0|input touch 2 $arrow down|arrow alone"
    "0|input touch 4 $gas down; frames 1; input touch 5 $arrow down|gas then arrow"
    "1|$(sweep 0 $top)|wheel alone, finger 0"
    "1|$(sweep 1 $top)|wheel alone, finger 1"
    "1|$(sweep 7 $top)|wheel alone, finger 7"
    "1|input touch 4 $gas down; frames 1; $(sweep 5 $top)|gas then wheel"
    "1|$(sweep 3 $edge)|wheel grabbed near its top edge"
    "2|input tilt 0.6 0 -0.8|tilt"
  )
  for c in "${cases[@]}"; do
    IFS='|' read -r scheme gesture what <<<"$c"
    out="$("$GAME" --headless --data-dir "$WORK/$size-$scheme-${what// /_}" --eval "input screen $W $H
      pref set carcontrols int $scheme; $DRIVE; input key Up down; wait 1; car; $gesture; wait 1.2; car")"
    before="$(yaw "$(sed -n 1,4p <<<"$out")")" after="$(yaw "$out")"
    turned="$(awk -v a="$before" -v b="$after" 'BEGIN { d = b - a; if (d < -180) d += 360; if (d > 180) d -= 360; print (d > 5) ? "right" : "no turn " d }')"
    expect_eq "$turned" "right" "$size scheme $scheme, $what: heading $before -> $after"
  done
done
echo "steering: three schemes at three sizes turn the car"
