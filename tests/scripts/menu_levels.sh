# The menu's level grids on a fresh save: the locks, choosing an open level,
# the rewarded one-off unlock, the back-press counter and the ad overlay.
source "$(dirname "$0")/lib.bash"
D="$WORK/d"

# Locks: a new player sees the first level of every grid open.
out="$("$GAME" --headless --data-dir "$D" --eval "load MainMenu; frames 2;
  image MenuManager.levels[0]/1; image MenuManager.levels[1]/1; active MenuManager.levels[1]/1/0;
  image MenuManager.levelsTimer[0]/1; image MenuManager.levelsTimer[1]/1;
  image MenuManager.levelsMultiPlayer[0]/1; image MenuManager.levelsMultiPlayer[1]/1")"
expect_eq "$out" $'level_open 1 1 1 1\nlevel_video 1 1 1 1\nfalse\nlevel_open 1 1 1 1\nlevel_video 1 1 1 1\nlevel_open 1 1 1 1\nlevel_video 1 1 1 1' \
  "a new player's grids"

# Progress 9, 19 and 100 on a save whose mode flags are cleared first.
for case in "9 9 10 1 0" "19 19 20 1 1" "100 99 100 1 1"; do
  read -r progress last first_locked challenge multi <<<"$case"
  out="$("$GAME" --headless --data-dir "$D" --eval "pref set LevelComplete int $progress;
    pref set unlockultiplayergemode int 0; load MainMenu; frames 2;
    image MenuManager.levels[$last]/1; pref get unlockchallengemode; pref get unlockultiplayergemode" | tr '\n' '|')"
  expect_eq "$out" "level_open 1 1 1 1|int $challenge|int $multi|" "LevelComplete $progress"
  if [[ $first_locked -lt 100 ]]; then
    out="$("$GAME" --headless --data-dir "$D" --eval "load MainMenu; frames 2; image MenuManager.levels[$first_locked]/1")"
    expect_eq "$out" "level_video 1 1 1 1" "first locked level at LevelComplete $progress"
  fi
done

# Classic index 4 with LevelComplete 4: stored, logged, lit, then the sky
# choice and the overlay.
D2="$WORK/d2"
out="$("$GAME" --headless --data-dir "$D2" --eval "pref set LevelComplete int 4; wait 3; load MainMenu; wait 3;
  call MenuManager.showLoadingSinglePlayer_selectbtn 2; call MenuManager.single_player_click; wait 3; events clear;
  call MenuManager.select_level 4; pref get CurrentLvl;
  active MenuManager.levels[0]/0; active MenuManager.levels[3]/0; active MenuManager.levels[4]/0;
  active MenuManager.day_night_panel; active MenuManager.loading_for_ads; events")"
expect_eq "$(sed -n 1,6p <<<"$out")" $'int 4\nfalse\nfalse\ntrue\ntrue\ntrue' "choosing open classic level 4"
grep -q '"name":"4_click".*"screen_name","type":"string","value":"levelselectiontl"' <<<"$out" ||
  fail "no 4_click event with screen_name levelselectiontl in: $out"

# Index 7 instead: a rewarded ad; once earned the level opens for one play.
out="$("$GAME" --headless --data-dir "$D2" --eval "pref set LevelComplete int 4; wait 3; load MainMenu; wait 3;
  call MenuManager.showLoadingSinglePlayer_selectbtn 2; call MenuManager.single_player_click; wait 3;
  ads next earn; call MenuManager.select_level 7; pref get dummylevel; frames 2; ads visible; wait 2;
  pref get levelfromvideo; pref get CurrentLvl; pref get CurrentLvlTimer; pref get CurrentLvlMultiPlayer;
  pref get LevelComplete; active MenuManager.day_night_panel")"
expect_eq "$out" $'int 7\nbanner ca-app-pub-0000000000000000/1000000001 top\nrewarded ca-app-pub-0000000000000000/5000000001\nint 1\nint 7\nint 7\nint 7\nint 4\ntrue' \
  "the rewarded unlock of level 7"

# The back-press counter: the second grid back shows the overlay, unless the
# sky back came between.
out="$("$GAME" --headless --data-dir "$D" --eval "load MainMenu; frames 2;
  call MenuManager.levels_back; active MenuManager.loading_for_ads;
  call MenuManager.levels_back; active MenuManager.loading_for_ads; active MenuManager.loading_for_ads false;
  call MenuManager.levels_back; call MenuManager.day_night_back; call MenuManager.levels_back;
  active MenuManager.loading_for_ads")"
expect_eq "$out" $'false\ntrue\nfalse' "the back-press counter"

# The overlay: one interstitial at tick 71 (1.42 s), none for a level from a
# video; it closes with the banners of the open screen.
for fromvideo in 0 1; do
  want=$([[ $fromvideo == 0 ]] && echo "interstitial|" || echo "")
  out="$("$GAME" --headless --data-dir "$D2" --eval "wait 3; load MainMenu; wait 3; ads visible;
    pref set levelfromvideo int $fromvideo; call MenuManager.loadAd; ads visible; wait 1.41; ads visible;
    wait 0.03; ads visible; wait 2; active MenuManager.loading_for_ads; ads visible")"
  got="$(sed -e 's/ ca-app-pub[^ ]*//' <<<"$out" | tr '\n' '|')"
  expect_eq "$got" "banner top|rect bottom-left|rect bottom-left|rect bottom-left|${want}false|banner top|" \
    "the overlay with levelfromvideo $fromvideo"
done

# Backing out of a level opened by a video gives that play up: the next
# ordinary level chosen on the grid earns its progress. The garage back alone
# returns to the sky choice and keeps the video play.
SKY_BACK="click MenuManager.day_night_panel/0/1"
GARAGE_BACK="click MenuManager.day_night_panel/1; frames 2; click MenuManager.Store/1/1"
for route in "sky back|$SKY_BACK" "garage back, then sky back|$GARAGE_BACK; $SKY_BACK"; do
  IFS='|' read -r what back <<<"$route"
  out="$("$GAME" --headless --data-dir "$WORK/video-${what// /}" --eval "pref set LevelComplete int 4; wait 3; load MainMenu;
    wait 3; call MenuManager.showLoadingSinglePlayer_selectbtn 2; call MenuManager.single_player_click; wait 3;
    ads next earn; click MenuManager.levels[7]; wait 2; pref get levelfromvideo; $back; pref get levelfromvideo;
    pref get CurrentLvl; click MenuManager.levels[4]; click MenuManager.day_night_panel/1; frames 2;
    click store_final.select; wait 33; drive finishlinetrig; wait 9; pref get LevelComplete" |
    grep -v '^banner\|^rewarded\|^entered' | tr '\n' '|')"
  expect_eq "$out" "int 1|int 0|int 4|int 5|" "a video play given up by the $what"
done
out="$("$GAME" --headless --data-dir "$WORK/video-kept" --eval "pref set LevelComplete int 4; wait 3; load MainMenu;
  wait 3; call MenuManager.showLoadingSinglePlayer_selectbtn 2; call MenuManager.single_player_click; wait 3;
  ads next earn; click MenuManager.levels[7]; wait 2; $GARAGE_BACK; pref get levelfromvideo; pref get CurrentLvl;
  click MenuManager.day_night_panel/2; frames 2; click store_final.select; wait 25;
  click GameManager.objectivebarpanel/8; wait 8; drive finishlinetrig; wait 9; run status; pref get LevelComplete" | grep -E '^(int|level:)' | tr '\n' '|')"
expect_eq "$out" "int 1|int 7|level: 7|int 4|" "the garage back keeps the video play"
