// A whole classic level driven with the keyboard only, on the real
// "GamePlay" scene: a small key bot presses Up, Down, Left and Right as a
// player would (from where the track goes next), and the run reaches its
// win with checkpoints, coins and a booster on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Scripts/GameManager.h"
#include "Scripts/MenuManager.h"
#include "Scripts/NosHolder.h"
#include "Scripts/PlayerCar.h"
#include "gameplay/GamePlayRig.h"
#include "content/Scenes.h"
#include "content/levels/TrackLevel.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/sdk/SdkServices.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/CarController.h"
#include "shell/PrefKeys.h"

using namespace sky;

namespace {

class KeyboardDrive : public gameplay_test::GamePlayRig {
 protected:
  void key(const char* name, bool down) { Input::of(*engine).keyEvent(name, down); }
};

TEST_F(KeyboardDrive, ClassicLevelOneFromStartToWin) {
  MenuManager::singleModeIntValue = 2;
  ASSERT_TRUE(engine->loadSceneNow("GamePlay"));
  engine->tick(kFrame);
  GameManager& gm = *GameManager::instance;
  Object* play = gm.objectivebarpanel ? gm.objectivebarpanel->find("PlayButton") : nullptr;
  ASSERT_TRUE(play);
  ASSERT_TRUE(play->getComponent<Button>()->click());
  // Up held through the intro flight: the car stands on the start (placed at
  // the confirm) but must not move until the controls show.
  ASSERT_TRUE(gm.carController);
  const Vec3 placedAt = gm.carController->transform().position();
  key("Up", true);
  for (int i = 0; i < 7 * 60; ++i) engine->tick(kFrame);
  EXPECT_FALSE(gm.controlbuttonspanel->activeSelf());
  EXPECT_LT(glm::length(gm.carController->transform().position() - placedAt), 0.3f) << "driven during the flight";
  key("Up", false);
  for (int i = 0; i < 60; ++i) engine->tick(kFrame);
  ASSERT_TRUE(gm.controlbuttonspanel->activeSelf()) << "driving begins 7.5 s after the confirm";
  auto* level = engine->findComponent<content::TrackLevel>();
  ASSERT_TRUE(level && level->path.size() > 10);
  CarController* car = gm.carController.get();
  ASSERT_TRUE(car);
  const Object* startPose = gm.checkpointsave.get();

  bool nitroSeen = false, won = false;
  size_t along = 0;
  for (int i = 0; i < 120 * 60 && !won; ++i) {
    // Where the track goes: a point about 20 m ahead of the nearest waypoint.
    const Vec3 pos = car->transform().position();
    const size_t from = along, to = std::min(level->path.size(), along + 12);
    for (size_t k = from; k < to; ++k)
      if (glm::length(level->path[k] - pos) < glm::length(level->path[along] - pos)) along = k;
    const Vec3 aim = level->path[std::min(level->path.size() - 1, along + 4)];
    const Vec3 local = glm::inverse(car->transform().rotation()) * (aim - pos);
    const float angle = std::atan2(local.x, local.z);
    key("Left", angle < -0.04f);
    key("Right", angle > 0.04f);
    const float wanted = std::abs(angle) > 0.25f ? 60.0f : 95.0f;
    key("Up", car->speed < wanted);
    key("Down", car->speed > wanted + 20);
    engine->tick(kFrame);
    if (auto* nos = car->object().getComponent<NosHolder>(); nos && nos->IsNosRun) nitroSeen = true;
    ASSERT_FALSE(gm.losebarpanel->activeSelf()) << "the key bot fell at " << level->distanceAlongPath(pos) << " m";
    won = gm.winbarpanel->activeSelf() || gm.gamePlayPanels[4]->activeSelf();
  }
  ASSERT_TRUE(won) << "no win within 120 s";
  const int coins = store.getInt(keys::TotalCash);
  EXPECT_GT(coins, 0) << "coins on the way pay 10 each";
  for (int i = 0; i < 30; ++i) engine->tick(kFrame);  // the win sequence runs on the frame after the flag
  EXPECT_GE(store.getInt(keys::TotalCash), coins + 300) << "the win pays its reward";
  EXPECT_EQ(store.getInt(keys::LevelComplete), 1);
  EXPECT_NE(gm.checkpointsave.get(), startPose) << "a checkpoint moved the respawn pose";
  EXPECT_TRUE(nitroSeen) << "the level's boosted jump ran the nitro";
}

}  // namespace
