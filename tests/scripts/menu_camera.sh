# The menu's camera rig headless, reached through the menu's own buttons and
# driven by touches as a finger on the screen: the camera tour's timing, the
# garage cameras' switches, the garage drag that turns the car stand and sets
# the orbit's direction, and in the customization view the drag movers (a
# short tap never turns, a turn coasts to a stop, the pivot's height keeps
# to its limits), two fingers that stop both movers until every finger is
# up, and the pinch zoom's limits. Touches are in screen pixels from the
# bottom left; both drag surfaces cover the middle of the screen.
source "$(dirname "$0")/lib.bash"

M=/MainMenu/Canvas
GARAGE="pref set unlockclassicmode int 1; load MainMenu; frames 2; click $M/MainPanel/Play; wait 1;
  click $M/ModeSelection/SinglePlayer/Card; click $M/ModeSelection/SinglePlayer/Select; wait 1;
  click $M/SinglePlayerModes/Cards/Row/Classic/Card; click $M/SinglePlayerModes/SelectButtons/SelectClassic; wait 3;
  click $M/ModeIntro/Levels; wait 4; click MenuManager.levels[0]; wait 1; click $M/DayNight/Day; wait 5"
# Into the customization view, once its ad overlay has gone.
CUSTOM="$GARAGE; click $M/Store/Customize; wait 5"
# The fields printed by `camera` and `transform`, one word each.
field() { sed -n "s/^$1 //p"; }

# The tour, from the menu's start: the blank screen at 0 s, tour camera 0 at
# 1 s, the blank again at 11 s, camera 1 at 12 s, 2 at 21 s, 3 at 32 s, and
# camera 0 again at 43 s; each switch stays covered until 1.5 s after it.
cmds="" last=0
for t in 0.5 1.5 3 11.5 12.5 14 21.5 32.5 43.5; do
  cmds+="wait $(awk -v a="$t" -v b="$last" 'BEGIN { print a - b }'); camera; active camera_transitions.blank_screen; "
  last=$t
done
out="$("$GAME" --headless --data-dir "$WORK/tour" --eval "load MainMenu; $cmds")"
got="$(grep -v '^fieldOfView\|^orthographic\|^position\|^rendering' <<<"$out" | sed 's/^object //' | paste -sd' ')"
expect_eq "$got" "/MainMenu/Camera_ true /MainMenu/TourCamera0 true /MainMenu/TourCamera0 false /MainMenu/TourCamera0 true \
/MainMenu/TourCamera1 true /MainMenu/TourCamera1 false /MainMenu/TourCamera2 true /MainMenu/TourCamera3 true \
/MainMenu/TourCamera0 true" "the rendering camera and the blank screen along the tour"

# The garage: a drag on the car turns the stand (4 degrees a unit of pointer
# movement) and pauses the orbit; the orbit then runs in the drag's direction
# (set from the frame after the drag). The side view renders camera 1 and
# sends camera 0 home 1.1 s later; the orbit view brings camera 0 back and
# restarts its orbit 0.35 s after.
CAM0=/MainMenu/GarageCameraRig/GarageCamera0
out="$("$GAME" --headless --data-dir "$WORK/garage" --eval "$GARAGE; camera; get MyCamera::isDrag;
  input touch 0 960 540 down; frames 4; input touch 0 900 540 move; frames 1; get MyCamera::isDrag; get My_Drag::isdrag;
  transform My_Cam_Hori_Movement.target; frames 1; get MyCamera::inverse; input touch 0 900 540 up; frames 2;
  get MyCamera::isDrag; input touch 0 960 540 down; frames 4; input touch 0 1000 540 move; frames 2;
  get MyCamera::inverse; input touch 0 1000 540 up; frames 2;
  click $M/Store/SideView; frames 1; camera; wait 1; transform $CAM0; wait 0.15; transform $CAM0;
  transform Camera_system.camera_rotations[0]; click $M/Store/OrbitView; frames 1; camera; get $CAM0:MyCamera.speed;
  wait 0.3; get $CAM0:MyCamera.speed; wait 0.1; get $CAM0:MyCamera.speed")"
mapfile -t cams < <(field object <<<"$out")
expect_eq "${cams[*]}" "$CAM0 /MainMenu/GarageCameraRig/GarageCamera1 $CAM0" "the garage cameras"
expect_eq "$(grep -x 'true\|false\|[0-9.]*' <<<"$out" | paste -sd' ')" "false true true true false false 0 0 0.7" \
  "drag, orbit direction and orbit speed"
mapfile -t rot < <(field rotation <<<"$out")
expect_eq "${rot[0]}" "0.000 -24.000 0.000" "the stand after a drag of 60 pixels to the left"
mapfile -t pos < <(field position <<<"$out")
[[ "${pos[3]} ${rot[1]}" != "${pos[5]} ${rot[3]}" ]] || fail "camera 0 was home already 1 s after the side view"
expect_eq "${pos[4]} ${rot[2]}" "${pos[5]} ${rot[3]}" "camera 0 at its home pose 1.15 s after the side view"

