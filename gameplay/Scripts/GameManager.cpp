/*
 * Drives one run from scene start to its outcome: it creates the world for the chosen mode and
 * level, places the car when the intro ends, counts the time limits, settles a win or a fail, and
 * routes the buttons onward. Delayed calls raise outcome flags that update() consumes, and
 * settleOutcome() lets one outcome through. ending_, settled_ and raceLost_ guard that path, and a
 * revive reopens it. Level indices, progress and cash live in the preferences, which are read
 * again wherever they are needed.
 */
#include "Scripts/GameManager.h"

#include <algorithm>

#include <cfenv>
#include <cmath>
#include <cstdio>

#include "Scripts/MenuManager.h"
#include "Scripts/MultiPlayerAICarsCode.h"
#include "Scripts/NosHolder.h"
#include "Scripts/PlayerCar.h"
#include "Scripts/TimerTrack.h"
#include "ads/All_AdsManager.h"
#include "ads/Banner_AdManager.h"
#include "ads/RectBanner_AdManager.h"
#include "ads/popups/Rewdialogmanager.h"
#include "ads/popups/gamead_manager.h"
#include "platform/anim/Timeline.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleSettings.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

using sky::Object;
using sky::Ref;

namespace {

// Tiny but not zero: an hour of pause amounts to 3600 * 0.000001 = 0.0036 s of scaled time.
constexpr float kPauseTimeScale = 0.000001f;

// Both parts are floored: 75.9 gives 1 minute and 15 seconds, shown as "1:15".
std::string fmtClock(float t) {
  const int minutes = static_cast<int>(std::floor(t / 60));
  const int seconds = static_cast<int>(std::floor(t - 60.0f * static_cast<float>(minutes)));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d", minutes, seconds);
  return buf;
}

sky::Rigidbody* bodyOf(Object* car) { return car ? car->getComponentInChildren<sky::Rigidbody>(true) : nullptr; }

void setKinematic(Object* car, bool on) {
  if (auto* rb = bodyOf(car)) rb->isKinematic = on;
}

// A saved index the run cannot use (a damaged or edited save) is moved to
// the nearest one it can, with a message, before anything reads it: the
// run, its progression and the next-level routing then agree on one value.
void repairSavedIndex(const GameManager& gm, std::string_view key, int count) {
  const int v = prefs::getInt(key);
  if (v >= 0 && v < count) return;
  // With a count of 10, a saved 14 becomes 9 and -3 becomes 0. The count must be at least 1,
  // because std::clamp needs its bounds in order.
  const int fixed = std::clamp(v, 0, count - 1);
  sky::logError(gm.describe() + ": saved " + std::string(key) + " " + std::to_string(v) + " is out of range; using " +
                std::to_string(fixed));
  prefs::setInt(key, fixed);
}

}  // namespace

void GameManager::show(const Ref<Object>& o, bool on) {
  if (o) o->setActive(on);
}

void GameManager::showText(const Ref<sky::Text>& t, const std::string& s) {
  if (t) t->text = s;
}

// The mode is a static of MenuManager, not a preference read here. The switches below use 1 for
// free roam, 2 for classic levels, 3 for timer levels and 4 for the race against an opponent.
int GameManager::modeCode() const { return MenuManager::singleModeIntValue; }

// Saved indices are zero-based and template numbers one-based: classic index 0 loads Level1, timer
// index 0 loads Level100 and timer index 99 loads Level1. Free roam and the race have one fixed
// template each. An unknown mode gives an empty path, on which start() creates no level.
std::string GameManager::levelTemplatePath() const {
  switch (modeCode()) {
    case 1: return "All Levels/free mode lvl";
    case 2: return "All Levels/Level" + std::to_string(prefs::getInt(keys::CurrentLvl) + 1);
    // Timer level t drives classic track 100 - t.
    case 3: return "All Levels/Level" + std::to_string(100 - prefs::getInt(keys::CurrentLvlTimer));
    case 4: return "All Levels/AI Levels/Lvl1 MP";
    default: return {};
  }
}

// Derives the state from what is on screen and from the ending fields. The tests run from the
// latest stage back to the earliest because several can hold at once, such as a popup over an
// outcome panel or the driving controls still active after an ending has begun. The first match
// wins, and with none the run counts as being in its intro.
std::string GameManager::runState() const {
  auto on = [](const Ref<Object>& o) { return o && o->activeInHierarchy(); };
  auto panel = [&](size_t i) { return i < gamePlayPanels.size() && on(gamePlayPanels[i]); };
  if (on(loading_panel)) return "leaving";
  // The popups open over the outcome panels.
  if (gamead_manager* ads = gamead_manager::instance.get();
      panel(3) || (ads && (on(ads->Panel_PopupFail) || on(ads->Panel_PopupLevelComplete))))
    return "popup";
  if (panel(4)) return "won";
  if (panel(5)) return "failed";
  const PlayerCar* car = PlayerCar::instance.get();
  // From the hazard, time-up or finish on, before any bar shows.
  if (ending_ != Ending::none || winbool || failbool || on(winbarpanel) || on(losebarpanel) ||
      (car && car->finishlinebool))
    return "ending";
  if (on(controlbuttonspanel)) return "driving";
  return "intro";
}

// Reserves the ending for the first claimant. Later claims get false, and so does a win once the
// opponent has finished. A caller should start its delayed ending sequence on true, as the time-up
// branch in update() does.
bool GameManager::claimEnding(Ending kind) {
  if (ending_ != Ending::none || (kind == Ending::win && raceLost_)) return false;
  ending_ = kind;
  return true;
}

void GameManager::opponentFinished() {
  // An opponent arriving after the player has claimed the win changes nothing. Otherwise wins are
  // refused from here on, and a revive does not lift that.
  if (ending_ != Ending::win) raceLost_ = true;
}

// Accepts one outcome until a revive clears settled_. With a time-up under way, a fail passes and
// a win is refused: (ending_ == win) is false, which equals a false fail argument.
bool GameManager::settleOutcome(bool fail) {
  if (settled_ || (!fail && raceLost_)) return false;
  // A flag without a tail of its own (a control that ends the run at once)
  // claims the ending here; one of the other outcome than the ending under
  // way is dropped.
  if (ending_ == Ending::none) ending_ = fail ? Ending::carFail : Ending::win;
  else if ((ending_ == Ending::win) == fail) return false;
  settled_ = true;
  return true;
}

// Zero-based level of the running mode; callers add 1 for display. Modes without a level key give
// 0.
int GameManager::modeLevel() const {
  switch (modeCode()) {
    case 2: return prefs::getInt(keys::CurrentLvl);
    case 3: return prefs::getInt(keys::CurrentLvlTimer);
    case 4: return prefs::getInt(keys::CurrentLvlMultiPlayer);
    default: return 0;
  }
}

// An index outside the list or an empty slot is ignored, so the fixed slot numbers used below also
// work in a scene with fewer sounds.
void GameManager::playSound(int i) {
  if (i >= 0 && i < static_cast<int>(allsounds.size()) && allsounds[static_cast<size_t>(i)])
    allsounds[static_cast<size_t>(i)]->play();
}

void GameManager::stopSound(int i) {
  if (i >= 0 && i < static_cast<int>(allsounds.size()) && allsounds[static_cast<size_t>(i)])
    allsounds[static_cast<size_t>(i)]->stop();
}

