// The menu controller on the real "MainMenu" scene: start-up, the locks of
// the three grids, the per-frame refresh, level choice and the rewarded
// one-off unlock, the back-press ad step, the navigation of every panel and
// the routes to a level run.
#include <algorithm>
#include <climits>
#include <functional>

#include "MenuRig.h"
#include "Scripts/MyCamera1.h"
#include "Scripts/ZoomCam.h"
#include "ads/RectBanner_AdManager.h"
#include "ads/RewardedInterstitial_AdManager.h"
#include "ads/Rewarded_AdManager.h"
#include "garage/store_final.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

using namespace sky;
using namespace menu_test;

namespace {

using Panel = Ref<Object> MenuManager::*;

// Counts the buttons whose face, child 1, carries the open picture. It says how many are open, not
// which ones.
int openCount(const std::vector<Ref<Object>>& grid, const std::string& normal) {
  int n = 0;
  for (const auto& b : grid) n += b->child(1)->getComponent<Image>()->picture == normal ? 1 : 0;
  return n;
}

}  // namespace

class MenuFlow : public MenuRig {};

// The three progress keys are read when the menu starts, so they are stored before openMenu. The
// grids are judged by what their buttons show, and the lock checks are then run once more by hand
// to see which mode flags they write on their own.
TEST_F(MenuFlow, LocksFollowTheProgressKeysAndOpenTheModes) {
  struct Case {
    int classic, timer, race;
    int openClassic, openTimer, openRace;
    int challengeFlag, multiplayerFlag;  // written by the lock checks alone
  };
  // Progress n opens the levels 0 to n, cut to the size of the grid: 8 opens 9 buttons, 99 and 100
  // both open all 100, and -1 opens none. The challenge flag appears at classic progress 9 but not
  // at 8. The multiplayer flag appears with classic 19 or timer 4, not with classic 9 or timer 3.
  const Case cases[] = {
      {0, 0, 0, 1, 1, 1, 0, 0},
      {8, 3, 0, 9, 4, 1, 0, 0},
      {9, 0, 0, 10, 1, 1, 1, 0},
      {19, 0, 0, 20, 1, 1, 1, 1},
      {0, 4, 0, 1, 5, 1, 0, 1},
      {99, 99, 9, 100, 100, 10, 1, 1},
      {100, 100, 10, 100, 100, 10, 1, 1},      // 10 races won: rewritten as 9
      {INT_MAX, INT_MAX, INT_MAX, 100, 100, 10, 1, 1},  // beyond every grid: no stall, no overrun
      {-1, 0, 0, 0, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "progress " << c.classic << "/" << c.timer << "/" << c.race);
    store.setInt(keys::LevelComplete, c.classic);
    store.setInt(keys::LevelCompleteTimer, c.timer);
    store.setInt(keys::LevelCompleteMultiPlayer, c.race);
    openMenu();
    MenuManager& m = menu();
    EXPECT_EQ(openCount(m.levels, m.normal_image), c.openClassic);
    EXPECT_EQ(openCount(m.levelsTimer, m.normal_image), c.openTimer);
    EXPECT_EQ(openCount(m.levelsMultiPlayer, m.normal_image), c.openRace);
    EXPECT_EQ(store.getInt(keys::unlockclassicmode), 1) << "written at every start";
    EXPECT_EQ(store.getInt(keys::unlockchallengemode), 1) << "written at every start";
    // The race grid has ten levels, so 9 is the last index. A stored 10 is written back to the
    // save as 9, not merely treated as 9 while drawing the grid.
    if (c.race == 10) {
      EXPECT_EQ(store.getInt(keys::LevelCompleteMultiPlayer), 9);
    }
    // A locked button shows the video face without its number; the spare
    // marker is hidden on every button; an open one shows its number.
    for (const auto* grid : {&m.levels, &m.levelsTimer, &m.levelsMultiPlayer})
      for (const auto& b : *grid) {
        const bool open = b->child(1)->getComponent<Image>()->picture == m.normal_image;
        EXPECT_EQ(b->child(1)->child(0)->activeSelf(), open);
        EXPECT_TRUE(b->child(1)->activeSelf());
        EXPECT_FALSE(b->child(2)->activeSelf());
      }
    // The mode flags the lock checks write themselves.
    store.setInt(keys::unlockchallengemode, 0);
    store.setInt(keys::unlockultiplayergemode, 0);
    m.lockcheck();
    m.lockcheckTimer();
    m.lockcheckMultiPlayer();
    EXPECT_EQ(store.getInt(keys::unlockchallengemode), c.challengeFlag);
    EXPECT_EQ(store.getInt(keys::unlockultiplayergemode), c.multiplayerFlag);
  }
}

// The stale values imitate a return from a run: a level opened by video, mode 3 and a raised
// static flag. Opening the menu must clear all three, or the next run would inherit them.
TEST_F(MenuFlow, StartOpensTheModesAndResetsTheRunKeys) {
  store.setInt(keys::levelfromvideo, 1);
  MenuManager::singleModeIntValue = 3;
  MenuManager::forlense = true;
  openMenu();
  MenuManager& m = menu();
  EXPECT_EQ(MenuManager::singleModeIntValue, 0);
  EXPECT_FALSE(MenuManager::forlense);
  EXPECT_EQ(store.getInt(keys::levelfromvideo), 0);
  EXPECT_TRUE(m.classicmode_btnfor_unlock->interactable);
  EXPECT_TRUE(m.challengemode_btnfor_unlock->interactable);
  EXPECT_FALSE(shown(m.challengingclickbtn));
  EXPECT_TRUE(shown(m.glowsingleplayer));
  EXPECT_TRUE(shown(m.modeselection_select_btn)) << "single player is pre-selected";
  EXPECT_FALSE(shown(m.store_assets));
  EXPECT_TRUE(shown(m.menu));
  EXPECT_FALSE(input().multiTouchEnabled);
  EXPECT_EQ(engine->time().timeScale, 1.0f);
}

