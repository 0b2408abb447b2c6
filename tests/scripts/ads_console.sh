# The ad, app-state, analytics and consent console commands.
source "$(dirname "$0")/lib.bash"

# A clicked interstitial: on screen, the app leaves, comes back, the ad closes
# and no app-open ad follows. The launch's own interstitial (shown over the
# privacy panel at 2 s) has come and gone by 6 s, so this is the second one.
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "wait 6; ads visible; ads next click;
  call All_AdsManager.Show_InterstitialAds; frames 2; ads visible; app; wait 1.2; app;
  app foreground; frames 2; ads visible; get All_AdsManager::_AdShownCheckForAppOpen")"
expect_eq "$out" $'none\ninterstitial ca-app-pub-0000000000000000/4000000002\nforeground\nbackground\nnone\ntrue' \
  "a clicked interstitial"

# Banner on screen, then an app-open ad over it on return to the foreground.
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "wait 6; call Banner_AdManager.ShowBannerAd; ads visible;
  app background; app foreground; frames 2; ads visible; wait 1.5; ads visible")"
expect_eq "$out" $'banner ca-app-pub-0000000000000000/1000000001 top\nappopen ca-app-pub-0000000000000000/7000000001\nbanner ca-app-pub-0000000000000000/1000000001 top' \
  "the app-open ad hides the banner while it is up"

# Fill, latency and failures per format; the next start-up.
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "ads fill banner off; ads latency interstitial 5;
  ads fail appopen load; wait 3; get Banner_AdManager.isBannerAdLoaded;
  get Interstitial_AdManager.isInterstitialAdLoaded; get AppOpen_AdManager.isAppOpenAdLoaded; wait 4;
  get Interstitial_AdManager.isInterstitialAdLoaded")"
expect_eq "$out" $'false\nfalse\nfalse\ntrue' "fill, latency and load failure"
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "ads init fail; wait 3; ads status" | grep _isInitialized)"
expect_eq "$out" "All_AdsManager::_isInitialized none" "a failed start-up"
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "ads init throw; wait 3; ads status" 2>&1 | grep -E 'Exception|_isInit')"
expect_eq "$out" $'warning: Exception Generated ad SDK start-up threw (simulated)\nAll_AdsManager::_isInitialized false' \
  "a start-up that throws"

# Analytics events of this run: listed, cleared, dropped offline.
out="$("$GAME" --headless --data-dir "$WORK/e" --eval "wait 3; events clear; call All_AdsManager.LogEvent car_selected;
  events; net offline; call All_AdsManager.LogEvent car_2_selected; events clear; events")"
grep -qE '^\{"time":[0-9.]+,"name":"car_selected","params":\[\]\}$' <<<"$out" || fail "events: got '$out'"
[[ "$(wc -l <<<"$out")" == 1 ]] || fail "events: the offline event or the cleared ones were listed: '$out'"
grep -q '"name":"car_selected"' "$WORK/e/analytics.jsonl" || fail "the event is not in analytics.jsonl"
if grep -q 'car_2_selected' "$WORK/e/analytics.jsonl"; then fail "an offline event was written"; fi

# Consent.
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "consent status; consent status obtained; consent status;
  consent fail load; consent fail none")"
expect_eq "$out" $'required\nobtained' "consent status"

# Bad input: a clear message each, the run goes on, the exit status says so.
for cmd in "ads fill nosuch on" "ads fill banner maybe" "ads latency banner -1" "ads latency rect soon" \
  "ads fail banner show" "ads fail interstitial sometimes" "ads init later" "ads next watch" "ads" \
  "app sideways" "events all" "consent status unknown" "consent fail everything"; do
  set +e
  err="$("$GAME" --headless --data-dir "$WORK/d" --eval "$cmd; echo still-here" 2>&1 >/dev/null)"
  rc=$?
  out="$("$GAME" --headless --data-dir "$WORK/d" --eval "$cmd; echo still-here" 2>/dev/null)"
  set -e
  [[ $rc == 1 ]] || fail "'$cmd' exited $rc"
  [[ "$err" == error:* ]] || fail "'$cmd' gave no error message: '$err'"
  [[ "$out" == *still-here* ]] || fail "'$cmd' stopped the run"
done