void GameManager::logEvent(const std::string& name) {
  if (All_AdsManager::Instance) All_AdsManager::Instance->LogEvent(name);
}

void GameManager::logLevel(const std::string& status, int level) {
  if (All_AdsManager::Instance)
    All_AdsManager::Instance->LogEvent_Level(status, level, std::to_string(modeCode()), TimerTrack::savedTime);
}

// Looked up on first use and kept, since update() applies the control scheme through it every
// frame.
sky::VehicleSettings* GameManager::VehicleSettings() {
  if (!vehicleSettings) vehicleSettings = &sky::VehicleSettings::of(engine());
  return vehicleSettings;
}

// Scene start ------------------------------------------------------------------

void GameManager::start() {
  repairSavedIndex(*this, keys::SelectedCar, kCarCount);
  // Only the running mode's level key: a video unlock writes its index into
  // all three keys, so a classic index past 9 in the race key is expected
  // there until the race grid next writes it.
  switch (modeCode()) {
    case 2: repairSavedIndex(*this, keys::CurrentLvl, kLevelCount); break;
    case 3: repairSavedIndex(*this, keys::CurrentLvlTimer, kLevelCount); break;
    case 4: repairSavedIndex(*this, keys::CurrentLvlMultiPlayer, kRaceLevelCount); break;
    default: break;
  }
  sky::Input::of(engine()).multiTouchEnabled = true;

  // Any non-zero value picks the second sky, so an odd saved number still yields index 0 or 1.
  const size_t sky = prefs::getInt(keys::DayAndNight) != 0 ? 1 : 0;
  if (sky < skyboxes.size()) sky::RenderSettings::of(engine()).skybox = skyboxes[sky];
  else sky::logError(describe() + ": no sky material " + std::to_string(sky));

  now_ad = false;
  loadingnext = false;

  // showInterstitialOnReset() counts this down to 1 and then switches to the ad sign.
  respawn_counter = 2;
  showText(respawn_count, std::to_string(respawn_counter));
  show(respawn_text);

  // Both labels get random figures and take nothing from the run itself.
  showText(speed, sky::formatFloat(engine().random().range(200.0f, 280.0f)));
  showText(time, std::to_string(engine().random().range(2, 5)));

  instance = this;
  // The outcome flags are static and outlive a scene, so leftovers from the last run must go
  // before update() reads them.
  winbool = false;
  failbool = false;
  lvlscore = 0;

  if (RectBanner_AdManager::Instance) RectBanner_AdManager::Instance->HideRectBannerAd();
  if (Banner_AdManager::Instance) Banner_AdManager::Instance->ShowBannerAd();

  show(objectivebarpanel);

  // Environment and level are kept in separate references so that a pause can hide them and
  // leaving can destroy them.
  gameplayenvobjshide2 = engine().instantiate("Environment/Final Environment");
  if (const std::string level = levelTemplatePath(); !level.empty())
    gameplaylevelobjshide3 = engine().instantiate(level);
  switch (modeCode()) {
    case 1:
      show(freemodelvlgui, false);
      show(freemodelifegui, false);
      show(freemodeheli);
      break;
    case 2: {
      const int n = prefs::getInt(keys::CurrentLvl) + 1;
      showText(levelnumber, std::to_string(n));
      showText(levelnumbertxt, std::to_string(n));
      logEvent("lvl_classic_" + std::to_string(n) + "_started");
      break;
    }
    case 3: {
      const int t = prefs::getInt(keys::CurrentLvlTimer);
      showText(levelnumber, std::to_string(t + 1));
      showText(levelnumbertxt, std::to_string(t + 1));
      logEvent("lvl_timer_" + std::to_string(t + 1) + "_started");
      break;
    }
    case 4:
      showText(levelnumbertxt, std::to_string(prefs::getInt(keys::CurrentLvlMultiPlayer) + 1));
      break;
    default: break;
  }

  // A level template names its own poses; the scene may override them.
  if (Object* level = gameplaylevelobjshide3.get()) {
    // The start pose doubles as the rescue point: placeCars() and resetToCheckpoint() both read
    // checkpointsave.
    if (!checkpointsave) checkpointsave = level->find("StartPoint");
    if (!startpointAIMP) startpointAIMP = level->find("OpponentStart");
    if (!fireworkfinishPos) fireworkfinishPos = level->find("FireworkPos");
  }

  const int t = prefs::getInt(keys::CurrentLvlTimer);
  // Keeps an untouched copy of the limit, because update() counts the timecounter entry down in
  // place and TimeresetonRvive() needs the original. The lookup runs in every mode, not just for
  // timer levels.
  if (t >= 0 && t < static_cast<int>(timecounter.size())) temptime = timecounter[static_cast<size_t>(t)];
  else sky::logError(describe() + ": no time limit for timer level " + std::to_string(t));

  logEvent("car_" + std::to_string(prefs::getInt(keys::SelectedCar) + 1) + "_selected");
  // The scene may bring its own intro timeline; else the level's.
  if (!cutscene) cutscene = engine().findWithTag("cutscene");
  // Cleared for the new run; it becomes 1 when update() records new progress or
  // NoThankslevelFail() records a fail.
  prefs::setInt(keys::timer, 0);
}

// Frame loop ----------------------------------------------------------------------

