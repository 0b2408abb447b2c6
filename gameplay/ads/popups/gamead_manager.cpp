/*
 * Runs the level-end popups and the timed ad button. The fail popup offers a revive and the
 * complete popup a car, each for a rewarded ad; declining either shows an interstitial and the
 * rectangle banner instead. Accepted offers show a toast and finish in GameManager 3.1 s later.
 * The ad button runs a repeating countdown that passes through startTImer, StartCountDown,
 * startCountdown and update.
 */
#include "ads/popups/gamead_manager.h"

#include <cmath>

#include "Scripts/GameManager.h"
#include "ads/All_AdsManager.h"
#include "ads/RectBanner_AdManager.h"
#include "ads/popups/Rewdialogmanager.h"
#include "platform/core/Engine.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace {

void showRectBanner() {
  if (RectBanner_AdManager::Instance) RectBanner_AdManager::Instance->ShowRectBannerAd();
}
void hideRectBanner() {
  if (RectBanner_AdManager::Instance) RectBanner_AdManager::Instance->HideRectBannerAd();
}
void toast(const std::string& message) {
  if (Rewdialogmanager::instance) Rewdialogmanager::instance->ShowDialog(message);
}
void setActive(const sky::Ref<sky::Object>& o, bool on) {
  if (o) o->setActive(on);
}
// A revive puts the car back on its checkpoint; after the opponent's win it
// could not win the race, so no video is asked for it.
bool reviveCanWin() { return !GameManager::instance || !GameManager::instance->raceLost(); }

}  // namespace

void gamead_manager::awake() { instance = this; }

// Opens the popup without its decline button, which follows 2 s later. The revive button appears
// only if the race can still be won.
void gamead_manager::ShowFailPopup() {
  setActive(Panel_PopupFail, true);
  setActive(FailpopupReviveButton, reviveCanWin());
  setActive(FailpopupMissButton, false);
  // Shown again within the 2 s, the popup restarts the wait; the old routine would bring the
  // decline button up too soon.
  if (failMiss_) stopRoutine(failMiss_);
  failMiss_ = startRoutine(showFailmissbuttonLater());
}

sky::Routine gamead_manager::showFailmissbuttonLater() {
  // Real time, so the button still comes while the time scale is 0.
  co_await sky::waitSecondsRealtime(2.0f);
  // The routine is about to finish, so its handle is dropped and ShowFailPopup will not try to
  // stop it later.
  failMiss_ = 0;
  showFailmissbutton();
}

void gamead_manager::showFailmissbutton() { setActive(FailpopupMissButton, true); }

void gamead_manager::ButtonRevive() {
  // The opponent may have won since the popup opened: the offer goes.
  if (!reviveCanWin()) setActive(FailpopupReviveButton, false);
  if (!All_AdsManager::Instance || !reviveCanWin()) return;
  // The reward may arrive after this object is gone; the reference then reads null and the
  // callback does nothing.
  sky::Ref<gamead_manager> self = this;
  All_AdsManager::Instance->Show_RewardedAds([self] {
    if (self) self->ButtonReviveCallback();
  });
}

void gamead_manager::ButtonReviveCallback() {
  // The revive is granted: the popup's decline must not also end the run in
  // the seconds before the car is back, so the popup goes now.
  CloseFailPopup();
  hideRectBanner();
  if (GameManager::instance) GameManager::instance->TimeresetonRvive();
  // The delayed call below runs on game time, so a paused game has to be set going again for the
  // revive to arrive.
  engine().setTimeScale(1);
  if (GameManager::instance) GameManager::instance->hideallpanels();
  toast("Car is being respawn...");
  // Just past the toast's default 3 s.
  invoke("callrevive", 3.1f);
}

void gamead_manager::callrevive() {
  // Closed when the revive was granted; a fail raised since opens it again
  // and is then what the revive puts right.
  CloseFailPopup();
  if (GameManager::instance) GameManager::instance->callRevive();
}

// Declining ends the run: GameManager is told first, then the popup closes, and the fail buttons
// are enabled 1 s later while the ads are brought up.
void gamead_manager::ButtonNoThanksFail() {
  if (GameManager::instance) GameManager::instance->NoThankslevelFail();
  setActive(Panel_PopupFail, false);
  invoke("enableFailbtns", 1.0f);
  if (All_AdsManager::Instance) All_AdsManager::Instance->Show_InterstitialAds();
  showRectBanner();
}

