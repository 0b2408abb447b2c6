# The network drops at 2 s and comes back at 8 s: the SDK is started again
# through the reconnect path, which asks again for what the drop lost.
source "$(dirname "$0")/lib.bash"

out="$("$GAME" --headless --data-dir "$WORK/d" --eval "wait 2; net offline; wait 6;
  get Interstitial_AdManager.isInterstitialAdLoaded; get AppOpen_AdManager.isAppOpenAdLoaded;
  net lan; wait 4; ads status")"
first="$(head -n 2 <<<"$out")"
expect_eq "$first" $'false\nfalse' "the loads pending at the drop failed"
for line in "sdk.initializeCalls 2" "All_AdsManager::_isInitialized true" "All_AdsManager.isNetworkAvailable true" \
  "Interstitial_AdManager.isInterstitialAdLoaded true" "AppOpen_AdManager.isAppOpenAdLoaded true" \
  "Banner_AdManager.isBannerAdLoaded true" "All_AdsManager.previousReachability lan"; do
  grep -qxF "$line" <<<"$out" || fail "after the reconnect: no line '$line' in:"$'\n'"$out"
done
grep -qE '^All_AdsManager.timeSinceLastAdRequest 8(\.[0-9]+)?$' <<<"$out" || fail "the reconnect attempt was not at 8 s"

# A change inside the cooldown (3 s after start) is dropped.
out="$("$GAME" --headless --data-dir "$WORK/d" --eval "wait 1; net offline; wait 2; net lan; wait 5; ads status")"
grep -qxF "sdk.initializeCalls 1" <<<"$out" || fail "a change inside the cooldown restarted the SDK"
grep -qxF "All_AdsManager.timeSinceLastAdRequest 0" <<<"$out" || fail "the dropped change counted as an attempt"
