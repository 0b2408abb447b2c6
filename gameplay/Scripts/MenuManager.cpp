/*
 * Drives the main menu scene: button operations swap panels, write the player's choices to the
 * saved preferences and finally show a loading object. A play goes from the mode choice to a level
 * grid, or straight to the sky choice, and then through the garage, while a race goes from its
 * grid directly to its own loading object. The three grids share one implementation parameterised
 * by a GridRow, and the chosen level travels in the preferences rather than in members. The frame
 * update repaints cash, sound, control marks and profile from those preferences, so operations
 * that change them need no refresh of their own.
 */
#include "Scripts/MenuManager.h"

#include <algorithm>

#include "Scripts/Camera_system.h"
#include "Scripts/GarageNamePlates.h"
#include "Scripts/MenuAdCalls.h"
#include "Scripts/MenuSettings.h"
#include "Scripts/MyCamera1.h"
#include "Scripts/ProfileScript.h"
#include "Scripts/ZoomCam.h"
#include "ads/AnalyticsEvents.h"
#include "ads/RectBanner_AdManager.h"
#include "ads/popups/Rewdialogmanager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace {

// Seconds by which custom_cam and menu_camera follow the button press that asked for them.
constexpr float kCameraMoveDelay = 1.2f;
constexpr float kNoVideoNoticeSeconds = 1.5f;
// The amount is also spelled out in the dialog text of payCoinsVideo, so the two have to change
// together.
constexpr int kCoinsVideoReward = 100;
constexpr float kCustomizationFieldOfView = 60;

// An empty reference is skipped, which spares the panel switches below a check of their own.
void show(const sky::Ref<sky::Object>& o, bool on) {
  if (sky::Object* p = o.get()) p->setActive(on);
}
// An empty reference counts as not shown.
bool shown(const sky::Ref<sky::Object>& o) { return o && o->activeSelf(); }

