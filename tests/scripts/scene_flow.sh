# Start-up: the loading screen fills in "Splash" and leads to "MainMenu"
# (the privacy policy was accepted at an earlier launch; the wait for it on a
# fresh save is in menu_privacy.sh).
source "$(dirname "$0")/lib.bash"
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "pref set policyAccepted int 1; load Splash; frames 1; scene;
  pref get splash; wait 9.2; scene")"
expect_eq "$out" $'Splash\nint 0\nMainMenu' "start-up scene flow"

# In "GamePlay", both flags set: the menu, loadingHome cleared, loadingnext kept.
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "load GamePlay; frames 2; scene;
  set GameManager::loadingHome true; set GameManager::loadingnext true;
  active GameManager.loading_panel true; wait 6.0; scene; wait 0.1; scene;
  get GameManager::loadingHome; get GameManager::loadingnext")"
expect_eq "$out" $'GamePlay\nGamePlay\nMainMenu\nfalse\ntrue' "GamePlay loading panel with both flags"

# Neither flag: the scene stays.
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "load GamePlay; frames 1;
  active GameManager.loading_panel true; wait 8; scene; get Splash.num")"
expect_eq "$out" $'GamePlay\n1.0099994' "GamePlay loading panel with neither flag"
