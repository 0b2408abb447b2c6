# The launch's privacy panel and consent flow in "Splash": on a fresh save
# the loading screen waits for the player's choice; the consent form and the
# launch's interstitial come up meanwhile; accept and decline both lead on.
source "$(dirname "$0")/lib.bash"

# A fresh save waiting on the panel: the consent form is shown (the stand-in
# records the player's answer), the interstitial shows over the panel, and
# the scene stays; accepting records it and the loading screen runs.
out="$("$GAME" --headless --data-dir "$WORK/a" --eval "consent status required; pref set on_back_Ad_counter int 5;
  load Splash; frames 1; pref get on_back_Ad_counter; active privacy_script.privacy_panel;
  active privacy_script.loading_panel; wait 2.6; ads visible; wait 10; scene; consent status;
  call privacy_script.accept_privacy; pref get policyAccepted; active privacy_script.privacy_panel;
  active privacy_script.loading_panel; wait 9.2; scene; call MenuManager.privacyOpen; active MenuManager.accept_button")"
expect_eq "$out" $'int 0\ntrue\nfalse\ninterstitial ca-app-pub-0000000000000000/4000000001\nSplash\nobtained\nint 1\nfalse\ntrue\nMainMenu\nfalse' \
  "accepting on a fresh save"

# Declining records nothing; the menu offers the acceptance again.
out="$("$GAME" --headless --data-dir "$WORK/b" --eval "wait 1; call privacy_script.cancel_privacy;
  pref get policyAccepted; active privacy_script.loading_panel; wait 9.2; scene; call MenuManager.privacyOpen;
  active MenuManager.accept_button")"
expect_eq "$out" $'missing\ntrue\nMainMenu\ntrue' "declining"

# Accepted at an earlier launch: no panel, the loading screen runs at once.
out="$("$GAME" --headless --data-dir "$WORK/a" --eval "active privacy_script.privacy_panel;
  active privacy_script.loading_panel; wait 9.2; scene")"
expect_eq "$out" $'false\ntrue\nMainMenu' "an accepted save"