void GameManager::update() {
  // A frame runs in a fixed order: the clocks, which may claim an ending, then the control scheme,
  // then the outcome flags, and last the labels, sound and control markers taken from the
  // preferences.
  const float dt = engine().time().deltaTime;
  const int mode = modeCode();
  const int t = prefs::getInt(keys::CurrentLvlTimer);
  // The clock needs the driving controls to be active, so the intro before them costs no time. The
  // index check guards the access to timecounter below.
  const bool timerLevel = mode == 3 && controlbuttonspanel && controlbuttonspanel->activeSelf() && t >= 0 &&
                          t < static_cast<int>(timecounter.size());
  if (timerLevel) {
    float& left = timecounter[static_cast<size_t>(t)];
    // Counting ends below one second, where the floored display reads 0:00. From 1.01 a 0.02 s
    // frame leaves 0.99 and shows 0:00, and the next frame ends the run.
    if (left >= 1) {
      left -= dt;
      showText(timer, fmtClock(left));
      show(timerGUI);
    } else if (claimEnding(Ending::timeUp)) {
      // Hiding the controls turns timerLevel off and the claim is already taken, so this sequence
      // starts once. The bar is due after 1 s and the fail flag after 3.5 s.
      show(controlbuttonspanel, false);
      if (gamead_manager::instance) gamead_manager::instance->stopCountDown();
      stopSound(10);
      invoke("showlosebar", 1.0f);
      invoke("failbooldelay", 3.5f);
    }
  } else if (mode == 1 && timerObjForFreeRoam && timerObjForFreeRoam->activeSelf()) {
    if (timecounter_freeroam >= 1) {
      timecounter_freeroam -= dt;
      showText(freeRoam_timer_txt, fmtClock(timecounter_freeroam));
      // Halves go to the even neighbour (the default rounding mode).
      const int nearest = static_cast<int>(std::nearbyint(timecounter_freeroam));
      // 10.6 rounds to 11 and shows nothing yet, while 10.4 rounds to 10 and opens the countdown.
      if (nearest <= 10 && showCountDown) {
        showCountDown->object().setActive(true);
        showCountDown->text = std::to_string(nearest);
      }
    } else {
      // Hiding the timer object makes this branch's own condition false, so the popup and its
      // delayed close are started once.
      show(timerObjForFreeRoam, false);
      if (showclassicUnlockPopUp) showclassicUnlockPopUp->object().setActive(true);
      invoke("showClassicModePopUp", 2.0f);
    }
  }

  CarControlSettings();

  // Both flags are consumed together: the first outcome settles the run and
  // the other one, raised on the same frame or later, is dropped.
  const bool failed = failbool, won = winbool && !failbool;
  // With both flags raised, won is false and the fail is taken. They are cleared even when
  // settleOutcome() then refuses, otherwise a dropped flag would be tried again on each frame.
  if (failed || won) failbool = winbool = false;
  if (failed && settleOutcome(true)) {
    hideallpanels();
    if (gamead_manager::instance) gamead_manager::instance->ShowFailPopup();
    if (RectBanner_AdManager::Instance) RectBanner_AdManager::Instance->ShowRectBannerAd();
  } else if (won && settleOutcome(false)) {
    hideallpanels();
    if (gamePlayPanels.size() > 4) show(gamePlayPanels[4]);
    if (gamead_manager::instance) gamead_manager::instance->ShowCompletePopup();
    // The reward is paid behind settleOutcome(), so a win flag raised again on a settled run pays
    // nothing more.
    setscores();
    if (RectBanner_AdManager::Instance) RectBanner_AdManager::Instance->ShowRectBannerAd();
    // A level opened by a video has this preference set: its win pays cash but leaves progress,
    // unlocks and win events alone.
    if (prefs::getInt(keys::levelfromvideo) == 0) {
      if (mode == 2) {
        const int n = prefs::getInt(keys::CurrentLvl) + 1;
        // The stored value is the highest completed one-based level. With 12 stored, a win on
        // level 5 fails this test and skips the whole block, its events included.
        if (prefs::getInt(keys::LevelComplete) < n) {
          prefs::setInt(keys::LevelComplete, n);
          logEvent("lvl_classic_" + std::to_string(n) + "_win");
          prefs::setInt(keys::timer, 1);
          logLevel("win", n);
          // Inside the progress check, so the message appears on the win that raises the record to
          // this level and not on replays.
          if (n == 10) {
            // show() takes an object reference, so the label's owner is wrapped in one; an
            // unassigned label gives an empty reference, which show() ignores.
            show(showtxtunlockmode ? Ref<Object>(&showtxtunlockmode->object()) : Ref<Object>());
            showText(showtxtunlockmode, "You have successfully unlocked the challenging mode");
          }
          if (n == 20) {
            show(showtxtunlockmode ? Ref<Object>(&showtxtunlockmode->object()) : Ref<Object>());
            showText(showtxtunlockmode, "You have successfully unlocked the multiplayer mode");
            prefs::setInt(keys::unlockultiplayergemode, 1);
          }
        }
      } else if (mode == 3) {
        const int n = prefs::getInt(keys::CurrentLvlTimer) + 1;
        if (prefs::getInt(keys::LevelCompleteTimer) < n) {
          prefs::setInt(keys::LevelCompleteTimer, n);
          logEvent("lvl_time_" + std::to_string(n) + "_win");
          if (n == 5) {
            show(showtxtunlockmode ? Ref<Object>(&showtxtunlockmode->object()) : Ref<Object>());
            showText(showtxtunlockmode, "You have successfully unlocked the multiplayer mode");
            prefs::setInt(keys::unlockultiplayergemode, 1);
          }
          prefs::setInt(keys::timer, 1);
          logLevel("win", n);
        }
      } else if (mode == 4) {
        const int n = prefs::getInt(keys::CurrentLvlMultiPlayer) + 1;
        if (prefs::getInt(keys::LevelCompleteMultiPlayer) < n) {
          prefs::setInt(keys::LevelCompleteMultiPlayer, n);
          logEvent("lvl_multiplayer_" + std::to_string(n) + "_win");
          prefs::setInt(keys::timer, 1);
          logLevel("win", n);
        }
        // destroyGamePlayObjects() does not cover the opponent, so it is removed here and in
        // NoThankslevelFail().
        if (carAIMP && carAIMP->activeSelf()) engine().destroy(carAIMP.get());
      }
    }
  }

  if (gamePlayPanels.size() > 1 && gamePlayPanels[1] && gamePlayPanels[1]->activeSelf())
    showText(showLives, std::to_string(PlayerCar::counterCheck));

  // The preference acts as a mute flag: any non-zero value pauses audio and shows sound_offbtn. It
  // is read each frame, so the buttons need only store a value.
  if (prefs::getInt(keys::sound) != 0) {
    show(sound_onbtn, false);
    show(sound_offbtn);
    sky::Audio::setPaused(true);
  } else {
    show(sound_onbtn);
    show(sound_offbtn, false);
    sky::Audio::setPaused(false);
  }

  // Codes 0, 1 and 2 each light one marker and clear the other two; any other code leaves the
  // markers as they stand.
  switch (prefs::getInt(keys::carcontrols)) {
    case 0: show(button_select); show(steering_select, false); show(tilt_select, false); break;
    case 1: show(button_select, false); show(steering_select); show(tilt_select, false); break;
    case 2: show(button_select, false); show(steering_select, false); show(tilt_select); break;
    default: break;
  }
}

void GameManager::CarControlSettings() {
  // Codes other than 0, 1 and 2 leave the scheme as it is.
  if (sky::VehicleSettings* vs = VehicleSettings()) vs->setMobileInputType(prefs::getInt(keys::carcontrols));
}

// Runs 2 s after update() opened the popup at the end of free-roam time: closes it and saves the
// unlock.
void GameManager::showClassicModePopUp() {
  if (showclassicUnlockPopUp) showclassicUnlockPopUp->object().setActive(false);
  prefs::setInt(keys::unlockclassicmode, 1);
}

// Covers the gamePlayPanels list alone. The control buttons, the loading panel and the win and
// lose bars have references of their own and must be switched separately.
void GameManager::hideallpanels() {
  for (auto& p : gamePlayPanels) show(p, false);
}

// lvlscore keeps the random reward because cashDouble() pays from it later. The total is read back
// after the addition, so its label shows the stored sum.
void GameManager::setscores() {
  lvlscore = engine().random().range(300, 400);
  prefs::addInt(keys::TotalCash, lvlscore);
  showText(totalscorewintext, std::to_string(prefs::getInt(keys::TotalCash)));
  showText(levelscorewintext, std::to_string(lvlscore));
  const int mode = modeCode();
  if (mode >= 2 && mode <= 4) showText(currentlvlnowin, std::to_string(modeLevel() + 1));
}

