#pragma once
// The real "GamePlay" scene on a test engine: in-memory saved state, the
// SDK stand-ins and the input system installed up front, every scene and
// template registered; the run's process-wide statics are reset around
// each test.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Scripts/GameManager.h"
#include "Scripts/MenuManager.h"
#include "Scripts/ProfileScript.h"
#include "ads/AdsRig.h"
#include "content/Scenes.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/sdk/SdkServices.h"

namespace gameplay_test {

class GamePlayRig : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  GamePlayRig() {
    reset();
    engine = std::make_unique<sky::Engine>();
    engine->setPrefs(&store);
    engine->setDevice(&device);
    sky::SdkServices::of(*engine);
    sky::Input::of(*engine);
    content::registerAll(*engine);
  }
  ~GamePlayRig() override {
    engine.reset();
    reset();
  }
  static void reset() {
    ads_test::resetAdStatics();
    MenuManager::singleModeIntValue = 0;
    ProfileScript::saveMultiPlayerProfileValues = 0;
    GameManager::winbool = GameManager::failbool = false;
    GameManager::loadingHome = GameManager::loadingnext = false;
  }
  void runFor(double seconds) {
    for (int i = 0, n = static_cast<int>(std::ceil(seconds / kFrame)); i < n; ++i) engine->tick(kFrame);
  }
  GameManager& gm() { return *GameManager::instance; }

  sky::MemoryPreferenceStore store;
  sky::Device device;
  std::unique_ptr<sky::Engine> engine;
};

}  // namespace gameplay_test
