#include "ads/FullScreenAdFamily.h"

#include <algorithm>
#include <cassert>

#include "ads/AdManagerFirstRun.h"
#include "ads/AdsShared.h"
#include "ads/All_AdsManager.h"

using sky::AdFormat;
using sky::FullScreenAd;

namespace {

// Where the unit-id index goes after the last id when an ad closes.
enum class UnitRotation { Fixed, BackToFirst, BackToSecond };

// What differs between the formats, beyond where each keeps its state.
struct FormatRules {
  AdFormat format;
  const char* heldName;  // the slot's field name, for the console
  UnitRotation rotation;
  bool tracksShownCheck;  // impressions, clicks and opens raise _AdShownCheckForAppOpen; loads lower it
  bool destroyLogAlways;  // the destroy message ignores isShowLogs
  const char* label;      // "Interstitial ad": the start of the event messages
  const char* requesting;
  const char* loading;
  const char* destroying;
  const char* nullCase;  // a completion with neither ad nor error
};

// clang-format off
const FormatRules kRules[] = {
    {AdFormat::Interstitial, "interstitialAd", UnitRotation::BackToSecond, true, false, "Interstitial ad",
     "Requesting Interstitial ad.", "Loading interstitial ad.", "Destroying interstitial ad.",
     "Unexpected error: Interstitial load event fired with null ad and null error."},
    {AdFormat::Rewarded, "rewardedAd", UnitRotation::Fixed, true, true, "Rewarded ad",
     "Requesting Rewarded ad.", "Loading rewarded ad.", "Destroying rewarded ad.",
     "Unexpected error: Rewarded ad load event fired with null ad and null error."},
    {AdFormat::RewardedInterstitial, "rewardedInterstitialAd", UnitRotation::Fixed, true, false,
     "Rewarded interstitial ad", "Requesting Rewarded Interstitial ad.", "Loading rewarded interstitial ad.",
     "Destroying rewarded interstitial ad.",
     "Unexpected error: Rewarded interstitial ad load event fired with null ad and null error."},
    // Two blanks before "null" in the app-open message, as the game has always logged it.
    {AdFormat::AppOpen, "appOpenAd", UnitRotation::BackToFirst, false, false, "App open ad",
     "Requesting App Open ad.", "Loading app open ad.", "Destroying app open ad.",
     "Unexpected error: App open ad load event fired with  null ad and null error."},
};
// clang-format on

const FormatRules& rulesOf(AdFormat format) {
  for (const FormatRules& r : kRules)
    if (r.format == format) return r;
  assert(false && "not a full-screen format");
  return kRules[0];
}

}  // namespace

bool FullScreenAdFamily::heldReady() {
  const auto& held = *row().held;
  return held && held->canShowAd();
}

std::string FullScreenAdFamily::heldAdLine() { return heldAdText(rulesOf(row().format).heldName, *row().held); }

bool FullScreenAdFamily::firstRun() {
  const FullScreenRow r = row();
  return adManagerFirstRun(*this, r.claim, *r.unitIds, r.format);
}

void FullScreenAdFamily::start() { firstRun(); }

void FullScreenAdFamily::requestAndLoad() {
  const FullScreenRow r = row();
  const FormatRules& rules = rulesOf(r.format);
  adsLog(rules.requesting);
  if (!adsOnline() || adsMemoryMb() <= r.ramCheck) return;
  const std::string* unitId = adsUnitId(*this, *r.unitIds, *r.index);
  if (!unitId) return;
  destroyHeld();
  adsLog(rules.loading);
  sky::Ref<FullScreenAdFamily> self = this;
  const auto orientation =
      r.format == sky::AdFormat::AppOpen ? sky::ScreenOrientation::LandscapeLeft : sky::ScreenOrientation::Unknown;
  adsSdk().ads().load(
      r.format, *unitId, sky::AdRequest{},
      [self](std::shared_ptr<FullScreenAd> ad, std::optional<sky::AdError> error) {
        if (self) self->loadCompleted(std::move(ad), std::move(error));
      },
      orientation);
}

void FullScreenAdFamily::destroyHeld() {
  const FullScreenRow r = row();
  const FormatRules& rules = rulesOf(r.format);
  if (!*r.held) return;
  if (rules.destroyLogAlways) adsLogAlways(rules.destroying);
  else adsLog(rules.destroying);
  (*r.held)->destroy();
  r.held->reset();
  *r.loaded = false;
}

