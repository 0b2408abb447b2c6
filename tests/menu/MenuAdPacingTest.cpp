// The ad loading overlay, the back-press pacing and the delayed close
// control of the menu, on the real "MainMenu" scene with the ad stand-ins.
#include "MenuRig.h"
#include "ads/popups/crossx.h"
#include "ads/popups/menuad_manager.h"

using namespace sky;
using namespace menu_test;

class MenuAdPacing : public MenuRig {
 protected:
  // Looked up at each call, because the tests open the menu again for each row and the old overlay
  // goes with its scene.
  Loading_for_ads& overlay() { return *menu().loading_for_ads->getComponent<Loading_for_ads>(); }
  // Ticks in frames of exactly one bar tick and returns the tick at which
  // `until` first holds, or -1.
  int tickUntil(const std::function<bool()>& until, int maxTicks = 200) {
    // One engine tick is one bar tick, so the count returned is the bar's own. The condition is
    // tested after the tick, which makes 1 the smallest result.
    for (int t = 1; t <= maxTicks; ++t) {
      engine->tick(Loading_for_ads::tickSeconds);
      if (until()) return t;
    }
    return -1;
  }
};

TEST_F(MenuAdPacing, OverlayRequestsOneInterstitialAtTick71UnlessTheLevelCameFromAVideo) {
  for (int fromVideo : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "levelfromvideo " << fromVideo);
    resetGameStatics();
    openMenu(true);
    // No ad may be up beforehand, or the check at tick 71 could not tell whether the overlay
    // brought it.
    ASSERT_TRUE(sdk().ads().presentedAd() == nullptr);
    store.setInt(keys::levelfromvideo, fromVideo);
    menu().loadAd();
    EXPECT_TRUE(bannerVisible(AdFormat::MediumRectangle)) << "the rectangle banner is up while the bar fills";
    EXPECT_FALSE(bannerVisible(AdFormat::Banner));
    const int requested = tickUntil([] { return Loading_for_ads::adsshow; });
    EXPECT_EQ(requested, 71);
    EXPECT_GT(overlay().num, 0.7f);
    EXPECT_LT(overlay().num, 0.7101f);
    // adsshow is set at tick 71 in both rows, but a level opened by video gets no interstitial.
    EXPECT_EQ(presented(AdFormat::Interstitial), fromVideo == 0);
    // Once per opening: nothing more until the bar is full at tick 101.
    const int full = tickUntil([this] { return !overlay().isInvoking("loadingnum"); });
    // The second count starts where the first stopped: 71 + 30 = 101.
    EXPECT_EQ(requested + full, 101);
    EXPECT_LT(overlay().loadbar->fillAmount, 1.0f) << "the bar shows the last value below 1";
  }
}