// Makes a fail final: it fills the labels, logs the fail for modes 2 to 4, opens panel 5 and then
// destroys the car and the world. A revive has to come before this, since it needs the car.
void GameManager::NoThankslevelFail() {
  showText(totalscorefailtext, std::to_string(prefs::getInt(keys::TotalCash)));
  const int mode = modeCode();
  if (mode >= 2 && mode <= 4) {
    const int n = modeLevel() + 1;
    showText(currentlvlnofail, std::to_string(n));
    if (mode == 2) logEvent("lvl_classic_" + std::to_string(n) + "_fail");
    else if (mode == 3) logEvent("lvl_time_" + std::to_string(n) + "_fail");
    else logEvent("lvl_multiplayer" + std::to_string(n) + "_fail");
    if (mode == 4 && carAIMP && carAIMP->activeSelf()) engine().destroy(carAIMP.get());
    prefs::setInt(keys::timer, 1);
    logLevel("fail", n);
  }
  if (gamePlayPanels.size() > 5) show(gamePlayPanels[5]);
  destroyGamePlayObjects();
}

// Switching off first gives each button a fresh activation even if it was already showing.
void GameManager::enableFailBUttons() {
  for (size_t i = 0; i < Failbuttons.size() && i < 2; ++i) show(Failbuttons[i], false);
  for (size_t i = 0; i < Failbuttons.size() && i < 2; ++i) show(Failbuttons[i]);
}

// Hides up to three buttons and brings two back at once; the third, index 2, is left to
// enableWinButton() a second later.
void GameManager::enableWinBUttons() {
  for (size_t i = 0; i < winbuttons.size() && i < 3; ++i) show(winbuttons[i], false);
  for (size_t i = 0; i < winbuttons.size() && i < 2; ++i) show(winbuttons[i]);
  invoke("enableWinButton", 1.0f);
}

void GameManager::enableWinButton() {
  // The third control is the x2 offer: gone once the reward is doubled.
  if (winbuttons.size() > 2) show(winbuttons[2], !rewardDoubled_);
}

void GameManager::destroyGamePlayObjects() {
  if (playerCarfff) engine().destroy(playerCarfff.get());
  if (gameplayenvobjshide2) engine().destroy(gameplayenvobjshide2.get());
  if (gameplaylevelobjshide3) engine().destroy(gameplaylevelobjshide3.get());
  if (PlayerCar::instance && PlayerCar::instance->saveWinParticle)
    engine().destroy(PlayerCar::instance->saveWinParticle.get());
}

// Last step of the time-up sequence: time returns to normal speed and the raised flag waits for
// update() to settle it.
void GameManager::failbooldelay() {
  engine().setTimeScale(1);
  failbool = true;
}

void GameManager::showlosebar() { show(losebarpanel); }

// Controls and routes ------------------------------------------------------------

void GameManager::BtnClickSound() { playSound(7); }
// Stores 1, the value on which update() pauses audio; sound_off() stores 0 and lets it play.
void GameManager::sound_on() { prefs::setInt(keys::sound, 1); }
void GameManager::sound_off() { prefs::setInt(keys::sound, 0); }
void GameManager::Set_controls(int scheme) { prefs::setInt(keys::carcontrols, scheme); }

// Leaves the car active and hides the environment and the level, which takes the ground away. The
// pause therefore pairs this with a nearly stopped clock, and resuming must call
// showgameplayobjects().
void GameManager::hidegameplayobjects() {
  show(playerCarfff);
  show(gameplayenvobjshide2, false);
  show(gameplaylevelobjshide3, false);
}

void GameManager::showgameplayobjects() {
  show(playerCarfff);
  show(gameplayenvobjshide2);
  show(gameplaylevelobjshide3);
}

// Advances the saved index while a next level exists: 98 becomes 99, the hundredth level, but 99
// takes the home route, as do free roam and the race. The two loading flags are set as opposites,
// and before the loading panel is shown, so code that runs on its activation sees the chosen
// route.
void GameManager::nextLevelRouting() {
  const int mode = modeCode();
  if (mode == 2 && prefs::getInt(keys::CurrentLvl) <= 98) {
    prefs::setInt(keys::CurrentLvl, prefs::getInt(keys::CurrentLvl) + 1);
    loadingnext = true;
    loadingHome = false;
  } else if (mode == 3 && prefs::getInt(keys::CurrentLvlTimer) <= 98) {
    prefs::setInt(keys::CurrentLvlTimer, prefs::getInt(keys::CurrentLvlTimer) + 1);
    loadingnext = true;
    loadingHome = false;
  } else {
    loadingHome = true;
    loadingnext = false;
  }
  show(loading_panel);
}

// Dispatches on the exact button name, so callers must match these strings to the letter,
// "retartbtn" included; an unknown name does nothing. callRevive() enters here too, with
// "respawnbtn".
void GameManager::allGamePlayButtonsClicks(std::string name) {
  auto& e = engine();
  if (name == "pausebtn") {
    BtnClickSound();
    hideallpanels();
    if (gamePlayPanels.size() > 3) show(gamePlayPanels[3]);
    e.setTimeScale(kPauseTimeScale);
    hidegameplayobjects();
    if (RectBanner_AdManager::Instance) RectBanner_AdManager::Instance->ShowRectBannerAd();
    if (All_AdsManager::Instance) All_AdsManager::Instance->Show_InterstitialAds();
  } else if (name == "resumebtn") {
    BtnClickSound();
    hideallpanels();
    if (gamePlayPanels.size() > 1) show(gamePlayPanels[1]);
    e.setTimeScale(1);
    sky::Audio::setVolume(1);
    showgameplayobjects();
    if (Banner_AdManager::Instance) Banner_AdManager::Instance->ShowBannerAd();
    if (RectBanner_AdManager::Instance) RectBanner_AdManager::Instance->HideRectBannerAd();
  } else if (name == "retartbtn") {
    destroyGamePlayObjects();
    BtnClickSound();
    sky::Audio::setVolume(1);
    e.setTimeScale(1);
    // The same flags as for a next level, but the saved index is left alone, so the same level
    // comes up again.
    loadingHome = false;
    loadingnext = true;
    hideallpanels();
    show(loading_panel);
    New_replay();
  } else if (name == "homebtn") {
    loadingHome = true;
    loadingnext = false;
    hideallpanels();
    show(loading_panel);
    destroyGamePlayObjects();
    BtnClickSound();
    e.setTimeScale(1);
    Next_mainmenu_homeads();
  } else if (name == "nextbtn") {
    BtnClickSound();
    e.setTimeScale(1);
    sky::Audio::setVolume(1);
    hideallpanels();
    // A level opened by a video goes home directly, bypassing nextLevelRouting(), which would
    // advance the saved index.
    if (prefs::getInt(keys::levelfromvideo) == 1) {
      loadingHome = true;
      loadingnext = false;
      show(loading_panel);
    } else {
      nextLevelRouting();
    }
    Next_mainmenu_Replayads();
  } else if (name == "winrewarded") {
    BtnClickSound();
    e.setTimeScale(1);
    sky::Audio::setVolume(1);
    hideallpanels();
    nextLevelRouting();
    Resetads();
  } else if (name == "skipOnStartbtn") {
    BtnClickSound();
    hideallpanels();
    if (!gamePlayPanels.empty()) show(gamePlayPanels[0]);
    // Panel 0 stays up for the 2 s until skipButtonDelay() ends the intro.
    invoke("skipButtonDelay", 2.0f);
  } else if (name == "respawnbtnClick") {
    BtnClickSound();
    // Comes before the reset: a fail still pending would otherwise go off on the car just put
    // back.
    cancelCarFail();
    resetToCheckpoint();
    show(controlbuttonspanel);
    show(fadeImg);
    // The reset leaves the car kinematic and enablecar() frees it. Cancelling first makes a
    // repeated press restart the 0.5 s wait instead of being cut short by the earlier call.
    cancelInvoke("enablecar");
    invoke("enablecar", 0.5f);
  } else if (name == "respawnpanelclick") {
    BtnClickSound();
    e.setTimeScale(1);
    sky::Audio::setVolume(1);
  } else if (name == "respawnbtn") {
    hideallpanels();
    BtnClickSound();
    if (!checkpointsave) return;
    // The revived run drives again and can end again; a lost race stays lost.
    ending_ = raceLost_ ? Ending::raceLost : Ending::none;
    settled_ = false;
    resetToCheckpoint();
    // Undoes the hold from resetToCheckpoint() at once, where the respawn during a run waits for
    // enablecar().
    setKinematic(playerCarfff.get(), false);
    show(controlbuttonspanel);
    if (gamead_manager::instance) gamead_manager::instance->startTImer();
    // The revive resumes the run as Resume does: a pause taken during the
    // fall hid the track and the world, and the car would drop through them.
    showgameplayobjects();
    if (!gamePlayPanels.empty()) show(gamePlayPanels[0], false);
    if (gamePlayPanels.size() > 1) show(gamePlayPanels[1]);
    show(dragPanel);
    stopIntroSoundsAndRestartLoop(true);
    show(controlbuttonspanel);
    show(losebarpanel, false);
    Resetads();
  }
}

