/*
 * Drives the loading overlay from one repeating tick. onEnable resets the state and swaps the
 * banners, loadingnum fills the bar and asks for the interstitial on the way, and hide_ads
 * restores the banners and schedules hide_thiss, which switches the object off.
 */
#include "ads/popups/Loading_for_ads.h"

#include "Scripts/MenuAdCalls.h"
#include "Scripts/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/SceneNames.h"

namespace {

constexpr float kInterstitialAt = 0.7f;

bool shown(const sky::Ref<sky::Object>& o) { return o && o->activeSelf(); }
void hide(const sky::Ref<sky::Object>& o) {
  if (sky::Object* p = o.get()) p->setActive(false);
}

}  // namespace

void Loading_for_ads::onEnable() {
  sky::logDebug("loading start");
  // The flag is static and outlives an opening, so without this reset the next opening would ask
  // for no interstitial.
  adsshow = false;
  num = 0;
  load = 1;
  // Shown again before it closed: one tick stream and one close, from now.
  cancelInvoke("loadingnum");
  // A close left over from the previous opening would otherwise shut this one early.
  cancelInvoke("hide_thiss");
  menuAds::hideBanner();
  menuAds::showRect();
  invokeRepeating("loadingnum", tickSeconds, tickSeconds);
  hideMenuMessages();
}

void Loading_for_ads::hideMenuMessages() {
  // Only the main menu scene has these messages to hide; elsewhere the call does nothing.
  if (engine().activeSceneName() != scenes::MainMenu) return;
  MenuManager* menu = MenuManager::instance.get();
  if (!menu) return;
  hide(menu->notEnoughCash);
  hide(menu->multiplayerclickmsg);
  hide(menu->challengingclickmsg);
}

void Loading_for_ads::loadingnum() {
  num = num + 0.01f;
  if (!adsshow && num >= kInterstitialAt) {
    // Set even when the preference then rules the ad out, so the question is settled once per
    // opening.
    adsshow = true;
    if (prefs::getInt(keys::levelfromvideo) == 0) menuAds::showInterstitial();
  }
  if (num <= static_cast<float>(load)) {
    if (loadbar) loadbar->fillAmount = num;
  } else {
    hide_ads();
    sky::logDebug("loading complete");
    cancelInvoke("loadingnum");
  }
}

void Loading_for_ads::hide_ads() {
  MenuManager* menu = MenuManager::instance.get();
  // Settings open with the menu and the store hidden gives the rectangle; the store open over
  // settings gives the standard banner. Without a MenuManager the standard banner is chosen too.
  const bool wantsRect = menu && !shown(menu->menu) && !shown(menu->Store) &&
                         (shown(menu->settings) || shown(menu->exit_panel));
  if (wantsRect) {
    menuAds::hideBanner();
    menuAds::showRect();
  } else {
    menuAds::showBanner();
    menuAds::hideRect();
  }
  invoke("hide_thiss", closeDelay);
  hideMenuMessages();
}

void Loading_for_ads::hide_thiss() { object().setActive(false); }

SKY_BIND(Loading_for_ads) {
  b.staticField("adsshow", &Loading_for_ads::adsshow);
  b.op("loadingnum", &Loading_for_ads::loadingnum);
  b.op("hide_ads", &Loading_for_ads::hide_ads);
  b.op("hide_thiss", &Loading_for_ads::hide_thiss);
  b.field("num", &Loading_for_ads::num);
  b.field("load", &Loading_for_ads::load);
  b.field("loadbar", &Loading_for_ads::loadbar);
}
