// The level run's rules on a small stand-in scene: the run controller with
// its panels and texts, the popups, and stand-in level and car templates.
#include <gtest/gtest.h>

#include "Scripts/GameManager.h"
#include "Scripts/MenuManager.h"
#include "Scripts/PlayerCar.h"
#include "ads/popups/Rewdialogmanager.h"
#include "ads/popups/gamead_manager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderSettings.h"
#include "platform/physics/ComponentCalls.h"
#include "shell/PrefKeys.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

Ref<Text> text(Engine& e, Object* parent, const std::string& name) {
  return e.createObject(name, parent)->addComponent<Text>();
}

}  // namespace

// A small scene that holds the objects the run controller expects. The constructor registers the
// templates and the scene, startRun picks the mode and loads it, and build then creates the
// objects and sets gm, ads and toastMgr. Those pointers belong to the scene built last, so a test
// that calls startRun again must read them afresh and keep no copies. Saved keys go through the
// store and carry over from one startRun to the next.
class LevelRun : public EngineTest {
 protected:
  // The flags are static and outlive a fixture, so one raised by an earlier test would otherwise
  // be seen by the first frame here.
  LevelRun() {
    GameManager::winbool = GameManager::failbool = false;
    GameManager::loadingHome = GameManager::loadingnext = false;
    engine->registerTemplate("Environment/Final Environment", [](Engine& e) { return e.createObject("Env"); });
    // Template numbers start at 1 while the saved level index starts at 0. The lambda takes n by
    // value because it runs after the loop has ended.
    for (int n = 1; n <= 100; ++n)
      engine->registerTemplate("All Levels/Level" + std::to_string(n), [n](Engine& e) {
        Object* level = e.createObject("Level" + std::to_string(n));
        // Setup takes this object as the first respawn pose, so a level without it would have no
        // checkpoint to start from.
        e.createObject("StartPoint", level)->transform().setPosition({0, 60, 12});
        return level;
      });
    for (const char* path : {"All Levels/free mode lvl", "All Levels/AI Levels/Lvl1 MP"})
      engine->registerTemplate(path, [](Engine& e) { return e.createObject("Park"); });
    engine->registerTemplate("All Player Cars/Car1final", [](Engine& e) {
      Object* car = e.createObject("Car1");
      car->addComponent<PlayerCar>();
      return car;
    });
    engine->registerScene("Run", [this](Engine& e) { build(e); });
  }
  // Puts the static mode and flags back, so that tests with another fixture in the same process do
  // not inherit a run.
  ~LevelRun() override {
    MenuManager::singleModeIntValue = 0;
    GameManager::winbool = GameManager::failbool = false;
    GameManager::loadingHome = GameManager::loadingnext = false;
  }