void gamead_manager::enableFailbtns() {
  if (GameManager::instance) GameManager::instance->enableFailBUttons();
}

void gamead_manager::CloseFailPopup() { setActive(Panel_PopupFail, false); }

void gamead_manager::ShowCompletePopup() {
  // A level opened by video gets no car offer: the panel stays closed and the win buttons come
  // after 0.2 s.
  if (prefs::getInt(keys::levelfromvideo) == 1) {
    setActive(Panel_PopupLevelComplete, false);
    invoke("enablewinbtns", 0.2f);
    return;
  }
  // A repeated call while the offer is open must not move the showcase on to another car.
  // CloseCompletePopup and enablewinbtns lower the flag again.
  if (onetime) return;
  onetime = true;
  setActive(Panel_PopupLevelComplete, true);
  // All cars are hidden first, so only the chosen one is left visible.
  for (auto& car : carsArr) setActive(car, false);
  if (!carsArr.empty()) {
    int shown = prefs::getInt(keys::premiumcar);
    // A saved index from an older, longer showcase must not run past the list.
    if (shown < 0 || shown >= static_cast<int>(carsArr.size())) shown = 0;
    setActive(carsArr[static_cast<size_t>(shown)], true);
    // The next offer shows the following car. With 4 cars and a saved index of 3, the last car is
    // shown now, next becomes 4 and wraps to 0.
    int next = shown + 1;
    if (next >= static_cast<int>(carsArr.size())) next = 0;
    prefs::setInt(keys::premiumcar, next);
  }
  prefs::setInt(keys::SelectedCar, engine().random().range(1, 9));
  setActive(PremiumpopupMissButton, false);
  // The decline button, hidden just above, appears after 1.5 s.
  invoke("showPremiummissbutton", 1.5f);
}

void gamead_manager::showPremiummissbutton() { setActive(PremiumpopupMissButton, true); }

void gamead_manager::ButtonBuyCompletePopup() {
  if (!All_AdsManager::Instance) return;
  sky::Ref<gamead_manager> self = this;
  // The offer is closed only by the reward itself, so if no reward comes the popup stays open for
  // another try or a decline.
  All_AdsManager::Instance->Show_RewardedAds([self] {
    if (self) self->CloseCompletePopup();
  });
}

// Runs when the car's reward has been earned: clears the screen, shows the toast and leaves the
// win dialog to showWinDialog, 3.1 s later.
void gamead_manager::CloseCompletePopup() {
  hideRectBanner();
  onetime = false;
  setActive(Panel_PopupLevelComplete, false);
  if (GameManager::instance) GameManager::instance->hideallpanels();
  toast("You Have Got New Car");
  invoke("showWinDialog", 3.1f);
}

void gamead_manager::showWinDialog() {
  if (GameManager::instance) GameManager::instance->allGamePlayButtonsClicks("winrewarded");
}

// The counterpart of ButtonNoThanksFail for a won level. onetime stays set until enablewinbtns
// runs 1 s later, so the offer cannot reopen in between.
void gamead_manager::ButtonNoThanksWin() {
  if (GameManager::instance) GameManager::instance->destroyGamePlayObjects();
  setActive(Panel_PopupLevelComplete, false);
  invoke("enablewinbtns", 1.0f);
  if (All_AdsManager::Instance) All_AdsManager::Instance->Show_InterstitialAds();
  showRectBanner();
}

void gamead_manager::enablewinbtns() {
  if (GameManager::instance) GameManager::instance->enableWinBUttons();
  onetime = false;
}

// Counted from this call, the button appears at 2 s, counting begins at 3 s and runs out at about
// 33 s, and the next round starts at about 38 s.
void gamead_manager::startTImer() {
  if (TimerButton) TimerButton->object().setActive(false);
  invoke("StartCountDown", 2.0f);
}

void gamead_manager::StartCountDown() {
  if (TimerButton) TimerButton->object().setActive(true);
  if (timerText) timerText->text = "00:30";
  // A second start during the 1 s lead-in replaces the first, so only one lead-in is pending.
  if (leadIn_) stopRoutine(leadIn_);
  leadIn_ = startRoutine(startCountdown());
  if (timerAnimator) timerAnimator->play("Timein");
}