// Replaces the rectangle banner and then polls for it: after 0.25 s, and every 0.1 s from then on,
// showarectangle() checks whether it has loaded.
void GameManager::New_replay() {
  if (Banner_AdManager::Instance) Banner_AdManager::Instance->RequestBannerAd();
  if (RectBanner_AdManager::Instance) {
    RectBanner_AdManager::Instance->DestroyRectBannerAd();
    RectBanner_AdManager::Instance->RequestRectBannerAd();
  }
  invokeRepeating("showarectangle", 0.25f, 0.1f);
}

// Delays the interstitial by 0.6 s, where Next_mainmenu_Replayads() shows it at once.
void GameManager::Next_mainmenu_homeads() {
  invoke("showIntersAftersometime", 0.6f);
  New_replay();
}

void GameManager::Next_mainmenu_Replayads() {
  if (All_AdsManager::Instance) All_AdsManager::Instance->Show_InterstitialAds();
  New_replay();
}

void GameManager::SkipNext_mainmenu_Replayads() { New_replay(); }

// Unlike New_replay(), drops the rectangle banner without requesting another or polling for one.
void GameManager::Resetads() {
  if (Banner_AdManager::Instance) Banner_AdManager::Instance->RequestBannerAd();
  if (RectBanner_AdManager::Instance) RectBanner_AdManager::Instance->DestroyRectBannerAd();
}

// One tick of the polling begun by New_replay(). The loaded flag is static and is consumed here,
// so a later poll waits for a new load, and a successful tick ends the repetition.
void GameManager::showarectangle() {
  if (!RectBanner_AdManager::isRectBannerAdLoaded_Splash) return;
  RectBanner_AdManager::isRectBannerAdLoaded_Splash = false;
  if (RectBanner_AdManager::Instance) RectBanner_AdManager::Instance->ShowRectBannerAd();
  cancelInvoke("showarectangle");
}

void GameManager::showIntersAftersometime() {
  if (All_AdsManager::Instance) All_AdsManager::Instance->Show_InterstitialAds();
}

// Rescue --------------------------------------------------------------------------

void GameManager::resetToCheckpoint() {
  // Restores time and sound even when there is no car. With a car it ends with the body kinematic,
  // and the caller has to free it: the revive does so in the same frame, the respawn during a run
  // through enablecar().
  engine().setTimeScale(1);
  sky::Audio::setVolume(1);
  if (respawnpanel && respawnpanel->activeSelf()) show(respawnpanel, false);
  Object* car = playerCarfff.get();
  if (!car) return;
  // A car put back after a fall must not keep falling from the checkpoint.
  // The velocity is cleared while the body is still dynamic: a kinematic
  // body ignores velocity writes, and the revive makes it dynamic again in
  // this same frame, so the physics step never sees it kinematic and would
  // keep the old fall.
  if (auto* rb = bodyOf(car)) {
    rb->setVelocity({0, 0, 0});
    rb->setAngularVelocity({0, 0, 0});
  }
  setKinematic(car, true);
  if (checkpointsave) {
    car->transform().setPosition(checkpointsave->transform().position());
    car->transform().setRotation(checkpointsave->transform().rotation());
  }
  // A crash took the car from the follow camera; the run goes on with it.
  // Either way the camera jumps behind the car put back, on this frame: left
  // to ease in from where it watched the fall (under the deck, or far off),
  // it would sit inside the car for seconds.
  followPlayerCar(false);
}

// Withdraws a fail that was claimed but not yet settled; a time-up, a settled outcome and a lost
// race stand. Besides clearing the claim and the flag, it cancels the car's own delayed calls,
// which would otherwise show the bar and raise the fail after the rescue.
void GameManager::cancelCarFail() {
  if (ending_ != Ending::carFail || settled_ || raceLost_) return;
  ending_ = Ending::none;
  failbool = false;
  if (Object* car = playerCarfff.get())
    if (auto* pc = car->getComponentInChildren<PlayerCar>(true)) {
      pc->cancelInvoke("showlosebar");
      pc->cancelInvoke("failbooldelay");
      // runState() reports an ending while this flag is set, so it has to go for the run to count
      // as driving again.
      if (pc->finishlinebool) {
        pc->finishlinebool = false;
        if (mainCamera)
          if (auto* follow = mainCamera->getComponentInChildren<sky::FollowCamera>(true)) follow->setEnabled(true);
      }
    }
  show(losebarpanel, false);
  // Slot 10 is the loop that stopIntroSoundsAndRestartLoop() starts; it plays again because the
  // run goes on.
  playSound(10);
}

// With always set the target is replaced, as a newly placed car needs. Otherwise an existing
// target is kept and the car fills an empty one. The camera snaps in both cases.
void GameManager::followPlayerCar(bool always) {
  if (!mainCamera || !carController) return;
  auto* follow = mainCamera->getComponentInChildren<sky::FollowCamera>(true);
  if (!follow) return;
  if (always || !follow->hasTarget()) follow->setTarget(carController.get());
  follow->snap();
}

void GameManager::enablecar() {
  setKinematic(playerCarfff.get(), false);
  show(fadeImg, false);
}

void GameManager::showInterstitialOnReset() {
  // From a counter of 2, the first call lowers it to 1, the second sets now_ad and shows the ad
  // sign, and the third shows an interstitial. Testing before the update is what puts the ad one
  // call after its sign.
  if (now_ad && respawn_counter == 1 && All_AdsManager::Instance) All_AdsManager::Instance->Show_InterstitialAds();
  if (respawn_counter > 1) {
    --respawn_counter;
    showText(respawn_count, std::to_string(respawn_counter));
    show(respawn_text);
    show(respawn_ad, false);
  } else if (respawn_counter == 1) {
    now_ad = true;
    show(respawn_text, false);
    show(respawn_ad);
  }
}

