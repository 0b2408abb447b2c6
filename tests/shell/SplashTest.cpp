// The loading screen against the real scenes.
#include <gtest/gtest.h>

#include "Scripts/GameManager.h"
#include "content/Scenes.h"
#include "shell/PrefKeys.h"
#include "shell/Splash.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

class SplashFlow : public EngineTest {
 protected:
  SplashFlow() {
    content::registerAll(*engine);
    // The privacy choice was made at an earlier launch (the wait for it is
    // tested with the privacy panel).
    store.setInt(keys::policyAccepted, 1);
    GameManager::loadingHome = false;
    GameManager::loadingnext = false;
  }
  ~SplashFlow() override {
    GameManager::loadingHome = false;
    GameManager::loadingnext = false;
  }
  Splash* splash() { return engine->findComponent<Splash>(); }
  // Ticks in frames of exactly `dt` and counts loadingnum ticks until the
  // scene changes; returns the tick count and the bar's last fill.
  // A scene load (even of the same scene) frees the panel, which is how the
  // switch is seen.
  int ticksUntilSceneChange(float dt, int maxFrames, float& lastFill) {
    Splash* s = splash();
    Ref<Splash> ref = s;
    int ticks = 0;
    float prev = s->num;
    for (int i = 0; i < maxFrames; ++i) {
      engine->tick(dt);
      if (!ref) return ticks + 1;  // the switching tick
      if (s->num != prev) {
        ++ticks;
        prev = s->num;
        if (s->num < 1.0f) lastFill = s->loadingbar->fillAmount;
      }
    }
    return -1;
  }
};

TEST_F(SplashFlow, StartUpFillsFor101TicksOf90msThenLoadsMenu) {
  store.setInt(keys::splash, 1);
  ASSERT_TRUE(engine->loadSceneNow("Splash"));
  EXPECT_EQ(store.getInt(keys::splash), 0) << "written when the start-up panel shows";
  EXPECT_EQ(splash()->load, 1);
  // Exactly one tick per frame: the 101st tick is the one that switches.
  float lastFill = 0;
  const int ticks = ticksUntilSceneChange(0.09f, 200, lastFill);
  EXPECT_EQ(ticks, 101);
  EXPECT_EQ(engine->activeSceneName(), "MainMenu");
  EXPECT_LT(lastFill, 1.0f) << "the bar never shows exactly 1";
  EXPECT_GT(lastFill, 0.9999f);
}

TEST_F(SplashFlow, StartUpTakesAbout9Point09SecondsAt60Fps) {
  ASSERT_TRUE(engine->loadSceneNow("Splash"));
  runFor(9.05);
  EXPECT_EQ(engine->activeSceneName(), "Splash");
  runFor(0.1);
  EXPECT_EQ(engine->activeSceneName(), "MainMenu");
}

// The fill's own tick, called by hand with the schedule stopped: a hundred
// steps of 0.01 in single precision stay just under 1, so the bar shows
// them all and only the 101st asks for the menu.
TEST_F(SplashFlow, HundredFillTicksStayJustUnderOneTheNextLoadsTheMenu) {
  ASSERT_TRUE(engine->loadSceneNow("Splash"));
  Splash* s = splash();
  s->cancelInvoke("loadingnum");
  for (int i = 0; i < 100; ++i) s->loadingnum();
  EXPECT_LT(s->num, 1.0f);
  EXPECT_GT(s->num, 0.999f);
  EXPECT_EQ(s->loadingbar->fillAmount, s->num);
  EXPECT_EQ(engine->pendingSceneName(), "") << "no load after the hundredth tick";
  const float lastFill = s->loadingbar->fillAmount;
  s->loadingnum();
  EXPECT_EQ(engine->pendingSceneName(), "MainMenu");
  EXPECT_GE(s->num, 1.0f);
  EXPECT_EQ(s->loadingbar->fillAmount, lastFill) << "the bar keeps its last fill under 1";
}

TEST_F(SplashFlow, GamePlayLoadingPanelRoutesByFlags) {
  struct Case {
    bool home, next;
    std::string expectedScene;
    bool homeAfter, nextAfter;
  };
  const Case cases[] = {
      {true, true, "MainMenu", false, true},
      {true, false, "MainMenu", false, false},
      {false, true, "GamePlay", false, false},
      {false, false, "GamePlay", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "home " << c.home << " next " << c.next);
    ASSERT_TRUE(engine->loadSceneNow("GamePlay"));
    frames(1);  // the run controller takes over when the scene starts
    GameManager::loadingHome = c.home;
    GameManager::loadingnext = c.next;
    ASSERT_TRUE(GameManager::instance);
    Object* panel = GameManager::instance->loading_panel.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    panel->setActive(true);
    float lastFill = 0;
    const int ticks = ticksUntilSceneChange(0.06f, 300, lastFill);
    if (c.expectedScene == "GamePlay" && !c.next) {
      EXPECT_EQ(ticks, -1) << "neither flag: the scene stays";
      EXPECT_FALSE(splash()->isInvoking("loadingnum")) << "the ticks stop";
    } else {
      EXPECT_EQ(ticks, 101);
    }
    EXPECT_EQ(engine->activeSceneName(), c.expectedScene);
    EXPECT_EQ(GameManager::loadingHome, c.homeAfter);
    EXPECT_EQ(GameManager::loadingnext, c.nextAfter);
  }
}

TEST_F(SplashFlow, MenuLoadingPanelAlwaysLeadsToGamePlay) {
  ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
  GameManager::loadingHome = true;
  Splash* s = engine->findComponent<Splash>();
  ASSERT_NE(s, nullptr);
  s->object().setActive(true);
  runFor(6.0);
  EXPECT_EQ(engine->activeSceneName(), "MainMenu");
  runFor(0.1);
  EXPECT_EQ(engine->activeSceneName(), "GamePlay");
  EXPECT_TRUE(GameManager::loadingHome) << "the menu's loading screen ignores the flags";
}

TEST_F(SplashFlow, ReactivatingRestartsTheFillWithoutDoublingTicks) {
  ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
  Splash* s = engine->findComponent<Splash>();
  s->object().setActive(true);
  runFor(3.0);
  EXPECT_GT(s->num, 0.4f);
  s->object().setActive(false);
  s->object().setActive(true);
  EXPECT_EQ(s->num, 0.0f);
  runFor(6.0);
  EXPECT_EQ(engine->activeSceneName(), "MainMenu") << "one tick stream: still 6.06 s from the restart";
  runFor(0.1);
  EXPECT_EQ(engine->activeSceneName(), "GamePlay");
}

TEST_F(SplashFlow, PanelInAnotherSceneDoesNothing) {
  engine->registerScene("Elsewhere", [](Engine& e) {
    Object* canvas = e.createObject("Canvas");
    content::buildLoadingPanel(e, canvas, true);
  });
  ASSERT_TRUE(engine->loadSceneNow("Elsewhere"));
  runFor(10);
  EXPECT_EQ(engine->activeSceneName(), "Elsewhere");
  EXPECT_EQ(engine->findComponent<Splash>()->num, 0.0f);
}
