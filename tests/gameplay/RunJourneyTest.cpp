// Level runs followed the way a player goes through them, on the real
// "GamePlay" scene: the intro and its skip, a crash, the fail popup and a
// revive, respawns and the outcome steps that must settle a run once.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/GameManager.h"
#include "Scripts/MenuManager.h"
#include "Scripts/PlayerCar.h"
#include "Scripts/StartCamAnimTrans.h"
#include "ads/popups/gamead_manager.h"
#include "gameplay/GamePlayRig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarController.h"
#include "shell/PrefKeys.h"

using namespace sky;

namespace {

class RunJourney : public gameplay_test::GamePlayRig {
 protected:
  void load(int mode, int level = 0) {
    MenuManager::singleModeIntValue = mode;
    store.setInt(mode == 3 ? keys::CurrentLvlTimer : mode == 4 ? keys::CurrentLvlMultiPlayer : keys::CurrentLvl,
                 level);
    ASSERT_TRUE(engine->loadSceneNow("GamePlay"));
    engine->tick(kFrame);
  }
  // Presses a scene button the way the player does; false when it took no click.
  static bool press(Object* button) {
    auto* b = button ? button->getComponent<Button>() : nullptr;
    return b && b->click();
  }
  Object* playButton() { return gm().objectivebarpanel->find("PlayButton"); }
  bool shown(const Ref<Object>& o) { return o && o->activeInHierarchy(); }
  // Ticks until `done` or `seconds` of unscaled time have passed.
  template <class F>
  bool waitFor(F done, double seconds) {
    for (long long i = 0; i < static_cast<long long>(seconds * 60) && !done(); ++i) engine->tick(kFrame);
    return done();
  }

  // A classic level whose intro is the objective flight: PLAY, then driving
  // 7.5 s later.
  void startDriving(int mode = 2) {
    load(mode);
    ASSERT_TRUE(press(playButton()));
    ASSERT_TRUE(waitFor([&] { return shown(gm().controlbuttonspanel); }, 8));
  }

  // Puts the car into the nearest live trigger of `tag` and lets the next
  // physics step report it.
  void enter(const std::string& tag) {
    CarController* car = gm().carController.get();
    ASSERT_TRUE(car);
    Object* target = nullptr;
    float best = 0;
    for (Object* o : engine->findObjectsWithTag(tag)) {
      bool live = false;
      for (auto& c : o->components())
        if (auto* col = dynamic_cast<Collider*>(c.get())) live = live || col->isActiveAndEnabled();
      const float d = glm::length(o->transform().position() - car->transform().position());
      if (live && o->activeInHierarchy() && (!target || d < best)) target = o, best = d;
    }
    ASSERT_TRUE(target) << "no live trigger tagged " << tag;
    car->placeAt(target->transform().position() + Vec3(0, 0.4f, 0), target->transform().rotation());
    frames(3);
  }

  int playerCars() {
    int n = 0;
    for (Object* o : engine->allObjects())
      if (o->activeInHierarchy() && o->getComponent<PlayerCar>()) ++n;
    return n;
  }
  gamead_manager& ads() { return *gamead_manager::instance; }
};

// A granted revive puts the car at rest on its checkpoint (the start pose
// before the first one) with four wheels down, and the run drives on, however
// long the car fell while the fail popup was open.
TEST_F(RunJourney, GrantedReviveLeavesTheCarAtRestOnItsCheckpoint) {
  struct Case {
    const char* what;
    bool checkpointFirst;
    double secondsInPopup;
  };
  const Case cases[] = {{"crash before the first checkpoint", false, 0},
                        {"crash after a checkpoint, 10 s in the popup", true, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startDriving();
    if (c.checkpointFirst) enter("Savepoint");
    const Ref<Object> checkpoint = gm().checkpointsave;
    enter("Crash");
    ASSERT_TRUE(waitFor([&] { return shown(ads().Panel_PopupFail); }, 5));
    runFor(c.secondsInPopup);
    ads().ButtonReviveCallback();  // the rewarded video was watched to the end
    runFor(6.5);
    EXPECT_EQ(gm().runState(), "driving");
    EXPECT_FALSE(shown(ads().Panel_PopupFail));
    CarController* car = gm().carController.get();
    ASSERT_TRUE(car);
    EXPECT_LT(car->speed, 2.0f);
    EXPECT_TRUE(car->isGrounded());
    EXPECT_LT(glm::length(car->transform().position() - checkpoint->transform().position()), 2.0f);
    EXPECT_FALSE(car->object().getComponent<Rigidbody>()->isKinematic);
  }
}

}  // namespace
