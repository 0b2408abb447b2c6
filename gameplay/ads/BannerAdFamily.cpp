/*
 * Creates, loads, shows, hides and destroys one banner view for the manager that derives from it,
 * reaching that manager's fields through the pointers in row(). requestAd attaches callbacks that
 * raise or lower the loaded flag, and showAd needs that flag, so a show made before the load
 * finishes leaves the view hidden. The differences between formats come from kRules and sizeOf.
 */
#include "ads/BannerAdFamily.h"

#include <cassert>

#include "ads/AdManagerFirstRun.h"
#include "ads/AdsShared.h"
#include "ads/All_AdsManager.h"
#include "platform/core/FieldTraits.h"

using sky::AdFormat;
using sky::BannerView;

namespace {

// What differs between the three views, beyond where each keeps its state.
struct ViewRules {
  AdFormat format;
  const char* viewName;  // the view's field name, for the console
  bool marksShowing;     // keeps All_AdsManager::bannerIsshowing
};
const ViewRules kRules[] = {
    {AdFormat::Banner, "bannerView", true},
    {AdFormat::MediumRectangle, "bannerViewRect", false},
    {AdFormat::AdaptiveBanner, "bannerViewAdaptive", false},
};

const ViewRules& rulesOf(AdFormat format) {
  for (const ViewRules& r : kRules)
    if (r.format == format) return r;
  assert(false && "not a banner format");
  return kRules[0];
}

// Standard and medium rectangle have fixed sizes; the adaptive view takes the
// full screen width at the current orientation's height.
sky::AdSize sizeOf(AdFormat format, sky::AdSdk& sdk) {
  // Read only when a view is created, so later requests do not pass a new width to an existing
  // view.
  if (format == AdFormat::AdaptiveBanner) return sdk.anchoredAdaptiveBannerSize(sdk.screenWidthDp());
  return format == AdFormat::MediumRectangle ? sky::AdSize::mediumRectangle() : sky::AdSize::banner();
}

}  // namespace

std::string BannerAdFamily::heldAdLine() { return heldAdText(rulesOf(row().format).viewName, *row().view); }

// The first run of each of the three views.
void BannerAdFamily::start() {
  const BannerRow r = row();
  adManagerFirstRun(*this, r.claim, *r.unitIds, r.format);
}

void BannerAdFamily::requestAd() {
  const BannerRow r = row();
  adsLog("Requesting Banner ad.");
  // Memory equal to the limit also skips: with a limit of 1000, a reading of 1000 stops here and
  // 1001 goes on.
  if (!adsOnline() || adsMemoryMb() <= r.ramCheck) return;
  // An existing view is reused with its handlers and its unit id; a new index takes effect only
  // once destroyAd has emptied the slot.
  if (!*r.view) {
    const std::string* unitId = adsUnitId(*this, *r.unitIds, *r.index);
    if (!unitId) return;
    adsLog("Creating banner view.");
    sky::AdSdk& sdk = adsSdk().ads();
    *r.view = sdk.createBannerView(*unitId, sizeOf(r.format, sdk), r.position);
    // Attached before loadAd, so a load result cannot arrive without a handler.
    attachEvents(*r.view);
    adsLog("Banner view created.");
  }
  adsLog("Loading banner ad.");
  (*r.view)->loadAd(sky::AdRequest{});
  (*r.view)->hide();
}

void BannerAdFamily::showAd() {
  const BannerRow r = row();
  // Set before the checks below, so it records that the banner was asked for, even when no ad is
  // loaded yet.
  if (rulesOf(r.format).marksShowing) All_AdsManager::bannerIsshowing = true;
  if (adsOnline() && *r.view && *r.loaded) (*r.view)->show();
}

void BannerAdFamily::hideAd() {
  const BannerRow r = row();
  if (rulesOf(r.format).marksShowing) All_AdsManager::bannerIsshowing = false;
  if (*r.view) (*r.view)->hide();
}

void BannerAdFamily::destroyAd() {
  const BannerRow r = row();
  if (rulesOf(r.format).marksShowing) All_AdsManager::bannerIsshowing = false;
  if (!*r.view) return;
  // Offline the slot and the index stay as they are, so a later request reuses this view.
  if (!adsOnline()) {
    (*r.view)->hide();
    return;
  }
  (*r.view)->destroy();
  r.view->reset();
  // The size test prevents a modulo by zero. With three ids the index runs 0, 1, 2, 0.
  if (!r.unitIds->empty()) *r.index = (*r.index + 1) % static_cast<int>(r.unitIds->size());
}

void BannerAdFamily::attachEvents(const std::shared_ptr<BannerView>& view) {
  sky::Ref<BannerAdFamily> self = this;
  // The view holds this callback, so capturing a shared_ptr to it would form a cycle and keep the
  // view alive after destroyAd resets the slot.
  std::weak_ptr<BannerView> weak = view;
  view->onBannerAdLoaded = [self, weak] {
    auto v = weak.lock();
    if (!self || !v) return;
    const BannerRow r = self->row();
    *r.loaded = true;
    *r.freshLoad = true;
    adsLog("Banner view loaded an ad with response : " + v->getResponseInfo().toString());
    if (r.format == sky::AdFormat::AdaptiveBanner)
      adsLog("Ad Height: " + sky::formatFloat(v->getHeightInPixels()) +
             ", width: " + sky::formatFloat(v->getWidthInPixels()));
  };
  // The view itself stays in the slot; with the flag down, showAd does nothing visible until a
  // later load succeeds.
  view->onBannerAdLoadFailed = [self](const sky::AdError& error) {
    if (!self) return;
    *self->row().loaded = false;
    adsLogFailure("Banner view failed to load an ad with error : " + error.toString());
  };
  view->onAdPaid = [](const sky::AdValue& value) {
    adsLog("Banner view paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
  };
  view->onAdImpressionRecorded = [] { adsLog("Banner view recorded an impression."); };
  view->onAdClicked = [] { adsLog("Banner view was clicked."); };
  view->onAdFullScreenContentOpened = [] { adsLog("Banner view full screen content opened."); };
  view->onAdFullScreenContentClosed = [] { adsLog("Banner view full screen content closed."); };
}