// The splash key tells the first menu visit (0) from later ones (1). The rectangle banner is
// brought up in another scene first, because the question is whether the menu's start takes down a
// banner that is already showing.
TEST_F(MenuFlow, FirstVisitAfterLaunchLeavesTheRectangleBannerUp) {
  for (int splash : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "splash " << splash);
    resetGameStatics();
    store.setInt(keys::splash, splash);
    engine->loadSceneNow("AdsOnly");
    runFor(3);
    // Requesting and showing are separate steps: the second between them gives the ad time to
    // load, and the assertion that follows makes sure the menu really starts with the banner up.
    RectBanner_AdManager::Instance->RequestRectBannerAd();
    runFor(1);
    RectBanner_AdManager::Instance->ShowRectBannerAd();
    ASSERT_TRUE(bannerVisible(AdFormat::MediumRectangle));
    ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
    frames(1);
    // Written by the visit itself, so the value is 1 in both cases and the next start counts as a
    // later one.
    EXPECT_EQ(store.getInt(keys::splash), 1);
    EXPECT_EQ(bannerVisible(AdFormat::MediumRectangle), splash == 0);
    EXPECT_TRUE(bannerVisible(AdFormat::Banner));
  }
}

// The settings are applied by the per-frame refresh from the save, not by the control that changes
// them. The test therefore writes a key, or calls a method that does, and runs one frame before it
// looks.
TEST_F(MenuFlow, RefreshShowsTheSavedSettingsEveryFrame) {
  openMenu();
  MenuManager& m = menu();
  // For this key 1 means muted: after one frame the audio is paused and the off button shows.
  store.setInt(keys::sound, 1);
  frames(1);
  EXPECT_TRUE(Audio::paused());
  EXPECT_TRUE(shown(m.sound_offbtn));
  EXPECT_FALSE(shown(m.sound_onbtn));
  Audio::setPaused(false);  // something else resumes: the next frame pauses again
  frames(1);
  EXPECT_TRUE(Audio::paused());
  // Despite its name this call leaves the sound playing, with the on button showing.
  m.sound_off();
  frames(1);
  EXPECT_FALSE(Audio::paused());
  EXPECT_TRUE(shown(m.sound_onbtn));

  struct Case {
    int scheme;
    bool buttons, steering, tilt;
  };
  // 5 is no scheme: the marks stay as the 2 before it left them.
  for (const Case& c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true},
                        Case{5, false, false, true}}) {
    SCOPED_TRACE(testing::Message() << "carcontrols " << c.scheme);
    // Stores the scheme number as given, even 5. Only the marks ignore a number they do not know.
    m.Set_controls(c.scheme);
    frames(1);
    EXPECT_EQ(store.getInt(keys::carcontrols), c.scheme);
    EXPECT_EQ(shown(m.button_select), c.buttons);
    EXPECT_EQ(shown(m.steering_select), c.steering);
    EXPECT_EQ(shown(m.tilt_select), c.tilt);
  }

  store.setInt(keys::Avatar, 3);
  store.setInt(keys::Flag, 5);
  store.setString(keys::Name, "Ace");
  store.setInt(keys::TotalCash, 250);
  frames(1);
  EXPECT_EQ(m.Avatar->picture, profile().Avatars[3]);
  EXPECT_EQ(m.Flag->picture, profile().Flags[5]);
  EXPECT_EQ(m.NamePlayer->text, "Ace");
  EXPECT_EQ(m.TotalCash[0]->text, "250");
  // A stored index that is not one of the profile's: reported, nothing shown.
  testing_support::LogCapture logs;
  // An index outside the profile's list keeps the picture of the last good one, here avatar 3, and
  // logs the bad value. Several frames run because the refresh meets the same bad index again in
  // each of them.
  store.setInt(keys::Avatar, 99);
  frames(3);
  EXPECT_EQ(m.Avatar->picture, profile().Avatars[3]);
  EXPECT_TRUE(logs.contains("stored avatar 99"));
}

// The balance starts at 40 so that a payment is seen as an addition: 140 when the video is watched
// to the end, 40 otherwise. The offline case queues an earned outcome as well, so the connection
// alone is what keeps the coins back.
TEST_F(MenuFlow, CoinsVideoPaysOneHundredOnlyWhenEarned) {
  struct Case {
    const char* what;
    ShowOutcome outcome;
    bool offline;
    int paid;
  };
  for (const Case& c : {Case{"watched", ShowOutcome::Earn, false, 100}, Case{"closed early", ShowOutcome::Close, false, 0},
                        Case{"offline", ShowOutcome::Earn, true, 0}}) {
    SCOPED_TRACE(c.what);
    resetGameStatics();
    store.setInt(keys::TotalCash, 40);
    openMenu(true);
    // The connection is cut after the menu has opened with its ads, so the video is refused when
    // it is asked for and not because the ads never came up.
    if (c.offline) device.setReachability(Reachability::NotReachable);
    sdk().headlessViewer().queueOutcome(c.outcome);
    menu().open_cash_panel();
    menu().watch_video();
    runFor(2);
    // One more frame after the payout, since the cash text follows the save only through the
    // refresh.
    frames(1);
    EXPECT_EQ(store.getInt(keys::TotalCash), 40 + c.paid);
    EXPECT_EQ(menu().TotalCash[0]->text, std::to_string(40 + c.paid));
    device.setReachability(Reachability::ViaLocalArea);
  }
}