  void build(Engine& e) {
    Object* root = e.createObject("GameManager");
    gm = root->addComponent<GameManager>();
    // Six panels, because the tests look them up by index, up to 5 for the fail panel. They start
    // hidden, so an active one was opened by the run.
    for (int i = 0; i < 6; ++i) {
      Object* p = e.createObject("Panel" + std::to_string(i), root);
      p->setActive(false);
      gm->gamePlayPanels.push_back(p);
    }
    // Walks over the addresses of the members, so the assignment fills the controller's own fields
    // and not copies.
    for (auto* f : {&gm->objectivebarpanel, &gm->controlbuttonspanel, &gm->winbarpanel, &gm->losebarpanel,
                    &gm->loading_panel, &gm->respawn_text, &gm->respawn_ad, &gm->timerGUI, &gm->timerObjForFreeRoam,
                    &gm->video_not_available, &gm->fadeImg}) {
      *f = e.createObject("Obj", root);
      (*f)->setActive(false);
    }
    for (auto* t : {&gm->levelnumber, &gm->levelnumbertxt, &gm->speed, &gm->time, &gm->timer,
                    &gm->freeRoam_timer_txt, &gm->showCountDown, &gm->showLives, &gm->respawn_count,
                    &gm->totalscorewintext, &gm->levelscorewintext, &gm->currentlvlnowin, &gm->afterrewardtxt,
                    &gm->totalscorefailtext, &gm->currentlvlnofail, &gm->showclassicUnlockPopUp,
                    &gm->showtxtunlockmode})
      *t = text(e, root, "Text");
    gm->showCountDown->object().setActive(false);
    gm->showtxtunlockmode->object().setActive(false);
    // One entry per level index, 60 seconds each. The clock test shortens a single entry and later
    // expects this 60 back after a revive.
    gm->timecounter.assign(100, 60.0f);
    gm->skyboxes = {makeMaterial("Day", {0.5f, 0.7f, 1, 1}, ShaderKind::Sky), makeMaterial("Night", {0, 0, 0.1f, 1}, ShaderKind::Sky)};
    Object* adsObj = e.createObject("gamead_manager");
    ads = adsObj->addComponent<gamead_manager>();
    ads->Panel_PopupFail = e.createObject("PopupFail", adsObj);
    ads->Panel_PopupLevelComplete = e.createObject("PopupComplete", adsObj);
    ads->Panel_PopupFail->setActive(false);
    ads->Panel_PopupLevelComplete->setActive(false);
    // Three cars, so the last valid index is 2 and the step after it has to wrap to 0.
    for (int i = 0; i < 3; ++i) ads->carsArr.push_back(e.createObject("Showcase" + std::to_string(i), adsObj));
    ads->timerText = text(e, adsObj, "TimerText");
    Object* toast = e.createObject("Toast");
    toastMgr = toast->addComponent<Rewdialogmanager>();
    toastMgr->rewardCanvas = e.createObject("Canvas", toast);
    toastMgr->dialogText = text(e, toast, "Dialog");
  }

  // The mode is static and is read while the run sets itself up, so it must be stored before the
  // scene loads. The frame after the load lets the new components start.
  void startRun(int mode) {
    MenuManager::singleModeIntValue = mode;
    ASSERT_TRUE(engine->loadSceneNow("Run"));
    frames(1);
  }

  GameManager* gm = nullptr;
  gamead_manager* ads = nullptr;
  Rewdialogmanager* toastMgr = nullptr;
};

