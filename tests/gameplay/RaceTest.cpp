// The race on the real "GamePlay" scene: the opponent drives its lane and a
// fast driver beats it, a slow one does not; the rival picked in the menu is
// on the opponent's plate; the opponent's finish runs the lose steps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Scripts/GameManager.h"
#include "Scripts/MenuManager.h"
#include "Scripts/MultiPlayerAICarsCode.h"
#include "Scripts/PlayerCar.h"
#include "Scripts/ProfileScript.h"
#include "gameplay/GamePlayRig.h"
#include "ads/popups/gamead_manager.h"
#include "content/Scenes.h"
#include "content/levels/Autopilot.h"
#include "content/menu/ProfileCatalog.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/sdk/SdkServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarController.h"
#include "shell/PrefKeys.h"

using namespace sky;

namespace {

class Race : public gameplay_test::GamePlayRig {
 protected:
  // Starts a race, waits for the intro to place both cars and confirms the
  // objective, as the player would.
  void startRace(int rival) {
    MenuManager::singleModeIntValue = 4;
    ProfileScript::saveMultiPlayerProfileValues = rival;
    ASSERT_TRUE(engine->loadSceneNow("GamePlay"));
    auto ready = [] {
      GameManager* g = GameManager::instance.get();
      return g && g->playerCarfff && g->objectivebarpanel && g->objectivebarpanel->activeSelf();
    };
    for (int i = 0; i < 40 * 60 && !ready(); ++i) engine->tick(kFrame);
    runFor(0.5);  // the placed cars start
    ASSERT_TRUE(GameManager::instance);
    ASSERT_TRUE(gm().playerCarfff) << "the intro never placed the car";
    ASSERT_TRUE(gm().carAIMP) << "no opponent in a race";
    ASSERT_TRUE(PlayerCar::instance);
    PlayerCar::instance->hideobjectivepanel();
    engine->tick(kFrame);
  }

  // Drives the player's car at the given pace until one car has finished;
  // true when the player won.
  bool raceAt(float targetSpeed, float cornerSpeed) {
    content::Autopilot* ap = content::setAutopilot(*engine, true);
    EXPECT_TRUE(ap);
    if (!ap) return false;
    ap->targetSpeed = targetSpeed;
    ap->cornerSpeed = cornerSpeed;
    content::setAutopilot(*engine, false);
    content::setAutopilot(*engine, true);
    for (int i = 0; i < 120 * 60; ++i) {
      engine->tick(kFrame);
      if (gm().winbarpanel->activeSelf() || GameManager::winbool) return true;
      if (gm().losebarpanel->activeSelf()) return false;
    }
    ADD_FAILURE() << "nobody finished the race in 120 s";
    return false;
  }

};

TEST_F(Race, OpponentDrivesAndShowsTheRivalFromTheMenu) {
  startRace(3);
  auto* rival = gm().carAIMP->getComponent<MultiPlayerAICarsCode>();
  ASSERT_TRUE(rival);
  EXPECT_EQ(rival->nameSetText->text, profileCatalog::rivalNames()[3]);
  EXPECT_EQ(rival->ProfileAvatar->picture, profileCatalog::avatars()[3]);
  auto* ai = gm().carAIMP->getComponent<AIDriver>();
  ASSERT_TRUE(ai);
  EXPECT_TRUE(ai->isActiveAndEnabled()) << "confirming the objective starts the opponent";
  const Vec3 from = gm().carAIMP->transform().position();
  runFor(5);
  EXPECT_GT(glm::length(gm().carAIMP->transform().position() - from), 40.0f) << "the opponent should be racing";
}

// Up held from the scene's start, through the helicopter's drop and the
// landing, or through a skip: the placed car stays on the start while the
// objective is up and the opponent parked, and drives once PLAY is pressed.
TEST_F(Race, TheKeysDriveOnlyOnceTheObjectiveIsConfirmed) {
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped intro" : "whole intro");
    MenuManager::singleModeIntValue = 4;
    ASSERT_TRUE(engine->loadSceneNow("GamePlay"));
    engine->tick(kFrame);
    Input::of(*engine).keyEvent("Up", true);
    if (skip) {
      runFor(1);
      ASSERT_TRUE(gm().skipbtn);
      ASSERT_TRUE(gm().skipbtn->click());
    }
    auto objective = [&] { return gm().playerCarfff && gm().objectivebarpanel->activeSelf(); };
    for (int i = 0; i < 40 * 60 && !objective(); ++i) engine->tick(kFrame);
    ASSERT_TRUE(objective()) << "the objective never showed";
    ASSERT_TRUE(gm().carController);
    const Vec3 placedAt = gm().carController->transform().position();
    runFor(3);
    EXPECT_LT(glm::length(gm().carController->transform().position() - placedAt), 0.5f)
        << "driven before the objective was confirmed";
    Object* play = gm().objectivebarpanel->find("PlayButton");
    ASSERT_TRUE(play);
    ASSERT_TRUE(play->getComponent<Button>()->click());
    runFor(3);
    EXPECT_GT(glm::length(gm().carController->transform().position() - placedAt), 5.0f) << "PLAY does not start driving";
    Input::of(*engine).keyEvent("Up", false);
  }
}