TEST_F(MenuFlow, ARewardWhoseSceneIsGoneStillPaysCoinsAndDropsTheRest) {
  // The player earns the reward, but another scene has loaded before it
  // arrives. Coins are saved state and are paid; a level or a car play
  // needs the menu that asked for it and is dropped with a message.
  struct Case {
    const char* what;
    const char* from;
    std::function<void()> ask;
    const char* next;
    int cash;
    const char* dropped;  // null: nothing is dropped
  };
  // The coins video adds 100 to the 40 in the save, giving 140 in whichever scene it was asked
  // for. A won run with a score of 300 pays it twice: 40 + 600 = 640. The level and car rows
  // expect the balance to stay at 40 and name the message that is logged.
  const Case cases[] = {
      {"coins video of the menu", "MainMenu", [this] { menu().watch_video(); }, "GamePlay", 140, nullptr},
      {"coins video of a run", "GamePlay", [] { GameManager::instance->watch_video(); }, "MainMenu", 140, nullptr},
      {"the doubled reward of a won run", "GamePlay",
       [] {
         GameManager::instance->lvlscore = 300;
         GameManager::instance->cashDouble();
       },
       "MainMenu", 640, nullptr},
      {"a locked level", "MainMenu",
       [this] {
         menu().showLoadingSinglePlayer_selectbtn(2);
         menu().single_player_click();
         menu().select_level(7);
       },
       "GamePlay", 40, "the level opened by the video is dropped"},
      {"a car not owned", "MainMenu", [] { store_final::instance->watch_video_for_unlock_car(); }, "GamePlay", 40,
       "the car play earned by the video is dropped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetGameStatics();
    store.setInt(keys::TotalCash, 40);
    store.setInt(keys::levelfromvideo, 0);
    openMenu(true);
    if (std::string(c.from) != "MainMenu") {
      // Set after the menu has opened, because its start puts the mode back to 0. The run would
      // otherwise load without the classic mode.
      MenuManager::singleModeIntValue = 2;
      ASSERT_TRUE(engine->loadSceneNow(c.from));
      frames(1);
    }
    testing_support::LogCapture logs;
    sdk().headlessViewer().queueOutcome(ShowOutcome::Earn);
    c.ask();
    // Two frames are enough for the ad to be on screen but not for it to finish. The next scene is
    // then loaded underneath it, and the following 3 s let the reward arrive there.
    frames(2);
    ASSERT_TRUE(sdk().ads().presentedAd()) << "the video plays";
    ASSERT_TRUE(engine->loadSceneNow(c.next));
    runFor(3);
    EXPECT_EQ(store.getInt(keys::TotalCash), c.cash);
    if (c.dropped) {
      EXPECT_TRUE(logs.contains(c.dropped));
    }
    // The keys that mark a level or a car as a video play must stay clear, or a later run would
    // use a reward that was dropped.
    EXPECT_EQ(store.getInt(keys::levelfromvideo), 0);
    EXPECT_EQ(store.getInt(keys::videoforCar(0)), 0);
  }
}

// Progress 4 makes index 4 the last open level, so the choice sits right at the edge of what is
// open. Classic and timer share the same steps and differ in grid, keys and selecting method,
// which the case holds as member pointers.
TEST_F(MenuFlow, ChoosingAnOpenLevelStoresItLightsItAndLeadsToTheSky) {
  struct Case {
    const char* what;
    int mode;
    std::string_view progressKey, currentKey;
    std::vector<Ref<Object>> MenuManager::*grid;
    Panel gridPanel;
    void (MenuManager::*select)(int);
    const char* screen;
  };
  const Case cases[] = {
      {"classic", 2, keys::LevelComplete, keys::CurrentLvl, &MenuManager::levels, &MenuManager::level_selection,
       &MenuManager::select_level, "levelselectiontl"},
      {"timer", 3, keys::LevelCompleteTimer, keys::CurrentLvlTimer, &MenuManager::levelsTimer,
       &MenuManager::level_selection_timer, &MenuManager::select_level_timer, "levelselectiontimer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetGameStatics();
    store.setInt(c.progressKey, 4);
    openMenu(true);
    sdk().analytics().clearEvents();
    MenuManager& m = menu();
    m.showLoadingSinglePlayer_selectbtn(c.mode);
    m.single_player_click();
    ASSERT_TRUE(shown(m.*c.gridPanel));
    (m.*c.grid)[2]->child(0)->setActive(true);  // an earlier choice
    // The mode intro has already raised this overlay. It is lowered here so that finding it up
    // afterwards proves that choosing a level raises it too.
    m.loading_for_ads->setActive(false);
    (m.*c.select)(4);
    EXPECT_EQ(store.getInt(c.currentKey), 4);
    // Button 2 was lit above as an earlier choice, so this also checks that choosing 4 puts out
    // the old highlight.
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(highlighted(m.*c.grid, i), i == 4) << "button " << i;
    EXPECT_FALSE(shown(m.*c.gridPanel));
    EXPECT_TRUE(shown(m.day_night_panel));
    EXPECT_TRUE(shown(m.loading_for_ads));
    // The intro steps ran after the events were cleared, yet a single event is expected: only the
    // choice itself reports one, named after the index, and it carries the grid's screen name.
    const auto events = eventsBesideScreenViews();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "4_click");
    ASSERT_NE(events[0].param("screen_name"), nullptr);
    EXPECT_EQ(*events[0].param("screen_name")->asString(), c.screen);
  }
}

// The panels are set by hand without passing through a mode choice, so the mode is still 0 when
// the race is chosen. That makes the 4 found afterwards the work of the selecting method, as are
// the picture, flag and name on the matchmaking card.
TEST_F(MenuFlow, ChoosingAnOpenRaceLeadsToMatchmakingWithThePlayersCard) {
  store.setInt(keys::LevelCompleteMultiPlayer, 3);
  store.setString(keys::Name, "Ace");
  store.setInt(keys::Avatar, 2);
  store.setInt(keys::Flag, 6);
  openMenu();
  MenuManager& m = menu();
  frames(1);
  m.mode_selection_panel->setActive(false);
  m.multiplayer_level_selection->setActive(true);
  m.levelsMultiPlayer[1]->child(0)->setActive(true);
  ASSERT_EQ(MenuManager::singleModeIntValue, 0);
  m.select_level_MultiPlayer(3);
  EXPECT_EQ(store.getInt(keys::CurrentLvlMultiPlayer), 3);
  EXPECT_TRUE(highlighted(m.levelsMultiPlayer, 3));
  EXPECT_TRUE(highlighted(m.levelsMultiPlayer, 1)) << "the race grid keeps other highlights";
  EXPECT_EQ(MenuManager::singleModeIntValue, 4);
  EXPECT_FALSE(shown(m.multiplayer_level_selection));
  EXPECT_TRUE(shown(m.loadingMultiPlayer));
  EXPECT_EQ(profile().PlayerAvatarOnMP->picture, profile().Avatars[2]);
  EXPECT_EQ(profile().FlagOnMP->picture, profile().Flags[6]);
  EXPECT_EQ(profile().PlayerNameOnMP->text, "Ace");
}

// With progress 4, level 7 is locked, and choosing it asks for a video instead of starting it. The
// wanted index is kept in dummylevel until the reward arrives. An earned video then writes it to
// all three current-level keys and leads on to the sky choice, but progress stays at 4, so the
// level is open for one play only.
TEST_F(MenuFlow, LockedLevelOpensOnceForAnEarnedVideo) {
  struct Case {
    const char* what;
    ShowOutcome outcome;
    bool offline;
    bool opens;
  };
  for (const Case& c : {Case{"earned", ShowOutcome::Earn, false, true}, Case{"closed early", ShowOutcome::Close, false, false},
                        Case{"offline", ShowOutcome::Earn, true, false}}) {
    SCOPED_TRACE(c.what);
    resetGameStatics();
    store.setInt(keys::LevelComplete, 4);
    // The value 1 is neither the chosen level nor the progress, so a key that was left alone can
    // be told from one that was written.
    for (auto key : {keys::CurrentLvl, keys::CurrentLvlTimer, keys::CurrentLvlMultiPlayer}) store.setInt(key, 1);
    openMenu(true);
    MenuManager& m = menu();
    m.showLoadingSinglePlayer_selectbtn(2);
    m.single_player_click();
    runFor(3);  // the overlay of the intro has come and gone
    // Choosing an open level reports an event. Clearing the earlier ones here lets the end of the
    // case show that the video route reports none.
    sdk().analytics().clearEvents();
    if (c.offline) device.setReachability(Reachability::NotReachable);
    sdk().headlessViewer().queueOutcome(c.outcome);
    m.select_level(7);
    EXPECT_EQ(store.getInt(keys::dummylevel), 7) << "stored at once";
    EXPECT_TRUE(shown(m.level_selection)) << "the grid stays while the ad plays";
    EXPECT_EQ(shown(m.video_not_available), c.offline) << "the notice only when there is no video to show";
    runFor(2);
    const int expected = c.opens ? 7 : 1;
    for (auto key : {keys::CurrentLvl, keys::CurrentLvlTimer, keys::CurrentLvlMultiPlayer})
      EXPECT_EQ(store.getInt(key), expected) << key;
    EXPECT_EQ(store.getInt(keys::levelfromvideo), c.opens ? 1 : 0);
    EXPECT_EQ(store.getInt(keys::LevelComplete), 4);
    EXPECT_EQ(shown(m.day_night_panel), c.opens);
    EXPECT_EQ(shown(m.level_selection), !c.opens);
    EXPECT_EQ(face(m.levels, 7), m.unlock_by_video_image) << "still locked in the grid";
    EXPECT_TRUE(eventsBesideScreenViews().empty()) << "no level-selection event";
    device.setReachability(Reachability::ViaLocalArea);
  }
}

// A video play lasts until the player returns to a level grid. Going back from the garage to the
// sky choice keeps it, since the same level is still being prepared; going back from the sky
// choice ends it.
TEST_F(MenuFlow, BackingOutToAGridEndsTheVideoPlay) {
  // Level index 7 opened by a video with progress 4, then the player's way
  // on from the sky choice.
  struct Case {
    const char* what;
    std::function<void(MenuManager&)> route;
    bool stillVideoPlay;
  };
  const Case cases[] = {
      {"sky back to the grid", [](MenuManager& m) { m.day_night_back(); }, false},
      {"sky back, then the grid back", [](MenuManager& m) { m.day_night_back(); m.levels_back(); }, false},
      {"garage back, then sky back",
       [](MenuManager& m) { m.select_day_and_night(0); m.store_back(); m.day_night_back(); }, false},
      {"garage back, then another sky", [](MenuManager& m) { m.select_day_and_night(0); m.store_back(); m.select_day_and_night(1); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetGameStatics();
    // The three progress values differ (4, 2 and an unset race key read as 0), so the current
    // levels after giving up show that each key falls back to the progress of its own grid.
    store.setInt(keys::LevelComplete, 4);
    store.setInt(keys::LevelCompleteTimer, 2);
    openMenu(true);
    MenuManager& m = menu();
    m.showLoadingSinglePlayer_selectbtn(2);
    m.single_player_click();
    // The outcome is queued before the level is chosen, because choosing a locked level starts the
    // video at once.
    sdk().headlessViewer().queueOutcome(ShowOutcome::Earn);
    m.select_level(7);
    runFor(2);
    ASSERT_EQ(store.getInt(keys::levelfromvideo), 1);
    ASSERT_TRUE(shown(m.day_night_panel));
    c.route(m);
    EXPECT_EQ(store.getInt(keys::levelfromvideo), c.stillVideoPlay ? 1 : 0);
    // Given up, no current-level key is left on a locked level, so no route
    // can play level 7 as an ordinary one.
    EXPECT_EQ(store.getInt(keys::CurrentLvl), c.stillVideoPlay ? 7 : 4);
    EXPECT_EQ(store.getInt(keys::CurrentLvlTimer), c.stillVideoPlay ? 7 : 2);
    EXPECT_EQ(store.getInt(keys::CurrentLvlMultiPlayer), c.stillVideoPlay ? 7 : 0);
    EXPECT_EQ(store.getInt(keys::LevelComplete), 4);
  }
  // An ordinary back (no video play pending) leaves the current levels alone.
  resetGameStatics();
  // With no video play marked, the same back button must not touch the current level. Otherwise 3
  // would be replaced by the progress.
  store.setInt(keys::levelfromvideo, 0);
  store.setInt(keys::CurrentLvl, 3);
  openMenu();
  menu().day_night_back();
  EXPECT_EQ(store.getInt(keys::CurrentLvl), 3);
}

TEST_F(MenuFlow, ALevelNoGridHasIsRefusedWithAMessage) {
  // Progress far past every grid, so only the index itself can refuse.
  for (auto key : {keys::LevelComplete, keys::LevelCompleteTimer, keys::LevelCompleteMultiPlayer})
    store.setInt(key, INT_MAX);
  for (auto key : {keys::CurrentLvl, keys::CurrentLvlTimer, keys::CurrentLvlMultiPlayer}) store.setInt(key, 3);
  openMenu();
  MenuManager& m = menu();
  struct Case {
    const char* what;
    void (MenuManager::*select)(int);
    int index;
  };
  // The indexes sit just outside each grid: 100 with a hundred classic levels and 10 with ten
  // races. A refusal leaves all three current-level keys at 3 and does not open matchmaking.
  for (const Case& c : {Case{"negative classic", &MenuManager::select_level, -1},
                        Case{"classic past 99", &MenuManager::select_level, 100},
                        Case{"timer past 99", &MenuManager::select_level_timer, 250},
                        Case{"race past 9", &MenuManager::select_level_MultiPlayer, 10}}) {
    SCOPED_TRACE(c.what);
    testing_support::LogCapture logs;
    (m.*c.select)(c.index);
    EXPECT_TRUE(logs.contains("there is no level " + std::to_string(c.index)));
    for (auto key : {keys::CurrentLvl, keys::CurrentLvlTimer, keys::CurrentLvlMultiPlayer})
      EXPECT_EQ(store.getInt(key), 3) << key;
    EXPECT_FALSE(shown(m.loadingMultiPlayer));
  }
  // A damaged "dummylevel" in the save opens nothing when a video pays out.
  for (int bad : {-4, 100}) {
    // Calls the reward handler directly, as if the video had been earned, so its own check of the
    // stored index is tested without the check made before a video starts.
    store.setInt(keys::dummylevel, bad);
    testing_support::LogCapture logs;
    m.after_unlock_lvl();
    EXPECT_TRUE(logs.contains("the level to open, " + std::to_string(bad)));
    EXPECT_EQ(store.getInt(keys::levelfromvideo), 0);
    EXPECT_EQ(store.getInt(keys::CurrentLvl), 3);
  }
}

// Whatever the reason for having no video, the player gets the same notice for 1.5 s and the grid
// stays open. The wanted level is stored even so, which lets the separate watch control try again
// later without another choice.
TEST_F(MenuFlow, ALockedLevelWithNoVideoToShowSaysSo) {
  struct Case {
    const char* what;
    bool withAds, offline, emptySlots;
  };
  // The ads object, once there, stays for the process: the case without one comes first.
  for (const Case& c : {Case{"no ads on this device", false, false, false}, Case{"offline", true, true, false},
                        Case{"no rewarded ad loaded", true, false, true}}) {
    SCOPED_TRACE(c.what);
    resetGameStatics();
    store.setInt(keys::LevelComplete, 4);
    openMenu(c.withAds);
    MenuManager& m = menu();
    if (c.emptySlots) {
      // Both managers have to be emptied, since a rewarded interstitial left loaded would mean
      // there still is a rewarded video.
      Rewarded_AdManager::Instance->rewardedAd.reset();
      RewardedInterstitial_AdManager::Instance->rewardedInterstitialAd.reset();
    }
    if (c.offline) device.setReachability(Reachability::NotReachable);
    m.showLoadingSinglePlayer_selectbtn(2);
    m.single_player_click();
    m.select_level(7);
    EXPECT_TRUE(shown(m.video_not_available));
    EXPECT_EQ(store.getInt(keys::dummylevel), 7);
    EXPECT_TRUE(shown(m.level_selection)) << "the grid stays";
    runFor(1.6);
    EXPECT_FALSE(shown(m.video_not_available)) << "gone after 1.5 s";
    m.watch_video_for_unlock_lvl();
    EXPECT_TRUE(shown(m.video_not_available)) << "the watch control says so too";
    device.setReachability(Reachability::ViaLocalArea);
  }
}

// The index is checked before the ad starts, so nobody watches a video for a level that cannot
// open. The limit is that of the grid on screen: 9 is the last race and plays, 10 is refused
// there, and the classic grid refuses only 100 and -4.
TEST_F(MenuFlow, ASavedLevelItsGridLacksIsRefusedBeforeTheVideo) {
  struct Case {
    int saved;
    bool race;
    bool plays;
  };
  for (const Case& c : {Case{-4, false, false}, Case{100, false, false}, Case{10, true, false}, Case{7, false, true},
                        Case{9, true, true}}) {
    SCOPED_TRACE(testing::Message() << "dummylevel " << c.saved << (c.race ? " on the race grid" : ""));
    resetGameStatics();
    store.setInt(keys::dummylevel, c.saved);
    openMenu(true);
    MenuManager& m = menu();
    // The test opens a grid directly, without a mode choice, because the visible grid decides
    // which limit applies.
    m.mode_selection_panel->setActive(false);
    if (c.race) m.multiplayer_level_selection->setActive(true);
    else m.level_selection->setActive(true);
    testing_support::LogCapture logs;
    m.watch_video_for_unlock_lvl();
    frames(2);
    EXPECT_EQ(presented(AdFormat::Rewarded), c.plays);
    EXPECT_EQ(logs.contains("the level to open, " + std::to_string(c.saved)), !c.plays);
  }
}

TEST_F(MenuFlow, EveryScreenOnTheWayToARunReportsItsViewAndItsButtons) {
  openMenu(true);
  MenuManager& m = menu();
  EXPECT_EQ(screensViewed(), (std::vector<std::string>{"main_menu"})) << "the menu opens on its main screen";
  // The journey to a classic level run, by the menu's own controls.
  struct Step {
    std::function<void()> go;
    const char* screen;
  };
  const Step steps[] = {
      {[&] { m.playGame(); }, "mode_selection"},
      {[&] { m.showSinglePlayerPanel(); }, "single_player_modes"},
      {[&] { m.showLoadingSinglePlayer_selectbtn(2); }, "mode_intro"},
      {[&] { m.single_player_click(); }, "levelselectiontl"},
      {[&] { m.select_level(0); }, "day_night"},
      {[&] { m.select_day_and_night(0); }, "garage"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.screen);
    // Cleared at each step, so a screen found afterwards was reported by this step and not by an
    // earlier one.
    sdk().analytics().clearEvents();
    s.go();
    frames(1);
    const auto viewed = screensViewed();
    // Searches the list instead of comparing all of it, so a step may report further views, such
    // as an overlay, without failing.
    EXPECT_NE(std::find(viewed.begin(), viewed.end(), s.screen), viewed.end());
  }
  // A button reports its press under the screen it sits on.
  sdk().analytics().clearEvents();
  // Relies on the last step having left the garage open: the button takes its screen name from the
  // panel it sits on.
  ASSERT_TRUE(m.Store->find("TitleBar/Back")->getComponent<Button>()->click());
  const auto events = eventsBesideScreenViews();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().name, "Back_click");
  ASSERT_NE(events.back().param("screen_name"), nullptr);
  EXPECT_EQ(*events.back().param("screen_name")->asString(), "garage");

  // The level run's panels: the HUD, then the fail popup.
  resetGameStatics();
  MenuManager::singleModeIntValue = 2;
  ASSERT_TRUE(engine->loadSceneNow("GamePlay"));
  frames(1);
  ASSERT_TRUE(GameManager::instance);
  sdk().analytics().clearEvents();
  // The HUD came up while the scene loaded, and its view went with the cleared events. Switching
  // the panel off and on makes it report again.
  GameManager::instance->gamePlayPanels[1]->setActive(false);
  GameManager::instance->gamePlayPanels[1]->setActive(true);
  frames(1);
  GameManager::failbool = true;
  runFor(1);
  const auto viewed = screensViewed();
  for (const char* screen : {"gameplay_hud", "fail_popup"})
    EXPECT_NE(std::find(viewed.begin(), viewed.end(), screen), viewed.end()) << screen;
}

// All back buttons share one counter, and the overlay comes on every second press. Two of them
// behave differently: going back from the sky choice or from the mode selection starts the count
// again. That is why a grid back, a sky back and another grid back show no overlay at all.
TEST_F(MenuFlow, EveryOtherBackPressShowsTheOverlay) {
  struct Case {
    const char* what;
    std::vector<const char*> ops;
    std::vector<bool> overlay;
  };
  const Case cases[] = {
      {"two grid backs", {"levels_back", "levels_back"}, {false, true}},
      {"the sky back between them", {"levels_back", "day_night_back", "levels_back"}, {false, false, false}},
      {"the mode back between them", {"levels_back", "mode_selection_back", "levels_back"}, {false, false, false}},
      {"one counter for every back", {"single_multi_back", "store_back", "levels_back", "loading_for_adds"},
       {false, true, false, true}},
      {"four grid backs", {"levels_back", "levels_back", "levels_back", "levels_back"}, {false, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared before the menu opens, so that the menu's own counter starts at 0 for each case and
    // an odd number of presses in one case does not shift the next.
    store.setInt(keys::on_back_Ad_counter, 0);
    openMenu();
    MenuManager& m = menu();
    EXPECT_EQ(m.on_back_Ad_counter, 0);
    for (std::size_t i = 0; i < c.ops.size(); ++i) {
      // The overlay is lowered before each press; if it stayed up from the previous one, the
      // alternation could not be seen.
      m.loading_for_ads->setActive(false);
      m.level_selection->setActive(true);
      ASSERT_TRUE(callOperation(m, c.ops[i]));
      EXPECT_EQ(shown(m.loading_for_ads), c.overlay[i]) << "step " << i << " " << c.ops[i];
    }
  }
}

TEST_F(MenuFlow, NavigationShowsAndHidesTheNamedPanels) {
  struct Row {
    const char* op;
    OpArg arg;
    // Some operations choose their panel by mode, so they appear twice: single_player_click opens
    // the classic grid in mode 2 and the timer grid in mode 3, and day_night_back returns to the
    // matching one.
    int mode;  // mode code before the call
    std::vector<Panel> shows, hides;
  };
  using M = MenuManager;
  const Row rows[] = {
      {"playGame", {}, 0, {&M::mode_selection_panel}, {&M::menu}},
      {"mode_selection_back", {}, 0, {&M::menu}, {&M::mode_selection_panel}},
      {"edit_profile", {}, 0, {&M::ProfilePanel}, {&M::menu}},
      {"exit_profile", {}, 0, {&M::menu}, {&M::ProfilePanel}},
      {"setting", {}, 0, {&M::settings}, {&M::menu}},
      {"setting_cross", {}, 0, {&M::menu, &M::loading_for_ads}, {&M::settings}},
      {"exit", {}, 0, {&M::exit_panel}, {&M::menu}},
      {"exit_press", {}, 0, {&M::exit_panel, &M::loading_for_ads}, {&M::menu}},
      {"no", {}, 0, {&M::menu}, {&M::exit_panel}},
      {"privacyOpen", {}, 0, {&M::privacy_panel, &M::accept_button}, {&M::menu}},
      {"cancel_privacy", {}, 0, {&M::menu}, {&M::privacy_panel}},
      {"achievement_open", {}, 0, {&M::Achievements_panel}, {&M::menu}},
      {"exit_achievement", {}, 0, {&M::menu, &M::loading_for_ads}, {&M::Achievements_panel}},
      {"open_cash_panel",
       {},
       0,
       {&M::cash_panel, &M::coins_select},
       {&M::coins_unselect, &M::challengingclickmsg, &M::multiplayerclickmsg, &M::notEnoughCash}},
      {"close_cash_panel", {}, 0, {}, {&M::cash_panel, &M::challengingclickmsg, &M::multiplayerclickmsg, &M::notEnoughCash}},
      {"single_player_mode_selection", {}, 0, {&M::modeselection_select_btn}, {}},
      {"showSinglePlayerPanel", {}, 0, {&M::single_player_modes_panel}, {&M::mode_selection_panel}},
      {"single_player_mode_back", {}, 0, {&M::mode_selection_panel}, {&M::single_player_modes_panel}},
      {"multi_player_mode_back", {}, 0, {&M::mode_selection_panel}, {&M::multiplayer_level_selection}},
      {"single_player_all_modes_btns", OpArg(2), 0, {&M::singlePlayer_select_btn}, {}},
      {"showLoadingSinglePlayer_selectbtn",
       OpArg(3),
       0,
       {&M::multi_single_panel, &M::challenge_txt, &M::loading_for_ads},
       {&M::single_player_modes_panel, &M::classic_txt}},
      {"showLoadingSinglePlayer_selectbtn",
       OpArg(2),
       0,
       {&M::multi_single_panel, &M::classic_txt, &M::loading_for_ads},
       {&M::single_player_modes_panel, &M::challenge_txt}},
      {"showLoadingSinglePlayer_selectbtn", OpArg(1), 0, {&M::loading}, {&M::single_player_modes_panel}},
      {"classic_mode_select",
       {},
       0,
       {&M::day_night_panel, &M::classic_txt, &M::loading_for_ads},
       {&M::single_player_modes_panel, &M::challenge_txt}},
      {"challange_mode_select",
       {},
       0,
       {&M::day_night_panel, &M::challenge_txt, &M::loading_for_ads},
       {&M::single_player_modes_panel, &M::classic_txt}},
      {"single_player_click", {}, 2, {&M::level_selection, &M::loading_for_ads}, {&M::multi_single_panel}},
      {"single_player_click", {}, 3, {&M::level_selection_timer}, {&M::multi_single_panel}},
      {"single_multi_back", {}, 2, {&M::single_player_modes_panel}, {&M::multi_single_panel}},
      {"levels_back", {}, 2, {&M::multi_single_panel}, {&M::level_selection}},
      {"day_night_back", {}, 2, {&M::level_selection}, {&M::day_night_panel}},
      {"day_night_back", {}, 3, {&M::level_selection_timer}, {&M::day_night_panel}},
      {"select_day_and_night", OpArg(1), 2, {&M::Store, &M::store_assets, &M::camerasystem, &M::center_point},
       {&M::day_night_panel}},
      {"store_back", {}, 2, {&M::day_night_panel}, {&M::Store, &M::store_assets}},
      {"showMultipLayerMsg", {}, 0, {&M::multiplayerclickmsg}, {}},
      {"hideMultipLayerMsg", {}, 0, {}, {&M::multiplayerclickmsg}},
      {"showchallengingMsg", {}, 0, {&M::challengingclickmsg}, {}},
      {"hidechallengingMsg", {}, 0, {}, {&M::challengingclickmsg}},
      {"video_not_avail", {}, 0, {&M::video_not_available}, {}},
  };
  openMenu();
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.op << " " << (r.arg.index() == 1 ? std::get<int>(r.arg) : -1));
    // A fresh scene for each row, so that panels forced on or off for one operation do not reach
    // the next.
    ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
    frames(1);
    MenuManager& m = menu();
    // Must follow the scene load, since the menu's start sets the mode to 0.
    MenuManager::singleModeIntValue = r.mode;
    // Start from the opposite of what is expected, so that every change shows.
    for (Panel p : r.shows) (m.*p)->setActive(false);
    for (Panel p : r.hides) (m.*p)->setActive(true);
    // The accept button appears only while the policy has not been accepted, and this row expects
    // to see it.
    if (std::string_view(r.op) == "privacyOpen") store.setInt(keys::policyAccepted, 0);
    ASSERT_TRUE(callOperation(m, r.op, r.arg));
    for (Panel p : r.shows) EXPECT_TRUE(shown(m.*p));
    for (Panel p : r.hides) EXPECT_FALSE(shown(m.*p));
  }
}

TEST_F(MenuFlow, ModeChoicesStoreTheModeCode) {
  openMenu();
  MenuManager& m = menu();
  m.playGame();
  m.showSinglePlayerPanel();
  struct Case {
    const char* op;
    OpArg arg;
    int before, after;
  };
  // The two kinds of button treat unknown numbers differently. The plain choice stores only 1 to
  // 3, so 4 and 0 leave the earlier 2 in place. The one that opens the intro stores any number,
  // even 9, but moves no panel for one outside 1 to 3.
  for (const Case& c : {Case{"single_player_all_modes_btns", OpArg(1), 0, 1}, Case{"single_player_all_modes_btns", OpArg(3), 0, 3},
                        Case{"single_player_all_modes_btns", OpArg(4), 2, 2}, Case{"single_player_all_modes_btns", OpArg(0), 2, 2},
                        Case{"showLoadingSinglePlayer_selectbtn", OpArg(4), 0, 4},
                        Case{"showLoadingSinglePlayer_selectbtn", OpArg(9), 0, 9}, Case{"classic_mode_select", {}, 0, 2},
                        Case{"challange_mode_select", {}, 0, 3}}) {
    MenuManager::singleModeIntValue = c.before;
    m.singlePlayer_select_btn->setActive(false);
    ASSERT_TRUE(callOperation(m, c.op, c.arg));
    EXPECT_EQ(MenuManager::singleModeIntValue, c.after) << c.op;
    // The index test comes first because some operations carry no number, and std::get would throw
    // on them.
    if (c.arg.index() == 1 && (std::get<int>(c.arg) < 1 || std::get<int>(c.arg) > 3)) {
      // Outside the single-player modes no panel changes.
      EXPECT_TRUE(shown(m.single_player_modes_panel)) << c.op;
      EXPECT_FALSE(shown(m.singlePlayer_select_btn)) << c.op;
      EXPECT_FALSE(shown(m.loading)) << c.op;
    }
    // Puts back what a choice may have changed, so each case starts with the mode list open and
    // the sky panel closed.
    m.single_player_modes_panel->setActive(true);
    m.day_night_panel->setActive(false);
  }
}

TEST_F(MenuFlow, PrivacyAcceptedOpensWithoutTheAcceptControl) {
  store.setInt(keys::policyAccepted, 1);
  openMenu();
  EXPECT_FALSE(shown(menu().accept_button));
  menu().privacyOpen();
  EXPECT_FALSE(shown(menu().accept_button));
  EXPECT_TRUE(shown(menu().privacy_panel));
  // The key is changed while the menu is already open. privacyOpen therefore has to read it on
  // each call and cannot rely on what start-up found.
  store.setInt(keys::policyAccepted, 0);
  menu().privacyOpen();
  EXPECT_TRUE(shown(menu().accept_button));
  menu().accept_privacy();
  EXPECT_EQ(store.getInt(keys::policyAccepted), 1);
  EXPECT_TRUE(shown(menu().menu));
  EXPECT_FALSE(shown(menu().privacy_panel));
}

// Mode 1 has no level grid: its choice shows the loading panel and enters the run by itself a
// little over 6 s later. The mode is a static, so it survives the scene change into the run, and
// the menu's start clears it together with the video mark on the way back.
TEST_F(MenuFlow, FreeModeReachesTheRunAndTheMenuResetsOnReturn) {
  openMenu();
  menu().playGame();
  menu().showSinglePlayerPanel();
  menu().showLoadingSinglePlayer_selectbtn(1);
  runFor(6.0);
  EXPECT_EQ(engine->activeSceneName(), "MainMenu");
  runFor(0.2);
  ASSERT_EQ(engine->activeSceneName(), "GamePlay");
  EXPECT_EQ(MenuManager::singleModeIntValue, 1);
  store.setInt(keys::levelfromvideo, 1);
  ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
  frames(1);
  EXPECT_EQ(MenuManager::singleModeIntValue, 0);
  EXPECT_EQ(store.getInt(keys::levelfromvideo), 0);
}

TEST_F(MenuFlow, LaunchFromTheGarageSwapsTheBannersAndLoadsTheRun) {
  openMenu(true);
  MenuManager& m = menu();
  m.classic_mode_select();
  m.select_day_and_night(1);
  EXPECT_EQ(store.getInt(keys::DayAndNight), 1);
  // The garage needs two fingers for its zoom, so entering it switches on the multi-touch that the
  // menu switched off at start.
  EXPECT_TRUE(input().multiTouchEnabled);
  runFor(1);
  // Copies of the references are taken while the objects exist. Once launch destroys them the
  // copies turn false, which tells destroyed objects from merely hidden ones.
  Ref<Object> rig = m.cameraSystemObj, pivot = m.cameraCenterPointObj, assets = m.store_assets;
  m.after_car_selection();
  EXPECT_TRUE(MenuManager::forlense);
  EXPECT_FALSE(shown(m.Store));
  EXPECT_TRUE(shown(m.loading));
  // One frame for the destruction and the banner's removal to take effect.
  frames(1);
  EXPECT_FALSE(rig);
  EXPECT_FALSE(pivot);
  EXPECT_FALSE(assets);
  EXPECT_FALSE(bannerVisible(AdFormat::Banner)) << "destroyed for the loading screen";
  EXPECT_TRUE(m.isInvoking("ads_destroy"));
  // By now ads_destroy has run and started the poller showarectangle, which repeats until the new
  // banner can be shown and then cancels itself. The run loads while that banner is up.
  runFor(2.1);
  // The fresh rectangle banner is on its way: the poller waits for it.
  EXPECT_TRUE(m.isInvoking("showarectangle"));
  EXPECT_FALSE(bannerVisible(AdFormat::MediumRectangle));
  runFor(1);
  EXPECT_FALSE(m.isInvoking("showarectangle")) << "stops once the rectangle banner is shown";
  EXPECT_TRUE(bannerVisible(AdFormat::MediumRectangle));
  runFor(3);
  EXPECT_EQ(engine->activeSceneName(), "GamePlay");
  EXPECT_TRUE(MenuManager::forlense);
}

// Entering and leaving are both split in two by the camera move: the old controls go at once, and
// the new ones appear only after it, between 1.1 and 1.3 s on the way in. Panels shown during the
// move would cover a camera that has not arrived yet.
TEST_F(MenuFlow, CustomizationViewComesAndGoesAfterTheCameraMove) {
  openMenu();
  MenuManager& m = menu();
  m.Store->setActive(true);
  auto* animator = m.Camera_->getComponent<Animator>();
  auto* follow = m.Camera_->getComponent<MyCamera1>();
  auto* zoom = m.object().getComponent<ZoomCam>();
  auto* camera = m.Camera_->getComponent<Camera>();
  m.Car_Customization();
  EXPECT_FALSE(animator->enabled());
  EXPECT_FALSE(shown(m.Store));
  EXPECT_FALSE(shown(m.custom_btn));
  runFor(1.1);
  EXPECT_FALSE(shown(m.costomization_panel));
  runFor(0.2);
  EXPECT_TRUE(shown(m.costomization_panel));
  EXPECT_TRUE(shown(m.Center_point));
  EXPECT_TRUE(shown(m.drag));
  EXPECT_TRUE(follow->enabled());
  EXPECT_TRUE(zoom->enabled());

  // Stands for a lens the player has zoomed in. Going back must restore 60 itself, because the
  // zoom script is switched off by the same call.
  camera->fieldOfView = 34;
  m.back_Customization();
  EXPECT_EQ(camera->fieldOfView, 60.0f);
  EXPECT_FALSE(follow->enabled());
  EXPECT_FALSE(zoom->enabled());
  EXPECT_FALSE(shown(m.costomization_panel));
  EXPECT_FALSE(shown(m.drag));
  EXPECT_FALSE(shown(m.Store));
  runFor(1.3);
  EXPECT_TRUE(shown(m.Store));
  EXPECT_TRUE(shown(m.custom_btn));
  // Leaving the customization view does not finish the job for the animator: this separate call,
  // once the store is back, is the one checked for switching it on again.
  m.storeback_camera();
  EXPECT_TRUE(animator->enabled());
}