sky::Routine gamead_manager::startCountdown() {
  co_await sky::waitSeconds(1.0f);
  isCounting = true;
  countdownTime = 30;
  // Zero means no lead-in is running; StartCountDown relies on it to know whether there is one to
  // stop.
  leadIn_ = 0;
}

void gamead_manager::update() {
  if (!isCounting) return;
  countdownTime -= engine().time().deltaTime;
  // Rounded up, so a second that has begun still shows in full: 29.4 reads as 30.
  if (timerText) timerText->text = "00:" + std::to_string(static_cast<int>(std::ceil(countdownTime)));
  if (countdownTime <= 0) {
    ResetCountdown();
    // Must follow ResetCountdown, which has just written "AD": between rounds the text reads
    // 00:30, and "AD" is left standing only when the reset comes from elsewhere.
    if (timerText) timerText->text = "00:30";
    // This call makes the countdown repeat, 5 s after each round.
    invoke("StartCountDown", 5.0f);
  }
}

// Stops update from counting and restores the full 30 s. It does not cancel a pending
// StartCountDown; stopCountDown does that.
void gamead_manager::ResetCountdown() {
  if (timerText) timerText->text = "AD";
  countdownTime = 30;
  isCounting = false;
  if (timerAnimator) timerAnimator->play("Timeout");
}

void gamead_manager::stopCountDown() {
  if (TimerButton) TimerButton->object().setActive(false);
  // Without this, the restart scheduled by update or startTImer would bring the hidden button
  // back.
  cancelInvoke("StartCountDown");
  ResetCountdown();
}

// Every name given to invoke above is also an op here, so renaming such a method means changing
// both strings.
SKY_BIND(gamead_manager) {
  b.op("ShowFailPopup", &gamead_manager::ShowFailPopup);
  b.op("ShowCompletePopup", &gamead_manager::ShowCompletePopup);
  b.op("ButtonRevive", &gamead_manager::ButtonRevive);
  b.op("ButtonReviveCallback", &gamead_manager::ButtonReviveCallback);
  b.op("ButtonNoThanksFail", &gamead_manager::ButtonNoThanksFail);
  b.op("ButtonBuyCompletePopup", &gamead_manager::ButtonBuyCompletePopup);
  b.op("ButtonNoThanksWin", &gamead_manager::ButtonNoThanksWin);
  b.op("CloseCompletePopup", &gamead_manager::CloseCompletePopup);
  b.op("CloseFailPopup", &gamead_manager::CloseFailPopup);
  b.op("startTImer", &gamead_manager::startTImer);
  b.op("stopCountDown", &gamead_manager::stopCountDown);
  b.op("StartCountDown", &gamead_manager::StartCountDown);
  b.op("ResetCountdown", &gamead_manager::ResetCountdown);
  b.op("showFailmissbutton", &gamead_manager::showFailmissbutton);
  b.op("showPremiummissbutton", &gamead_manager::showPremiummissbutton);
  b.op("callrevive", &gamead_manager::callrevive);
  b.op("enableFailbtns", &gamead_manager::enableFailbtns);
  b.op("enablewinbtns", &gamead_manager::enablewinbtns);
  b.op("showWinDialog", &gamead_manager::showWinDialog);
  b.field("Panel_PopupFail", &gamead_manager::Panel_PopupFail);
  b.field("Panel_PopupLevelComplete", &gamead_manager::Panel_PopupLevelComplete);
  b.field("carsArr", &gamead_manager::carsArr);
  b.field("timerText", &gamead_manager::timerText);
  b.field("countdownTime", &gamead_manager::countdownTime);
  b.field("isCounting", &gamead_manager::isCounting);
  b.field("TimerButton", &gamead_manager::TimerButton);
  b.field("onetime", &gamead_manager::onetime);
  b.field("PremiumpopupMissButton", &gamead_manager::PremiumpopupMissButton);
  b.field("FailpopupMissButton", &gamead_manager::FailpopupMissButton);
  b.field("FailpopupReviveButton", &gamead_manager::FailpopupReviveButton);
  b.staticField("instance", &gamead_manager::instance);
}
