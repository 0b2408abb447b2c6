// Level runs followed the way a player goes through them, on the real
// "GamePlay" scene: the intro and its skip, a crash, the fail popup and a
// revive, respawns and the outcome steps that must settle a run once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/GameManager.h"
#include "Scripts/MenuManager.h"
#include "Scripts/PlayerCar.h"
#include "Scripts/StartCamAnimTrans.h"
#include "ads/popups/gamead_manager.h"
#include "gameplay/GamePlayRig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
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

// A pause pressed after the crash's fail is raised but before its popup
// opens (the HUD's pause is still there for that frame) hides the track and
// the world behind the pause panel, and the popup then opens over it. The
// granted revive resumes the run: the car must land on a track that is there
// again, not drop through where it was.
TEST_F(RunJourney, ReviveOverThePausePanelPutsTheCarBackOnTheTrack) {
  startDriving();
  enter("Crash");
  ASSERT_TRUE(waitFor([&] { return gm().failbool; }, 5));
  ASSERT_FALSE(shown(ads().Panel_PopupFail));
  ASSERT_TRUE(press(gm().gamePlayPanels[1]->find("PauseButton")));
  ASSERT_FALSE(shown(gm().gameplaylevelobjshide3)) << "the pause hides the track";
  ASSERT_TRUE(waitFor([&] { return shown(ads().Panel_PopupFail); }, 2)) << "the popup opens over the pause";
  ads().ButtonReviveCallback();
  runFor(6.5);
  EXPECT_TRUE(shown(gm().gameplaylevelobjshide3));
  EXPECT_TRUE(shown(gm().gameplayenvobjshide2));
  EXPECT_EQ(gm().runState(), "driving");
  CarController* car = gm().carController.get();
  ASSERT_TRUE(car);
  EXPECT_TRUE(car->isGrounded());
  EXPECT_LT(car->speed, 2.0f);
}

// Once the revive's video is watched, the fail popup and its decline are
// gone: a decline then would fail the run and the revive would still put the
// car back 3.1 s later.
TEST_F(RunJourney, GrantedReviveTakesTheDeclineAway) {
  startDriving();
  enter("Crash");
  ASSERT_TRUE(waitFor([&] { return shown(ads().FailpopupMissButton); }, 8)) << "the decline shows in the popup";
  ads().ButtonReviveCallback();
  EXPECT_FALSE(shown(ads().Panel_PopupFail));
  EXPECT_FALSE(press(ads().FailpopupMissButton.get())) << "the decline still takes a click after the revive";
  runFor(6.5);
  EXPECT_EQ(gm().runState(), "driving");
  EXPECT_EQ(playerCars(), 1);
}

// A locked level opened by a video is one play: failing it offers no level
// skip, and a skip granted anyway (a video still on screen when the panel
// came) records no progress; an ordinary run's skip does.
TEST_F(RunJourney, LevelSkipRecordsProgressOnlyOutsideAVideoPlay) {
  for (const bool fromVideo : {true, false}) {
    SCOPED_TRACE(fromVideo ? "opened by a video" : "an unlocked level");
    store.setInt(keys::LevelComplete, 0);
    store.setInt(keys::levelfromvideo, fromVideo ? 1 : 0);
    startDriving();
    enter("Crash");
    ASSERT_TRUE(waitFor([&] { return shown(ads().FailpopupMissButton); }, 8));
    ads().ButtonNoThanksFail();
    ASSERT_TRUE(waitFor([&] { return gm().runState() == "failed"; }, 2));
    Object* skip = gm().gamePlayPanels[5]->find("Box/SkipLevelButton");
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->getComponent<Button>()->interactable, !fromVideo);
    gm().skipLevelFun();
    EXPECT_EQ(store.getInt(keys::LevelComplete), fromVideo ? 0 : 1);
  }
}