void GameManager::callRevive() {
  // A fail flag still waiting would end the revived run at the next update().
  failbool = false;
  // The opponent can cross the line in the seconds the car is being put
  // back. Driving on could then never end the run, so the fail stands: its
  // popup opens again, without a revive, over a scene nearly frozen as at
  // any race's end.
  if (raceLost_) {
    engine().setTimeScale(MultiPlayerAICarsCode::failTimeScale);
    if (gamead_manager::instance) gamead_manager::instance->ShowFailPopup();
    return;
  }
  allGamePlayButtonsClicks("respawnbtn");
}

// Gives back the whole limit, not the part left: with a limit of 60 and 0.9 remaining, the entry
// returns to 60.
void GameManager::TimeresetonRvive() {
  const int t = prefs::getInt(keys::CurrentLvlTimer);
  if (t >= 0 && t < static_cast<int>(timecounter.size())) timecounter[static_cast<size_t>(t)] = temptime;
}

void GameManager::GivecarLife() {
  engine().setTimeScale(1);
  sky::Audio::setVolume(1);
  if (Object* car = playerCarfff.get(); car && checkpointsave) {
    car->transform().setPosition(checkpointsave->transform().position());
    car->transform().setRotation(checkpointsave->transform().rotation());
  }
  setKinematic(playerCarfff.get(), false);
  show(controlbuttonspanel);
  if (gamead_manager::instance) gamead_manager::instance->startTImer();
}

void GameManager::level_skip() {
  // Both indices must be at the last level, 99, before the skip is refused; the test does not
  // depend on the mode being played.
  if (prefs::getInt(keys::CurrentLvl) > 98 && prefs::getInt(keys::CurrentLvlTimer) > 98) {
    video_not();
    return;
  }
  if (!All_AdsManager::Instance) return;
  // The reward can arrive after this object is gone, so the callback holds a Ref and tests it
  // instead of capturing this.
  Ref<GameManager> self = this;
  All_AdsManager::Instance->Show_RewardedAds([self] {
    if (self) self->skipLevelFun();
  });
}

void GameManager::skipLevelFun() {
  const int cl = prefs::getInt(keys::CurrentLvl);
  const int ct = prefs::getInt(keys::CurrentLvlTimer);
  // A one-off play of a locked level (opened by a video) records no
  // progress, skipped or won.
  const bool oneOffPlay = prefs::getInt(keys::levelfromvideo) == 1;
  if (cl < 99 || ct < 99) {
    // The skipped level counts as completed: classic index 4 records 5 if less is stored. The
    // saturating add keeps an extreme saved index from overflowing.
    const int nextClassic = prefs::saturatingAdd(cl, 1), nextTimer = prefs::saturatingAdd(ct, 1);
    if (!oneOffPlay && modeCode() == 2 && prefs::getInt(keys::LevelComplete) < nextClassic)
      prefs::setInt(keys::LevelComplete, nextClassic);
    if (!oneOffPlay && modeCode() == 3 && prefs::getInt(keys::LevelCompleteTimer) < nextTimer)
      prefs::setInt(keys::LevelCompleteTimer, nextTimer);
  } else if (afterrewardtxt) {
    afterrewardtxt->object().setActive(true);
  }
  engine().setTimeScale(1);
  sky::Audio::setVolume(1);
  hideallpanels();
  nextLevelRouting();
  SkipNext_mainmenu_Replayads();
}

void GameManager::cashDouble() {
  if (!All_AdsManager::Instance || rewardDoubled_) return;
  Ref<GameManager> self = this;
  // The score is copied into the callback so that the payment can be made without the run. Both
  // paths add twice the score, so a change to one amount needs the same change in
  // doublerewardFun().
  All_AdsManager::Instance->Show_RewardedAds([self, score = lvlscore] {
    if (self) self->doublerewardFun();
    else prefs::addInt(keys::TotalCash, prefs::saturatingAdd(score, score));  // the run is gone; the cash is saved
  });
}

void GameManager::doublerewardFun() {
  // One doubling per win: a second video would pay the doubled reward again.
  if (rewardDoubled_) return;
  // Also keeps enableWinButton() from bringing the offer back if its one-second delay is still
  // running.
  rewardDoubled_ = true;
  if (winbuttons.size() > 2) show(winbuttons[2], false);
  // A reward of 350 becomes 700, and those 700 join TotalCash on top of the 350 that setscores()
  // has already added.
  lvlscore = prefs::saturatingAdd(lvlscore, lvlscore);
  showText(levelscorewintext, std::to_string(lvlscore));
  prefs::addInt(keys::TotalCash, lvlscore);
  showText(totalscorewintext, std::to_string(prefs::getInt(keys::TotalCash)));
  if (afterrewardtxt) afterrewardtxt->object().setActive(true);
  invoke("hiderewardedtxt", 3.0f);
}

void GameManager::hiderewardedtxt() {
  if (afterrewardtxt) afterrewardtxt->object().setActive(false);
}

void GameManager::watch_video() {
  if (!All_AdsManager::Instance) return;
  // Saved cash, paid even when the run is gone before the reward comes.
  All_AdsManager::Instance->Show_RewardedAds([] { payRunCoinsVideo(); });
}

void GameManager::give_cashh() { payRunCoinsVideo(); }

// Touches saved cash and the dialog but no state of the run, which lets the callback in
// watch_video() call it without capturing anything.
void GameManager::payRunCoinsVideo() {
  prefs::addInt(keys::TotalCash, 100);
  if (Rewdialogmanager::instance) Rewdialogmanager::instance->ShowDialog("You Have Got 100 Coins");
}

void GameManager::video_not() {
  show(video_not_available);
  invoke("hidenotavailable", 1.5f);
}

void GameManager::hidenotavailable() { show(video_not_available, false); }

// Intro and car placement -------------------------------------------------------------

Object* GameManager::spawnEffect(const std::string& path, sky::Vec3 pos, sky::Quat rot) {
  // An empty path means no effect and returns null, so callers must test the result before using
  // it.
  if (path.empty()) return nullptr;
  return engine().instantiate(path, pos, rot);
}

void GameManager::placeOpponent() {
  if (!startpointAIMP) {
    sky::logError(describe() + ": no start pose for the opponent");
    return;
  }
  // The number picks one of the opponent templates at random; 3, for example, loads AICar3final.
  const int k = engine().random().range(1, 10);
  carAIMP = engine().instantiate("All Levels/New Ai Cars/AICar" + std::to_string(k) + "final",
                                 startpointAIMP->transform().position(), startpointAIMP->transform().rotation());
}

// Slots 0 and 6 are silenced before slot 10 plays. With stopLoopFirst set, slot 10 is stopped as
// well, so that it does not start on top of a loop already running.
void GameManager::stopIntroSoundsAndRestartLoop(bool stopLoopFirst) {
  stopSound(0);
  stopSound(6);
  if (stopLoopFirst) stopSound(10);
  playSound(10);
}

