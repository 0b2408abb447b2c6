#pragma once
// The outcome popups of a level run and the HUD's ad countdown button.
// A fail first offers a revive for a rewarded video, a win a showcase car;
// each decline control appears only after a delay (2 s fail, 1.5 s win).
// The countdown button cycles while driving: 1 s lead-in, 30 s of counting,
// "Timeout", 5 s pause, "Timein" again. All delays are game time but the
// fail popup's decline delay, which is real time: a lost race ends at time
// scale 0.0001, where 2 s of game time would last hours.
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class gamead_manager : public sky::Component {
 public:
  static inline sky::Ref<gamead_manager> instance;

  sky::Ref<sky::Object> Panel_PopupFail;
  sky::Ref<sky::Object> Panel_PopupLevelComplete;
  std::vector<sky::Ref<sky::Object>> carsArr;
  sky::Ref<sky::Text> timerText;
  float countdownTime = 30;
  bool isCounting = false;
  sky::Ref<sky::Button> TimerButton;
  sky::Ref<sky::Animator> timerAnimator;
  bool onetime = false;
  sky::Ref<sky::Object> PremiumpopupMissButton;
  sky::Ref<sky::Object> FailpopupMissButton;
  // The fail popup's revive offer; not shown for a race the opponent has won.
  sky::Ref<sky::Object> FailpopupReviveButton;

  void ShowFailPopup();
  void ShowCompletePopup();
  void ButtonRevive();
  void ButtonReviveCallback();
  void ButtonNoThanksFail();
  void ButtonBuyCompletePopup();
  void ButtonNoThanksWin();
  void CloseCompletePopup();
  void CloseFailPopup();
  void startTImer();
  void stopCountDown();
  void StartCountDown();
  void ResetCountdown();

  void showFailmissbutton();
  void showPremiummissbutton();
  void callrevive();
  void enableFailbtns();
  void enablewinbtns();
  void showWinDialog();

 protected:
  void awake() override;
  void update() override;

 private:
  sky::Routine startCountdown();
  sky::Routine showFailmissbuttonLater();
  sky::RoutineId leadIn_ = 0;
  sky::RoutineId failMiss_ = 0;
};