TEST_F(Race, FastDriverWinsAndTheOpponentFreezes) {
  startRace(0);
  ASSERT_TRUE(raceAt(100, 65)) << "a clean run at the autopilot's pace wins";
  ASSERT_TRUE(gm().carAIMP);
  EXPECT_TRUE(gm().carAIMP->getComponent<Rigidbody>()->isKinematic) << "the opponent stops at once";
}

TEST_F(Race, SlowDriverLosesWithTheLoseStepsOfTheOpponent) {
  startRace(0);
  ASSERT_FALSE(raceAt(80, 50)) << "a timid drive loses";
  EXPECT_FALSE(GameManager::failbool);
  EXPECT_TRUE(gm().playerCarfff->getComponent<Rigidbody>()->isKinematic) << "the player's car stops at once";
  EXPECT_TRUE(PlayerCar::instance->finishlinebool);
  ASSERT_TRUE(gamead_manager::instance);
  EXPECT_FALSE(gamead_manager::instance->Panel_PopupFail->activeSelf());
  runFor(2.1);  // 5 s after the opponent's finish the fail flag opens the fail popup
  EXPECT_TRUE(gamead_manager::instance->Panel_PopupFail->activeSelf());
  EXPECT_NEAR(engine->time().timeScale, MultiPlayerAICarsCode::failTimeScale, 1e-7);
}

// Once the opponent has won, the race stays lost: the fail popup offers no
// video for a revive that could not win, and a revive reached anyway and a
// drive to the line record no progress and pay nothing.
TEST_F(Race, ARaceTheOpponentWonStaysLost) {
  startRace(0);
  store.setInt(keys::TotalCash, 1000);
  const std::vector<Object*> lines = engine->findObjectsWithTag("finishlinetrig");
  ASSERT_FALSE(lines.empty());
  const Vec3 line = lines.front()->transform().position() + Vec3(0, 0.4f, 0);
  const Quat facing = lines.front()->transform().rotation();
  gm().carAIMP->getComponent<CarController>()->placeAt(line, facing);
  for (int i = 0; i < 8 * 60 && !gamead_manager::instance->Panel_PopupFail->activeSelf(); ++i) engine->tick(kFrame);
  Object* popup = gamead_manager::instance->Panel_PopupFail.get();
  ASSERT_TRUE(popup->activeSelf()) << "the opponent's win opens the fail popup";
  Object* revive = popup->find("Box/ReviveButton");
  ASSERT_TRUE(revive);
  EXPECT_FALSE(revive->activeInHierarchy()) << "a revive in a lost race is offered for a video";
  runFor(2.1);  // at the lost race's time scale of 0.0001
  EXPECT_TRUE(gamead_manager::instance->FailpopupMissButton->activeInHierarchy()) << "no way out of the popup";

  gm().callRevive();
  runFor(1);
  gm().carController->placeAt(line, facing);
  runFor(8);
  EXPECT_FALSE(gm().winbarpanel->activeSelf());
  EXPECT_FALSE(gamead_manager::instance->Panel_PopupLevelComplete->activeSelf());
  EXPECT_EQ(store.getInt(keys::LevelCompleteMultiPlayer), 0);
  EXPECT_EQ(store.getInt(keys::TotalCash), 1000);
}

// The opponent can win in the seconds a granted revive takes to put the car
// back. Driving on could never end that run: the fail stands, its popup is
// back without a revive, and declining it fails the race.
TEST_F(Race, TheOpponentWinningDuringARevivesDelayKeepsTheFail) {
  startRace(0);
  const Vec3 carAt = gm().playerCarfff->transform().position();
  GameManager::failbool = true;
  runFor(0.1);
  gamead_manager& popups = *gamead_manager::instance;
  ASSERT_TRUE(popups.Panel_PopupFail->activeSelf()) << "the fail opens its popup";
  ASSERT_TRUE(popups.FailpopupReviveButton->activeSelf()) << "the race is not lost yet: a revive is offered";
  popups.ButtonReviveCallback();
  const std::vector<Object*> lines = engine->findObjectsWithTag("finishlinetrig");
  ASSERT_FALSE(lines.empty());
  gm().carAIMP->getComponent<CarController>()->placeAt(lines.front()->transform().position() + Vec3(0, 0.4f, 0),
                                                        lines.front()->transform().rotation());
  runFor(1);
  ASSERT_TRUE(gm().raceLost()) << "the opponent should have crossed the line";
  runFor(2.5);  // past the revive's 3.1 s
  EXPECT_EQ(gm().runState(), "popup");
  EXPECT_TRUE(popups.Panel_PopupFail->activeSelf());
  EXPECT_FALSE(popups.FailpopupReviveButton->activeSelf()) << "a revive that cannot win is offered again";
  EXPECT_LT(glm::length(gm().playerCarfff->transform().position() - carAt), 5.0f) << "the car was put back to drive";
  EXPECT_NEAR(engine->time().timeScale, MultiPlayerAICarsCode::failTimeScale, 1e-7);
  runFor(2.1);
  ASSERT_TRUE(popups.FailpopupMissButton->activeInHierarchy()) << "no way out of the popup";
  popups.ButtonNoThanksFail();
  runFor(0.1);
  EXPECT_EQ(gm().runState(), "failed");
}

}  // namespace
