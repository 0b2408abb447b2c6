/*
 * Handles the splash privacy panel and, independently of it, polls for the first interstitial.
 * Either button swaps the panel for the loading screen, while the repeating showIntersetial call
 * waits for the static splash flag of Interstitial_AdManager.
 */
#include "ads/consent/privacy_script.h"

#include "ads/Interstitial_AdManager.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace {

void show(const sky::Ref<sky::Object>& o, bool on) {
  if (sky::Object* p = o.get()) p->setActive(on);
}

}  // namespace

void privacy_script::start() {
  invokeRepeating("showIntersetial", firstPoll, pollPeriod);
  prefs::setInt(keys::on_back_Ad_counter, 0);
}

void privacy_script::showIntersetial() {
  if (!Interstitial_AdManager::isSplashInterstitialAdLoaded) return;
  // Lowered before the show, so one raised flag leads to one show at most.
  Interstitial_AdManager::isSplashInterstitialAdLoaded = false;
  if (Interstitial_AdManager* m = Interstitial_AdManager::Instance.get()) m->ShowInterstitialAd();
  // Polling ends at the first raised flag, even if no manager instance was there to show the ad.
  cancelInvoke("showIntersetial");
}

void privacy_script::accept_privacy() {
  prefs::setInt(keys::policyAccepted, 1);
  show(privacy_panel, false);
  show(loading_panel, true);
}

void privacy_script::cancel_privacy() {
  show(privacy_panel, false);
  show(loading_panel, true);
}

SKY_BIND(privacy_script) {
  b.op("accept_privacy", &privacy_script::accept_privacy);
  b.op("cancel_privacy", &privacy_script::cancel_privacy);
  b.op("showIntersetial", &privacy_script::showIntersetial);
  b.field("privacy_panel", &privacy_script::privacy_panel);
  b.field("loading_panel", &privacy_script::loading_panel);
}
