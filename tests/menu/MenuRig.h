#pragma once
// The real "MainMenu" scene on a test engine: in-memory saved state, the
// SDK stand-ins and the input system installed up front, and, when asked,
// the keep-alive ads object of "Splash" with its start-up ads loaded. The
// menu's process-wide statics are reset around each test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Scripts/MenuManager.h"
#include "Scripts/MyCamera.h"
#include "Scripts/MyCamera1.h"
#include "Scripts/My_Drag.h"
#include "Scripts/My_Drag1.h"
#include "Scripts/ProfileScript.h"
#include "ads/AdsRig.h"
#include "ads/popups/Loading_for_ads.h"
#include "content/AdsObject.h"
#include "content/Scenes.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/sdk/SdkServices.h"
#include "shell/PrefKeys.h"

namespace menu_test {

inline void resetMenuStatics() {
  ads_test::resetAdStatics();
  MenuManager::singleModeIntValue = 0;
  MenuManager::forlense = false;
  ProfileScript::saveMultiPlayerProfileValues = 0;
  MyCamera::isDrag = MyCamera::inverse = false;
  MyCamera1::isDrag = false;
  My_Drag::isdrag = My_Drag1::isdrag = false;
  Loading_for_ads::adsshow = false;
  sky::Audio::setPaused(false);
}

class MenuRig : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  MenuRig() {
    resetMenuStatics();
    engine = std::make_unique<sky::Engine>();
    engine->setPrefs(&store);
    engine->setDevice(&device);
    sky::SdkServices::of(*engine);
    sky::Input::of(*engine);
    content::registerAll(*engine);
    engine->registerScene("AdsOnly", [](sky::Engine& e) { content::buildAdsObject(e); });
  }
  ~MenuRig() override {
    engine.reset();
    resetMenuStatics();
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
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->tick(kFrame);
  }
  void runFor(double seconds) { frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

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
  bool highlighted(const std::vector<sky::Ref<sky::Object>>& grid, int i) {
    return grid[static_cast<std::size_t>(i)]->child(0)->activeSelf();
  }

  sky::MemoryPreferenceStore store;
  sky::Device device;
  std::unique_ptr<sky::Engine> engine;
};

}  // namespace menu_test