// Shared by both ways out of the intro, cutscneControl() and skipButtonDelay(). It creates the car
// at the checkpoint, or unrotated at the origin if there is none, and then fills in the
// controller, the nitro flame and the camera target.
void GameManager::placeCars(bool withOpponent) {
  // One player car per run: a route that ends the intro after another one
  // has placed the car (a skip during the landing) keeps that car.
  if (playerCarfff) return;
  // The saved index is zero-based, so 0 loads Car1final; start() has already brought it into
  // range.
  const std::string path = "All Player Cars/Car" + std::to_string(prefs::getInt(keys::SelectedCar) + 1) + "final";
  sky::Vec3 pos{0, 0, 0};
  sky::Quat rot = sky::identityQuat();
  if (checkpointsave) {
    pos = checkpointsave->transform().position();
    rot = checkpointsave->transform().rotation();
  }
  playerCarfff = engine().instantiate(path, pos, rot);
  if (withOpponent && modeCode() == 4) placeOpponent();
  if (!gamePlayPanels.empty()) show(gamePlayPanels[0], false);
  if (gamePlayPanels.size() > 1) show(gamePlayPanels[1]);
  show(dragPanel);
  // Must be set before followPlayerCar(), which returns early without a controller.
  carController = playerCarfff ? playerCarfff->getComponentInChildren<sky::CarController>(true) : nullptr;
  // The flame rides on the car, which only exists from here on.
  if (playerCarfff)
    if (sky::Object* flame = playerCarfff->find("NitroFlame")) nosParticle = flame;
  // The follow camera rides the new car from here on.
  followPlayerCar(true);
}

// The objective's confirm button: it enables an opponent that already exists, shows the free-roam
// timer in mode 1, plays the cutscene timeline and places the car. After a skip the car is already
// there and placeCars() keeps it. Driving starts when afterCutscene() runs 7.5 s later.
void GameManager::hideobjectivepanel_Onbutton() {
  if (Banner_AdManager::Instance) Banner_AdManager::Instance->ShowBannerAd();
  show(objectivebarpanel, false);
  if (modeCode() == 4 && carAIMP)
    if (auto* ai = carAIMP->getComponentInChildren<sky::AIDriver>(true)) ai->setEnabled(true);
  if (modeCode() == 1) show(timerObjForFreeRoam);
  if (cutscene)
    if (auto* tl = cutscene->getComponentInChildren<sky::Timeline>(true)) tl->play();
  // Comes before the input is switched off, because carController is set in here.
  cutscneControl();
  // The car stands on the start from here, but the driving controls only
  // show after the flight: a keyboard must not drive it off meanwhile.
  if (carController) carController->inputEnabled = false;
  invoke("afterCutscene", 7.5f);
}

void GameManager::cutscneControl() {
  show(cutSceneObj, false);
  placeCars(true);
  stopIntroSoundsAndRestartLoop(true);
}

// Ends the flight and hands over the controls. Showing controlbuttonspanel is what lets the timer
// in update() run and makes runState() report driving, so it belongs after the camera and the car
// input are ready.
void GameManager::afterCutscene() {
  if (cutSceneObj) engine().destroy(cutSceneObj.get());
  if (cutSceneCodeObj) engine().destroy(cutSceneCodeObj.get());
  if (mainCamera)
    if (auto* cam = mainCamera->getComponentInChildren<sky::Camera>(true)) cam->setEnabled(true);
  if (modeCode() == 4) placeOpponent();
  if (!gamePlayPanels.empty()) show(gamePlayPanels[0], false);
  if (gamePlayPanels.size() > 1) show(gamePlayPanels[1]);
  show(dragPanel);
  stopIntroSoundsAndRestartLoop(true);
  carController = playerCarfff ? playerCarfff->getComponentInChildren<sky::CarController>(true) : nullptr;
  if (carController) carController->inputEnabled = true;
  show(controlbuttonspanel);
  if (gamead_manager::instance) gamead_manager::instance->startTImer();
  if (Banner_AdManager::Instance) Banner_AdManager::Instance->ShowBannerAd();
  // The method is also bound by name and may be called early; dropping the pending call keeps it
  // from running a second time.
  cancelInvoke("afterCutscene");
}

// The skip route, 2 s after the button. It places the car, removes the intro objects and opens the
// objective panel, whose confirm then goes through hideobjectivepanel_Onbutton() like a normal
// start.
void GameManager::skipButtonDelay() {
  show(cutSceneObj, false);
  show(mainCamera);
  placeCars(true);
  // As after the landing: no keys until the objective is confirmed.
  if (carController) carController->playerInputHeld = true;
  stopIntroSoundsAndRestartLoop(true);
  if (cutSceneObj) engine().destroy(cutSceneObj.get());
  if (cutSceneCodeObj) engine().destroy(cutSceneCodeObj.get());
  // Driving starts from the objective's confirm. The landing that would have
  // shown it went with the intro, so the skip shows it itself.
  show(objectivebarpanel);
}

void GameManager::ACTIVATENEDINGPANEL() { show(EDINGPANEL); }

// Nitro ------------------------------------------------------------------------------------

void GameManager::NosDown() {
  sky::CarController* cc = carController.get();
  if (!cc || !playerCarfff) return;
  // Nitro needs the car on the ground and a speed of at least 5. This is tested at the press, so a
  // press in the air is dropped and not remembered until the landing.
  if (!cc->isGrounded() || cc->speed < 5) return;
  if (auto* nos = playerCarfff->getComponentInChildren<NosHolder>(true)) nos->IsNosRun = true;
  show(nosParticle);
}

void GameManager::NosUp() {
  // A release has no ground or speed test, so nitro begun on the ground can also end in the air.
  show(nosParticle, false);
  if (playerCarfff)
    if (auto* nos = playerCarfff->getComponentInChildren<NosHolder>(true)) nos->IsNosRun = false;
  stopSound(14);
}

void GameManager::hideblur() { show(blurobject, false); }

sky::Routine GameManager::showblur2() {
  show(blurobject);
  co_await sky::waitSeconds(4.0f);
  show(blurobject, false);
}

void GameManager::startBlur() { startRoutine(showblur2()); }