TEST_F(LevelRun, SetupLoadsTheLevelOfTheModeAndResetsTheRun) {
  struct Case {
    int mode;
    int classic, timer;
    std::string levelName;
    std::string shown;
  };
  // Mode 3 plays the levels in reverse: index 0 loads Level100 and index 99 loads Level1, which is
  // 100 minus the index, while the label shows index plus one. Mode 2 counts upwards, so index 34
  // loads Level35.
  const Case cases[] = {{2, 0, 0, "Level1", "1"}, {3, 0, 0, "Level100", "1"}, {3, 0, 99, "Level1", "100"},
                        {2, 34, 0, "Level35", "35"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    store.setInt(keys::CurrentLvl, c.classic);
    store.setInt(keys::CurrentLvlTimer, c.timer);
    store.setInt(keys::timer, 1);
    // Both flags are raised beforehand to tell them apart afterwards: setup clears loadingnext and
    // leaves loadingHome alone.
    GameManager::loadingHome = true;
    GameManager::loadingnext = true;
    startRun(c.mode);
    ASSERT_TRUE(gm->gameplaylevelobjshide3);
    EXPECT_EQ(gm->gameplaylevelobjshide3->name(), c.levelName);
    EXPECT_EQ(gm->levelnumbertxt->text, c.shown);
    EXPECT_EQ(gm->respawn_counter, 2);
    EXPECT_EQ(gm->respawn_count->text, "2");
    EXPECT_TRUE(gm->objectivebarpanel->activeSelf());
    EXPECT_EQ(store.getInt(keys::timer), 0);
    EXPECT_TRUE(GameManager::loadingHome) << "left as it was";
    EXPECT_FALSE(GameManager::loadingnext);
    EXPECT_EQ(gm->checkpointsave->name(), "StartPoint");
    EXPECT_EQ(RenderSettings::of(*engine).skybox->name, "Day");
    // Stars and speed are checked against ranges, 2 to 4 and 200 to 280, as the test does not fix
    // their exact values.
    const int stars = std::stoi(gm->time->text);
    EXPECT_GE(stars, 2);
    EXPECT_LE(stars, 4);
    const float speed = std::stof(gm->speed->text);
    EXPECT_GE(speed, 200.0f);
    EXPECT_LE(speed, 280.0f);
  }
}

TEST_F(LevelRun, WinPaysAndAdvancesProgressOnlyTheFirstTime) {
  struct Case {
    int mode;
    int level;         // the mode's current level index
    int completed;     // progress key before the win
    int fromVideo;
    int expectedProgress;
    std::string message;
    int multiplayerKey;
  };
  // Progress moves only when the level won is the next open one. Level index 9 with 9 completed
  // gives 10, but with 10 completed it is a replay and stays 10. The last row would move from 3 to
  // 4, yet stays at 3 because the level was opened by a video.
  const Case cases[] = {
      {2, 9, 9, 0, 10, "You have successfully unlocked the challenging mode", 0},
      {2, 9, 10, 0, 10, "", 0},
      {2, 19, 19, 0, 20, "You have successfully unlocked the multiplayer mode", 1},
      {3, 4, 4, 0, 5, "You have successfully unlocked the multiplayer mode", 1},
      {2, 3, 3, 1, 3, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level << " completed " << c.completed);
    store.setInt(keys::TotalCash, 1000);
    // Reset for each row, since the store lives on between runs and a 1 from the third row would
    // otherwise show up in the fifth.
    store.setInt(keys::unlockultiplayergemode, 0);
    store.setInt(keys::levelfromvideo, c.fromVideo);
    const auto currentKey = c.mode == 2 ? keys::CurrentLvl : keys::CurrentLvlTimer;
    const auto progressKey = c.mode == 2 ? keys::LevelComplete : keys::LevelCompleteTimer;
    store.setInt(currentKey, c.level);
    store.setInt(progressKey, c.completed);
    startRun(c.mode);
    // The win is signalled by a static flag that the controller picks up in its next frame. It
    // must clear the flag there, or the reward would be paid again a frame later.
    GameManager::winbool = true;
    frames(1);
    EXPECT_FALSE(GameManager::winbool) << "consumed once";
    EXPECT_TRUE(gm->gamePlayPanels[4]->activeSelf());
    // The reward is measured as a difference and lies between 300 and 399. It is paid for replays
    // and video levels too, where progress stands still.
    const int paid = store.getInt(keys::TotalCash) - 1000;
    EXPECT_GE(paid, 300);
    EXPECT_LE(paid, 399);
    EXPECT_EQ(gm->levelscorewintext->text, std::to_string(paid));
    EXPECT_EQ(gm->currentlvlnowin->text, std::to_string(c.level + 1));
    EXPECT_EQ(store.getInt(progressKey), c.expectedProgress);
    EXPECT_EQ(gm->showtxtunlockmode->object().activeSelf(), !c.message.empty());
    if (!c.message.empty()) {
      EXPECT_EQ(gm->showtxtunlockmode->text, c.message);
    }
    EXPECT_EQ(store.getInt(keys::unlockultiplayergemode), c.multiplayerKey);
    EXPECT_EQ(store.getInt(keys::timer), c.expectedProgress != c.completed ? 1 : 0)
        << "the run clock freezes only when progress moved";
  }
}

TEST_F(LevelRun, DoublingAndFreeCoins) {
  startRun(2);
  store.setInt(keys::TotalCash, 350);
  // Stands for a win whose 350 is already in the cash. Doubling then pays twice the score on top:
  // 350 + 700 = 1050, and the text shows the 700.
  gm->lvlscore = 350;
  gm->doublerewardFun();
  EXPECT_EQ(gm->levelscorewintext->text, "700");
  EXPECT_EQ(store.getInt(keys::TotalCash), 1050);
  EXPECT_TRUE(gm->afterrewardtxt->object().activeSelf());
  runFor(3.1);
  EXPECT_FALSE(gm->afterrewardtxt->object().activeSelf());
  gm->give_cashh();
  EXPECT_EQ(store.getInt(keys::TotalCash), 1150);
  EXPECT_EQ(toastMgr->dialogText->text, "You Have Got 100 Coins");
}

// A win's reward doubles once: videos watched after that pay nothing more,
// and the x2 control is no longer offered.
TEST_F(LevelRun, DoublingPaysOncePerWin) {
  startRun(2);
  // The scene has no win buttons of its own. The one at index 2 is the x2 control that the checks
  // below follow.
  for (int i = 0; i < 3; ++i) gm->winbuttons.push_back(engine->createObject("WinButton" + std::to_string(i)));
  store.setInt(keys::TotalCash, 1000);
  GameManager::winbool = true;
  frames(1);
  const int base = gm->lvlscore;
  ads->ButtonNoThanksWin();
  runFor(2.1);
  ASSERT_TRUE(gm->winbuttons[2]->activeSelf()) << "the x2 control is offered on the win panel";
  for (int video = 0; video < 3; ++video) gm->doublerewardFun();
  // The win pays the base and the doubling adds twice that. With a base of 350 the cash ends at
  // 1000 + 350 + 700 = 2050; paying for each of the three videos would give 3450.
  EXPECT_EQ(store.getInt(keys::TotalCash), 1000 + 3 * base);
  EXPECT_EQ(gm->levelscorewintext->text, std::to_string(2 * base));
  EXPECT_FALSE(gm->winbuttons[2]->activeSelf());
  // The buttons come back through this call as well, so the control must stay hidden here too and
  // not just at the moment of doubling.
  gm->enableWinBUttons();
  runFor(1.1);
  EXPECT_FALSE(gm->winbuttons[2]->activeSelf()) << "offered again after the doubling";
}

TEST_F(LevelRun, TimerClockCountsDownThenEndsTheRunOnce) {
  store.setInt(keys::CurrentLvlTimer, 7);
  startRun(3);
  // The panel starts hidden in this scene, so it is opened first; otherwise its closing could not
  // be seen.
  gm->controlbuttonspanel->setActive(true);
  // The clock stops once less than a full second is left, not at zero. The first frame still finds
  // 1.0 and counts it down, which shows as 0:00; the second finds less than 1 and ends the run.
  gm->timecounter[7] = 1.0f;
  frames(1);  // exactly one second left still counts down
  EXPECT_TRUE(gm->controlbuttonspanel->activeSelf());
  EXPECT_EQ(gm->timer->text, "0:00");
  frames(1);
  EXPECT_FALSE(gm->controlbuttonspanel->activeSelf()) << "time is up";
  // The end comes in stages: controls off at once, the lose panel about a second later, and then
  // the fail flag that opens the popup.
  runFor(1.05);
  EXPECT_TRUE(gm->losebarpanel->activeSelf());
  EXPECT_FALSE(GameManager::failbool);
  runFor(2.5);
  EXPECT_TRUE(ads->Panel_PopupFail->activeSelf()) << "the fail flag was raised and consumed";
  EXPECT_FALSE(GameManager::failbool);

  // A revive restores the level's full time.
  gm->timecounter[7] = 0.2f;
  gm->TimeresetonRvive();
  // The expected 60 is what build gave each entry, not the 1.0 or 0.2 written by this test.
  EXPECT_FLOAT_EQ(gm->timecounter[7], 60.0f);
}

TEST_F(LevelRun, FreeRoamShowsTheLastSecondsByTheNearestInteger) {
  struct Case {
    float left;
    bool shown;
    std::string text;
  };
  // The frame subtracts its own time first; a zero time scale keeps the value.
  for (const Case& c : {Case{10.5f, true, "10"}, Case{10.6f, false, ""}, Case{11.5f, false, ""}, Case{9.5f, true, "10"}}) {
    startRun(1);
    gm->timerObjForFreeRoam->setActive(true);
    gm->timecounter_freeroam = c.left;
    // With a scale of 0 the frame's delta is 0, so the value under test reaches the rounding
    // unchanged. The scale is set back right after, because it belongs to the engine and not to
    // the run.
    engine->setTimeScale(0);
    frames(1);
    engine->setTimeScale(1);
    // Halves round to the even neighbour: 10.5 gives 10 and is shown, 9.5 also gives 10, and 11.5
    // gives 12 and stays hidden. The countdown appears when the rounded value is 10 or less, so
    // 10.6, which rounds to 11, is too early.
    EXPECT_EQ(gm->showCountDown->object().activeSelf(), c.shown) << c.left;
    if (c.shown) {
      EXPECT_EQ(gm->showCountDown->text, c.text) << c.left;
    }
  }
}

TEST_F(LevelRun, NextLevelRouting) {
  struct Case {
    int mode;
    int level;
    int fromVideo;
    std::string button;
    bool home, next;
    int levelAfter;
  };
  // Index 98 moves on to 99, the last level, and from 99 the only way is home with the index
  // unchanged. A level opened by video leads home with "nextbtn", but "winrewarded" moves on from
  // 5 to 6. Modes 1 and 4 go home from the win.
  const Case cases[] = {
      {2, 98, 0, "nextbtn", false, true, 99},   {2, 99, 0, "nextbtn", true, false, 99},
      {3, 10, 0, "nextbtn", false, true, 11},   {2, 5, 1, "nextbtn", true, false, 5},
      {2, 5, 1, "winrewarded", false, true, 6}, {1, 0, 0, "nextbtn", true, false, 0},
      {4, 0, 0, "nextbtn", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " level " << c.level << " " << c.button);
    const auto key = c.mode == 3 ? keys::CurrentLvlTimer : keys::CurrentLvl;
    store.setInt(key, c.level);
    store.setInt(keys::levelfromvideo, c.fromVideo);
    startRun(c.mode);
    // An odd time scale beforehand, so the check for 1 proves that the click restores normal speed
    // before the load.
    engine->setTimeScale(0.5f);
    gm->allGamePlayButtonsClicks(c.button);
    EXPECT_EQ(GameManager::loadingHome, c.home);
    EXPECT_EQ(GameManager::loadingnext, c.next);
    EXPECT_EQ(store.getInt(key), c.levelAfter);
    EXPECT_TRUE(gm->loading_panel->activeSelf());
    EXPECT_EQ(engine->time().timeScale, 1.0f);
  }
}

TEST_F(LevelRun, PauseCrawlsAndHidesTheWorldUnknownNamesDoNothing) {
  startRun(2);
  gm->allGamePlayButtonsClicks("pausebtn");
  // Paused time is scaled by a millionth and not by zero, so frame deltas stay just above 0.
  EXPECT_FLOAT_EQ(engine->time().timeScale, 0.000001f);
  EXPECT_TRUE(gm->gamePlayPanels[3]->activeSelf());
  EXPECT_FALSE(gm->gameplaylevelobjshide3->activeSelf());
  EXPECT_FALSE(gm->gameplayenvobjshide2->activeSelf());
  // Button names are matched by exact case. A name that is not known, or an empty one, must leave
  // the paused state as it is.
  gm->allGamePlayButtonsClicks("Pausebtn");
  gm->allGamePlayButtonsClicks("");
  EXPECT_FLOAT_EQ(engine->time().timeScale, 0.000001f);
  gm->allGamePlayButtonsClicks("resumebtn");
  EXPECT_EQ(engine->time().timeScale, 1.0f);
  EXPECT_TRUE(gm->gamePlayPanels[1]->activeSelf());
  EXPECT_TRUE(gm->gameplaylevelobjshide3->activeSelf());
}

TEST_F(LevelRun, SkipRecordsTheLevelAndMovesOn) {
  store.setInt(keys::CurrentLvl, 5);
  // Progress lies behind the current level on purpose. Skipping index 5 records 6, the level just
  // passed, and not 3 + 1 = 4.
  store.setInt(keys::LevelComplete, 3);
  startRun(2);
  gm->skipLevelFun();
  EXPECT_EQ(store.getInt(keys::LevelComplete), 6);
  EXPECT_EQ(store.getInt(keys::CurrentLvl), 6);
  EXPECT_TRUE(GameManager::loadingnext);

  store.setInt(keys::CurrentLvlMultiPlayer, 2);
  store.setInt(keys::LevelCompleteMultiPlayer, 2);
  startRun(4);
  gm->skipLevelFun();
  // Mode 4 has no next level to load, so a skip leaves its progress at 2 and goes home.
  EXPECT_EQ(store.getInt(keys::LevelCompleteMultiPlayer), 2);
  EXPECT_TRUE(GameManager::loadingHome);
}

TEST_F(LevelRun, RespawnCounterGivesTwoFreeRespawns) {
  startRun(2);
  gm->showInterstitialOnReset();
  EXPECT_EQ(gm->respawn_count->text, "1");
  EXPECT_TRUE(gm->respawn_text->activeSelf());
  // The counter starts at 2 and the first respawn took it to 1. From here it no longer falls; the
  // ad object replaces the text.
  gm->showInterstitialOnReset();
  EXPECT_TRUE(GameManager::now_ad);
  EXPECT_FALSE(gm->respawn_text->activeSelf());
  EXPECT_TRUE(gm->respawn_ad->activeSelf());
  EXPECT_EQ(gm->respawn_counter, 1) << "stays at 1: every later respawn shows an interstitial";
}

TEST_F(LevelRun, FailDeclineRecordsAndDestroysTheRun) {
  store.setInt(keys::CurrentLvl, 2);
  store.setInt(keys::TotalCash, 40);
  startRun(2);
  gm->NoThankslevelFail();
  EXPECT_EQ(gm->totalscorefailtext->text, "40");
  // The saved index is 2, and players see levels counted from 1.
  EXPECT_EQ(gm->currentlvlnofail->text, "3");
  EXPECT_EQ(store.getInt(keys::timer), 1);
  EXPECT_TRUE(gm->gamePlayPanels[5]->activeSelf());
  // Destruction is looked at after a frame has passed, when the controller's references to level
  // and environment must read as empty.
  frames(1);
  EXPECT_FALSE(gm->gameplaylevelobjshide3);
  EXPECT_FALSE(gm->gameplayenvobjshide2);
}

TEST_F(LevelRun, CompletePopupShowsTheNextShowcaseCar) {
  store.setInt(keys::premiumcar, 2);  // the last of three
  startRun(2);
  ads->ShowCompletePopup();
  EXPECT_TRUE(ads->carsArr[2]->activeSelf());
  EXPECT_FALSE(ads->carsArr[0]->activeSelf());
  // The saved index names the car to show now and is moved on for next time, so after the last
  // car, 2, it wraps to 0.
  EXPECT_EQ(store.getInt(keys::premiumcar), 0);
  const int car = store.getInt(keys::SelectedCar);
  EXPECT_GE(car, 1);
  EXPECT_LE(car, 8);
  ads->ShowCompletePopup();  // already open: ignored
  // A second opening would have moved the index on to 1, so 0 shows the call was ignored.
  EXPECT_EQ(store.getInt(keys::premiumcar), 0);

  // A level opened by video gets no offer.
  ads->onetime = false;
  // Undoes what the first opening left behind, so that the video key is the one thing that can
  // hold the popup back.
  ads->Panel_PopupLevelComplete->setActive(false);
  store.setInt(keys::levelfromvideo, 1);
  store.setInt(keys::SelectedCar, 0);
  ads->ShowCompletePopup();
  EXPECT_FALSE(ads->Panel_PopupLevelComplete->activeSelf());
  EXPECT_EQ(store.getInt(keys::SelectedCar), 0);
  EXPECT_EQ(store.getInt(keys::premiumcar), 0);
}

TEST_F(LevelRun, CountdownButtonCyclesWithItsLabel) {
  startRun(2);
  // The scene has no timer button, so the test supplies it before the countdown starts.
  ads->TimerButton = engine->createObject("TimerButton")->addComponent<Button>();
  ads->startTImer();
  EXPECT_FALSE(ads->TimerButton->object().activeSelf());
  // The button stays away for two seconds and then offers the full 30; the counting itself begins
  // a second after that.
  runFor(2.02);
  EXPECT_TRUE(ads->TimerButton->object().activeSelf());
  EXPECT_EQ(ads->timerText->text, "00:30");
  runFor(1.02);
  EXPECT_TRUE(ads->isCounting);
  struct Case {
    float left;
    std::string label;
  };
  // Seconds are rounded up, so 9.99 still reads 10 and 0.01 reads 1, and the label does not reach
  // 0 while time is left. Single digits get no leading zero: 8.2 gives "00:9".
  for (const Case& c : {Case{10.0f, "00:10"}, Case{9.99f, "00:10"}, Case{8.2f, "00:9"}, Case{0.01f, "00:1"}}) {
    ads->countdownTime = c.left;
    engine->setTimeScale(0);
    frames(1);
    engine->setTimeScale(1);
    EXPECT_EQ(ads->timerText->text, c.label) << c.left;
  }
  // Less than one frame is left, so the next frame ends the count and puts the label back to the
  // full time.
  ads->countdownTime = 0.001f;
  frames(1);
  EXPECT_FALSE(ads->isCounting);
  EXPECT_EQ(ads->timerText->text, "00:30");
  ads->stopCountDown();
  EXPECT_EQ(ads->timerText->text, "AD");
  runFor(6);
  EXPECT_FALSE(ads->TimerButton->object().activeSelf()) << "a stop cancels the pending restart";
}

TEST_F(LevelRun, ToastClosesThreeSecondsAfterTheFirstMessage) {
  startRun(2);
  toastMgr->ShowDialog("one");
  runFor(2);
  toastMgr->ShowDialog("two");
  EXPECT_EQ(toastMgr->dialogText->text, "two");
  // This is 3.05 s after the first message but only 1.05 s after the second. The second call
  // changes the text and does not extend the closing time.
  runFor(1.05);
  EXPECT_FALSE(toastMgr->rewardCanvas->activeSelf());
}

TEST_F(LevelRun, CarTriggersByTag) {
  store.setInt(keys::TotalCash, 0);
  startRun(2);
  gm->placeCars(false);
  frames(1);
  ASSERT_TRUE(gm->playerCarfff);
  PlayerCar* car = gm->playerCarfff->getComponent<PlayerCar>();
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(PlayerCar::instance.get(), car);

  Object* save = engine->createObject("Savepoint");
  save->setTag("Savepoint");
  save->addComponent<BoxCollider>()->isTrigger = true;
  // The respawn pose is the save point's child, not the save point itself, so it stays usable as a
  // reference after its parent has been switched off.
  Object* pose = engine->createObject("Pose", save);
  Object* coinHolder = engine->createObject("CoinHolder");
  // The effect is the coin's sibling and not its child: taking the coin deactivates it, and a
  // child would be hidden along with it.
  Object* effect = engine->createObject("Effect", coinHolder);
  effect->setActive(false);
  Object* coin = engine->createObject("Coin", coinHolder);
  coin->setTag("Gold");
  // Calls the car's trigger handler directly with a made-up contact, so the rules by tag are
  // tested without moving bodies through the physics world.
  auto enter = [&](Object* o) { ComponentCalls::triggerEnter(*car, Contact{o, o->tag()}); };

  enter(save);
  EXPECT_EQ(gm->checkpointsave.get(), pose);
  EXPECT_FALSE(save->activeSelf());
  // The collider is switched off as well as the object, so activating the object again would not
  // by itself make the checkpoint count twice.
  EXPECT_FALSE(save->getComponent<BoxCollider>()->enabled());

  enter(coin);
  EXPECT_EQ(store.getInt(keys::TotalCash), 10);
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_FALSE(coin->activeSelf());

  Object* water = engine->createObject("Water");
  water->setTag("WaterTriggerF");
  // Opened first so that the water can be seen to take the controls away at once; the lose panel
  // and the popup follow later.
  gm->controlbuttonspanel->setActive(true);
  enter(water);
  EXPECT_FALSE(gm->controlbuttonspanel->activeSelf());
  runFor(3.6);
  EXPECT_TRUE(gm->losebarpanel->activeSelf());
  EXPECT_TRUE(ads->Panel_PopupFail->activeSelf());

  Object* other = engine->createObject("Ring");
  other->setTag("circleroundtrig");
  enter(other);  // recognised, no effect
  // Still the 10 from the one coin: a tag without an effect must not fall through to the coin's
  // case.
  EXPECT_EQ(store.getInt(keys::TotalCash), 10);
}
