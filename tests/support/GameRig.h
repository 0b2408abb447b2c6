#pragma once
// The real game's scenes on a test engine: in-memory saved state, the SDK
// stand-ins and the input system installed up front, every scene and
// template registered. The game's process-wide statics (menu, profile, run,
// ads, cameras) are put back to a fresh launch's around each test.
#include <gtest/gtest.h>

#include "Scripts/GameManager.h"
#include "Scripts/MenuManager.h"
#include "Scripts/MyCamera.h"
#include "Scripts/MyCamera1.h"
#include "Scripts/My_Drag.h"
#include "Scripts/My_Drag1.h"
#include "Scripts/ProfileScript.h"
#include "ads/AdsRig.h"
#include "ads/popups/Loading_for_ads.h"
#include "content/Scenes.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/sdk/SdkServices.h"
#include "support/TestEngine.h"

namespace testing_support {

inline void resetGameStatics() {
  ads_test::resetAdStatics();
  MenuManager::singleModeIntValue = 0;
  MenuManager::forlense = false;
  ProfileScript::saveMultiPlayerProfileValues = 0;
  GameManager::winbool = GameManager::failbool = false;
  GameManager::loadingHome = GameManager::loadingnext = false;
  MyCamera::isDrag = MyCamera::inverse = false;
  MyCamera1::isDrag = false;
  My_Drag::isdrag = My_Drag1::isdrag = false;
  Loading_for_ads::adsshow = false;
  sky::Audio::setPaused(false);
}

class GameRig : public EngineTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  GameRig() {
    resetGameStatics();
    sky::SdkServices::of(*engine);
    sky::Input::of(*engine);
    content::registerAll(*engine);
  }
  ~GameRig() override {
    engine.reset();
    resetGameStatics();
  }
};

}  // namespace testing_support