// Passes null through, so lookups can be chained: a button's face first, then the face's own
// child.
sky::Object* childOf(sky::Object* o, int index) { return o ? o->child(index) : nullptr; }
void showChild(sky::Object* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

// One level grid: its progress and current-level keys, its analytics screen
// name, how far its lock check and highlight reach, and the indexes whose
// unlocking opens a mode.
struct MenuManager::GridRow {
  // A pointer to member rather than a list, so one static row serves whichever MenuManager is
  // live; lockGrid and selectInGrid apply it to this.
  std::vector<sky::Ref<sky::Object>> MenuManager::*buttons;
  // The value stored under this key is the highest open index, not a count, so 0 already opens the
  // first level.
  std::string_view progressKey;
  std::string_view currentKey;
  const char* screenName;
  // Classic and timer: indexes above 99 are skipped, and choosing a level
  // highlights exactly one of 0..min(progress, 99). The race grid has no cap
  // and only lights the chosen button.
  bool capped;
  int challengeUnlockAt;    // writes "unlockchallengemode" = 1; -1 never
  int multiplayerUnlockAt;  // writes "unlockultiplayergemode" = 1; -1 never
  // Levels of the mode: a chosen index must be one of 0..levelCount-1, the
  // level run has no level for any other.
  int levelCount;
};

// Progress 9, which is ten open levels, sets the challenge unlock and progress 19 the multiplayer
// unlock. The 100 levels are indexes 0..99.
const MenuManager::GridRow MenuManager::classicGrid_{&MenuManager::levels, keys::LevelComplete, keys::CurrentLvl,
                                                     "levelselectiontl", true, 9, 19, 100};
// Here index 4 is enough for the multiplayer unlock, so either this grid or the classic one can
// grant it first.
const MenuManager::GridRow MenuManager::timerGrid_{&MenuManager::levelsTimer, keys::LevelCompleteTimer,
                                                   keys::CurrentLvlTimer, "levelselectiontimer", true, -1, 4, 100};
// Ten levels, indexes 0..9, and no mode unlocks of its own.
const MenuManager::GridRow MenuManager::raceGrid_{&MenuManager::levelsMultiPlayer, keys::LevelCompleteMultiPlayer,
                                                  keys::CurrentLvlMultiPlayer, "levelselectionmultiplayer", false,
                                                  -1, -1, 10};

namespace {

// Equals levelCount - 1 of the two capped grids, so it has to follow if their 100 levels change.
constexpr int kLastCappedIndex = 99;

}  // namespace

// Wake --------------------------------------------------------------------------

void MenuManager::awake() {
  // The save only supplies the starting value: loading_for_adds and advanceBackCounter change the
  // member alone.
  on_back_Ad_counter = prefs::getInt(keys::on_back_Ad_counter);
  instance = this;
  // The time scale belongs to the engine, so a pause scale set during a level run could otherwise
  // carry over into the menu.
  engine().setTimeScale(1);
  // The mode is static and would otherwise still hold the choice of an earlier menu visit.
  singleModeIntValue = 0;
  setMultiTouch(false);
}

void MenuManager::start() {
  forlense = false;
  menuAds::initMainMenu();
  if (prefs::getInt(keys::splash) != 0) {
    menuAds::hideRect();
  } else {
    // First menu visit since launch: the rectangle banner stays as it is.
    prefs::setInt(keys::splash, 1);
  }
  show(glowsingleplayer, true);
  single_player_mode_selection();
  engine().setTimeScale(1);
  show(store_assets, false);

  // Mode availability, then the locks.
  if (prefs::getInt(keys::LevelCompleteMultiPlayer) == 10) prefs::setInt(keys::LevelCompleteMultiPlayer, 9);
  // Both keys are written before the locks and the buttons read them, so the classic and challenge
  // modes are open from the first visit on.
  prefs::setInt(keys::unlockclassicmode, 1);
  prefs::setInt(keys::unlockchallengemode, 1);
  lockcheck();
  lockcheckTimer();
  lockcheckMultiPlayer();
  if (prefs::getInt(keys::unlockclassicmode) == 1 && classicmode_btnfor_unlock)
    classicmode_btnfor_unlock->interactable = true;
  if (prefs::getInt(keys::unlockchallengemode) == 1) {
    if (challengemode_btnfor_unlock) challengemode_btnfor_unlock->interactable = true;
    show(challengingclickbtn, false);
    show(challengingclickmsg, false);
  }

  // The button is offered only until the policy has been accepted; privacyOpen repeats the test
  // whenever the panel is opened.
  show(accept_button, prefs::getInt(keys::policyAccepted) == 0);
  // Coming back to the menu ends a play that a video opened, so the next level chosen here is not
  // taken for one.
  prefs::setInt(keys::levelfromvideo, 0);
  menuAds::showBanner();
}

// Refresh -------------------------------------------------------------------------

void MenuManager::update() {
  // Read from the save on each update, so a reward paid by payCoinsVideo, or by code outside the
  // menu, appears without any notification.
  const std::string cash = std::to_string(prefs::getInt(keys::TotalCash));
  for (auto& label : TotalCash)
    if (label) label->text = cash;

  // A non-zero value means muted. The two buttons show the present state, and audio is paused as a
  // whole rather than turned down per source.
  const bool muted = prefs::getInt(keys::sound) != 0;
  show(sound_onbtn, !muted);
  show(sound_offbtn, muted);
  sky::Audio::setPaused(muted);

  // 0 marks the buttons, 1 the steering wheel and 2 tilt. Set_controls stores its number as given,
  // so the value read here need not be one of these.
  switch (prefs::getInt(keys::carcontrols)) {
    case 0:
      show(button_select, true);
      show(steering_select, false);
      show(tilt_select, false);
      break;
    case 1:
      show(button_select, false);
      show(steering_select, true);
      show(tilt_select, false);
      break;
    case 2:
      show(button_select, false);
      show(steering_select, false);
      show(tilt_select, true);
      break;
    default:
      break;  // an unknown scheme leaves the marks as they are
  }
  refreshProfile();
}

// Copies the saved avatar, flag and name to the menu's widgets, on each update and once more from
// Set_avatar. The pictures come from the profile's lists, so without a live profile they stay as
// they are; the name needs only the save and is written either way.
void MenuManager::refreshProfile() {
  if (ProfileScript* profile = ProfileScript::instance.get()) {
    // The profile stores only indexes of its own lists; a value from
    // elsewhere is reported once and left unshown.
    const int a = prefs::getInt(keys::Avatar);
    // The saved number indexes a list whose length is set elsewhere. With 12 avatars, 0..11 are
    // accepted, while -1 or 12 goes to the warning and leaves the former picture in place.
    if (a >= 0 && a < static_cast<int>(profile->Avatars.size())) {
      if (Avatar) Avatar->picture = profile->Avatars[static_cast<std::size_t>(a)];
    } else if (warnedAvatar_ != a) {
      // Remembering the rejected value keeps this repeated call from logging the same warning on
      // each update; a different bad value is reported again.
      warnedAvatar_ = a;
      sky::logWarning(describe() + ": stored avatar " + std::to_string(a) + " is not one of the " +
                      std::to_string(profile->Avatars.size()) + " avatars");
    }
    const int f = prefs::getInt(keys::Flag);
    if (f >= 0 && f < static_cast<int>(profile->Flags.size())) {
      if (Flag) Flag->picture = profile->Flags[static_cast<std::size_t>(f)];
    } else if (warnedFlag_ != f) {
      warnedFlag_ = f;
      sky::logWarning(describe() + ": stored flag " + std::to_string(f) + " is not one of the " +
                      std::to_string(profile->Flags.size()) + " flags");
    }
  }
  if (NamePlayer) NamePlayer->text = prefs::getString(keys::Name);
}

// Applies a changed profile at once instead of at the next update, and also rewrites the garage's
// name plates, which update does not touch.
void MenuManager::Set_avatar() {
  refreshProfile();
  garagePlates::showName(engine(), prefs::getString(keys::Name));
}

// Main panel and side panels ----------------------------------------------------

void MenuManager::playGame() {
  show(menu, false);
  show(mode_selection_panel, true);
  menuAds::showBanner();
  analyticsEvents::logMenuPlayClick();
}

// Counts as a back press through advanceBackCounter, so it moves the shared ad counter without
// showing loading_for_ads itself.
void MenuManager::mode_selection_back() {
  show(mode_selection_panel, false);
  show(menu, true);
  advanceBackCounter();
}

void MenuManager::edit_profile() {
  show(ProfilePanel, true);
  show(menu, false);
}

void MenuManager::exit_profile() {
  show(ProfilePanel, false);
  show(menu, true);
}

void MenuManager::setting() {
  show(settings, true);
  show(menu, false);
  menuAds::hideBanner();
  menuAds::showRect();
}

void MenuManager::setting_cross() {
  show(menu, true);
  show(settings, false);
  show(loading_for_ads, true);
}

// The key is a mute flag: sound_on stores 1, which silences the game, and sound_off stores 0.
// Neither touches audio directly; the next update reads the key and applies it.
void MenuManager::sound_on() { prefs::setInt(keys::sound, 1); }
void MenuManager::sound_off() { prefs::setInt(keys::sound, 0); }
void MenuManager::Set_controls(int scheme) { prefs::setInt(keys::carcontrols, scheme); }

void MenuManager::exit() {
  show(menu, false);
  show(exit_panel, true);
}

void MenuManager::exit_press() {
  show(exit_panel, true);
  show(menu, false);
  show(loading_for_ads, true);
}

void MenuManager::no() {
  show(menu, true);
  show(exit_panel, false);
  menuAds::showBanner();
  menuAds::hideRect();
}

void MenuManager::yes() {
  engine().device().quit();
  engine().requestQuit();
}

// One number is drawn and only the button at that index is shown. If the list has no such index,
// all of its buttons end up hidden.
void MenuManager::Set_btns_repeatedly() {
  const int r = engine().random().range(0, 6);
  for (std::size_t i = 0; i < purmotion_btnsexit.size(); ++i) show(purmotion_btnsexit[i], static_cast<int>(i) == r);
}

void MenuManager::privacyOpen() {
  show(accept_button, prefs::getInt(keys::policyAccepted) == 0);
  show(menu, false);
  show(privacy_panel, true);
}

// The stored 1 is what keeps accept_button hidden at later menu starts and panel openings.
void MenuManager::accept_privacy() {
  prefs::setInt(keys::policyAccepted, 1);
  show(menu, true);
  show(privacy_panel, false);
}

void MenuManager::cancel_privacy() {
  show(privacy_panel, false);
  show(menu, true);
}

void MenuManager::achievement_open() {
  show(menu, false);
  show(Achievements_panel, true);
}

void MenuManager::exit_achievement() {
  show(Achievements_panel, false);
  show(menu, true);
  show(loading_for_ads, true);
}

void MenuManager::open_cash_panel() {
  show(cash_panel, true);
  show(coins_select, true);
  show(coins_unselect, false);
  show(challengingclickmsg, false);
  show(multiplayerclickmsg, false);
  show(notEnoughCash, false);
}

void MenuManager::close_cash_panel() {
  show(cash_panel, false);
  show(challengingclickmsg, false);
  show(multiplayerclickmsg, false);
  show(notEnoughCash, false);
}

void MenuManager::watch_video() {
  // The reward may come after this scene is gone (a level run loaded
  // first). The coins are saved state, not the menu's: they are paid then
  // too, without touching the menu.
  menuAds::showRewarded(&MenuManager::payCoinsVideo);
}

void MenuManager::give_cashh() { payCoinsVideo(); }

// Static, so it can serve as a reward callback with no menu alive. The cash is added first and
// does not depend on the dialog, which is skipped when no dialog manager exists.
void MenuManager::payCoinsVideo() {
  prefs::addInt(keys::TotalCash, kCoinsVideoReward);
  if (Rewdialogmanager* toast = Rewdialogmanager::instance.get()) toast->ShowDialog("You Have Got 100 coins");
}

void MenuManager::video_not_avail() {
  show(video_not_available, true);
  // The delayed call finds its target by this string, so renaming hidevideonot means changing the
  // string as well. The same holds for the other delayed calls below.
  invoke("hidevideonot", kNoVideoNoticeSeconds);
}

void MenuManager::hidevideonot() { show(video_not_available, false); }

void MenuManager::loadAd() { show(loading_for_ads, true); }

void MenuManager::Opencrossad() { engine().device().openUrl(menuSettings::moreGamesUrl); }

void MenuManager::all_linksClick(std::string url) { engine().device().openUrl(url); }

// Garage and customization camera moves -----------------------------------------------

void MenuManager::Car_Customization() {
  // The animator goes off here and MyCamera1 comes on only in custom_cam, 1.2 s later, so on this
  // route the two do not have the camera at the same time. The garage buttons disappear at once,
  // which leaves nothing of theirs to press during the wait.
  if (Camera_)
    if (auto* animator = Camera_->getComponent<sky::Animator>()) animator->setEnabled(false);
  show(custom_btn, false);
  show(Store, false);
  invoke("custom_cam", kCameraMoveDelay);
}

// Second half of Car_Customization, run after its delay. The follow script is looked up on the
// camera, but ZoomCam on the menu's own object, so each has to sit in its place to be found; a
// missing one is skipped.
void MenuManager::custom_cam() {
  show(Center_point, true);
  show(costomization_panel, true);
  if (Camera_)
    if (auto* follow = Camera_->getComponent<MyCamera1>()) follow->setEnabled(true);
  if (auto* zoom = object().getComponent<ZoomCam>()) zoom->setEnabled(true);
  show(drag, true);
}

// Takes back what custom_cam switched on, at once, and leaves the garage buttons to menu_camera
// after the delay. The camera's animator stays off until storeback_camera enables it.
void MenuManager::back_Customization() {
  show(Center_point, false);
  if (Camera_) {
    if (auto* follow = Camera_->getComponent<MyCamera1>()) follow->setEnabled(false);
    // Set to a fixed 60 rather than to a remembered value, so the view after customization does
    // not depend on how it was changed there.
    if (auto* camera = Camera_->getComponent<sky::Camera>()) camera->fieldOfView = kCustomizationFieldOfView;
  }
  if (auto* zoom = object().getComponent<ZoomCam>()) zoom->setEnabled(false);
  show(drag, false);
  show(costomization_panel, false);
  invoke("menu_camera", kCameraMoveDelay);
}

void MenuManager::menu_camera() {
  show(custom_btn, true);
  show(Store, true);
}

void MenuManager::store_camera() { show(Store, true); }

void MenuManager::storeback_camera() {
  if (Camera_)
    if (auto* animator = Camera_->getComponent<sky::Animator>()) animator->setEnabled(true);
}

// Mode selection ----------------------------------------------------------------

void MenuManager::single_player_mode_selection() { show(modeselection_select_btn, true); }
void MenuManager::multi_player_mode_selection() { show(modeselection_select_btn, true); }

void MenuManager::showSinglePlayerPanel() {
  show(mode_selection_panel, false);
  show(single_player_modes_panel, true);
}

void MenuManager::single_player_mode_back() {
  show(single_player_modes_panel, false);
  show(mode_selection_panel, true);
}

void MenuManager::multi_player_mode_back() {
  show(mode_selection_panel, true);
  show(multiplayer_level_selection, false);
}

// Accepts 1 (free), 2 (classic) and 3 (timer). Any other number leaves both the earlier choice and
// the select button as they were. Mode 4, the race, is set in Load_level instead.
void MenuManager::single_player_all_modes_btns(int mode) {
  if (mode < 1 || mode > 3) return;
  singleModeIntValue = mode;
  show(singlePlayer_select_btn, true);
}

// Records the mode and leaves the mode list. Modes 2 and 3 lead to multi_single_panel with the
// matching title, from where single_player_click opens the grid; a number outside 1..3 switches no
// panel.
void MenuManager::showLoadingSinglePlayer_selectbtn(int mode) {
  singleModeIntValue = mode;
  if (mode == 2 || mode == 3) {
    show(single_player_modes_panel, false);
    show(multi_single_panel, true);
    show(challenge_txt, mode == 3);
    show(classic_txt, mode == 2);
    show(loading_for_ads, true);
  } else if (mode == 1) {
    // Free mode starts at once: no level, no sky choice, no garage.
    show(single_player_modes_panel, false);
    show(loading, true);
  }
}

// Goes to the sky choice without passing a level grid, so the level is whatever index CurrentLvl
// already holds.
void MenuManager::classic_mode_select() {
  singleModeIntValue = 2;
  show(single_player_modes_panel, false);
  show(day_night_panel, true);
  show(classic_txt, true);
  show(challenge_txt, false);
  show(loading_for_ads, true);
}

// The same short route for the timer mode, whose level is the index held in CurrentLvlTimer.
void MenuManager::challange_mode_select() {
  singleModeIntValue = 3;
  show(single_player_modes_panel, false);
  show(day_night_panel, true);
  show(classic_txt, false);
  show(challenge_txt, true);
  show(loading_for_ads, true);
}

// The rectangle ad comes and goes with the message, so each show call needs its matching hide
// call; the challenging pair below works the same way.
void MenuManager::showMultipLayerMsg() {
  menuAds::showRect();
  show(multiplayerclickmsg, true);
}

void MenuManager::hideMultipLayerMsg() {
  menuAds::hideRect();
  show(multiplayerclickmsg, false);
}

void MenuManager::showchallengingMsg() {
  menuAds::showRect();
  show(challengingclickmsg, true);
}

void MenuManager::hidechallengingMsg() {
  menuAds::hideRect();
  show(challengingclickmsg, false);
}

// Opens the grid of the mode recorded earlier in singleModeIntValue. With a mode other than 2 or 3
// the panel closes and no grid opens.
void MenuManager::single_player_click() {
  show(multi_single_panel, false);
  if (singleModeIntValue == 2) show(level_selection, true);
  else if (singleModeIntValue == 3) show(level_selection_timer, true);
  show(loading_for_ads, true);
}

void MenuManager::single_multi_back() {
  show(multi_single_panel, false);
  show(single_player_modes_panel, true);
  loading_for_adds();
}

// Level grids -----------------------------------------------------------------------

void MenuManager::lockGrid(const GridRow& row) {
  // Works in two passes: every button is first given the locked look, then those up to the saved
  // progress are reopened, so the result does not depend on how the grid looked before. The code
  // relies on child order: child 1 of a button is its face, child 0 of the face is shown only on
  // open levels, and child 2 of the button is hidden in both states.
  const auto& buttons = this->*row.buttons;
  for (const auto& ref : buttons) {
    sky::Object* button = ref.get();
    sky::Object* face = childOf(button, 1);
    if (face)
      if (auto* img = face->getComponent<sky::Image>()) img->picture = unlock_by_video_image;
    showChild(childOf(face, 0), false);
    showChild(childOf(button, 2), false);
    showChild(face, true);
  }
  // Bounded by the grid so that a hostile progress value cannot stall the
  // menu: what lies past the last button (or past 99) has no effect anyway.
  const int size = static_cast<int>(buttons.size());
  // Capped grids count on to at least 99 even with fewer buttons, so that the mode unlocks are
  // still reached. With 5 buttons and progress 12, last is 99 and the loop runs 0..12, passing 9
  // although no button has that index.
  const int last = row.capped ? std::max(kLastCappedIndex, size - 1) : size - 1;
  // The bound is inclusive because progress is an index: 3 opens levels 0, 1, 2 and 3. A negative
  // progress never enters the loop and leaves the whole grid locked.
  for (int i = 0; i <= std::min(prefs::getInt(row.progressKey), last); ++i) {
    if (row.capped && i > kLastCappedIndex) continue;
    if (i == row.multiplayerUnlockAt) prefs::setInt(keys::unlockultiplayergemode, 1);
    if (i == row.challengeUnlockAt) prefs::setInt(keys::unlockchallengemode, 1);
    // Comes after the unlock tests on purpose of order: an index without a button may still open a
    // mode, but must not be used as a subscript.
    if (i >= size) continue;
    sky::Object* button = buttons[static_cast<std::size_t>(i)].get();
    sky::Object* face = childOf(button, 1);
    showChild(face, true);
    showChild(childOf(button, 2), false);
    showChild(childOf(face, 0), true);
    if (face)
      if (auto* img = face->getComponent<sky::Image>()) img->picture = normal_image;
  }
}

void MenuManager::lockcheck() { lockGrid(classicGrid_); }
void MenuManager::lockcheckTimer() { lockGrid(timerGrid_); }
void MenuManager::lockcheckMultiPlayer() { lockGrid(raceGrid_); }

void MenuManager::selectInGrid(const GridRow& row, int index) {
  // Has three outcomes: an index the mode does not have is logged and ignored, a locked one turns
  // into a video offer, and an open one is stored as the current level and passed on to
  // Load_level.
  if (index < 0 || index >= row.levelCount) {
    sky::logWarning(describe() + ": there is no level " + std::to_string(index) + " on the " + row.screenName +
                    " grid (0.." + std::to_string(row.levelCount - 1) + ")");
    return;
  }
  const int progress = prefs::getInt(row.progressKey);
  // An index equal to the progress is still open: with progress 4, level 4 is played and level 5
  // goes to the video.
  if (progress < index) {
    // Locked: offer a one-off play for a rewarded ad. The index is stored
    // before the request so that a reward can never read an older one.
    prefs::setInt(keys::dummylevel, index);
    requestUnlockVideo();
    return;
  }
  // Stored before Load_level moves on, because the later steps do not pass the index along; it
  // exists only under this key.
  prefs::setInt(row.currentKey, index);
  menuAds::logLevelSelection(index, row.screenName);
  const auto& buttons = this->*row.buttons;
  const int size = static_cast<int>(buttons.size());
  if (row.capped) {
    // The smallest of the three limits keeps the subscript inside the list and leaves locked
    // buttons alone. With progress 12, 100 buttons and index 5, buttons 0..12 are visited and only
    // number 5 is lit.
    for (int i = 0; i <= std::min({progress, kLastCappedIndex, size - 1}); ++i)
      showChild(childOf(buttons[static_cast<std::size_t>(i)].get(), 0), i == index);
  } else if (index >= 0 && index < size) {
    showChild(childOf(buttons[static_cast<std::size_t>(index)].get(), 0), true);
  }
  Load_level();
}

void MenuManager::select_level(int index) { selectInGrid(classicGrid_, index); }
void MenuManager::select_level_timer(int index) { selectInGrid(timerGrid_, index); }
void MenuManager::select_level_MultiPlayer(int index) { selectInGrid(raceGrid_, index); }

void MenuManager::requestUnlockVideo() {
  // The callback holds a reference instead of this, since the reward may arrive after the scene
  // has been unloaded and the callback must be able to notice that.
  sky::Ref<MenuManager> self = this;
  // Copied now because the warning is needed exactly when there is no menu left to describe
  // itself.
  const std::string name = describe();
  const bool shownAd = menuAds::showRewarded([self, name] {
    if (MenuManager* m = self.get()) m->after_unlock_lvl();
    // Opening a level needs this menu: once it is gone the reward has
    // nothing to open.
    else sky::logWarning(name + ": the level opened by the video is dropped: the menu closed before the reward came");
  });
  // When no video could be shown the callback does not run, so the notice is the only response to
  // the press.
  if (!shownAd) video_not_avail();
}

void MenuManager::watch_video_for_unlock_lvl() {
  // Refused before the player watches an ad that could open nothing.
  if (unlockableLevel() >= 0) requestUnlockVideo();
}

// Returns the index stored in dummylevel, or -1 after a warning. It is asked before an ad from the
// unlock button and again when the reward arrives, as the save or the visible panel may have
// changed in between. An index of 42 fits the classic grid but is refused while the race grid is
// shown, which has only 0..9.
int MenuManager::unlockableLevel() {
  // "dummylevel" comes from the save: a value its grid does not have opens
  // nothing. The race grid is the one on screen while a race is chosen.
  const GridRow& grid = shown(multiplayer_level_selection) ? raceGrid_ : classicGrid_;
  const int level = prefs::getInt(keys::dummylevel);
  if (level >= 0 && level < grid.levelCount) return level;
  sky::logWarning(describe() + ": the level to open, " + std::to_string(level) + ", is not one of 0.." +
                  std::to_string(grid.levelCount - 1));
  return -1;
}

// Starts the level earned by the video. The index goes into the current-level keys of all three
// modes, so the chosen mode finds it whichever it is. Progress is not changed, so the level
// remains locked on its grid; levelfromvideo marks the play as such until leaveVideoLaunch or the
// next menu start clears it.
void MenuManager::after_unlock_lvl() {
  const int level = unlockableLevel();
  if (level < 0) return;
  prefs::setInt(keys::levelfromvideo, 1);
  prefs::setInt(keys::CurrentLvl, level);
  prefs::setInt(keys::CurrentLvlTimer, level);
  prefs::setInt(keys::CurrentLvlMultiPlayer, level);
  Load_level();
}

void MenuManager::Load_level() {
  // Moves on from the grid once a level is stored. Modes 2 and 3 continue to the sky choice; a
  // visible race grid sets mode 4 and goes straight to its loading object, with no sky choice or
  // garage. In any other state nothing happens.
  if (singleModeIntValue == 2 || singleModeIntValue == 3) {
    show(singleModeIntValue == 2 ? level_selection : level_selection_timer, false);
    show(day_night_panel, true);
    show(loading_for_ads, true);
  } else if (shown(multiplayer_level_selection)) {
    singleModeIntValue = 4;
    // The pictures are taken from the menu's own widgets instead of being looked up again by saved
    // index, so the range check in refreshProfile covers them too. Each target is optional.
    if (ProfileScript* profile = ProfileScript::instance.get()) {
      if (profile->PlayerAvatarOnMP && Avatar) profile->PlayerAvatarOnMP->picture = Avatar->picture;
      if (profile->FlagOnMP && Flag) profile->FlagOnMP->picture = Flag->picture;
      if (profile->PlayerNameOnMP) profile->PlayerNameOnMP->text = prefs::getString(keys::Name);
    }
    show(multiplayer_level_selection, false);
    show(loadingMultiPlayer, true);
  }
}

void MenuManager::levels_back() {
  // A pending video play is given up before the panels change. Below, the timer grid is the one
  // closed whenever the classic grid is not showing.
  leaveVideoLaunch();
  loading_for_adds();
  show(multi_single_panel, true);
  if (shown(level_selection)) show(level_selection, false);
  else show(level_selection_timer, false);
}

// A level opened by a video is played only on the way the video opened it:
// the sky choice, the garage and the launch. Going back to a grid gives it
// up, so the next level chosen there is an ordinary play that earns
// progress. The video wrote its index into every current-level key; those
// go back to the furthest open level of their grid, so that the direct
// route (mode button, sky, garage) cannot play the locked level as an
// ordinary one either. The garage back only returns to the sky choice,
// which still leads on to the video's level, so it keeps the play.
void MenuManager::leaveVideoLaunch() {
  // Without a video play the current-level keys are the player's own choices and have to survive a
  // step back.
  if (prefs::getInt(keys::levelfromvideo) == 0) return;
  prefs::setInt(keys::levelfromvideo, 0);
  for (const GridRow* row : {&classicGrid_, &timerGrid_, &raceGrid_}) {
    // With progress 3, a current level of 7 falls back to 3, while a current level of 2 is already
    // open and stays. A negative progress counts as 0, and the result is held to the grid's last
    // level, so a race current of 20 with progress 15 becomes 9.
    const int progress = std::max(prefs::getInt(row->progressKey), 0);
    if (prefs::getInt(row->currentKey) > progress)
      prefs::setInt(row->currentKey, std::min(progress, row->levelCount - 1));
  }
}

// Sky choice, garage and launch ---------------------------------------------------

void MenuManager::select_day_and_night(int sky) {
  // Multi-touch is switched on for the garage; store_back turns it off again, and so does the next
  // awake of a menu.
  setMultiTouch(true);
  prefs::setInt(keys::DayAndNight, sky);
  show(day_night_panel, false);
  show(Store, true);
  show(store_assets, true);
  store_work();
}

void MenuManager::store_work() {
  // Both objects are activated before the rig's instance is asked for, so that a rig which
  // registers itself on waking can be found. Without an instance the call to play_button is
  // skipped.
  show(camerasystem, true);
  show(center_point, true);
  if (Camera_system* rig = Camera_system::instance.get()) rig->play_button();
}

void MenuManager::day_night_back() {
  // Done before the grid reappears, so a level picked there next is stored and played as an
  // ordinary one. The press itself only advances the counter and shows no ad object.
  leaveVideoLaunch();
  show(day_night_panel, false);
  if (singleModeIntValue == 2) show(level_selection, true);
  else if (singleModeIntValue == 3) show(level_selection_timer, true);
  advanceBackCounter();
}

void MenuManager::store_back() {
  setMultiTouch(false);
  show(Store, false);
  show(store_assets, false);
  show(day_night_panel, true);
  loading_for_adds();
}

void MenuManager::after_car_selection() {
  // The last step in the menu: the loading object replaces the garage, the ads are exchanged, and
  // forlense is set. The garage's camera objects and assets are destroyed rather than hidden, so
  // nothing after this may expect to return to the garage.
  show(Store, false);
  show(loading, true);
  loading_ads_levels();
  forlense = true;
  for (sky::Object* o : {cameraSystemObj.get(), cameraCenterPointObj.get(), store_assets.get()})
    if (o) engine().destroy(o);
}

void MenuManager::loading_ads_levels() {
  // First step of the ad exchange during loading: the banner goes, the rectangle is shown, and two
  // seconds later ads_destroy replaces it with a newly requested one.
  menuAds::destroyBanner();
  menuAds::showRect();
  invoke("ads_destroy", 2);
}

// Drops the rectangle on show, requests new ads, and then polls with showarectangle, first after
// 0.25 s and then every 0.1 s, because the new rectangle can be shown only once it has loaded.
void MenuManager::ads_destroy() {
  menuAds::destroyRect();
  menuAds::requestRect();
  menuAds::requestBanner();
  invokeRepeating("showarectangle", 0.25f, 0.1f);
}

// One polling step. It returns until the load flag is up, then clears the flag so that one load
// leads to one show, and cancels its own repetition; without the cancel it would go on polling and
// show a later load too.
void MenuManager::showarectangle() {
  if (!RectBanner_AdManager::isRectBannerAdLoaded_Splash) return;
  RectBanner_AdManager::isRectBannerAdLoaded_Splash = false;
  menuAds::showRect();
  cancelInvoke("showarectangle");
}

// Back-press ad step ----------------------------------------------------------------

void MenuManager::loading_for_adds() {
  // Starting from 0, one back press raises the counter to 1 and the next resets it and shows
  // loading_for_ads, so the ad object appears on every second press that comes through here.
  // Saturating addition keeps a huge saved value from overflowing.
  if (on_back_Ad_counter == 1) {
    on_back_Ad_counter = 0;
    show(loading_for_ads, true);
  } else {
    on_back_Ad_counter = prefs::saturatingAdd(on_back_Ad_counter, 1);
  }
}

// Steps the same counter without showing the ad object. A press here while it stands at 1
// therefore uses up the turn, and the next loading_for_adds only counts again.
void MenuManager::advanceBackCounter() {
  if (on_back_Ad_counter == 1) on_back_Ad_counter = 0;
  else on_back_Ad_counter = prefs::saturatingAdd(on_back_Ad_counter, 1);
}

// Changes the engine's input object and not a member of the menu, which is why awake and
// store_back switch it off explicitly.
void MenuManager::setMultiTouch(bool on) { sky::Input::of(engine()).multiTouchEnabled = on; }

// Operations and fields are registered under these strings for lookup by name, the way
// GarageNamePlates reaches the garage's list. Such a lookup matches the string and not the C++
// identifier, so a renamed member should keep its string unless its users change too.
SKY_BIND(MenuManager) {
  b.staticField("singleModeIntValue", &MenuManager::singleModeIntValue);
  b.staticField("forlense", &MenuManager::forlense);
  b.staticField("instance", &MenuManager::instance);

  b.op("playGame", &MenuManager::playGame);
  b.op("mode_selection_back", &MenuManager::mode_selection_back);
  b.op("edit_profile", &MenuManager::edit_profile);
  b.op("exit_profile", &MenuManager::exit_profile);
  b.op("setting", &MenuManager::setting);
  b.op("setting_cross", &MenuManager::setting_cross);
  b.op("sound_on", &MenuManager::sound_on);
  b.op("sound_off", &MenuManager::sound_off);
  b.op("Set_controls", &MenuManager::Set_controls);
  b.op("exit", &MenuManager::exit);
  b.op("exit_press", &MenuManager::exit_press);
  b.op("no", &MenuManager::no);
  b.op("yes", &MenuManager::yes);
  b.op("Set_btns_repeatedly", &MenuManager::Set_btns_repeatedly);
  b.op("privacyOpen", &MenuManager::privacyOpen);
  b.op("accept_privacy", &MenuManager::accept_privacy);
  b.op("cancel_privacy", &MenuManager::cancel_privacy);
  b.op("achievement_open", &MenuManager::achievement_open);
  b.op("exit_achievement", &MenuManager::exit_achievement);
  b.op("open_cash_panel", &MenuManager::open_cash_panel);
  b.op("close_cash_panel", &MenuManager::close_cash_panel);
  b.op("watch_video", &MenuManager::watch_video);
  b.op("give_cashh", &MenuManager::give_cashh);
  b.op("video_not_avail", &MenuManager::video_not_avail);
  b.op("hidevideonot", &MenuManager::hidevideonot);
  b.op("loadAd", &MenuManager::loadAd);
  b.op("Opencrossad", &MenuManager::Opencrossad);
  b.op("all_linksClick", &MenuManager::all_linksClick);
  b.op("Set_avatar", &MenuManager::Set_avatar);
  b.op("Car_Customization", &MenuManager::Car_Customization);
  b.op("custom_cam", &MenuManager::custom_cam);
  b.op("back_Customization", &MenuManager::back_Customization);
  b.op("menu_camera", &MenuManager::menu_camera);
  b.op("store_camera", &MenuManager::store_camera);
  b.op("storeback_camera", &MenuManager::storeback_camera);
  b.op("single_player_mode_selection", &MenuManager::single_player_mode_selection);
  b.op("multi_player_mode_selection", &MenuManager::multi_player_mode_selection);
  b.op("showSinglePlayerPanel", &MenuManager::showSinglePlayerPanel);
  b.op("single_player_mode_back", &MenuManager::single_player_mode_back);
  b.op("multi_player_mode_back", &MenuManager::multi_player_mode_back);
  b.op("single_player_all_modes_btns", &MenuManager::single_player_all_modes_btns);
  b.op("showLoadingSinglePlayer_selectbtn", &MenuManager::showLoadingSinglePlayer_selectbtn);
  b.op("classic_mode_select", &MenuManager::classic_mode_select);
  b.op("challange_mode_select", &MenuManager::challange_mode_select);
  b.op("showMultipLayerMsg", &MenuManager::showMultipLayerMsg);
  b.op("hideMultipLayerMsg", &MenuManager::hideMultipLayerMsg);
  b.op("showchallengingMsg", &MenuManager::showchallengingMsg);
  b.op("hidechallengingMsg", &MenuManager::hidechallengingMsg);
  b.op("single_player_click", &MenuManager::single_player_click);
  b.op("single_multi_back", &MenuManager::single_multi_back);
  b.op("select_level", &MenuManager::select_level);
  b.op("select_level_timer", &MenuManager::select_level_timer);
  b.op("select_level_MultiPlayer", &MenuManager::select_level_MultiPlayer);
  b.op("watch_video_for_unlock_lvl", &MenuManager::watch_video_for_unlock_lvl);
  b.op("levels_back", &MenuManager::levels_back);
  b.op("select_day_and_night", &MenuManager::select_day_and_night);
  b.op("day_night_back", &MenuManager::day_night_back);
  b.op("store_back", &MenuManager::store_back);
  b.op("after_car_selection", &MenuManager::after_car_selection);
  b.op("lockcheck", &MenuManager::lockcheck);
  b.op("lockcheckTimer", &MenuManager::lockcheckTimer);
  b.op("lockcheckMultiPlayer", &MenuManager::lockcheckMultiPlayer);
  b.op("Load_level", &MenuManager::Load_level);
  b.op("after_unlock_lvl", &MenuManager::after_unlock_lvl);
  b.op("loading_for_adds", &MenuManager::loading_for_adds);
  b.op("store_work", &MenuManager::store_work);
  b.op("loading_ads_levels", &MenuManager::loading_ads_levels);
  b.op("ads_destroy", &MenuManager::ads_destroy);
  b.op("showarectangle", &MenuManager::showarectangle);

  b.field("menu", &MenuManager::menu);
  b.field("mode_selection_panel", &MenuManager::mode_selection_panel);
  b.field("ProfilePanel", &MenuManager::ProfilePanel);
  b.field("settings", &MenuManager::settings);
  b.field("sound_onbtn", &MenuManager::sound_onbtn);
  b.field("sound_offbtn", &MenuManager::sound_offbtn);
  b.field("button_select", &MenuManager::button_select);
  b.field("steering_select", &MenuManager::steering_select);
  b.field("tilt_select", &MenuManager::tilt_select);
  b.field("exit_panel", &MenuManager::exit_panel);
  b.field("purmotion_btnsexit", &MenuManager::purmotion_btnsexit);
  b.field("privacy_panel", &MenuManager::privacy_panel);
  b.field("accept_button", &MenuManager::accept_button);
  b.field("Achievements_panel", &MenuManager::Achievements_panel);
  b.field("cash_panel", &MenuManager::cash_panel);
  b.field("coins_select", &MenuManager::coins_select);
  b.field("coins_unselect", &MenuManager::coins_unselect);
  b.field("notEnoughCash", &MenuManager::notEnoughCash);
  b.field("multiplayerclickmsg", &MenuManager::multiplayerclickmsg);
  b.field("challengingclickmsg", &MenuManager::challengingclickmsg);
  b.field("video_not_available", &MenuManager::video_not_available);
  b.field("TotalCash", &MenuManager::TotalCash);
  b.field("Avatar", &MenuManager::Avatar);
  b.field("Flag", &MenuManager::Flag);
  b.field("NamePlayer", &MenuManager::NamePlayer);
  b.field("Camera_", &MenuManager::Camera_);
  b.field("Center_point", &MenuManager::Center_point);
  b.field("drag", &MenuManager::drag);
  b.field("custom_btn", &MenuManager::custom_btn);
  b.field("Store", &MenuManager::Store);
  b.field("store_assets", &MenuManager::store_assets);
  b.field("costomization_panel", &MenuManager::costomization_panel);
  b.field("loading_for_ads", &MenuManager::loading_for_ads);
  b.field("on_back_Ad_counter", &MenuManager::on_back_Ad_counter);
  b.field("glowsingleplayer", &MenuManager::glowsingleplayer);
  b.field("modeselection_select_btn", &MenuManager::modeselection_select_btn);
  b.field("single_player_modes_panel", &MenuManager::single_player_modes_panel);
  b.field("singlePlayer_select_btn", &MenuManager::singlePlayer_select_btn);
  b.field("classicmode_btnfor_unlock", &MenuManager::classicmode_btnfor_unlock);
  b.field("challengemode_btnfor_unlock", &MenuManager::challengemode_btnfor_unlock);
  b.field("challengingclickbtn", &MenuManager::challengingclickbtn);
  b.field("multiplayerclickbtn", &MenuManager::multiplayerclickbtn);
  b.field("multi_single_panel", &MenuManager::multi_single_panel);
  b.field("classic_txt", &MenuManager::classic_txt);
  b.field("challenge_txt", &MenuManager::challenge_txt);
  b.field("level_selection", &MenuManager::level_selection);
  b.field("level_selection_timer", &MenuManager::level_selection_timer);
  b.field("multiplayer_level_selection", &MenuManager::multiplayer_level_selection);
  b.field("day_night_panel", &MenuManager::day_night_panel);
  b.field("camerasystem", &MenuManager::camerasystem);
  b.field("center_point", &MenuManager::center_point);
  b.field("cameraSystemObj", &MenuManager::cameraSystemObj);
  b.field("cameraCenterPointObj", &MenuManager::cameraCenterPointObj);
  b.field("loading", &MenuManager::loading);
  b.field("loadingMultiPlayer", &MenuManager::loadingMultiPlayer);
  b.field("levels", &MenuManager::levels);
  b.field("levelsTimer", &MenuManager::levelsTimer);
  b.field("levelsMultiPlayer", &MenuManager::levelsMultiPlayer);
  b.field("normal_image", &MenuManager::normal_image);
  b.field("unlock_by_video_image", &MenuManager::unlock_by_video_image);
}