// Delayed calls such as invoke("failbooldelay") name their target by string, so a renamed method
// needs its string here and in those calls kept in step.
SKY_BIND(GameManager) {
  b.op("hideallpanels", &GameManager::hideallpanels);
  b.op("setscores", &GameManager::setscores);
  b.op("NoThankslevelFail", &GameManager::NoThankslevelFail);
  b.op("enableFailBUttons", &GameManager::enableFailBUttons);
  b.op("enableWinBUttons", &GameManager::enableWinBUttons);
  b.op("enableWinButton", &GameManager::enableWinButton);
  b.op("destroyGamePlayObjects", &GameManager::destroyGamePlayObjects);
  b.op("failbooldelay", &GameManager::failbooldelay);
  b.op("showlosebar", &GameManager::showlosebar);
  b.op("CarControlSettings", &GameManager::CarControlSettings);
  b.op("showClassicModePopUp", &GameManager::showClassicModePopUp);
  b.op("allGamePlayButtonsClicks", &GameManager::allGamePlayButtonsClicks);
  b.op("sound_on", &GameManager::sound_on);
  b.op("sound_off", &GameManager::sound_off);
  b.op("Set_controls", &GameManager::Set_controls);
  b.op("BtnClickSound", &GameManager::BtnClickSound);
  b.op("hidegameplayobjects", &GameManager::hidegameplayobjects);
  b.op("showgameplayobjects", &GameManager::showgameplayobjects);
  b.op("New_replay", &GameManager::New_replay);
  b.op("Next_mainmenu_homeads", &GameManager::Next_mainmenu_homeads);
  b.op("Next_mainmenu_Replayads", &GameManager::Next_mainmenu_Replayads);
  b.op("SkipNext_mainmenu_Replayads", &GameManager::SkipNext_mainmenu_Replayads);
  b.op("Resetads", &GameManager::Resetads);
  b.op("showarectangle", &GameManager::showarectangle);
  b.op("showIntersAftersometime", &GameManager::showIntersAftersometime);
  b.op("showInterstitialOnReset", &GameManager::showInterstitialOnReset);
  b.op("callRevive", &GameManager::callRevive);
  b.op("TimeresetonRvive", &GameManager::TimeresetonRvive);
  b.op("GivecarLife", &GameManager::GivecarLife);
  b.op("enablecar", &GameManager::enablecar);
  b.op("level_skip", &GameManager::level_skip);
  b.op("skipLevelFun", &GameManager::skipLevelFun);
  b.op("cashDouble", &GameManager::cashDouble);
  b.op("doublerewardFun", &GameManager::doublerewardFun);
  b.op("hiderewardedtxt", &GameManager::hiderewardedtxt);
  b.op("watch_video", &GameManager::watch_video);
  b.op("give_cashh", &GameManager::give_cashh);
  b.op("video_not", &GameManager::video_not);
  b.op("hidenotavailable", &GameManager::hidenotavailable);
  b.op("hideobjectivepanel_Onbutton", &GameManager::hideobjectivepanel_Onbutton);
  b.op("cutscneControl", &GameManager::cutscneControl);
  b.op("afterCutscene", &GameManager::afterCutscene);
  b.op("skipButtonDelay", &GameManager::skipButtonDelay);
  b.op("ACTIVATENEDINGPANEL", &GameManager::ACTIVATENEDINGPANEL);
  b.op("NosDown", &GameManager::NosDown);
  b.op("NosUp", &GameManager::NosUp);
  b.op("hideblur", &GameManager::hideblur);
  // The coroutine has to be started as a routine, so the name is bound to startBlur(), which does
  // that.
  b.op("showblur2", &GameManager::startBlur);

  b.field("mainCamera", &GameManager::mainCamera);
  // Positions carry meaning: 0 is hidden when the car is placed, 1 is shown for driving, 3 for a
  // pause, 4 for a win and 5 for a fail. Reordering the list breaks runState() and the button
  // routes.
  b.field("gamePlayPanels", &GameManager::gamePlayPanels);
  b.field("objectivebarpanel", &GameManager::objectivebarpanel);
  b.field("controlbuttonspanel", &GameManager::controlbuttonspanel);
  b.field("winbarpanel", &GameManager::winbarpanel);
  b.field("losebarpanel", &GameManager::losebarpanel);
  b.field("loading_panel", &GameManager::loading_panel);
  b.field("respawnpanel", &GameManager::respawnpanel);
  b.field("dragPanel", &GameManager::dragPanel);
  b.field("EDINGPANEL", &GameManager::EDINGPANEL);
  b.field("video_not_available", &GameManager::video_not_available);
  b.field("fadeImg", &GameManager::fadeImg);
  b.field("blurobject", &GameManager::blurobject);
  b.field("levelnumber", &GameManager::levelnumber);
  b.field("levelnumbertxt", &GameManager::levelnumbertxt);
  b.field("speed", &GameManager::speed);
  b.field("time", &GameManager::time);
  b.field("timer", &GameManager::timer);
  b.field("freeRoam_timer_txt", &GameManager::freeRoam_timer_txt);
  b.field("showCountDown", &GameManager::showCountDown);
  b.field("showLives", &GameManager::showLives);
  b.field("respawn_count", &GameManager::respawn_count);
  b.field("totalscorewintext", &GameManager::totalscorewintext);
  b.field("levelscorewintext", &GameManager::levelscorewintext);
  b.field("currentlvlnowin", &GameManager::currentlvlnowin);
  b.field("afterrewardtxt", &GameManager::afterrewardtxt);
  b.field("totalscorefailtext", &GameManager::totalscorefailtext);
  b.field("currentlvlnofail", &GameManager::currentlvlnofail);
  b.field("showclassicUnlockPopUp", &GameManager::showclassicUnlockPopUp);
  b.field("showtxtunlockmode", &GameManager::showtxtunlockmode);
  b.field("timerGUI", &GameManager::timerGUI);
  b.field("timerObjForFreeRoam", &GameManager::timerObjForFreeRoam);
  b.field("freemodelvlgui", &GameManager::freemodelvlgui);
  b.field("freemodelifegui", &GameManager::freemodelifegui);
  b.field("freemodeheli", &GameManager::freemodeheli);
  b.field("respawn_text", &GameManager::respawn_text);
  b.field("respawn_ad", &GameManager::respawn_ad);
  b.field("sound_onbtn", &GameManager::sound_onbtn);
  b.field("sound_offbtn", &GameManager::sound_offbtn);
  b.field("button_select", &GameManager::button_select);
  b.field("steering_select", &GameManager::steering_select);
  b.field("tilt_select", &GameManager::tilt_select);
  b.field("skipbtn", &GameManager::skipbtn);
  b.field("winbuttons", &GameManager::winbuttons);
  b.field("Failbuttons", &GameManager::Failbuttons);
  b.field("checkpointsave", &GameManager::checkpointsave);
  b.field("startpointAIMP", &GameManager::startpointAIMP);
  b.field("fireworkfinishPos", &GameManager::fireworkfinishPos);
  b.field("cutSceneObj", &GameManager::cutSceneObj);
  b.field("cutSceneCodeObj", &GameManager::cutSceneCodeObj);
  b.field("cutscene", &GameManager::cutscene);
  b.field("waterSplashesF", &GameManager::waterSplashesF);
  b.field("crackshammer", &GameManager::crackshammer);
  b.field("smokehammer", &GameManager::smokehammer);
  b.field("fireworkfinish", &GameManager::fireworkfinish);
  b.field("nosParticle", &GameManager::nosParticle);
  // Slots are addressed by number: 7 is the button click, 10 the loop started after the intro, 0
  // and 6 stop when the intro ends, and 14 stops when nitro is released.
  b.field("allsounds", &GameManager::allsounds);
  b.field("skyboxes", &GameManager::skyboxes);
  // One limit in seconds per timer level, indexed by the zero-based CurrentLvlTimer; update() uses
  // the entry itself as the running clock.
  b.field("timecounter", &GameManager::timecounter);
  b.field("timecounter_freeroam", &GameManager::timecounter_freeroam);
  b.field("temptime", &GameManager::temptime);
  b.field("playerCarfff", &GameManager::playerCarfff);
  b.field("carAIMP", &GameManager::carAIMP);
  b.field("carController", &GameManager::carController);
  b.field("gameplayenvobjshide2", &GameManager::gameplayenvobjshide2);
  b.field("gameplaylevelobjshide3", &GameManager::gameplaylevelobjshide3);
  b.field("lvlscore", &GameManager::lvlscore);
  b.field("respawn_counter", &GameManager::respawn_counter);
  b.staticField("instance", &GameManager::instance);
  b.staticField("winbool", &GameManager::winbool);
  b.staticField("failbool", &GameManager::failbool);
  b.staticField("now_ad", &GameManager::now_ad);
  b.staticField("loadingHome", &GameManager::loadingHome);
  b.staticField("loadingnext", &GameManager::loadingnext);
}
