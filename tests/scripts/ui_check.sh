# `ui check` headless, with the window's fonts read without a GPU: the main
# menu's text all fits; a rectangle banner opened over the menu's bottom-left
# buttons makes it list the captions it covers, and hidden again, nothing;
# a bad size or subcommand is refused with its usage.
source "$(dirname "$0")/lib.bash"
out="$("$GAME" --headless --size 1280x720 --data-dir "$WORK/d" --eval "
  load MainMenu; wait 3; echo clear; ui check; ui check 844x390
  call RectBanner_AdManager.ShowRectBannerAd; wait 2; echo covered; ui check
  call RectBanner_AdManager.HideRectBannerAd; wait 1; echo hidden; ui check" 2>&1)"
expect_eq "$(sed -n '1p' <<<"$out")" "clear" "nothing listed on the main menu at either size"
expect_eq "$(sed -n '2p' <<<"$out")" "covered" "nothing listed on the main menu at either size"
covered="$(sed -n '/^covered$/,/^hidden$/p' <<<"$out" | grep -c '^under banner /MainMenu/Canvas/MainPanel/')"
((covered >= 1)) || fail "the rectangle banner covers menu buttons but nothing was listed:"$'\n'"$out"
expect_eq "$(sed -n '/^hidden$/,$p' <<<"$out")" "hidden" "nothing listed once the banner is hidden"

# The run clocks stand clear of the top banner ad, at both sizes, once PLAY
# on the objective bar starts the run: mode 1 (free mode) shows its
# free-roam clock, mode 3 (timed run) its countdown.
for row in "1 timerObjForFreeRoam" "3 timerGUI"; do
  read -r mode field <<<"$row"
  out="$("$GAME" --headless --size 1280x720 --data-dir "$WORK/m$mode" --eval "
    set MenuManager::singleModeIntValue $mode; load GamePlay; frames 2; click GameManager.objectivebarpanel/8; wait 9
    echo shown; active GameManager.$field; ads visible; ui check; ui check 844x390" 2>&1)"
  expect_eq "$(sed -n '/^shown$/,$p' <<<"$out" | cut -d' ' -f1,3)" $'shown\ntrue\nbanner top' \
    "mode $mode: the clock and the top banner shown, nothing listed"
done

# The objective bar fits the narrowest screen of them all (4:3), before a
# classic run and through a race, where it stays up: nothing the screen's
# edge cuts. Laid out wider than the screen, its title and PLAY were cut.
out="$("$GAME" --headless --size 1024x768 --data-dir "$WORK/bar" --eval "
  set MenuManager::singleModeIntValue 2; load GamePlay; frames 2; echo classic; active GameManager.objectivebarpanel; ui check
  set MenuManager::singleModeIntValue 4; load GamePlay; frames 2; wait 22; echo race; active GameManager.objectivebarpanel
  ui check; ui check 844x390; ui check 2400x1080" 2>&1)"
expect_eq "$out" $'classic\ntrue\nrace\ntrue' "the objective bar up and nothing listed at 4:3"

# The single-player mode cards once a card is chosen, through the player's
# buttons: on the shortest canvases the cards were laid out at full size
# and the classic card's QUICK PLAY lay over the SELECT button under it.
out="$("$GAME" --headless --size 844x390 --data-dir "$WORK/modes" --eval "
  pref set policyAccepted int 1; ads fill interstitial off; load MainMenu; wait 3; press /MainMenu/Canvas/MainPanel/Play
  wait 2; press /MainMenu/Canvas/ModeSelection/SinglePlayer/Select; wait 2
  press /MainMenu/Canvas/SinglePlayerModes/Cards/Row/Classic/Card; wait 1
  echo chosen; active /MainMenu/Canvas/SinglePlayerModes/SelectButtons/SelectClassic
  ui check; ui check 2400x1080; ui check 915x412; ui check 1024x768; ui check 1280x720" 2>&1)"
expect_eq "$(sed -n '/^chosen$/,$p' <<<"$out")" $'chosen\ntrue' "the chosen card's select button clear of the quick plays"

# The customization view through the player's own buttons (the day tile,
# CUSTOMIZE, then PAINT and COLOUR): its camera drag surface lay over the
# right half of BODY and PAINT, so a press there turned the camera instead
# of opening the menu; at 4:3 the title, moved below the top banner, lay
# under BODY, and on the widest phones the colour card covered its back.
sizes="ui check; ui check 844x390; ui check 915x412; ui check 1024x768; ui check 1920x1080; ui check 2400x1080"
out="$("$GAME" --headless --size 1280x720 --data-dir "$WORK/custom" --eval "
  pref set policyAccepted int 1; ads fill interstitial off; load MainMenu; wait 3; call MenuManager.playGame; wait 1
  call MenuManager.showSinglePlayerPanel; wait 1; call MenuManager.classic_mode_select; wait 4
  click /MainMenu/Canvas/DayNight/Day; wait 3; click /MainMenu/Canvas/Store/Customize; wait 3
  echo shown; active store_final.customization_panel; active MenuManager.drag; $sizes
  press /MainMenu/Canvas/Customization/CustomizationRoot/Column/PAINT; frames 2
  press /MainMenu/Canvas/Customization/PaintPanel/Column/COLOUR; frames 2
  echo colour; active store_final.color_panel; $sizes" 2>&1)"
expect_eq "$(sed -n '/^shown$/,$p' <<<"$out")" $'shown\ntrue\ntrue\ncolour\ntrue' \
  "the customization menu over its drag surface and the colour card, nothing listed"

# A script with errors ends the run with status 1.
rc=0
errors="$("$GAME" --headless --data-dir "$WORK/d" --eval "ui check 10x10; ui check 1280; ui what" 2>&1)" || rc=$?
expect_eq "$rc $errors" $'1 error: ui check: the size must be WIDTHxHEIGHT in pixels, like 844x390
error: ui check: the size must be WIDTHxHEIGHT in pixels, like 844x390
error: usage: ui check [WxH] | ui touch [WxH] [MIN]' "bad arguments"