void FullScreenAdFamily::loadCompleted(std::shared_ptr<FullScreenAd> ad, std::optional<sky::AdError> error) {
  const FullScreenRow r = row();
  const FormatRules& rules = rulesOf(r.format);
  const std::string label = rules.label;
  // The reload after a seen ad has settled, with an ad or without one: the
  // pause of app-open ads that the seen ad began ends either way, so a
  // reload with no fill does not keep them off for the rest of the session.
  if (reloadEndsAppOpenPause_) {
    reloadEndsAppOpenPause_ = false;
    All_AdsManager::_AdShownCheckForAppOpen = false;
  }
  if (error) {
    adsLogFailure(label + " failed to load an ad with error : " + error->toString());
    return;
  }
  if (!ad) {
    adsLogFailure(rules.nullCase);
    return;
  }
  adsLog(label + " loaded with response : " + ad->getResponseInfo().toString());
  *r.held = ad;
  *r.loaded = true;
  if (r.freshLoad) *r.freshLoad = true;
  if (rules.tracksShownCheck) All_AdsManager::_AdShownCheckForAppOpen = false;
  attachEvents(*ad);
  onLoaded();
}

void FullScreenAdFamily::attachEvents(FullScreenAd& ad) {
  sky::Ref<FullScreenAdFamily> self = this;
  ad.onAdPaid = [self](const sky::AdValue& value) {
    if (self)
      adsLog(std::string(rulesOf(self->row().format).label) + " paid " + std::to_string(value.valueMicros) + " " +
             value.currencyCode + ".");
  };
  ad.onAdImpressionRecorded = [self] {
    if (self) self->seen(" recorded an impression.");
  };
  ad.onAdClicked = [self] {
    if (self) self->seen(" was clicked.");
  };
  ad.onAdFullScreenContentOpened = [self] {
    if (!self) return;
    self->seen(" full screen content opened.");
    self->onOpened();
  };
  ad.onAdFullScreenContentClosed = [self] {
    if (self) self->closed();
  };
  ad.onAdFullScreenContentFailed = [self](const sky::AdError& error) {
    if (self) self->showFailed(error);
  };
}

void FullScreenAdFamily::seen(const char* what) {
  const FullScreenRow r = row();
  const FormatRules& rules = rulesOf(r.format);
  if (rules.tracksShownCheck) All_AdsManager::_AdShownCheckForAppOpen = true;
  adsLog(std::string(rules.label) + what);
}

void FullScreenAdFamily::closed() {
  onClosing();
  const FullScreenRow r = row();
  const FormatRules& rules = rulesOf(r.format);
  // A shown ad is spent: until the reload brings a new one (it may fail, or
  // wait for the network) the format says it has none, so a reconnect or the
  // next request loads it.
  *r.loaded = false;
  if (rules.tracksShownCheck) reloadEndsAppOpenPause_ = true;
  const int count = static_cast<int>(r.unitIds->size());
  if (rules.rotation != UnitRotation::Fixed && count > 0) {
    // A single-id list stays on its one id rather than running off the end.
    const int wrapTo = rules.rotation == UnitRotation::BackToSecond ? std::min(1, count - 1) : 0;
    *r.index = *r.index + 1 < count ? *r.index + 1 : wrapTo;
  }
  requestAndLoad();
  adsLog(std::string(rules.label) + " full screen content closed.");
}

void FullScreenAdFamily::showFailed(const sky::AdError& error) {
  const FullScreenRow r = row();
  const FormatRules& rules = rulesOf(r.format);
  // A show the SDK refused (another full-screen ad held the screen) leaves
  // the ad ready: it is kept, and so is the flag.
  *r.loaded = heldReady();
  if (rules.tracksShownCheck) All_AdsManager::_AdShownCheckForAppOpen = false;
  adsLog(std::string(rules.label) + " failed to open full screen content with error : " + error.toString());
  onShowFailed();
}

void FullScreenAdFamily::showHeld() {
  const FullScreenRow r = row();
  const FormatRules& rules = rulesOf(r.format);
  if (adsOnline() && heldReady()) {
    (*r.held)->show();
    return;
  }
  adsLog(std::string(rules.label) + " is not ready yet.");
}
