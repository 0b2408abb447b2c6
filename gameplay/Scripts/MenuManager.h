#pragma once
// Controller of the "MainMenu" scene: the main panel and its side panels
// (profile entry, settings, exit dialog, privacy, achievements, coins), the
// play flow from the mode choice to a level run (mode code, the three level
// grids and their locks, the rewarded one-off unlock, the sky choice, the
// garage entry and the launch), the back-press ad step, the customization
// camera moves and the per-frame refresh of the menu's labels.
//
// Panels are plain scene objects switched with their active flag; each
// operation names the panels it hides and shows (there is no navigation
// stack). Every reference may be missing: an operation then skips that step.
//
// Every entry into the scene wakes and starts it again, so the player lands
// on the main panel with no mode chosen (mode code 0) and "levelfromvideo" 0.
//
// Tunables (fixed): the customization camera moves wait 1.2 s, the "no
// video" notice shows 1.5 s, the coins video pays 100; the launch from the
// garage swaps the banners 2 s after the loading screen shows and then polls
// for the rectangle banner every 0.1 s from 0.25 s on.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MenuManager : public sky::Component {
 public:
  // Process-wide: they survive scene loads.
  // Mode code: 0 none chosen, 1 free mode, 2 classic, 3 timer, 4 race.
  static inline int singleModeIntValue = 0;
  // Set when a run is launched from the garage, cleared at every menu start.
  static inline bool forlense = false;
  static inline sky::Ref<MenuManager> instance;

  // Main panel and side panels.
  sky::Ref<sky::Object> menu;
  sky::Ref<sky::Object> mode_selection_panel;
  sky::Ref<sky::Object> ProfilePanel;
  sky::Ref<sky::Object> settings;
  sky::Ref<sky::Object> sound_onbtn, sound_offbtn;
  sky::Ref<sky::Object> button_select, steering_select, tilt_select;
  sky::Ref<sky::Object> exit_panel;
  std::vector<sky::Ref<sky::Object>> purmotion_btnsexit;
  sky::Ref<sky::Object> privacy_panel, accept_button;
  sky::Ref<sky::Object> Achievements_panel;
  sky::Ref<sky::Object> cash_panel, coins_select, coins_unselect;
  sky::Ref<sky::Object> notEnoughCash, multiplayerclickmsg, challengingclickmsg;
  sky::Ref<sky::Object> video_not_available;
  std::vector<sky::Ref<sky::Text>> TotalCash;
  sky::Ref<sky::Image> Avatar, Flag;
  sky::Ref<sky::Text> NamePlayer;

  // Garage and customization view.
  sky::Ref<sky::Object> Camera_;
  sky::Ref<sky::Object> Center_point;
  sky::Ref<sky::Object> drag;
  sky::Ref<sky::Object> custom_btn;
  sky::Ref<sky::Object> Store, store_assets;
  sky::Ref<sky::Object> costomization_panel;
  sky::Ref<sky::Object> loading_for_ads;
  int on_back_Ad_counter = 0;

  // Play flow.
  sky::Ref<sky::Object> glowsingleplayer;
  sky::Ref<sky::Object> modeselection_select_btn;
  sky::Ref<sky::Object> single_player_modes_panel;
  sky::Ref<sky::Object> singlePlayer_select_btn;
  sky::Ref<sky::Button> classicmode_btnfor_unlock, challengemode_btnfor_unlock;
  sky::Ref<sky::Object> challengingclickbtn, multiplayerclickbtn;
  sky::Ref<sky::Object> multi_single_panel, classic_txt, challenge_txt;
  sky::Ref<sky::Object> level_selection, level_selection_timer, multiplayer_level_selection;
  sky::Ref<sky::Object> day_night_panel;
  sky::Ref<sky::Object> camerasystem, center_point, cameraSystemObj, cameraCenterPointObj;
  sky::Ref<sky::Object> loading;
  sky::Ref<sky::Object> loadingMultiPlayer;
  // Level buttons; the position is the level index. Children of a button:
  // 0 selection highlight, 1 face (an image with its own first child), 2
  // spare marker.
  std::vector<sky::Ref<sky::Object>> levels, levelsTimer, levelsMultiPlayer;
  std::string normal_image, unlock_by_video_image;  // pictures of the face

  // Main panel and side panels.
  void playGame();
  void mode_selection_back();
  void edit_profile();
  void exit_profile();
  void setting();
  void setting_cross();
  void sound_on();
  void sound_off();
  void Set_controls(int scheme);
  void exit();
  void exit_press();
  void no();
  void yes();
  void Set_btns_repeatedly();
  void privacyOpen();
  void accept_privacy();
  void cancel_privacy();
  void achievement_open();
  void exit_achievement();
  void open_cash_panel();
  void close_cash_panel();
  void watch_video();
  void give_cashh();
  // The coins video's reward: saved cash and the toast of whichever scene
  // is up; it needs no menu.
  static void payCoinsVideo();
  void video_not_avail();
  void hidevideonot();
  void loadAd();
  void Opencrossad();
  void all_linksClick(std::string url);
  void Set_avatar();

  // Garage and customization camera moves.
  void Car_Customization();
  void custom_cam();
  void back_Customization();
  void menu_camera();
  void store_camera();
  void storeback_camera();

  // Play flow.
  void single_player_mode_selection();
  void multi_player_mode_selection();
  void showSinglePlayerPanel();
  void single_player_mode_back();
  void multi_player_mode_back();
  void single_player_all_modes_btns(int mode);
  void showLoadingSinglePlayer_selectbtn(int mode);
  void classic_mode_select();
  void challange_mode_select();
  void showMultipLayerMsg();
  void hideMultipLayerMsg();
  void showchallengingMsg();
  void hidechallengingMsg();
  void single_player_click();
  void single_multi_back();
  void select_level(int index);
  void select_level_timer(int index);
  void select_level_MultiPlayer(int index);
  void watch_video_for_unlock_lvl();
  void levels_back();
  void select_day_and_night(int sky);
  void day_night_back();
  void store_back();
  void after_car_selection();
  void lockcheck();
  void lockcheckTimer();
  void lockcheckMultiPlayer();
  void Load_level();
  void after_unlock_lvl();
  void loading_for_adds();
  void store_work();
  void loading_ads_levels();
  void ads_destroy();
  void showarectangle();

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  struct GridRow;
  static const GridRow classicGrid_, timerGrid_, raceGrid_;
  void lockGrid(const GridRow& row);
  void selectInGrid(const GridRow& row, int index);
  void refreshProfile();
  // The back-press counter without the overlay (1 becomes 0, else +1).
  void advanceBackCounter();
  void requestUnlockVideo();
  // The saved "dummylevel" when its grid has it, else -1 (with a message).
  int unlockableLevel();
  // Backing out to a level grid ends a one-off play opened by a video.
  void leaveVideoLaunch();
  void setMultiTouch(bool on);

  int warnedAvatar_ = -1;
  int warnedFlag_ = -1;
};