TEST_F(MenuAdPacing, OverlayEndPutsBackTheBannersOfTheOpenScreen) {
  using Panel = Ref<Object> MenuManager::*;
  // A pointer to the panel member and not to an object, because the menu is opened anew for every
  // row.
  struct Case {
    const char* screen;
    Panel shown;  // the one screen up besides the overlay
    bool banner, rect;
  };
  const Case cases[] = {{"main panel", &MenuManager::menu, true, false},
                        {"garage", &MenuManager::Store, true, false},
                        {"settings", &MenuManager::settings, false, true},
                        {"exit dialog", &MenuManager::exit_panel, false, true},
                        {"level grid", &MenuManager::level_selection, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    resetGameStatics();
    openMenu(true);
    MenuManager& m = menu();
    for (Panel p : {&MenuManager::menu, &MenuManager::Store, &MenuManager::settings, &MenuManager::exit_panel,
                    &MenuManager::level_selection})
      (m.*p)->setActive(p == c.shown);
    m.loadAd();
    runFor(1);
    m.notEnoughCash->setActive(true);  // a message that comes up meanwhile
    // 2.1 s after opening, the end step has run but the overlay is still up. The 0.8 s further
    // down outlasts the 0.75 s wait before it closes.
    runFor(1.1);
    EXPECT_EQ(bannerVisible(AdFormat::Banner), c.banner);
    EXPECT_EQ(bannerVisible(AdFormat::MediumRectangle), c.rect);
    EXPECT_FALSE(shown(m.notEnoughCash)) << "the end step hides the messages again";
    EXPECT_TRUE(shown(m.loading_for_ads));
    runFor(0.8);
    EXPECT_FALSE(shown(m.loading_for_ads)) << "closed 0.75 s after the end";
  }
}

TEST_F(MenuAdPacing, OverlayShownAgainRestartsWithOneTickStream) {
  openMenu();
  MenuManager& m = menu();
  m.loadAd();
  runFor(1.0);
  // Hidden part way through, with the first tick stream still unfinished. A stream that survived
  // this would fill the bar twice as fast after the next opening.
  m.loading_for_ads->setActive(false);
  m.loadAd();
  EXPECT_EQ(overlay().num, 0.0f);
  EXPECT_FALSE(Loading_for_ads::adsshow);
  // 3 s after the first opening, by which time an undisturbed overlay has closed. Being still up
  // shows that the restart counts from zero.
  runFor(2.0);
  EXPECT_TRUE(shown(m.loading_for_ads)) << "still filling from the restart";
  runFor(0.8);
  EXPECT_FALSE(shown(m.loading_for_ads));
}

TEST_F(MenuAdPacing, BackPressCountersOpenTheOverlayOnTheirPattern) {
  struct Case {
    const char* op;
    std::string_view key;
    // The patterns repeat every six presses: 7 and 11 are 1 and 5 plus 6, and 8 and 10 are 2 and 4
    // plus 6. Twelve presses therefore cover two full rounds.
    std::vector<int> opensOn;
  };
  const Case cases[] = {{"BacktoMenu", keys::backmenucount, {1, 5, 7, 11}},
                        {"BacktoVehicle", keys::backvehiclecount, {2, 4, 8, 10}},
                        {"BacktoLevels", keys::backlevelscount, {1, 5, 7, 11}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    // Written before the menu opens, so the 0 expected below shows that opening it resets the
    // count.
    store.setInt(c.key, 40);  // from an earlier visit
    openMenu();
    auto* pacing = engine->findComponent<menuad_manager>();
    ASSERT_NE(pacing, nullptr);
    EXPECT_EQ(store.getInt(c.key), 0) << "counted per visit";
    std::vector<int> opened;
    for (int press = 1; press <= 12; ++press) {
      // Hidden before each press, so an overlay found afterwards was opened by that very press.
      menu().loading_for_ads->setActive(false);
      ASSERT_TRUE(callOperation(*pacing, c.op));
      if (shown(menu().loading_for_ads)) opened.push_back(press);
    }
    EXPECT_EQ(opened, c.opensOn);
    // The counter takes in every press, with or without an overlay, and does not start over after
    // a round.
    EXPECT_EQ(store.getInt(c.key), 12);
  }
}

TEST_F(MenuAdPacing, LeavingTheLevelsEndsALevelOpenedByVideo) {
  openMenu();
  auto* pacing = engine->findComponent<menuad_manager>();
  store.setInt(keys::levelfromvideo, 1);
  pacing->BacktoLevels();
  EXPECT_EQ(store.getInt(keys::levelfromvideo), 0);
  store.setInt(keys::levelfromvideo, 1);
  // Uses the other back operation on the same saved value, to show that going back to the menu
  // leaves it alone.
  pacing->BacktoMenu();
  EXPECT_EQ(store.getInt(keys::levelfromvideo), 1) << "only the level back does";
}

TEST_F(MenuAdPacing, CoinsPanelCloseControlAppearsFiveSecondsAfterEachOpening) {
  openMenu();
  MenuManager& m = menu();
  // The true argument takes in inactive children, which is needed because the cash panel is still
  // closed here.
  auto* cross = m.cash_panel->getComponentInChildren<crossx>(true);
  ASSERT_NE(cross, nullptr);
  Object* close = cross->crossbtn.get();
  m.open_cash_panel();
  runFor(3);
  m.close_cash_panel();
  m.open_cash_panel();  // a new opening starts a new wait
  // 7.9 s after the first opening but only 4.9 s after the second: a wait left over from the first
  // would have shown the control by now.
  runFor(4.9);
  EXPECT_FALSE(close->activeSelf());
  runFor(0.2);
  EXPECT_TRUE(close->activeSelf());
}
