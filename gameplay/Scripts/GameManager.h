#pragma once
// Controller of one level run in "GamePlay": sets the run up when the scene
// starts, runs the timer-level and free-mode clocks, applies the sound and
// control settings, turns the outcome flags into the popups and screens,
// pays rewards, advances progression, and owns the routes that leave the run
// (restart, home, next, skip) and the ways to rescue it (respawn, revive).
//
// Tunables (seconds of game time unless stated): lose bar 1 s and fail flag
// 3.5 s after a time-up; level reward 300..399 cash; free HUD respawns 2;
// pause time scale 0.000001; skip delay 2 s; objective-button intro 7.5 s.
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sky {
class CarController;
class VehicleSettings;
}  // namespace sky

class GameManager : public sky::Component {
 public:
  // Process-wide: they survive scene loads.
  static inline sky::Ref<GameManager> instance;
  static inline bool winbool = false;
  // Cars and levels per mode the saved indexes may name.
  static constexpr int kCarCount = 10;
  static constexpr int kLevelCount = 100;
  static constexpr int kRaceLevelCount = 10;

  static inline bool failbool = false;
  static inline bool now_ad = false;
  static inline bool loadingHome = false;
  static inline bool loadingnext = false;

  // Cameras and panels.
  sky::Ref<sky::Object> mainCamera;
  std::vector<sky::Ref<sky::Object>> gamePlayPanels;
  sky::Ref<sky::Object> objectivebarpanel, controlbuttonspanel, winbarpanel, losebarpanel, loading_panel,
      respawnpanel, dragPanel, EDINGPANEL, video_not_available, fadeImg, blurobject;
  // Texts.
  sky::Ref<sky::Text> levelnumber, levelnumbertxt, speed, time, timer, freeRoam_timer_txt, showCountDown, showLives,
      respawn_count;
  sky::Ref<sky::Text> totalscorewintext, levelscorewintext, currentlvlnowin, afterrewardtxt, totalscorefailtext,
      currentlvlnofail, showclassicUnlockPopUp, showtxtunlockmode;
  // HUD objects.
  sky::Ref<sky::Object> timerGUI, timerObjForFreeRoam, freemodelvlgui, freemodelifegui, freemodeheli, respawn_text,
      respawn_ad, sound_onbtn, sound_offbtn, button_select, steering_select, tilt_select;
  sky::Ref<sky::Button> skipbtn;
  std::vector<sky::Ref<sky::Object>> winbuttons, Failbuttons;
  // Level.
  sky::Ref<sky::Object> checkpointsave, startpointAIMP, fireworkfinishPos, cutSceneObj, cutSceneCodeObj, cutscene;
  // Effect templates, by path.
  std::string waterSplashesF, crackshammer, smokehammer, fireworkfinish;
  sky::Ref<sky::Object> nosParticle;
  std::vector<sky::Ref<sky::AudioSource>> allsounds;
  std::vector<sky::MaterialPtr> skyboxes;
  // Timing.
  std::vector<float> timecounter;
  float timecounter_freeroam = 0;
  float temptime = 0;
  // Run state.
  sky::Ref<sky::Object> playerCarfff, carAIMP;
  sky::Ref<sky::CarController> carController;
  sky::Ref<sky::Object> gameplayenvobjshide2, gameplaylevelobjshide3;
  int lvlscore = 0;
  int respawn_counter = 0;
  // The kit's settings live for the whole process, not in the scene.
  sky::VehicleSettings* vehicleSettings = nullptr;

  sky::VehicleSettings* VehicleSettings();

  // The level template of this run's mode and saved level; empty for no mode.
  std::string levelTemplatePath() const;
  // The saved 0-based level of the running mode (classic, timer, race).
  int modeLevel() const;
  // Where the run is, for QA: intro, driving, ending, popup, won, failed or
  // leaving.
  std::string runState() const;

  // How the run ends. The first hazard, time-up, finish or opponent's win
  // claims the ending and starts its tail (bar, then flag); whatever comes
  // later in the same run does nothing until a respawn or a revive puts the
  // run back to driving.
  enum class Ending { none, carFail, timeUp, raceLost, win };
  // False when an ending is already under way or settled.
  bool claimEnding(Ending kind);
  // The opponent reached the line first (and the player had not): the race
  // stays lost for the rest of the run, whatever the player does after.
  void opponentFinished();
  bool raceLost() const { return raceLost_; }
  Ending ending() const { return ending_; }

  // Outcome and screens.
  void hideallpanels();
  void setscores();
  void NoThankslevelFail();
  void enableFailBUttons();
  void enableWinBUttons();
  void enableWinButton();
  void destroyGamePlayObjects();
  void failbooldelay();
  void showlosebar();
  void CarControlSettings();
  void showClassicModePopUp();

  // Controls, routes and settings.
  void allGamePlayButtonsClicks(std::string name);
  void sound_on();
  void sound_off();
  void Set_controls(int scheme);
  void BtnClickSound();
  void hidegameplayobjects();
  void showgameplayobjects();
  void New_replay();
  void Next_mainmenu_homeads();
  void Next_mainmenu_Replayads();
  void SkipNext_mainmenu_Replayads();
  void Resetads();
  void showarectangle();
  void showIntersAftersometime();

  // Rescue.
  void showInterstitialOnReset();
  void callRevive();
  void TimeresetonRvive();
  void GivecarLife();
  void enablecar();
  void level_skip();
  void skipLevelFun();
  void cashDouble();
  void doublerewardFun();
  void hiderewardedtxt();
  void watch_video();
  void give_cashh();
  static void payRunCoinsVideo();
  void video_not();
  void hidenotavailable();

  // Intro and car placement.
  void hideobjectivepanel_Onbutton();
  void cutscneControl();
  void afterCutscene();
  void skipButtonDelay();
  void ACTIVATENEDINGPANEL();

  // Nitro.
  void NosDown();
  void NosUp();
  void hideblur();
  sky::Routine showblur2();
  void startBlur();

  // Sound by index of `allsounds`; out-of-range indexes are ignored.
  void playSound(int index);
  void stopSound(int index);
  // Car placement shared by the intro routes: the player's car at
  // `checkpointsave` (and in a race the opponent), the HUD shown.
  void placeCars(bool withOpponent);

 protected:
  void start() override;
  void update() override;

 private:
  int modeCode() const;
  void nextLevelRouting();
  void resetToCheckpoint();
  // A respawn before a hazard's fail has opened its popup takes the run
  // back: the hazard's lose bar and fail flag are called off. Time-up and a
  // lost race are not the car's doing and stay.
  void cancelCarFail();
  // Gives the driven car to the main camera's follow rig (`always`: even
  // when it follows something already) and places the rig behind it at once.
  void followPlayerCar(bool always);
  void placeOpponent();
  void stopIntroSoundsAndRestartLoop(bool stopLoopFirst);
  sky::Object* spawnEffect(const std::string& path, sky::Vec3 pos, sky::Quat rot);
  void logEvent(const std::string& name);
  void logLevel(const std::string& status, int level);
  static void show(const sky::Ref<sky::Object>& o, bool on = true);
  static void showText(const sky::Ref<sky::Text>& t, const std::string& s);
  // Consumes an outcome flag; false when the run is settled already or the
  // flag is not the outcome of the ending under way.
  bool settleOutcome(bool fail);

  Ending ending_ = Ending::none;
  bool settled_ = false;  // an outcome popup has opened for this ending
  bool raceLost_ = false;
  bool rewardDoubled_ = false;
};