# The customization view. A tap held for 3 frames never turns the pivot; a
# drag held longer turns it 4 degrees a unit (a unit: 10 pixels), and after
# release the turn coasts to a stop; a tap while it coasts does not stop it.
H=My_Cam_Hori_Movement1
V=My_Cam_Vert_Movement1
out="$("$GAME" --headless --data-dir "$WORK/custom" --eval "$CUSTOM; camera;
  input touch 0 900 540 down; frames 1; input touch 0 950 540 move; frames 1; input touch 0 1000 540 move; frames 1;
  input touch 0 1000 540 up; frames 30; transform $H.target;
  input touch 0 900 540 down; frames 4; input touch 0 920 540 move; frames 1; get MyCamera1::isDrag; transform $H.target;
  input touch 0 940 540 move; frames 1; transform $H.target; input touch 0 940 540 up; frames 1; get MyCamera1::isDrag;
  get $H.speed; frames 10; get $H.speed; input touch 0 900 540 down; frames 2; input touch 0 900 540 up; frames 1;
  get $H.speed; transform $H.target; frames 300; transform $H.target; frames 60; transform $H.target")"
expect_eq "$(field object <<<"$out")" "/MainMenu/Camera_" "the customization view's camera"
mapfile -t rot < <(field rotation <<<"$out" | awk '{ print $2 }')
expect_eq "${rot[*]:0:3}" "0.000 8.000 16.000" "a tap, then 20 pixels a frame"
mapfile -t flags < <(grep -x 'true\|false\|[-0-9.e]*' <<<"$out")
expect_eq "${flags[0]} ${flags[1]} ${flags[2]}" "true false 1.8333334" "dragging, then released and coasting"
awk -v a="${flags[3]}" -v b="${flags[4]}" 'BEGIN { exit !(b > 0 && b < a) }' ||
  fail "a tap stopped the coasting turn (speed ${flags[3]}, then ${flags[4]})"
awk -v a="${rot[2]}" -v b="${rot[3]}" 'BEGIN { exit !(b > a) }' || fail "the pivot did not coast (${rot[2]}, then ${rot[3]})"
[[ "${rot[4]}" != "${rot[3]}" && "${rot[5]}" == "${rot[4]}" ]] || fail "the turn did not come to a stop: ${rot[*]}"

# The pivot's height: a drag down raises it, up lowers it (0.05 a unit),
# within 0.3 .. 2.5 whatever the drag.
out="$("$GAME" --headless --data-dir "$WORK/height" --eval "$CUSTOM; transform $V.target;
  input touch 0 960 540 down; frames 4; input touch 0 960 640 move; frames 1; transform $V.target;
  input touch 0 960 1040 move; frames 1; transform $V.target; input touch 0 960 40 move; frames 1; transform $V.target;
  input touch 0 960 40 up; frames 60; transform $V.target")"
expect_eq "$(field position <<<"$out" | awk '{ print $2 }' | paste -sd' ')" "0.900 0.400 0.300 2.500 2.500" \
  "the pivot's height through a drag up, further up, then far down"

# Two fingers: both movers stop and the pinch zooms the camera, 0.5 degree a
# pixel of change in the fingers' distance, within 30 .. 60 degrees. With one
# finger lifted the other moves nothing; once none touches (a frame with no
# finger), a drag turns again. Back in the garage the zoom is off and the
# view's field of view is 60 again.
out="$("$GAME" --headless --data-dir "$WORK/pinch" --eval "$CUSTOM;
  input touch 0 860 540 down; frames 4; input touch 1 1060 540 down; frames 1; get $H.speed; get $V.speed;
  input touch 0 850 540 move; input touch 1 1070 540 move; frames 1; camera; get $H.speed; get $V.speed;
  input touch 0 100 540 move; input touch 1 1800 540 move; frames 1; camera;
  input touch 0 950 540 move; input touch 1 970 540 move; frames 1; camera;
  input touch 1 970 540 up; frames 1; input touch 0 1000 540 move; frames 1; input touch 0 1050 540 move; frames 1;
  input touch 0 1100 300 move; frames 1; get $H.speed; get $V.speed; transform $H.target; input touch 0 1100 300 up;
  frames 2; input touch 0 900 540 down; frames 4; input touch 0 920 540 move; frames 1; get $H.speed;
  input touch 0 920 540 up; frames 2; click $M/Customization/CustomizationRoot/Back; wait 3;
  input touch 0 860 540 down; input touch 1 1060 540 down; frames 1; input touch 0 100 540 move;
  input touch 1 1800 540 move; frames 1; camera /MainMenu/Camera_")"
expect_eq "$(field fieldOfView <<<"$out" | paste -sd' ')" "50 30 60 60" "the pinch: 20 pixels apart, far apart, together; then off"
expect_eq "$(grep -x '[-0-9.]*' <<<"$out" | paste -sd' ')" "0 0 0 0 0 0 2" "the movers under two fingers, one finger, then none"
expect_eq "$(field rotation <<<"$out")" "0.000 0.000 0.000" "the pivot after the one remaining finger moved"
expect_eq "$(field rendering <<<"$out" | tail -1)" "false" "the customization camera in the garage"