// A skip at any moment of the helicopter flight ends with one car, placed
// once, and the objective's PLAY starts driving (and the opponent).
TEST_F(RunJourney, SkipAnywhereInTheFlightEndsWithOneCarThatPlayStarts) {
  struct Case {
    int mode, level;
    double skipAt;  // seconds after the scene starts; < 0: as the car is dropped
  };
  const Case cases[] = {{2, 4, 0.5}, {3, 9, 6}, {2, 14, -1}, {4, 0, 0.5}, {4, 0, 9}, {4, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level << " skip at " << c.skipAt);
    load(c.mode, c.level);
    ASSERT_TRUE(StartCamAnimTrans::instance) << "this level has the helicopter intro";
    const Ref<Object> balloon = StartCamAnimTrans::instance->balloonObj;  // pops out as the car drops
    if (c.skipAt >= 0) runFor(c.skipAt);
    else ASSERT_TRUE(waitFor([&] { return shown(balloon); }, 20));
    ASSERT_TRUE(press(&gm().skipbtn->object()));
    ASSERT_TRUE(waitFor([&] { return shown(gm().objectivebarpanel); }, 6)) << "the objective never showed";
    EXPECT_EQ(playerCars(), 1);
    ASSERT_TRUE(press(playButton()));
    engine->tick(kFrame);
    EXPECT_EQ(gm().runState(), "driving");
    if (c.mode == 4) {
      ASSERT_TRUE(gm().carAIMP);
      auto* ai = gm().carAIMP->getComponent<AIDriver>();
      EXPECT_TRUE(ai && ai->isActiveAndEnabled()) << "PLAY starts the opponent";
    }
    const Ref<Object> car = gm().playerCarfff;
    runFor(6);
    EXPECT_EQ(playerCars(), 1);
    EXPECT_EQ(gm().playerCarfff.get(), car.get()) << "placed once";
    ASSERT_TRUE(car);
    EXPECT_FALSE(car->getComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(gm().runState(), "driving");
  }
}

// However a run ends, its first ending settles it: later hazards in the same
// fall, a finish after a crash or a crash after the finish, and outcome flags
// raised on the same frame open one popup, once, and pay at most once.
TEST_F(RunJourney, FirstEndingSettlesTheRun) {
  struct Case {
    const char* what;
    int mode;
    std::vector<std::string> steps;  // trigger tags, "timeup", "flags" or "failflag"
    bool won;
  };
  const Case cases[] = {
      {"crash, then the sea", 2, {"Crash", "WaterTriggerF"}, false},
      {"the sea, then a crash", 2, {"WaterTriggerF", "Crash"}, false},
      {"time up, then the sea", 3, {"timeup", "WaterTriggerF"}, false},
      {"crash, then the finish line", 2, {"Crash", "finishlinetrig"}, false},
      {"the finish line, then a crash", 2, {"finishlinetrig", "Crash"}, true},
      {"win and fail flags on one frame", 2, {"flags"}, false},
      {"the finish line, then a fail flag", 2, {"finishlinetrig", "failflag"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.setInt(keys::LevelComplete, 0);
    startDriving(c.mode);
    store.setInt(keys::TotalCash, 1000);
    for (const std::string& step : c.steps) {
      if (step == "timeup") {
        gm().timecounter[0] = 0.5f;
      } else if (step == "flags") {
        GameManager::winbool = GameManager::failbool = true;
      } else if (step == "failflag") {
        GameManager::failbool = true;  // a scene control that ends the run at once
      } else {
        enter(step);
      }
      runFor(0.4);
    }
    int failOpened = 0, completeOpened = 0, declineShown = 0;
    bool failWas = false, completeWas = false, declineWas = false;
    for (int i = 0; i < 12 * 60; ++i) {
      engine->tick(kFrame);
      const bool f = shown(ads().Panel_PopupFail), w = shown(ads().Panel_PopupLevelComplete),
                 d = shown(ads().FailpopupMissButton);
      failOpened += f && !failWas;
      completeOpened += w && !completeWas;
      declineShown += d && !declineWas;
      failWas = f, completeWas = w, declineWas = d;
    }
    EXPECT_EQ(failOpened, c.won ? 0 : 1);
    EXPECT_EQ(completeOpened, c.won ? 1 : 0);
    if (!c.won) {
      EXPECT_EQ(declineShown, 1) << "the decline control shows once and stays";
    }
    const int paid = store.getInt(keys::TotalCash) - 1000;
    if (c.won) {
      EXPECT_TRUE(paid >= 300 && paid <= 399) << paid;
    } else {
      EXPECT_EQ(paid, 0);
    }
    EXPECT_EQ(store.getInt(keys::LevelComplete), c.won ? 1 : 0);
  }
}

// The HUD respawn right after a crash takes the car back and cancels that
// crash's ending, before or after its lose bar.
TEST_F(RunJourney, HudRespawnCancelsTheCrashsPendingFail) {
  for (double after : {0.3, 2.0}) {
    SCOPED_TRACE(testing::Message() << "respawn " << after << " s after the crash");
    startDriving();
    enter("Crash");
    runFor(after);
    ASSERT_TRUE(press(gm().gamePlayPanels[1]->find("RespawnButton")));
    runFor(1);
    EXPECT_FALSE(shown(gm().losebarpanel));
    EXPECT_EQ(gm().runState(), "driving");
    runFor(6);
    EXPECT_FALSE(shown(ads().Panel_PopupFail)) << "the cancelled crash opened the fail popup";
    EXPECT_EQ(gm().runState(), "driving");
    enter("Crash");  // a later crash still ends the run
    EXPECT_TRUE(waitFor([&] { return shown(ads().Panel_PopupFail); }, 5));
  }
}

// Free mode has its helicopter over the park; the other modes do not.
TEST_F(RunJourney, FreeModeShowsItsHelicopter) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    load(mode);
    ASSERT_TRUE(gm().freemodeheli) << "no helicopter in the scene";
    EXPECT_EQ(shown(gm().freemodeheli), mode == 1);
    EXPECT_TRUE(gm().freemodeheli->getComponentInChildren<MeshRenderer>(true)) << "nothing to see";
  }
}

}  // namespace
