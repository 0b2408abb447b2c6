# The ad stack's start-up headless: online, offline, and on a device with no
# more memory than Init_RAM. Each run waits 6 s: by then the launch's own
# interstitial (shown over the privacy panel at 2 s) has come and gone.
source "$(dirname "$0")/lib.bash"

# expect_lines OUTPUT WHAT LINE...: every LINE is a whole line of OUTPUT.
expect_lines() {
  local out="$1" what="$2"
  shift 2
  for line in "$@"; do
    grep -qxF -- "$line" <<<"$out" || fail "$what: no line '$line' in:"$'\n'"$out"
  done
}

out="$("$GAME" --headless --data-dir "$WORK/lan" --network lan --eval "wait 6; ads status")"
expect_lines "$out" "online" \
  "Banner_AdManager.isBannerAdLoaded true" "Interstitial_AdManager.isInterstitialAdLoaded true" \
  "AppOpen_AdManager.isAppOpenAdLoaded true" "All_AdsManager::_isInitialized true" \
  "All_AdsManager.dependencyStatus 0" "analytics.collection true" "sdk.initializeCalls 1" \
  "All_AdsManager::bannerIsshowing false" "All_AdsManager::_AdShownCheckForAppOpen false"
grep -qE '^Interstitial_AdManager.interstitialAd ca-app-pub-[0-9]+/[0-9]+ ready$' <<<"$out" ||
  fail "online: the held interstitial is not shown as ready"

out="$("$GAME" --headless --data-dir "$WORK/offline" --network offline --eval "wait 6; ads status")"
expect_lines "$out" "offline" "All_AdsManager::_isInitialized false" "sdk.initializeCalls 0" \
  "All_AdsManager.dependencyStatus 7"
if grep -q 'Loaded true' <<<"$out"; then fail "offline: something loaded:"$'\n'"$out"; fi

initram="$("$GAME" --headless --data-dir "$WORK/ram" --network offline --eval "get All_AdsManager.Init_RAM")"
out="$("$GAME" --headless --data-dir "$WORK/ram" --memory-mb "$initram" --eval "wait 6; ads status")"
expect_lines "$out" "memory equal to Init_RAM ($initram MB)" "All_AdsManager::_isInitialized false" \
  "sdk.initializeCalls 0"
if grep -q 'Loaded true' <<<"$out"; then fail "memory at Init_RAM: something loaded"; fi

out="$("$GAME" --headless --data-dir "$WORK/ram" --memory-mb "$((initram + 1))" --eval "wait 6; ads status")"
expect_lines "$out" "one MB above Init_RAM" "All_AdsManager::_isInitialized true" "Banner_AdManager.isBannerAdLoaded true"

# Development builds use the network's published test ids.
out="$("$GAME" --headless --dev --data-dir "$WORK/dev" --eval "wait 6; ads status" 2>/dev/null)"
expect_lines "$out" "development build" "All_AdsManager.isTestAds true" \
  "Banner_AdManager.bannerView ca-app-pub-3940256099942544/6300978111 hidden loaded"
