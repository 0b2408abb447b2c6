#pragma once
// The real "MainMenu" scene on a test engine (see GameRig) and, when asked,
// the keep-alive ads object of "Splash" with its start-up ads loaded.
#include <string>
#include <vector>

#include "content/AdsObject.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "shell/PrefKeys.h"
#include "support/GameRig.h"

namespace menu_test {

using testing_support::resetGameStatics;

class MenuRig : public testing_support::GameRig {
 protected:
  MenuRig() {
    engine->registerScene("AdsOnly", [](sky::Engine& e) { content::buildAdsObject(e); });
  }

  // Opens the menu as after a launch; with ads, the ads object has started
  // and loaded its start-up formats first, and the menu's own formats
  // (rectangle banner, the two rewarded kinds) have loaded too.
  void openMenu(bool withAds = false) {
    if (withAds) {
      engine->loadSceneNow("AdsOnly");
      runFor(3);
    }
    ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
    frames(1);
    if (withAds) runFor(3);
  }

  MenuManager& menu() { return *MenuManager::instance; }
  ProfileScript& profile() { return *ProfileScript::instance; }
  sky::SdkServices& sdk() { return sky::SdkServices::of(*engine); }
  sky::Input& input() { return sky::Input::of(*engine); }
  bool shown(const sky::Ref<sky::Object>& o) { return o && o->activeSelf(); }
  bool presented(sky::AdFormat format) {
    auto ad = sdk().ads().presentedAd();
    return ad && ad->format() == format;
  }
  bool bannerVisible(sky::AdFormat format) {
    for (const auto& v : sdk().ads().visibleBanners())
      if (v->size().format == format) return true;
    return false;
  }
  // The level button `i` of a grid, and its face's picture.
  std::string face(const std::vector<sky::Ref<sky::Object>>& grid, int i) {
    return grid[static_cast<std::size_t>(i)]->child(1)->getComponent<sky::Image>()->picture;
  }
  // The analytics events sent, without the screen views that every screen
  // opened adds.
  std::vector<sky::AnalyticsEvent> eventsBesideScreenViews() {
    std::vector<sky::AnalyticsEvent> out;
    for (const auto& e : sdk().analytics().events())
      if (e.name != sky::AnalyticsSdk::kEventScreenView) out.push_back(e);
    return out;
  }
  // The screens viewed, in order.
  std::vector<std::string> screensViewed() {
    std::vector<std::string> out;
    for (const auto& e : sdk().analytics().events())
      if (e.name == sky::AnalyticsSdk::kEventScreenView)
        if (const auto* p = e.param(sky::AnalyticsSdk::kParameterScreenName); p && p->asString())
          out.push_back(*p->asString());
    return out;
  }
  bool highlighted(const std::vector<sky::Ref<sky::Object>>& grid, int i) {
    return grid[static_cast<std::size_t>(i)]->child(0)->activeSelf();
  }

};

}  // namespace menu_test
